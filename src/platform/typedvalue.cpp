#include "typedvalue.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A blank of any width separates as a space does: a date pasted from a page often has a
// no-break space between its parts.
bool isDateSeparator(QChar c)
{
    return c == u'-' || c == u'/' || c == u'.' || c.category() == QChar::Separator_Space;
}

bool isTimeSeparator(QChar c)
{
    return c == u':' || c == u'.';
}

// The code points of `text`; a surrogate without its pair stays one of its own.
std::vector<char32_t> codePoints(const QString &text)
{
    std::vector<char32_t> points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            points.push_back(QChar::surrogateToUcs4(c, text.at(++i)));
        else
            points.push_back(c.unicode());
    }
    return points;
}

// Whether `c` shows nothing of its own in a message: a control or format character (the
// direction marks among them), a line or paragraph break, a code point with no character, or
// one of the selectors and joiners that only change the character before them.
bool showsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Mark_NonSpacing:
        return c == 0x034F || (c >= 0x180B && c <= 0x180F) || (c >= 0xFE00 && c <= 0xFE0F)
               || (c >= 0xE0100 && c <= 0xE01EF);
    default:
        return false;
    }
}

// The mark a refusal shows in place of a character that shows nothing.
constexpr char16_t kHiddenMark = u'\uFFFD';

// A digit of another script: it looks like a number and is none the box reads.
bool isForeignDigit(char32_t c)
{
    return QChar::isDigit(c) && !(c >= u'0' && c <= u'9');
}

// Why nothing can be read from `text`, where that lies in its characters rather than in its
// numbers: a character that shows nothing (a pasted direction mark, a control character), or
// digits of another script.
std::optional<TypedReading> unreadable(const QString &text)
{
    const std::vector<char32_t> points = codePoints(text);
    TypedReading reading;
    if (std::any_of(points.begin(), points.end(), showsNothing))
        reading.outcome = TypedReading::HiddenCharacter;
    else if (std::any_of(points.begin(), points.end(), isForeignDigit))
        reading.outcome = TypedReading::ForeignDigits;
    else
        return std::nullopt;
    return reading;
}

// `text` as a refusal quotes it: trimmed, each character that shows nothing shown as
// kHiddenMark. A text with letters or digits written right to left would not read as typed:
// the bidirectional order puts Arabic-Indic digits and the separators between them year
// first, and Hebrew or Arabic letters right to left. So such a text is shown left to right
// in the order typed, whatever its characters (an override), within an isolate that keeps it
// from reordering the words around it; and after a left-to-right mark, since a message box
// lays a message out in the direction of its first letter and looks inside an isolate for it.
QString quoted(const QString &text)
{
    QString out;
    bool rightToLeft = false;
    for (const char32_t c : codePoints(text.trimmed())) {
        const char32_t shown = showsNothing(c) ? char32_t(kHiddenMark) : c;
        const QChar::Direction direction = QChar::direction(shown);
        rightToLeft = rightToLeft || direction == QChar::DirR || direction == QChar::DirAL
                      || direction == QChar::DirAN;
        out += QStringView(QChar::fromUcs4(shown));
    }
    if (!rightToLeft)
        return out;
    const QChar leftToRightMark(u'\u200E');
    const QChar leftToRightIsolate(u'\u2066');
    const QChar leftToRightOverride(u'\u202D');
    const QChar popFormatting(u'\u202C');
    const QChar popIsolate(u'\u2069');
    return QString(leftToRightMark) + leftToRightIsolate + leftToRightOverride + out
           + popFormatting + popIsolate;
}

// A run of digits or of letters of a typed text.
struct Token
{
    bool digits = false;
    QString text;
};

// The runs of digits and of letters of `text`, split at its separators as well; none for a
// text with any other character.
std::optional<std::vector<Token>> tokensOf(const QString &text, bool (*separator)(QChar))
{
    std::vector<Token> tokens;
    bool split = true;
    for (const QChar c : text) {
        if (separator(c)) {
            split = true;
            continue;
        }
        const bool digit = isDigit(c);
        if (!digit && !c.isLetter())
            return std::nullopt;
        if (split || tokens.back().digits != digit)
            tokens.push_back({digit, {}});
        tokens.back().text += c;
        split = false;
    }
    return tokens;
}

// `format` with each of its fields ("dd", "MMM", "AP") written by `write`.
QString writtenIn(const QString &format, const std::function<QString(const QString &)> &write)
{
    QString out;
    for (qsizetype f = 0; f < format.size();) {
        if (!format.at(f).isLetter()) {
            out += format.at(f++);
            continue;
        }
        const QString field = formatFieldAt(format, f);
        out += write(field);
        f += field.size();
    }
    return out;
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The month a name typed names: its short name, or the start (three letters at least) of its
// full name; 0 for none, or for a start that several months share.
int monthNamed(const QString &letters, const QLocale &locale)
{
    int found = 0;
    for (int month = 1; month <= 12; ++month) {
        const bool names =
            letters.compare(locale.monthName(month, QLocale::ShortFormat), Qt::CaseInsensitive) == 0
            || (letters.size() >= 3
                && locale.monthName(month, QLocale::LongFormat)
                       .startsWith(letters, Qt::CaseInsensitive));
        if (!names)
            continue;
        if (found)
            return 0;
        found = month;
    }
    return found;
}

// The first digits of a run that make a month: two where the first can begin a two-digit
// month (0 or 1) and more follow, else one; all of a run of one or two.
qsizetype monthWidth(const QString &digits)
{
    if (digits.size() <= 2)
        return digits.size();
    return digits.at(0) <= u'1' ? 2 : 1;
}

// The half of the day `letters` names: the afternoon or not; none for other letters.
std::optional<bool> halfNamed(const QString &letters, const QLocale &locale)
{
    const auto names = [&letters](const QString &half, QChar initial) {
        return letters.compare(half, Qt::CaseInsensitive) == 0
               || letters.compare(QString(initial), Qt::CaseInsensitive) == 0
               || letters.compare(QString(initial) + u'M', Qt::CaseInsensitive) == 0;
    };
    if (names(locale.amText(), u'A'))
        return false;
    if (names(locale.pmText(), u'P'))
        return true;
    return std::nullopt;
}

bool showsHalfOfDay(const QString &format)
{
    return format.contains(QLatin1String("AP")) || format.contains(QLatin1String("ap"));
}

// The numbers of a time typed: hours, and minutes and seconds where the text has them.
std::optional<std::vector<int>> timeNumbers(const QString &text)
{
    std::vector<QString> groups;
    QString group;
    for (const QChar c : text) {
        if (isTimeSeparator(c)) {
            groups.push_back(group);
            group.clear();
        } else if (isDigit(c)) {
            group += c;
        } else {
            return std::nullopt;
        }
    }
    groups.push_back(group);
    if (groups.size() == 1 && group.size() > 2) {
        // The digits alone: the hour takes what the minutes and seconds leave (hmm, hhmmss).
        static const std::vector<std::vector<qsizetype>> widths = {
            {1, 2}, {2, 2}, {1, 2, 2}, {2, 2, 2}};
        if (group.size() > 6)
            return std::nullopt;
        groups.clear();
        qsizetype at = 0;
        for (const qsizetype width : widths.at(group.size() - 3)) {
            groups.push_back(group.mid(at, width));
            at += width;
        }
    }
    if (groups.size() > 3)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString &g : groups) {
        if (g.isEmpty() || g.size() > 2)
            return std::nullopt;
        numbers.push_back(g.toInt());
    }
    return numbers;
}

// The numbers of a date typed day first, as text; the month by its name where it has one.
struct DateParts
{
    QString day;
    QString month;
    int monthByName = 0;
    QString year;
};

// The parts of a date typed day first: a day of `dayWidth` digits at most, then the month (a
// name, or `monthDigits` digits, -1 for as many as monthWidth() takes), then the year; digits
// that run on past a number go on into the next one. None for a text of other parts.
std::optional<DateParts> dayFirst(const std::vector<Token> &tokens, qsizetype dayWidth,
                                  qsizetype monthDigits, const QLocale &locale)
{
    DateParts parts;
    size_t next = 1;
    parts.day = tokens[0].text.left(dayWidth);
    QString runOn = tokens[0].text.mid(dayWidth);
    if (runOn.isEmpty() && next < tokens.size()) {
        const Token &month = tokens[next++];
        if (month.digits)
            runOn = month.text;
        else if (!(parts.monthByName = monthNamed(month.text, locale)))
            return std::nullopt;
    }
    if (!runOn.isEmpty()) {
        const qsizetype width = monthDigits < 0 ? monthWidth(runOn) : monthDigits;
        parts.month = runOn.left(width);
        parts.year = runOn.mid(width);
    }
    if (parts.year.isEmpty() && next < tokens.size()) {
        const Token &year = tokens[next++];
        if (!year.digits)
            return std::nullopt;
        parts.year = year.text;
    }
    if (next < tokens.size())
        return std::nullopt;
    return parts;
}

// The year of the century nearer to the year held that ends in the two digits `digits`: the
// year a refusal proposes in their place.
int nearerCenturyYear(const QString &digits, const QDate &held)
{
    const int early = 1900 + digits.toInt();
    const int late = early + 100;
    if (!held.isValid())
        return late;
    return held.year() - early < late - held.year() ? early : late;
}

// The date `parts` name, the parts left out taken from `held`, and how the box writes it.
TypedReading dateOf(const DateParts &parts, const QString &format, const QDate &held,
                    const QLocale &locale)
{
    TypedReading reading;
    int year = held.year();
    const bool twoDigitYear = parts.year.size() == 2;
    if (twoDigitYear) {
        year = nearerCenturyYear(parts.year, held);
    } else if (!parts.year.isEmpty()) {
        bool ok = false;
        year = parts.year.toInt(&ok);
        if (!ok || year < kFirstTypedYear || year > kLastTypedYear) {
            reading.outcome = TypedReading::YearOutOfRange;
            reading.year = parts.year;
            return reading;
        }
    }
    const int day = parts.day.toInt();
    const int month = parts.monthByName      ? parts.monthByName
                      : parts.month.isEmpty() ? held.month()
                                              : parts.month.toInt();
    reading.named = writtenIn(format, [&](const QString &field) {
        if (field.startsWith(u'd'))
            return twoDigits(day);
        if (field == QLatin1String("MMM") && month >= 1 && month <= 12)
            return locale.monthName(month, QLocale::ShortFormat);
        if (field.startsWith(u'M'))
            return twoDigits(month);
        if (field.startsWith(u'y'))
            return QString::number(year);
        return field;
    });
    reading.date = QDate(year, month, day);
    reading.outcome = !reading.date.isValid() ? TypedReading::NoValue
                      : twoDigitYear          ? TypedReading::TwoDigitYear
                                              : TypedReading::Value;
    if (reading.outcome != TypedReading::Value)
        reading.date = QDate();
    return reading;
}

// Whether `reading` names a date, one taken or one refused for its year of two digits.
bool namesADate(const TypedReading &reading)
{
    return reading.outcome == TypedReading::Value || reading.outcome == TypedReading::TwoDigitYear;
}

} // namespace

TypedReading readTypedDate(const QString &text, const QString &format, const QDate &held,
                           const QLocale &locale)
{
    const QString typed = text.trimmed();
    if (const std::optional<TypedReading> unread = unreadable(typed))
        return *unread;
    const std::optional<std::vector<Token>> tokens = tokensOf(typed, isDateSeparator);
    if (!tokens || tokens->empty() || !tokens->front().digits)
        return {};
    const std::vector<Token> &t = *tokens;
    const bool yearFirst = t.size() == 3 && t[0].text.size() == 4 && t[1].digits && t[2].digits
                           && t[1].text.size() <= 2 && t[2].text.size() <= 2;
    if (yearFirst)
        return dateOf({t[2].text, t[1].text, 0, t[0].text}, format, held, locale);
    const qsizetype digits = t[0].text.size();
    const auto split = [&](qsizetype dayWidth, qsizetype monthDigits) {
        return dateOf(*dayFirst(t, dayWidth, monthDigits, locale), format, held, locale);
    };
    if (t.size() == 1 && digits == 6) {
        // d|M|yyyy, since a year has four digits; where that year is none a clerk types, the
        // digits were meant as ddMMyy.
        const TypedReading fourDigitYear = split(1, 1);
        const TypedReading twoDigitYear = split(2, 2);
        return fourDigitYear.outcome == TypedReading::YearOutOfRange && namesADate(twoDigitYear)
                   ? twoDigitYear
                   : fourDigitYear;
    }
    if (t.size() > 1 || (digits != 3 && digits != 5 && digits != 7)) {
        const std::optional<DateParts> parts = dayFirst(t, 2, -1, locale);
        return parts ? dateOf(*parts, format, held, locale) : TypedReading();
    }
    // d|MM or dd|M, then the year: both are tried, and a text that names two dates is taken
    // neither way.
    const TypedReading oneDigitDay = split(1, 2);
    const TypedReading twoDigitDay = split(2, 1);
    if (!namesADate(oneDigitDay))
        return twoDigitDay;
    if (!namesADate(twoDigitDay))
        return oneDigitDay;
    // The two have years of as many digits: both are taken, or both refused for their year.
    TypedReading both = oneDigitDay;
    if (both.outcome == TypedReading::Value)
        both.outcome = TypedReading::Ambiguous;
    both.date = QDate();
    both.otherNamed = twoDigitDay.named;
    return both;
}

TypedReading readTypedTime(const QString &text, const QString &format, const QLocale &locale)
{
    TypedReading reading;
    QString numbers = text.trimmed();
    if (const std::optional<TypedReading> unread = unreadable(numbers))
        return *unread;
    qsizetype letters = 0;
    while (letters < numbers.size() && numbers.at(numbers.size() - 1 - letters).isLetter())
        ++letters;
    std::optional<bool> afternoon;
    if (letters > 0) {
        afternoon = halfNamed(numbers.right(letters), locale);
        if (!afternoon)
            return reading;
        numbers = numbers.left(numbers.size() - letters).trimmed();
    }
    const std::optional<std::vector<int>> read = timeNumbers(numbers);
    const bool seconds = format.contains(u's');
    if (!read || (read->size() == 3 && !seconds))
        return reading;
    const int hour = read->at(0);
    const int minute = read->size() > 1 ? read->at(1) : 0;
    const int second = read->size() > 2 ? read->at(2) : 0;
    // A or P places an hour of 1 to 12 in its half of the day; without one the hour is the
    // 24-hour clock's, whatever half the box showed.
    if (afternoon && (hour < 1 || hour > 12))
        return reading;
    const int hourOfDay = afternoon ? hour % 12 + (*afternoon ? 12 : 0) : hour;
    reading.time = QTime(hourOfDay, minute, second);
    reading.outcome = reading.time.isValid() ? TypedReading::Value : TypedReading::NoValue;
    return reading;
}

QString formatFieldAt(const QString &format, qsizetype at)
{
    const QString two = format.mid(at, 2);
    if (two == QLatin1String("AP") || two == QLatin1String("ap"))
        return two;
    qsizetype run = 0;
    while (at + run < format.size() && format.at(at + run) == format.at(at))
        ++run;
    return format.mid(at, run);
}

QString typedRefusal(const QString &text, const TypedReading &reading, const QString &format)
{
    const bool dates = format.contains(u'y') || format.contains(u'd');
    const QString what = dates ? QStringLiteral("date") : QStringLiteral("time");
    const QString typed = quoted(text);
    switch (reading.outcome) {
    case TypedReading::YearOutOfRange:
        return QStringLiteral("The year %1 is out of range. Please type a year from %2 to %3.")
            .arg(reading.year)
            .arg(kFirstTypedYear)
            .arg(kLastTypedYear);
    case TypedReading::Ambiguous:
        return QStringLiteral("%1 may be %2 or %3. Please type the date with separators, such "
                              "as %2.")
            .arg(typed, reading.named, reading.otherNamed);
    case TypedReading::TwoDigitYear: {
        const QString example = reading.otherNamed.isEmpty()
                                    ? reading.named
                                    : QStringLiteral("%1 or %2").arg(reading.named,
                                                                     reading.otherNamed);
        return QStringLiteral("%1 has a year of two digits. Please type the year in four digits, "
                              "such as %2.")
            .arg(typed, example);
    }
    case TypedReading::HiddenCharacter:
        return QStringLiteral("%1 holds a character that is not part of a %2 (shown as %3). "
                              "Please type the %2 again without it.")
            .arg(typed, what, QString(QChar(kHiddenMark)));
    case TypedReading::ForeignDigits:
        return QStringLiteral("%1 has digits other than 0 to 9. Please type the %2 with the "
                              "digits 0 to 9.")
            .arg(typed, what);
    case TypedReading::Value:
    case TypedReading::NoValue:
        break;
    }
    if (typed.isEmpty())
        return QStringLiteral("Please type a %1.").arg(what);
    if (dates)
        return QStringLiteral("%1 is not a valid date. Please type a date that exists.").arg(typed);
    const QString example = showsHalfOfDay(format) ? QStringLiteral("06:30 PM or 18:30")
                                                   : QStringLiteral("18:30");
    return QStringLiteral("%1 is not a valid time. Please type a time of the day such as %2.")
        .arg(typed, example);
}

bool inTypedRange(const QDate &date)
{
    return date.isValid() && date.year() >= kFirstTypedYear && date.year() <= kLastTypedYear;
}

std::vector<ValuePart> valueParts(const QDateTime &value, const QString &format,
                                  const QLocale &locale)
{
    std::vector<ValuePart> parts;
    qsizetype at = 0;
    for (qsizetype f = 0; f < format.size();) {
        if (!format.at(f).isLetter()) {
            ++f;
            ++at;
            continue;
        }
        const QString field = formatFieldAt(format, f);
        const qsizetype length = locale.toString(value, field).size();
        parts.push_back({field, at, length});
        f += field.size();
        at += length;
    }
    return parts;
}

std::optional<SteppedValue> steppedValue(const QDateTime &value, const QString &format,
                                         const QLocale &locale, qsizetype at, int steps)
{
    const std::vector<ValuePart> parts = valueParts(value, format, locale);
    if (parts.empty())
        return std::nullopt;
    size_t index = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].start <= at)
            index = i;
    }
    const QString &field = parts[index].field;
    const auto bySeconds = [&value](qint64 seconds) {
        return QDateTime(value.date(), value.time().addSecs(seconds));
    };
    QDateTime next;
    switch (field.at(0).unicode()) {
    case u'd':
        next = value.addDays(steps);
        break;
    case u'M':
        next = value.addMonths(steps);
        break;
    case u'y':
        next = value.addYears(steps);
        break;
    case u'H':
    case u'h':
        next = bySeconds(3600LL * steps);
        break;
    case u'm':
        next = bySeconds(60LL * steps);
        break;
    case u's':
        next = bySeconds(steps);
        break;
    case u'A':
    case u'a':
        next = bySeconds(12LL * 3600 * steps);
        break;
    default:
        return std::nullopt;
    }
    if (next.date() != value.date() && !inTypedRange(next.date()))
        return std::nullopt;
    return SteppedValue{next, valueParts(next, format, locale).at(index)};
}

} // namespace platform

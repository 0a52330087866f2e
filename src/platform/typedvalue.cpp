#include "typedvalue.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isDateSeparator(QChar c)
{
    return c == u'-' || c == u'/' || c == u'.' || c == u' ';
}

bool isTimeSeparator(QChar c)
{
    return c == u':' || c == u'.';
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

} // namespace

TypedReading readTypedDate(const QString &text, const QString &format, const QDate &held,
                           const QLocale &locale)
{
    TypedReading reading;
    const std::optional<std::vector<Token>> read = tokensOf(text.trimmed(), isDateSeparator);
    if (!read || read->empty() || !read->front().digits)
        return reading;
    const std::vector<Token> &tokens = *read;
    QString dayDigits;
    QString monthDigits;
    int monthByName = 0;
    QString yearDigits;
    const bool yearFirst = tokens.size() == 3 && tokens[0].text.size() == 4 && tokens[1].digits
                           && tokens[2].digits && tokens[1].text.size() <= 2
                           && tokens[2].text.size() <= 2;
    if (yearFirst) {
        yearDigits = tokens[0].text;
        monthDigits = tokens[1].text;
        dayDigits = tokens[2].text;
    } else {
        // Day first; digits that run on past a number go on into the next one.
        size_t next = 1;
        dayDigits = tokens[0].text.left(2);
        QString runOn = tokens[0].text.mid(2);
        if (runOn.isEmpty() && next < tokens.size()) {
            const Token &month = tokens[next++];
            if (month.digits) {
                runOn = month.text;
            } else if (!(monthByName = monthNamed(month.text, locale))) {
                return reading;
            }
        }
        if (!runOn.isEmpty()) {
            const qsizetype width = monthWidth(runOn);
            monthDigits = runOn.left(width);
            yearDigits = runOn.mid(width);
        }
        if (yearDigits.isEmpty() && next < tokens.size()) {
            const Token &year = tokens[next++];
            if (!year.digits)
                return reading;
            yearDigits = year.text;
        }
        if (next < tokens.size())
            return reading;
    }

    int year = held.year();
    if (!yearDigits.isEmpty()) {
        bool ok = false;
        year = yearDigits.toInt(&ok);
        if (!ok || year < kFirstTypedYear || year > kLastTypedYear) {
            reading.outcome = TypedReading::YearOutOfRange;
            reading.year = yearDigits;
            return reading;
        }
    }
    const int day = dayDigits.toInt();
    const int month = monthByName      ? monthByName
                      : monthDigits.isEmpty() ? held.month()
                                              : monthDigits.toInt();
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
    reading.outcome = reading.date.isValid() ? TypedReading::Value : TypedReading::NoValue;
    return reading;
}

TypedReading readTypedTime(const QString &text, const QString &format, const QTime &held,
                           const QLocale &locale)
{
    TypedReading reading;
    QString numbers = text.trimmed();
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
    const int minute = read->size() > 1 ? read->at(1) : held.minute();
    const int second = read->size() > 2 ? read->at(2) : held.second();
    const bool twelveHour = showsHalfOfDay(format);
    const bool pm = afternoon.value_or(held.hour() >= 12);
    reading.named = writtenIn(format, [&](const QString &field) {
        if (field.startsWith(u'h') || field.startsWith(u'H'))
            return twoDigits(hour);
        if (field.startsWith(u'm'))
            return twoDigits(minute);
        if (field.startsWith(u's'))
            return twoDigits(second);
        if (field == QLatin1String("AP"))
            return (pm ? locale.pmText() : locale.amText()).toUpper();
        if (field == QLatin1String("ap"))
            return (pm ? locale.pmText() : locale.amText()).toLower();
        return field;
    });
    // On a clock of twelve hours the hour is 1 to 12, and the half of the day places it.
    const bool halfCounts = twelveHour || afternoon.has_value();
    if (halfCounts && (hour < 1 || hour > 12))
        return reading;
    const int hourOfDay = halfCounts ? hour % 12 + (pm ? 12 : 0) : hour;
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

QString typedRefusal(const QString &text, const TypedReading &reading, const QString &what)
{
    if (reading.outcome == TypedReading::YearOutOfRange) {
        return QStringLiteral("The year %1 is out of range. Please type a year from %2 to %3.")
            .arg(reading.year)
            .arg(kFirstTypedYear)
            .arg(kLastTypedYear);
    }
    const QString shown = reading.named.isEmpty() ? text.trimmed() : reading.named;
    if (shown.isEmpty())
        return QStringLiteral("Please type a %1.").arg(what);
    return QStringLiteral("%1 is not a valid %2. Please type a %2 that exists.").arg(shown, what);
}

} // namespace platform

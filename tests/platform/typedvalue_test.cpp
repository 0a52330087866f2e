#include "platform/typedvalue.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using platform::TypedReading;
using namespace std::string_view_literals;

namespace {

const QLocale kLocale(QLocale::English, QLocale::UnitedKingdom);

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// `read`, the reading of `typed` in a box of `format`, names no value: the box says `refusal`.
void expectRefused(const TypedReading &read, const char *typed, const QString &format,
                   const char *refusal)
{
    EXPECT_NE(read.outcome, TypedReading::Value);
    EXPECT_EQ(platform::typedRefusal(latin(typed), read, format).toStdString(),
              std::string(refusal));
}

// `typed`, read in a box of `form` that holds `held`, is `date`, or where none is given is
// refused with `refusal`.
void expectDate(const char *typed, const char *form, const QDate &held, const QDate &date,
                const char *refusal)
{
    const QString format = latin(form);
    const TypedReading read = platform::readTypedDate(latin(typed), format, held, kLocale);
    if (!date.isValid()) {
        expectRefused(read, typed, format, refusal);
        return;
    }
    EXPECT_EQ(read.outcome, TypedReading::Value);
    EXPECT_EQ(read.date, date);
}

// Where the caret stands before each character of `message`, and at its end, once the message
// is laid out on one line as a message box's label lays out a plain text: in a text document,
// whose direction is that of its first letter.
std::vector<qreal> caretPositions(const QString &message)
{
    QTextDocument document;
    document.setPlainText(message);
    document.setTextWidth(100000);
    (void)document.size(); // lays the document out
    const QTextLayout *layout = document.firstBlock().layout();
    std::vector<qreal> positions;
    if (layout->lineCount() != 1)
        return positions;
    for (int at = 0; at <= message.size(); ++at)
        positions.push_back(layout->lineAt(0).cursorToX(at));
    return positions;
}

} // namespace

// Three or seven digits alone split two ways, d|MM and dd|M: one date is taken, two are
// refused with a word asking for separators, and a split that names no date is no reading.
TEST(TypedDate, ThreeAndSevenDigitsAreTriedBothWays)
{
    struct Case
    {
        const char *typed;
        QDate date;          // the date taken; none: refused
        const char *refusal; // the refusal, where refused
    };
    const QDate held(2026, 12, 14);
    const Case cases[] = {
        {"3122026", {2026, 12, 3}, ""}, // 31-2 is no date
        {"1532025", {2025, 3, 15}, ""}, // 1-53 is no date
        {"151", {2026, 1, 15}, ""},
        {"412", {2026, 12, 4}, ""},
        {"229", {2026, 9, 22}, ""},
        {"1122026", {},
         "1122026 may be 01-12-2026 or 11-02-2026. Please type the date with separators, "
         "such as 01-12-2026."},
        {"2122026", {},
         "2122026 may be 02-12-2026 or 21-02-2026. Please type the date with separators, "
         "such as 02-12-2026."},
        {"1012026", {},
         "1012026 may be 01-01-2026 or 10-01-2026. Please type the date with separators, "
         "such as 01-01-2026."},
        {"112", {},
         "112 may be 01-12-2026 or 11-02-2026. Please type the date with separators, "
         "such as 01-12-2026."},
        {"3022026", {2026, 2, 3}, ""}, // 30-2 is no date
        {"4132026", {}, "4132026 is not a valid date. Please type a date that exists."},
        {"0002026", {}, "0002026 is not a valid date. Please type a date that exists."},
        // Other lengths read as before.
        {"05062026", {2026, 6, 5}, ""},
        {"1503", {2026, 3, 15}, ""},
        {"15-1", {2026, 1, 15}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        expectDate(c.typed, "dd-MM-yyyy", held, c.date, c.refusal);
    }
}

// A year has four digits: six digits alone are d|M|yyyy, and a text whose year has two digits
// is refused with the date it names, its year in four digits of the century nearer the date
// held. Five digits split two ways, as three and seven do.
TEST(TypedDate, AYearHasFourDigits)
{
    struct Case
    {
        const char *form;
        const char *typed;
        QDate date;          // the date taken; none: refused
        const char *refusal; // the refusal, where refused
        QDate held = {2026, 12, 14};
    };
    const Case cases[] = {
        {"dd-MM-yyyy", "562026", {2026, 6, 5}, ""},
        {"dd-MM-yyyy", "112026", {2026, 1, 1}, ""},
        {"dd-MM-yyyy", "311999", {1999, 1, 3}, ""},
        {"dd-MM-yyyy", "062026", {}, "062026 is not a valid date. Please type a date that exists."},
        {"dd-MM-yyyy", "113026", {}, "The year 3026 is out of range. Please type a year from 1900 "
                                     "to 2099."},
        {"dd-MM-yyyy", "150326", {},
         "150326 has a year of two digits. Please type the year in four digits, such as "
         "15-03-2026."},
        {"dd-MM-yyyy", "311275", {},
         "311275 has a year of two digits. Please type the year in four digits, such as "
         "31-12-1975.", {1980, 6, 1}},
        {"dd-MM-yyyy", "51226", {},
         "51226 has a year of two digits. Please type the year in four digits, such as "
         "05-12-2026."},
        {"dd-MMM-yyyy", "11226", {},
         "11226 has a year of two digits. Please type the year in four digits, such as "
         "01-Dec-2026 or 11-Feb-2026."},
        {"dd-MM-yyyy", "15032", {}, "15032 is not a valid date. Please type a date that exists."},
        {"dd-MMM-yyyy", "5jun26", {},
         "5jun26 has a year of two digits. Please type the year in four digits, such as "
         "05-Jun-2026."},
        {"dd-MM-yyyy", "1-1-27", {},
         "1-1-27 has a year of two digits. Please type the year in four digits, such as "
         "01-01-2027."},
        {"dd-MM-yyyy", "31-2-26", {},
         "31-2-26 is not a valid date. Please type a date that exists."},
        {"dd-MM-yyyy", "1-1-7", {}, "The year 7 is out of range. Please type a year from 1900 to "
                                    "2099."},
        {"dd-MM-yyyy", "3112", {2026, 12, 31}, ""}, // ddMM of the year held
        {"dd-MM-yyyy", "31122026", {2026, 12, 31}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.typed);
        expectDate(c.typed, c.form, c.held, c.date, c.refusal);
    }
}

// A time typed is the time it names, whatever the box held: the parts it leaves out are zero,
// and without A or P its hour is the 24-hour clock's; with A or P the hour is one of the
// twelve. The same in a 12-hour box and a 24-hour one.
TEST(TypedTime, ATimeTypedIsTheTimeItNames)
{
    struct Case
    {
        const char *typed;
        QTime time; // none: refused
    };
    const Case cases[] = {
        {"1830", {18, 30}}, {"0030", {0, 30}},   {"13", {13, 0}},      {"0:00", {0, 0}},
        {"0", {0, 0}},      {"0915", {9, 15}},   {"915", {9, 15}},     {"9", {9, 0}},
        {"12", {12, 0}},    {"9P", {21, 0}},     {"9 pm", {21, 0}},    {"9:15P", {21, 15}},
        {"12A", {0, 0}},    {"12 PM", {12, 0}},  {"7.5", {7, 5}},      {"2400", {}},
        {"960", {}},        {"1830P", {}},       {"0030A", {}},        {"1260", {}},
    };
    const char *const forms[] = {"hh:mm:ss AP", "HH:mm"};
    const QTime helds[] = {{0, 1, 1}, {21, 15}};
    for (const char *form : forms) {
        const QString format = latin(form);
        const QString example = format.contains(u'A') ? latin("06:30 PM or 18:30")
                                                      : latin("18:30");
        for (const QTime &held : helds) {
            for (const Case &c : cases) {
                SCOPED_TRACE(std::string(form) + " over " + held.toString().toStdString() + ": "
                             + c.typed);
                const TypedReading read = platform::readTypedTime(latin(c.typed), format, kLocale);
                if (c.time.isValid()) {
                    EXPECT_EQ(read.outcome, TypedReading::Value);
                    EXPECT_EQ(read.time, c.time);
                    continue;
                }
                const std::string refusal =
                    QStringLiteral("%1 is not a valid time. Please type a time of the day such "
                                   "as %2.")
                        .arg(latin(c.typed), example)
                        .toStdString();
                expectRefused(read, c.typed, format, refusal.c_str());
            }
        }
    }
    // Seconds typed into a box that shows none, or nothing at all.
    expectRefused(platform::readTypedTime(latin("7:30:15"), latin("HH:mm"), kLocale), "7:30:15",
                  latin("HH:mm"),
                  "7:30:15 is not a valid time. Please type a time of the day such as 18:30.");
    expectRefused(platform::readTypedTime(latin("  "), latin("HH:mm"), kLocale), "  ",
                  latin("HH:mm"), "Please type a time.");
}

// A refusal quotes the text as typed, never a date the box would write: a character that shows
// nothing appears as a mark, and a text written right to left stays apart from the message,
// which reads left to right whatever was typed. Such a character, or digits other than 0 to
// 9, is refused by saying so.
TEST(TypedRefusal, QuotesTheTextAsTypedAndSaysWhatIsWrong)
{
    struct Case
    {
        const char *form;
        std::u16string_view typed;
        std::u16string_view refusal; // empty: the text names a value
    };
    const Case cases[] = {
        {"dd-MMM-yyyy", u"31-02-2026"sv,
         u"31-02-2026 is not a valid date. Please type a date that exists."sv},
        {"dd-MM-yyyy", u"1830"sv, u"1830 is not a valid date. Please type a date that exists."sv},
        {"dd-MM-yyyy", u"\u200F03-03-2034"sv,
         u"\uFFFD03-03-2034 holds a character that is not part of a date (shown as \uFFFD). "
         u"Please type the date again without it."sv},
        {"dd-MM-yyyy", u"03-03\u00002034"sv,
         u"03-03\uFFFD2034 holds a character that is not part of a date (shown as \uFFFD). "
         u"Please type the date again without it."sv},
        {"dd-MMM-yyyy", u"03\u200B-Mar-2034"sv,
         u"03\uFFFD-Mar-2034 holds a character that is not part of a date (shown as \uFFFD). "
         u"Please type the date again without it."sv},
        {"dd-MM-yyyy", u"\u0001\u0663\u0661-01-2026"sv,
         u"\u200E\u2066\u202D\uFFFD\u0663\u0661-01-2026\u202C\u2069 holds a character that is "
         u"not part of a date (shown as \uFFFD). Please type the date again without it."sv},
        {"dd-MM-yyyy", u"\u0663\u0661-\u0660\u0661-\u0662\u0660\u0662\u0666"sv,
         u"\u200E\u2066\u202D\u0663\u0661-\u0660\u0661-\u0662\u0660\u0662\u0666\u202C\u2069"
         u" has digits other than 0 to 9. Please type the date with the digits 0 to 9."sv},
        {"dd-MM-yyyy", u"\uFF13\uFF11-01-2026"sv,
         u"\uFF13\uFF11-01-2026 has digits other than 0 to 9. Please type the date with the "
         u"digits 0 to 9."sv},
        {"dd-MM-yyyy", u"5 \u05D9\u05D5\u05E0\u05D9 2026"sv,
         u"\u200E\u2066\u202D5 \u05D9\u05D5\u05E0\u05D9 2026\u202C\u2069 is not a valid date. "
         u"Please type a date that exists."sv},
        {"hh:mm:ss AP", u"\u200F09:15"sv,
         u"\uFFFD09:15 holds a character that is not part of a time (shown as \uFFFD). Please "
         u"type the time again without it."sv},
        {"HH:mm", u"\u0660\u0669:\u0661\u0665"sv,
         u"\u200E\u2066\u202D\u0660\u0669:\u0661\u0665\u202C\u2069 has digits other than 0 to 9. "
         u"Please type the time with the digits 0 to 9."sv},
        {"HH:mm", u"09\u2028:15"sv, u"09\uFFFD:15 holds a character that is not part of a time "
                                   u"(shown as \uFFFD). Please type the time again without it."sv},
        // Blanks around the text are no part of it, and any blank separates the parts of a date.
        {"dd-MM-yyyy", u"\t03-03-2034\n"sv, u""sv},
        {"dd-MM-yyyy", u"03\u00A003\u00A02034"sv, u""sv},
        {"HH:mm", u" 9\u00A0pm "sv, u""sv},
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf16(c.typed.data(), c.typed.size());
        const QString refusal = QString::fromUtf16(c.refusal.data(), c.refusal.size());
        const QString format = latin(c.form);
        SCOPED_TRACE(std::string(c.form) + " " + typed.toStdString());
        const QDate held(2026, 1, 15);
        const TypedReading read = format.contains(u'y')
                                      ? platform::readTypedDate(typed, format, held, kLocale)
                                      : platform::readTypedTime(typed, format, kLocale);
        if (refusal.isEmpty()) {
            EXPECT_EQ(read.outcome, TypedReading::Value);
            continue;
        }
        EXPECT_NE(read.outcome, TypedReading::Value);
        const QString said = platform::typedRefusal(typed, read, format);
        EXPECT_EQ(said.toStdString(), refusal.toStdString());
        // A message takes the direction of its first letter of a direction.
        for (const char32_t ch : said.toUcs4()) {
            const QChar::Direction direction = QChar::direction(ch);
            if (direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL) {
                EXPECT_EQ(direction, QChar::DirL);
                break;
            }
        }
    }
}

// The clerk reads the text refused as it was typed, whatever its script: in the message laid
// out, each of its characters stands to the right of the one typed before it, and the words of
// the message follow it. Arabic-Indic digits and the dashes between them would otherwise show
// the year first, and letters written right to left would turn the text round.
TEST(TypedRefusal, ShowsTheTextTypedLeftToRightInTheOrderTyped)
{
    struct Case
    {
        const char *name;
        const char *form;
        std::u16string_view typed;
    };
    const Case cases[] = {
        {"Arabic-Indic digits", "dd-MM-yyyy",
         u"\u0663\u0661-\u0660\u0661-\u0662\u0660\u0662\u0666"sv},
        {"Extended Arabic-Indic digits", "dd-MM-yyyy",
         u"\u06F3\u06F1-\u06F0\u06F1-\u06F2\u06F0\u06F2\u06F6"sv},
        {"a time of Arabic-Indic digits", "HH:mm", u"\u0660\u0669:\u0661\u0665"sv},
        {"a month in Hebrew letters", "dd-MMM-yyyy", u"5 \u05D9\u05D5\u05E0\u05D9 2026"sv},
        {"a month in Arabic letters", "dd-MMM-yyyy", u"31 \u064A\u0646\u0627\u064A\u0631 2026"sv},
        {"Arabic-Indic digits, Arabic letters and digits 0 to 9", "dd-MMM-yyyy",
         u"\u0663\u0661 \u064A\u0646\u0627\u064A\u0631 2026"sv},
        {"Hebrew letters among digits and dashes", "dd-MM-yyyy", u"12-\u05D0\u05D1-2026"sv},
        {"digits 0 to 9", "dd-MM-yyyy", u"31-02-2026"sv},
    };
    const QDate held(2026, 1, 15);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString typed = QString::fromUtf16(c.typed.data(), c.typed.size());
        const QString format = latin(c.form);
        const TypedReading read = format.contains(u'y')
                                      ? platform::readTypedDate(typed, format, held, kLocale)
                                      : platform::readTypedTime(typed, format, kLocale);
        ASSERT_NE(read.outcome, TypedReading::Value);
        const QString said = platform::typedRefusal(typed, read, format);
        const qsizetype start = said.indexOf(typed);
        ASSERT_GE(start, 0) << said.toStdString();
        const qsizetype end = start + typed.size();
        const qsizetype nextWord = said.indexOf(u' ', end) + 1;
        ASSERT_GT(nextWord, end) << said.toStdString();
        const std::vector<qreal> caret = caretPositions(said);
        ASSERT_EQ(caret.size(), size_t(said.size() + 1)) << "laid out on one line";
        for (qsizetype at = start; at + 1 < end; ++at)
            EXPECT_LT(caret[size_t(at)], caret[size_t(at + 1)]) << "character " << at - start;
        EXPECT_LT(caret[size_t(end - 1)], caret[size_t(nextWord)]);
    }
}

// Up and Down step the part the caret is in, or the last one before it: a date across months
// and years within 1900 to 2099, a time round the clock with its date left alone.
TEST(SteppedValue, TheUpAndDownKeysStepThePartAtTheCaret)
{
    struct Case
    {
        const char *form;
        QDateTime value;
        int at; // the caret
        int steps;
        QDateTime next; // none: no step
        const char *part; // the part's text in the new value's text
    };
    const QDate day(2026, 3, 10);
    const Case cases[] = {
        {"dd-MM-yyyy", {day, {}}, 0, 1, {{2026, 3, 11}, {}}, "11"},
        {"dd-MM-yyyy", {day, {}}, 2, 1, {{2026, 3, 11}, {}}, "11"}, // right after the day
        {"dd-MM-yyyy", {day, {}}, 3, 1, {{2026, 4, 10}, {}}, "04"},
        {"dd-MM-yyyy", {day, {}}, 10, -1, {{2025, 3, 10}, {}}, "2025"},
        {"dd-MMM-yyyy", {{2026, 1, 31}, {}}, 4, 1, {{2026, 2, 28}, {}}, "Feb"},
        {"dd-MM-yyyy", {{2026, 12, 31}, {}}, 0, 1, {{2027, 1, 1}, {}}, "01"},
        {"dd-MM-yyyy", {{2099, 12, 31}, {}}, 10, 1, {}, ""},
        {"dd-MM-yyyy", {{2099, 12, 31}, {}}, 0, 1, {}, ""},
        {"dd-MM-yyyy", {{1900, 1, 1}, {}}, 3, -1, {}, ""},
        {"dd-MM-yyyy", {{1900, 1, 1}, {}}, 0, 1, {{1900, 1, 2}, {}}, "02"},
        {"hh:mm:ss AP", {day, {9, 15}}, 0, 1, {day, {10, 15}}, "10"},
        {"hh:mm:ss AP", {day, {9, 15}}, 3, 1, {day, {9, 16}}, "16"},
        {"hh:mm:ss AP", {day, {9, 15}}, 6, -1, {day, {9, 14, 59}}, "59"},
        {"hh:mm:ss AP", {day, {9, 15}}, 9, 1, {day, {21, 15}}, "PM"},
        {"HH:mm", {day, {23, 30}}, 0, 1, {day, {0, 30}}, "00"}, // round the clock, same day
        {"HH:mm", {day, {0, 0}}, 4, -1, {day, {23, 59}}, "59"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.value.toString().toStdString() + " at "
                     + std::to_string(c.at) + " by " + std::to_string(c.steps));
        const QString format = latin(c.form);
        const auto next = platform::steppedValue(c.value, format, kLocale, c.at, c.steps);
        if (!c.next.isValid()) {
            EXPECT_FALSE(next.has_value());
            continue;
        }
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->value, c.next);
        const QString text = kLocale.toString(next->value, format);
        EXPECT_EQ(text.mid(next->part.start, next->part.length), latin(c.part));
    }
}

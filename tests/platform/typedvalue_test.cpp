#include "platform/typedvalue.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

using platform::TypedReading;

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
        {"4132026", {}, "41-03-2026 is not a valid date. Please type a date that exists."},
        {"0002026", {}, "00-00-2026 is not a valid date. Please type a date that exists."},
        // Other lengths read as before.
        {"05062026", {2026, 6, 5}, ""},
        {"1503", {2026, 3, 15}, ""},
        {"15-1", {2026, 1, 15}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString format = latin("dd-MM-yyyy");
        const TypedReading read = platform::readTypedDate(latin(c.typed), format, held, kLocale);
        if (c.date.isValid()) {
            EXPECT_EQ(read.outcome, TypedReading::Value);
            EXPECT_EQ(read.date, c.date);
            continue;
        }
        expectRefused(read, c.typed, format, c.refusal);
    }
}

// A 12-hour box takes an hour that only the 24-hour clock has, typed without A or P, as that
// hour of the day; with A or P the hour is one of the twelve. A refusal quotes the text typed.
TEST(TypedTime, ATwelveHourBoxTakesTheHoursOfTheTwentyFourHourClock)
{
    struct Case
    {
        const char *form;
        const char *typed;
        QTime time;          // none: refused
        const char *refusal; // the refusal, where refused
    };
    const QTime held(9, 15); // 09:15:00 AM
    const Case cases[] = {
        {"hh:mm:ss AP", "1830", {18, 30}, ""},
        {"hh:mm:ss AP", "0030", {0, 30}, ""},
        {"hh:mm:ss AP", "13", {13, 15}, ""},
        {"hh:mm:ss AP", "0:00", {0, 0}, ""},
        {"hh:mm:ss AP", "23:59:59", {23, 59, 59}, ""},
        {"hh:mm:ss AP", "12", {0, 15}, ""}, // twelve keeps the half shown, AM
        {"hh:mm:ss AP", "7:30", {7, 30}, ""},
        {"hh:mm:ss AP", "6:30P", {18, 30}, ""},
        {"hh:mm:ss AP", "12A", {0, 15}, ""},
        {"hh:mm:ss AP", "1830P", {},
         "1830P is not a valid time. Please type a time of the day such as 06:30 PM or 18:30."},
        {"hh:mm:ss AP", "0030A", {},
         "0030A is not a valid time. Please type a time of the day such as 06:30 PM or 18:30."},
        {"hh:mm:ss AP", "2400", {},
         "2400 is not a valid time. Please type a time of the day such as 06:30 PM or 18:30."},
        {"hh:mm:ss AP", "1260", {},
         "1260 is not a valid time. Please type a time of the day such as 06:30 PM or 18:30."},
        {"HH:mm", "1830", {18, 30}, ""},
        {"HH:mm", "7p", {19, 15}, ""},
        {"HH:mm", "13P", {}, "13P is not a valid time. Please type a time of the day such as 18:30."},
        {"HH:mm", "  ", {}, "Please type a time."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.typed);
        const QString format = latin(c.form);
        const TypedReading read = platform::readTypedTime(latin(c.typed), format, held, kLocale);
        if (c.time.isValid()) {
            EXPECT_EQ(read.outcome, TypedReading::Value);
            EXPECT_EQ(read.time, c.time);
            continue;
        }
        expectRefused(read, c.typed, format, c.refusal);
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

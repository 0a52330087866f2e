/*
 * Checks two parts of the report selection helpers: periodChoice, which turns a period text and an
 * optional marker day into a from/to pair, and the lookup queries behind the selection boxes. Each
 * test walks a table of cases under SCOPED_TRACE, so a failure names its case. By default the
 * first day comes from the text and the last day from the marker day when there is one. The lookup
 * cases pin each box's caption, width and two columns.
 */
#include "reports/selectionlookups.h"

#include <gtest/gtest.h>

using reports::periodChoice;

// In the second case the text ends on 30 May but the marker day is 2014-05-31, so the period ends
// on 31 May. With no marker day the text's own end is used, and an empty or unreadable text gives
// no choice at all.
TEST(PeriodChoiceTest, TakesTheFirstDayFromTheTextAndTheLastFromTheMarker)
{
    struct Case
    {
        const char *name;
        QString markerDay;
        QString text;
        bool chosen;
        QDate from;
        QDate to;
    };
    const Case cases[] = {
        {"marker day", QStringLiteral("2014-04-30"), QStringLiteral("01-Apr-2014 To 30-Apr-2014"),
         true, QDate(2014, 4, 1), QDate(2014, 4, 30)},
        {"marker day wins over the text", QStringLiteral("2014-05-31"),
         QStringLiteral("01-May-2014 To 30-May-2014"), true, QDate(2014, 5, 1),
         QDate(2014, 5, 31)},
        {"no marker day: the text's end", QString(), QStringLiteral("01-Apr-2014 To 30-Apr-2014"),
         true, QDate(2014, 4, 1), QDate(2014, 4, 30)},
        {"empty text", QStringLiteral("2014-04-30"), QString(), false, {}, {}},
        {"unreadable text", QStringLiteral("2014-04-30"), QStringLiteral("April 2014"), false, {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<reports::PeriodChoice> got = periodChoice(c.markerDay, c.text);
        // ASSERT rather than EXPECT: a missing choice must end the case before the field checks
        // read through an empty optional.
        ASSERT_EQ(got.has_value(), c.chosen);
        if (!got)
            continue;
        EXPECT_EQ(got->from, c.from);
        EXPECT_EQ(got->to, c.to);
        // The choice keeps the text exactly as given, even when its last day was replaced by the
        // marker day.
        EXPECT_EQ(got->text, c.text);
    }
}

// With PeriodStart::MarkersMonth the first day becomes day 1 of the marker day's month, so 16 May
// turns into 1 May. Without a marker day the text's 16 May stands.
TEST(PeriodChoiceTest, ThePeriodCanStartOnTheFirstDayOfTheMarkersMonth)
{
    struct Case
    {
        const char *name;
        QString markerDay;
        QDate from;
    };
    const QString text = QStringLiteral("16-May-2014 To 31-May-2014");
    const Case cases[] = {
        {"the marker's month", QStringLiteral("2014-05-31"), QDate(2014, 5, 1)},
        {"no marker day: the text's first day", QString(), QDate(2014, 5, 16)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = periodChoice(c.markerDay, text, reports::PeriodStart::MarkersMonth);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->from, c.from);
        EXPECT_EQ(got->to, QDate(2014, 5, 31));
    }
    // Called without the third argument, the default start keeps the text's first day even though
    // a marker day is given.
    EXPECT_EQ(periodChoice(QStringLiteral("2014-05-31"), text)->from, QDate(2014, 5, 16));
}

TEST(SelectionLookupsTest, CaptionsAndColumnsOfEachBox)
{
    struct Case
    {
        const char *name;
        shell::LookupQuery query;
        QString caption;
        int width;
        QString first;
        QString second;
        int secondWidth;
    };
    const Case cases[] = {
        {"period", reports::periodLookup(QStringLiteral("QM"), QStringLiteral("TVM")),
         QStringLiteral("Pay Periods"), 3000, QStringLiteral("Pay Date"),
         QStringLiteral("Pay Periods"), 3000},
        {"TxUnitCode", reports::unitLookup(reports::UnitBoxKind::UnitCode),
         QStringLiteral("Unit Help"), 4000, QStringLiteral("Unit Code"),
         QStringLiteral("Unit Name"), 4000},
        {"TxUnit", reports::unitLookup(reports::UnitBoxKind::Unit), QStringLiteral("Unit"), 4000,
         QStringLiteral("Code"), QStringLiteral("Unit"), 4000},
        {"department", reports::departmentLookup(), QStringLiteral("Department"), 6000,
         QStringLiteral("Code"), QStringLiteral("Department"), 6000},
        {"deduction heads", reports::payHeadLookup(reports::PayHeadList::Deductions),
         QStringLiteral("Salary Deduction"), 4000, QStringLiteral("Code"),
         QStringLiteral("Salary Deductions"), 4000},
        {"voucher heads", reports::payHeadLookup(reports::PayHeadList::VoucherPayments),
         QStringLiteral("Voucher Payment"), 4000, QStringLiteral("Code"),
         QStringLiteral("Voucher Payment"), 4000},
        {"addition heads", reports::payHeadLookup(reports::PayHeadList::Additions),
         QStringLiteral("Salary Additions"), 4000, QStringLiteral("Code"),
         QStringLiteral("Salary Additions"), 4000},
        {"employee types", reports::employeeTypeLookup(), QStringLiteral("Employee Type Help"),
         4000, QStringLiteral("Code"), QStringLiteral("Employee Type"), 4000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.query.caption, c.caption);
        EXPECT_EQ(c.query.width, c.width);
        // Every box has exactly two fields, shown in columns 1 and 2.
        EXPECT_EQ(c.query.fieldCount(), 2);
        // The first column has zero width, while the second takes the box's full width: 3000 for
        // periods, 6000 for departments and 4000 for the rest.
        EXPECT_EQ(c.query.columns[1].width, 0);
        EXPECT_EQ(c.query.columns[1].caption, c.first);
        EXPECT_EQ(c.query.columns[2].caption, c.second);
        EXPECT_EQ(c.query.columns[2].width, c.secondWidth);
    }
}

/*
 * Checks AmountPlaces and placeAmounts on a sheet whose row 3 carries head titles in columns 5 to
 * 9. AmountPlaces maps a short name to a column and a staff key to the first row added for it.
 * placeAmounts writes each summed amount at that row and column and returns net and gross totals
 * keyed by row. Amounts with no row or no column are skipped, and a head with zero debit and
 * credit leaves its cell empty.
 */
#include "reports/salary/payheadplacement.h"

#include <gtest/gtest.h>

using reports::salary::AmountPlaces;
using reports::salary::SummedAmount;

TEST(AmountPlacementTest, PlacesByLookupAndSkipsAmountsWithoutAPlace)
{
    platform::Workbook book;
    platform::Worksheet &sheet = book.active();
    const QStringList heads{QStringLiteral("BASIC"), QStringLiteral("HRA"),
                            QStringLiteral("PF EMP"), QStringLiteral("HRA"),
                            QStringLiteral("ESI EMP")};
    for (int c = 0; c < heads.size(); ++c)
        sheet.setText(3, 5 + c, heads[c]);
    AmountPlaces places;
    // The titles read BASIC 5, HRA 6, PF EMP 7, HRA 8, ESI EMP 9; the HRA lookup gives 6, so the
    // repeated title in column 8 never receives an amount.
    places.addColumnsFromHeads(sheet, 3, 5, 9);
    places.addRow(QStringLiteral("S1"), 5);
    places.addRow(QStringLiteral("S2"), 7);
    places.addRow(QStringLiteral("S1"), 9); // a second row of S1 is not used
    EXPECT_EQ(places.column(QStringLiteral("HRA")), 6);
    EXPECT_EQ(places.row(QStringLiteral("S1")), 5);
    EXPECT_FALSE(places.row(QStringLiteral("S9")));

    const std::vector<SummedAmount> amounts{
        {QStringLiteral("S2"), QStringLiteral("BASIC"), 1000.005, 0}, // shown as 1000.01
        {QStringLiteral("S1"), QStringLiteral("HRA"), 250.25, 99},    // the debit only
        {QStringLiteral("S1"), QStringLiteral("PF EMP"), 0, 120.25},
        {QStringLiteral("S1"), QStringLiteral("BONUS"), 500, 0},      // no column
        {QStringLiteral("S9"), QStringLiteral("BASIC"), 700, 0},      // no row
        {QStringLiteral("S1"), QStringLiteral("ESI EMP"), 0, 0},      // nothing to show
        {QStringLiteral("S2"), QStringLiteral("ESI EMP"), 30, 0},
    };
    // ESI EMP, passed as the last argument, still adds to a row's net but is left out of its
    // gross: row 7 gets 1000.01 + 30 = 1030.01 net and 1000.01 gross.
    const auto totals =
        reports::salary::placeAmounts(sheet, places, amounts, {QStringLiteral("ESI EMP")});
    ASSERT_EQ(totals.size(), 2u);
    // Row 5 nets 250.25 − 120.25 = 130 because the HRA credit of 99 is dropped once that head's
    // debit is above zero.
    EXPECT_NEAR(totals.at(5).net, 130, 1e-9);
    EXPECT_DOUBLE_EQ(totals.at(5).gross, 250.25);
    EXPECT_NEAR(totals.at(7).net, 1030.01, 1e-9);
    EXPECT_DOUBLE_EQ(totals.at(7).gross, 1000.01);
    EXPECT_DOUBLE_EQ(sheet.number(5, 6), 250.25);
    EXPECT_DOUBLE_EQ(sheet.number(5, 7), 120.25);
    EXPECT_FALSE(sheet.hasData(5, 9));
    EXPECT_FALSE(sheet.hasData(5, 8));
    EXPECT_DOUBLE_EQ(sheet.number(7, 5), 1000.01);
}

/*
 * Checks loadControlTotals, which adds debit less credit for each head over a ControlRequest, and
 * the sheet writers setUpControlSheet and writeControlStatement. The fixture seeds two staff who
 * differ in unit, company, department, designation and type, each with the same four April lines,
 * and it permits both units. Each test narrows or widens the request and reads the per-head
 * totals; the sheet test lays out the headings once and then writes statements of different
 * lengths over them.
 */
#include "reports/inputs/controltotals.h"

#include "controlbuilders.h"
#include "shell/choice.h"
#include "support/testdb.h"
#include "../sheetrows.h"

#include <gtest/gtest.h>

using namespace controltest;
using reports::inputs::ControlRequest;
using reports::inputs::ControlTotal;

namespace {

const QString kBasic = QStringLiteral("OTH0000000001");
const QString kPf = QStringLiteral("OTH0000000014");
const QString kHra = QStringLiteral("OTH0000000019");

// Formats each total as name=value to two decimals, so head order, sign and amount are compared in
// a single list.
QStringList shown(const std::vector<ControlTotal> &totals)
{
    QStringList out;
    for (const ControlTotal &t : totals)
        out << t.name + QLatin1Char('=') + QString::number(t.total, 'f', 2);
    return out;
}

} // namespace

class ControlTotalsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertStaff({QStringLiteral("S0001"), QStringLiteral("ANIL")});
        insertStaff({QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("CRP"),
                     QStringLiteral("QN"), QStringLiteral("D2"), QStringLiteral("G2"),
                     QStringLiteral("EMPT000000003")});
        // Each employee has basic 10000 as a debit, 1200 as a credit on kPf, and credits of 300
        // and 1250 on two further heads.
        for (const char *serial : {"S0001", "S0002"}) {
            const QString s = QString::fromLatin1(serial);
            insertLine(s, kBasic, 10000, 0);
            insertLine(s, kPf, 0, 1200);
            insertLine(s, QStringLiteral("OTH0000000031"), 0, 300);
            insertLine(s, QStringLiteral("OTH0000000032"), 0, 1250);
        }
        request.from = kFrom;
        request.to = kTo;
        request.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    }

    std::vector<ControlTotal> totals() { return reports::inputs::loadControlTotals(db(), request); }

    ControlRequest request;
};

TEST_F(ControlTotalsTest, AddsDebitLessCreditPerPaySlipHeadInPriorityOrder)
{
    db().exec(QStringLiteral(
        "insert into hr0910.hr_otherallowance (allowance_code,allowance_name,allowance_visible,"
        "allowance_priority) values ('OTH0000000099','VOUCHER HEAD',1,0)"));
    insertLine(QStringLiteral("S0001"), QStringLiteral("OTH0000000099"), 500, 0);
    insertLine(QStringLiteral("S0001"), kHra, 300, 0);
    insertLine(QStringLiteral("S0002"), kHra, 0, 300);
    // BASIC PAY 2 × 10000 and PROVIDENT FUND 2 × −1200 appear, and H.R.A's +300 and −300 cancel to
    // 0.00 yet keep a line. No line appears for heads 31, 32 or the added 99.
    EXPECT_EQ(shown(totals()), (QStringList{QStringLiteral("BASIC PAY=20000.00"),
                                            QStringLiteral("PROVIDENT FUND=-2400.00"),
                                            QStringLiteral("H.R.A=0.00")}));
}

TEST_F(ControlTotalsTest, CountsOnlyLinesWhosePeriodLiesInsideTheRange)
{
    struct Case
    {
        const char *name;
        QDate from;
        QDate to;
        double basic;
    };
    // Lines of March, of April, and of one crossing into May (15 April to 14 May).
    insertLine(QStringLiteral("S0001"), kBasic, 1000, 0, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // It runs 15 April to 14 May, so it counts only when the range covers both ends: 2 April to 31
    // May gives just its 7.
    insertLine(QStringLiteral("S0001"), kBasic, 7, 0, QDate(2026, 4, 15), QDate(2026, 5, 14));
    const Case cases[] = {
        {"April only", kFrom, kTo, 20000},
        {"March and April added", QDate(2026, 3, 1), kTo, 21000},
        {"range starting a day late", QDate(2026, 4, 2), QDate(2026, 5, 31), 7},
        {"range ending a day early", kFrom, QDate(2026, 4, 29), 0},
        {"From after To", kTo, kFrom, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        request.from = c.from;
        request.to = c.to;
        const std::vector<ControlTotal> got = totals();
        double basic = 0;
        for (const ControlTotal &t : got) {
            if (t.name == QStringLiteral("BASIC PAY"))
                basic = t.total;
        }
        EXPECT_DOUBLE_EQ(basic, c.basic);
    }
}

TEST_F(ControlTotalsTest, TicksAndTheEmployeeNarrowTheTotals)
{
    struct Case
    {
        const char *name;
        std::function<void(ControlRequest &)> set;
        double basic; // 0: no line at all
    };
    const Case cases[] = {
        {"everything ticked", [](ControlRequest &r) {
             r.units = r.permittedUnits;
             r.companies = {QStringLiteral("QM"), QStringLiteral("QN")};
             r.types = {QStringLiteral("EMPT000000001"), QStringLiteral("EMPT000000003")};
         }, 20000},
        {"nothing ticked: the user's units, no other condition", [](ControlRequest &) {}, 20000},
        {"one unit", [](ControlRequest &r) { r.units = {QStringLiteral("CRP")}; }, 10000},
        {"a user with one unit and none ticked",
         [](ControlRequest &r) { r.permittedUnits = {QStringLiteral("TVM")}; }, 10000},
        {"a user with no unit", [](ControlRequest &r) { r.permittedUnits.clear(); }, 0},
        {"one company", [](ControlRequest &r) { r.companies = {QStringLiteral("QN")}; }, 10000},
        {"a department", [](ControlRequest &r) { r.departments = {QStringLiteral("D1")}; }, 10000},
        {"a designation",
         [](ControlRequest &r) { r.designations = {QStringLiteral("G2")}; }, 10000},
        {"a type", [](ControlRequest &r) { r.types = {QStringLiteral("EMPT000000003")}; }, 10000},
        {"a code with a quote", [](ControlRequest &r) { r.types = {QStringLiteral("O'B")}; }, 0},
        {"one employee", [](ControlRequest &r) { r.employeeSerial = QStringLiteral("S0002"); },
         10000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a copy of the fixture's request, so changes made by one lambda never
        // carry into the next.
        ControlRequest r = request;
        c.set(r);
        const std::vector<ControlTotal> got = reports::inputs::loadControlTotals(db(), r);
        if (c.basic == 0) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        // Two totals are left, basic and PF, because each employee's lines on heads 31 and 32
        // yield no total, as in the test above. PF is −1200 for each 10000 of basic, hence −0.12 ×
        // basic.
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].name, QStringLiteral("BASIC PAY"));
        EXPECT_DOUBLE_EQ(got[0].total, c.basic);
        EXPECT_DOUBLE_EQ(got[1].total, -c.basic * 0.12);
    }
}

TEST(ControlSheetTest, LaysOutTheHeadingsAndWritesAdditionsAndDeductions)
{
    platform::Workbook book;
    platform::Worksheet &sheet = book.active();
    reports::inputs::setUpControlSheet(sheet, QString(), QString());
    EXPECT_EQ(sheet.text(1, 1), shell::organisationName());
    EXPECT_EQ(sheet.maxCols(), 4);
    EXPECT_EQ(sheet.frozenRows(), 3);
    EXPECT_TRUE(sheet.format(3, 2).bold);
    EXPECT_EQ(sheet.format(3, 4).fill, (platform::Rgb{0, 64, 64}));
    EXPECT_EQ(sheet.format(1, 1).fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(sheet.format(2, 1).fontSize, 10);

    // −2400.005 shows as 2400.01 under Deductions, and both 0 and the positive 1e-12 show as 0.00
    // under Deductions. An empty name still gets its serial number and its 12.50 under Additions.
    const std::vector<ControlTotal> first = {{QStringLiteral("BASIC PAY"), 20000},
                                             {QStringLiteral("PROVIDENT FUND"), -2400.005},
                                             {QStringLiteral("H.R.A"), 0},
                                             {QStringLiteral("ARREARS"), 1e-12},
                                             {QString(), 12.5}};
    reports::inputs::writeControlStatement(sheet, QDate(2026, 4, 1), QDate(2026, 4, 30), first);
    EXPECT_EQ(sheetRows(sheet),
              (QStringList{shell::organisationName(),
                           QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"),
                           QStringLiteral("Sl No\tDescription\tAdditions\tDeductions"),
                           QStringLiteral("1\tBASIC PAY\t20000.00"),
                           QStringLiteral("2\tPROVIDENT FUND\t\t2400.01"),
                           QStringLiteral("3\tH.R.A\t\t0.00"),
                           QStringLiteral("4\tARREARS\t\t0.00"),
                           QStringLiteral("5\t\t12.50")}));

    // A second, shorter run keeps nothing of the first; a stray cell beside goes too.
    sheet.setText(6, 5, QStringLiteral("X"));
    reports::inputs::writeControlStatement(sheet, QDate(2026, 5, 1), QDate(2026, 5, 31),
                                           {{QStringLiteral("V.D.A"), -5}});
    EXPECT_EQ(sheetRows(sheet),
              (QStringList{shell::organisationName(),
                           QStringLiteral("Pay Slip Split Up 01-05-2026 To 31-05-2026"),
                           QStringLiteral("Sl No\tDescription\tAdditions\tDeductions"),
                           QStringLiteral("1\tV.D.A\t\t5.00")}));

    // Nothing found: the headings and the period line stay.
    reports::inputs::writeControlStatement(sheet, QDate(2026, 6, 1), QDate(2026, 6, 30), {});
    // With no totals, only the organisation name, the period line and the column headings remain.
    EXPECT_EQ(sheetRows(sheet).size(), 3);
}

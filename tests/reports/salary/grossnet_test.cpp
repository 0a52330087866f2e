/*
 * Tests the gross-and-net salary report. loadGrossNet turns a SplitupSelection into GrossNetRow
 * values, and setUpGrossNetSheet and writeGrossNet lay them out under unit headings with a total
 * row, whose number writeGrossNet returns. SetUp gives three staff identical lines for the fixture
 * period: 10000.25 and 1500.10 as earnings and 1200.03 as a deduction, so each gross is 11500.35
 * and each net 10300.32. kBeena differs from the other two in unit, company, department,
 * designation, type and group, which lets each filter case single her out. Tests write sheets
 * either from load() or from rows built by hand.
 */
#include "reports/salary/grossnet.h"

#include "splitupbuilders.h"
#include "support/testdb.h"
#include "../sheetrows.h"

#include "shell/choice.h"

#include <gtest/gtest.h>

#include <functional>

using namespace splituptest;
using reports::salary::GrossNetRow;
using reports::salary::SplitupSelection;

namespace {

const QString kBasic = QStringLiteral("OTH0000000001");
const QString kHra = QStringLiteral("OTH0000000019");
const QString kPf = QStringLiteral("OTH0000000014");

const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL"), QStringLiteral("0001")};
const Staff kBeena{QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("0002"),
                   QStringLiteral("CRP"), QStringLiteral("QN"), QStringLiteral("D2"),
                   QStringLiteral("G2"), QStringLiteral("EMPT000000003"), QStringLiteral("GR2")};
const Staff kChitra{QStringLiteral("S0003"), QStringLiteral("CHITRA"), QStringLiteral("0003")};

// Keeps the serials in the order loadGrossNet returned them, so comparisons also check the order.
QStringList listed(const std::vector<GrossNetRow> &rows)
{
    QStringList out;
    for (const GrossNetRow &r : rows)
        out << r.serial;
    return out;
}

} // namespace

class GrossNetTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena, kChitra}) {
            insertStaff(s);
            insertLine(s, kBasic, 10000.25, 0);
            insertLine(s, kHra, 1500.10, 0);
            insertLine(s, kPf, 0, 1200.03);
        }
        selection.from = kFrom;
        selection.to = kTo;
        // permittedUnits stand for the units the user may enter; units is left empty, which means
        // no unit is ticked.
        selection.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    }

    std::vector<GrossNetRow> load() { return reports::salary::loadGrossNet(db(), selection); }

    SplitupSelection selection;
};

TEST_F(GrossNetTest, WritesOneRowPerEmployeeUnderUnitHeadingsWithTheTotalsTwoRowsBelow)
{
    platform::Workbook book;
    platform::Worksheet &sheet = book.active();
    reports::salary::setUpGrossNetSheet(sheet, QString(), QString());
    // Layout: three heading rows, HEAD OFFICE on 4, two employees, a blank row, CORPORATE on 8,
    // Beena on 9, a blank row and the total on 11. Sl No runs on across units, and the totals are
    // 3 × 11500.35 = 34501.05 and 3 × 10300.32 = 30900.96.
    const int total = reports::salary::writeGrossNet(sheet, kFrom, kTo, load());
    EXPECT_EQ(sheetRows(sheet, 8),
              (QStringList{
                  shell::organisationName(),
                  QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"),
                  QStringLiteral("Sl No\tEmp SlNo\tEmp Code\tName\tDepartment\tDesignation\t"
                                 "GROSS SAL\tNET SAL"),
                  QStringLiteral("HEAD OFFICE"),
                  QStringLiteral("1\tS0001\tE0001\tANIL\tACCOUNTS\tCLERK\t11500.35\t10300.32"),
                  QStringLiteral("2\tS0003\tE0003\tCHITRA\tACCOUNTS\tCLERK\t11500.35\t10300.32"),
                  QString(),
                  QStringLiteral("CORPORATE"),
                  QStringLiteral("3\tS0002\tE0002\tBEENA\tPRESS\tACCOUNTANT\t11500.35\t10300.32"),
                  QString(),
                  QStringLiteral("\tTotal\t\t\t\t\t34501.05\t30900.96"),
              }));
    EXPECT_EQ(total, 11);
    EXPECT_EQ(sheet.type(5, 7), platform::CellType::Number);
    EXPECT_EQ(sheet.format(total, 8).hAlign, platform::HAlign::Right);
    // The amount columns take their format from row 5, below the first unit heading.
    for (int col : {7, 8}) {
        EXPECT_NE(sheet.format(4, col).hAlign, platform::HAlign::Right) << col;
        EXPECT_TRUE(sheet.format(4, col).numberFormat.isEmpty()) << col;
        EXPECT_EQ(sheet.format(5, col).numberFormat, QStringLiteral("0.00")) << col;
        EXPECT_EQ(sheet.format(7, col).hAlign, platform::HAlign::Right) << col;
    }
    EXPECT_EQ(sheet.format(4, 1).fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(sheet.format(4, 1).textColor, (platform::Rgb{255, 0, 0}));
    EXPECT_EQ(sheet.format(3, 1).fill, (platform::Rgb{0, 64, 64}));
    // The three frozen rows are the organisation, title and column-heading rows.
    EXPECT_EQ(sheet.frozenRows(), 3);
}

TEST_F(GrossNetTest, TheTotalsAddTheAmountsAsShownAndAnEmptyPeriodShowsZeroInRowFive)
{
    struct Case
    {
        const char *name;
        std::vector<GrossNetRow> rows;
        int totalRow;
        QString gross;
        QString net;
    };
    // Builds a HEAD OFFICE row with the given amounts; the serial is the same for every row
    // because only the totals are checked.
    const auto row = [](double gross, double net) {
        GrossNetRow r;
        r.serial = QStringLiteral("S1");
        r.unitName = QStringLiteral("HEAD OFFICE");
        r.gross = gross;
        r.net = net;
        return r;
    };
    GrossNetRow nulls = row(0, 0);
    // gross and net are optional, and reset leaves them without a value.
    nulls.gross.reset();
    nulls.net.reset();
    // Total rows follow from the layout: with no rows it is 5, one row gives heading 4, row 5,
    // blank 6 and total 7, two rows give 8 and three give 9. The halves net is 0.01 + 0.01 − 0.01
    // = 0.01.
    const Case cases[] = {
        {"no employee", {}, 5, QStringLiteral("0.00"), QStringLiteral("0.00")},
        // 0.005 shows as 0.01 three times: the total is 0.03, not the 0.02 of the sums.
        {"halves shown", {row(0.005, 0.005), row(0.005, 0.005), row(0.005, -0.005)}, 9,
         QStringLiteral("0.03"), QStringLiteral("0.01")},
        {"a negative net", {row(100, -20.5)}, 7, QStringLiteral("100.00"),
         QStringLiteral("-20.50")},
        {"null amounts add nothing", {row(100, 50), nulls}, 8, QStringLiteral("100.00"),
         QStringLiteral("50.00")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::Workbook book;
        platform::Worksheet &sheet = book.active();
        EXPECT_EQ(reports::salary::writeGrossNet(sheet, kFrom, kTo, c.rows), c.totalRow);
        EXPECT_EQ(sheet.text(c.totalRow, 2), QStringLiteral("Total"));
        EXPECT_EQ(sheet.text(c.totalRow, 7), c.gross);
        EXPECT_EQ(sheet.text(c.totalRow, 8), c.net);
    }
}

TEST_F(GrossNetTest, CountsOnlyTheLinesOfExactlyThePeriodWithoutTheEmployerShares)
{
    const Staff dinesh{QStringLiteral("S0004"), QStringLiteral("DINESH"), QStringLiteral("0004")};
    const Staff eshwar{QStringLiteral("S0005"), QStringLiteral("ESHWAR"), QStringLiteral("0005")};
    insertStaff(dinesh);
    insertStaff(eshwar);
    // Employer shares only: not listed. A range that holds the period: not counted.
    insertLine(dinesh, QStringLiteral("OTH0000000031"), 0, 300);
    insertLine(dinesh, QStringLiteral("OTH0000000032"), 0, 1250);
    // Neither of Eshwar's lines spans exactly kFrom to kTo (one ends in May, one starts on the
    // 2nd), so he is not listed.
    insertLine(eshwar, kBasic, 9000, 0, kFrom, QDate(2026, 5, 31));
    insertLine(eshwar, kBasic, 7000, 0, QDate(2026, 4, 2), kTo);
    insertLine(kAnil, QStringLiteral("OTH0000000031"), 0, 300);
    insertLine(kAnil, QStringLiteral("OTH0000000032"), 0, 1250);
    // The March line is outside the period, so Anil's gross stays 11500.35.
    insertLine(kAnil, kBasic, 5000, 0, QDate(2026, 3, 1), QDate(2026, 3, 31));
    const std::vector<GrossNetRow> rows = load();
    EXPECT_EQ(listed(rows), (QStringList{QStringLiteral("S0001"), QStringLiteral("S0003"),
                                         QStringLiteral("S0002")}));
    ASSERT_FALSE(rows.empty());
    EXPECT_DOUBLE_EQ(*rows[0].gross, 11500.35);
    // The net comes from a subtraction of doubles, so it is compared within 1e-9 rather than
    // exactly.
    EXPECT_NEAR(*rows[0].net, 10300.32, 1e-9);
}

TEST_F(GrossNetTest, ClassifiesByThePresentEmployeeRow)
{
    // Anil moved to CRP and to the press since the run; his lines stay as they were.
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_unit_code='CRP',"
                             "emp_dept_code='D2' where emp_slno='S0001'"));
    const std::vector<GrossNetRow> rows = load();
    // Anil is now grouped with CORPORATE, after Chitra's HEAD OFFICE row.
    ASSERT_EQ(listed(rows), (QStringList{QStringLiteral("S0003"), QStringLiteral("S0002"),
                                         QStringLiteral("S0001")}));
    EXPECT_EQ(rows[2].unitName, QStringLiteral("CORPORATE"));
    EXPECT_EQ(rows[2].department, QStringLiteral("PRESS"));
    // Ticking TVM now leaves only Chitra, because the unit is taken from the present employee row.
    selection.units = {QStringLiteral("TVM")};
    EXPECT_EQ(listed(load()), QStringList{QStringLiteral("S0003")});
}

TEST_F(GrossNetTest, TicksNarrowTheReportAndNoUnitTickedMeansTheUsersUnits)
{
    const Staff farook{QStringLiteral("S0006"), QStringLiteral("FAROOK"), QStringLiteral("0006"),
                       QStringLiteral("NRT")};
    insertStaff(farook);
    insertLine(farook, kBasic, 8000, 0);
    struct Case
    {
        const char *name;
        std::function<void(SplitupSelection &)> set;
        QStringList serials;
    };
    const QStringList all{QStringLiteral("S0001"), QStringLiteral("S0003"),
                          QStringLiteral("S0002")};
    // Farook's unit NRT is not among permittedUnits, so he is left out of every case. A group code
    // containing a quote is expected to match no one.
    const Case cases[] = {
        {"no unit ticked: the user's units, not NRT", [](SplitupSelection &) {}, all},
        {"a user with no unit", [](SplitupSelection &s) { s.permittedUnits.clear(); }, {}},
        {"one unit", [](SplitupSelection &s) { s.units = {QStringLiteral("CRP")}; },
         {QStringLiteral("S0002")}},
        {"a company", [](SplitupSelection &s) { s.companies = {QStringLiteral("QM")}; },
         {QStringLiteral("S0001"), QStringLiteral("S0003")}},
        {"a department", [](SplitupSelection &s) { s.departments = {QStringLiteral("D2")}; },
         {QStringLiteral("S0002")}},
        {"a designation", [](SplitupSelection &s) { s.designations = {QStringLiteral("G1")}; },
         {QStringLiteral("S0001"), QStringLiteral("S0003")}},
        {"a type", [](SplitupSelection &s) { s.types = {QStringLiteral("EMPT000000003")}; },
         {QStringLiteral("S0002")}},
        {"a group", [](SplitupSelection &s) { s.groups = {QStringLiteral("GR2")}; },
         {QStringLiteral("S0002")}},
        {"a code with a quote", [](SplitupSelection &s) { s.groups = {QStringLiteral("G'R")}; },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits a copy, so every case starts from the fixture's selection.
        SplitupSelection s = selection;
        c.set(s);
        EXPECT_EQ(listed(reports::salary::loadGrossNet(db(), s)), c.serials);
    }
}

TEST_F(GrossNetTest, AnEmployeeWhoseCompanyHasNoMasterRowIsNotListed)
{
    // Removing the QN company master row drops kBeena, whose company is QN.
    db().exec(QStringLiteral("delete from tarvelo.acc_companymaster where comp_code='QN'"));
    EXPECT_EQ(listed(load()), (QStringList{QStringLiteral("S0001"), QStringLiteral("S0003")}));
}

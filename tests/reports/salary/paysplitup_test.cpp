/*
 * Drives the pay split-up report end to end against a test database. The fixture seeds two
 * employees with period snapshots and three salary lines each. build() asks for the column heads,
 * lays out the sheet, loads the report for the current SplitupSelection and writes it. Each test
 * then reads cells back by row and head title. Rows are grouped under unit names, with a Total row
 * after the last employee, and the last test checks loadSummedAmounts' amounts and their order
 * without a sheet.
 */
#include "reports/salary/paysplitup.h"

#include "splitupbuilders.h"
#include "support/headedcolumn.h"
#include "support/salary_builders.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace splituptest;
using reports::salary::PayHeadColumn;
using reports::salary::PaySplitup;
using reports::salary::SplitupSelection;

namespace {

// Head codes written into emp_sal_type of each salary line; the tests refer to each one by the
// short name the report is expected to show for it.
const QString kBasic = QStringLiteral("OTH0000000001");
const QString kHra = QStringLiteral("OTH0000000019");
const QString kPf = QStringLiteral("OTH0000000014");
const QString kCca = QStringLiteral("OTH0000000020");
const QString kBonus = QStringLiteral("OTH0000000041");

// kAnil is in unit TVM, company QM, D1, G1 and GR1 and carries a PAN; kBeena is in CRP, QN, D2, G2
// and GR2 with no PAN.
const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL"), QStringLiteral("0001"),
                  QStringLiteral("TVM"),   QStringLiteral("QM"),   QStringLiteral("D1"),
                  QStringLiteral("G1"),    QStringLiteral("EMPT000000001"),
                  QStringLiteral("GR1"),   QStringLiteral("ABCDE1234F")};
const Staff kBeena{QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("0002"),
                   QStringLiteral("CRP"),   QStringLiteral("QN"),    QStringLiteral("D2"),
                   QStringLiteral("G2"),    QStringLiteral("EMPT000000003"),
                   QStringLiteral("GR2")};

} // namespace

class PaySplitupTest : public DbTest
{
public:
    // The lines give nets of 1000.50 + 250.25 − 120.25 = 1130.50 for kAnil and 1001.50 + 250.25 −
    // 120.25 = 1131.50 for kBeena, one on each side of half-to-even rounding.
    void SetUp() override
    {
        DbTest::SetUp();
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena}) {
            insertStaff(s);
            insertSnapshot(s);
        }
        insertLine(kAnil, kBasic, 1000.50, 0);
        insertLine(kAnil, kHra, 250.25, 0);
        insertLine(kAnil, kPf, 0, 120.25);
        insertLine(kBeena, kBasic, 1001.50, 0);
        insertLine(kBeena, kHra, 250.25, 0);
        insertLine(kBeena, kPf, 0, 120.25);
        selection.from = kFrom;
        selection.to = kTo;
        // Both units user kUser may enter are permitted; the empty-selection test expects no rows
        // when permittedUnits is left empty.
        selection.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    }

    // The report built into a fresh sheet; the rows' cells by head.
    void build(bool lossOfPay = false)
    {
        // The same heads vector lays out the titles and places the amounts, and the same lossOfPay
        // flag goes to both the layout and the load.
        heads = reports::salary::paySplitupHeads(db());
        reports::salary::setUpPaySplitupSheet(book.active(), heads, QString(), QString(),
                                              lossOfPay);
        const PaySplitup report = reports::salary::loadPaySplitup(db(), selection, lossOfPay);
        // The serial of the last employee written is kept in last; it is empty when no employee
        // was listed.
        last = reports::salary::writePaySplitup(book.active(), heads, kFrom, kTo, report);
    }

    // Looks up the column by its row-3 title through headedColumn, so tests need not hard-code
    // where a head lands.
    int column(const QString &head) const { return headedColumn(book.active(), head); }

    QString cell(int row, const QString &head) const
    {
        return book.active().text(row, column(head));
    }

    SplitupSelection selection;
    platform::Workbook book;
    std::vector<PayHeadColumn> heads;
    QString last;
};

TEST_F(PaySplitupTest, ColumnsArePaySlipHeadsByPriorityWithoutSharesAndBonusNetLast)
{
    build();
    const platform::Worksheet &sheet = book.active();
    const QStringList fixed{QStringLiteral("Sl No"),      QStringLiteral("Emp SlNo"),
                            QStringLiteral("Emp Code"),   QStringLiteral("Name"),
                            QStringLiteral("Department"), QStringLiteral("Designation"),
                            QStringLiteral("PAN")};
    // Columns 1 to 7 hold the fixed employee fields, and the pay heads begin at column 8 with
    // BASIC, then CONS PAY.
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(sheet.text(3, c), fixed[c - 1]);
    EXPECT_EQ(sheet.text(3, 8), QStringLiteral("BASIC"));
    EXPECT_EQ(sheet.text(3, 9), QStringLiteral("CONS PAY"));
    QStringList shown;
    for (int c = 8; c <= sheet.maxCols(); ++c)
        shown << sheet.text(3, c);
    // ESI EMPR, PF EMPR, BONUS and FEST ALW exist as heads yet must not appear among the titles.
    for (const char *absent : {"ESI EMPR", "PF EMPR", "BONUS", "FEST ALW"})
        EXPECT_FALSE(shown.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(shown.last(), QStringLiteral("NET SAL"));
    // Columns 8 to 35 hold 28 titles against 27 heads, one column more than heads, and the last of
    // them is NET SAL.
    EXPECT_EQ(sheet.maxCols(), 8 + int(heads.size()));
    EXPECT_EQ(int(heads.size()), 27);
}

TEST_F(PaySplitupTest, PlacesEachHeadAndRoundsTheNetToRupeesHalfToEven)
{
    build();
    const platform::Worksheet &sheet = book.active();
    // Row 2 carries the title with the period, row 3 the column titles, row 4 the first unit's
    // name, and each employee row follows its unit.
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("S0001"));
    // The code column shows the displayed code, which is the stored code with the prefix E.
    EXPECT_EQ(sheet.text(5, 3), QStringLiteral("E0001"));
    EXPECT_EQ(sheet.text(5, 7), QStringLiteral("ABCDE1234F"));
    EXPECT_EQ(cell(5, QStringLiteral("BASIC")), QStringLiteral("1000.50"));
    EXPECT_EQ(cell(5, QStringLiteral("HRA")), QStringLiteral("250.25"));
    EXPECT_EQ(cell(5, QStringLiteral("PF EMP")), QStringLiteral("120.25"));
    // 1130.50 rounds down to 1130, while kBeena's 1131.50 rounds up to 1132, both to the even
    // rupee.
    EXPECT_EQ(cell(5, QStringLiteral("NET SAL")), QStringLiteral("1130.00"));
    // A blank row separates kAnil's row from the title row of the next unit, CORPORATE.
    EXPECT_EQ(sheet.text(6, 1), QString());
    EXPECT_EQ(sheet.text(7, 1), QStringLiteral("CORPORATE"));
    // Sl No runs on across units, so kBeena, the second employee, shows 2 even though she is the
    // first in CORPORATE.
    EXPECT_EQ(sheet.text(8, 1), QStringLiteral("2"));
    EXPECT_EQ(cell(8, QStringLiteral("NET SAL")), QStringLiteral("1132.00"));
    // The Total row comes right after the last employee, with its label in column 3.
    EXPECT_EQ(sheet.text(9, 3), QStringLiteral("Total"));
    EXPECT_EQ(sheet.format(8, column(QStringLiteral("NET SAL"))).hAlign, platform::HAlign::Right);
    EXPECT_EQ(last, QStringLiteral("S0002"));
}

TEST_F(PaySplitupTest, HeadsOfOneShortNameAreSummedAndOnlyTheDebitOfAHeadIsShown)
{
    // Giving kCca the short name HRA makes two heads share it, so the sheet gets two HRA columns
    // and both heads add into the first.
    db().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_short_name='HRA' "
                             "where allowance_code=?"),
              {kCca});
    insertLine(kAnil, kCca, 100, 0);
    // A deduction line of HRA: the head's debit is above 0, so only the debit shows.
    insertLine(kAnil, kHra, 0, 40);
    build();
    const platform::Worksheet &sheet = book.active();
    const int first = column(QStringLiteral("HRA"));
    // 250.25 + 100 = 350.25; the 40 credit is dropped because the summed debit is above zero.
    EXPECT_EQ(sheet.text(5, first), QStringLiteral("350.25"));
    EXPECT_TRUE(sheet.text(5, first + 1).isEmpty()); // the second "HRA" column
    EXPECT_EQ(sheet.text(3, first + 1), QStringLiteral("HRA"));
    // 1000.50 + 350.25 − 120.25 = 1230.50, which rounds half to even to 1230.
    EXPECT_EQ(cell(5, QStringLiteral("NET SAL")), QStringLiteral("1230.00"));
}

TEST_F(PaySplitupTest, ClassifiesByTheSnapshotOfThePeriod)
{
    // Anil moved to CRP since the run; the snapshot keeps him in TVM.
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_unit_code='CRP',"
                             "emp_dept_code='D2' where emp_slno='S0001'"));
    // The employee master now says CRP and D2, yet the row stays under HEAD OFFICE with department
    // ACCOUNTS, which is the snapshot's D1.
    build();
    const platform::Worksheet &sheet = book.active();
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("S0001"));
    EXPECT_EQ(sheet.text(5, 5), QStringLiteral("ACCOUNTS"));
    // Filtering on unit CRP leaves only kBeena, since kAnil's snapshot keeps him in TVM.
    selection.units = {QStringLiteral("CRP")};
    platform::Workbook other;
    const PaySplitup crp = reports::salary::loadPaySplitup(db(), selection, false);
    ASSERT_EQ(crp.rows.size(), 1u);
    EXPECT_EQ(crp.rows[0].serial, QStringLiteral("S0002"));
}

TEST_F(PaySplitupTest, LossOfPayCountsLiveUnpaidDaysAndHalfDays)
{
    salarytest::insertAttendance(kAnil.serial, QDate(2026, 4, 6), QStringLiteral("L0006"));
    salarytest::insertAttendance(kAnil.serial, QDate(2026, 4, 7), QStringLiteral("L0006"));
    for (int day : {8, 9, 10})
        salarytest::insertAttendance(kAnil.serial, QDate(2026, 4, day), QStringLiteral("L0005"));
    salarytest::insertAttendance(kAnil.serial, QDate(2026, 4, 13), QStringLiteral("L0005"), 1);
    // This entry falls after kTo, outside the period being reported.
    salarytest::insertAttendance(kAnil.serial, QDate(2026, 5, 4), QStringLiteral("L0006"));
    // From these entries kAnil's LOP cell is expected to read 3.5, and kBeena, who has no entries,
    // reads 0.
    build(true);
    const platform::Worksheet &sheet = book.active();
    // With lossOfPay on, column 7 is titled LOP in place of PAN.
    EXPECT_EQ(sheet.text(3, 7), QStringLiteral("LOP"));
    EXPECT_EQ(sheet.text(5, 7), QStringLiteral("3.5"));
    EXPECT_EQ(sheet.text(8, 7), QStringLiteral("0"));
}

TEST_F(PaySplitupTest, EveryBuildEndsAndAmountsWithoutAPlaceAreSkipped)
{
    // Each case changes the data or the selection and gives the NET SAL text expected per
    // employee: empty when the employee has no row, and "-" when the row exists but its NET SAL
    // cell is empty.
    struct Case
    {
        const char *name;
        std::function<void(PaySplitupTest &)> set;
        QString anilNet; // "" when Anil is not listed
        QString beenaNet;
    };
    // Ticking only group GR1 or deleting company QN drops kBeena, who is in GR2 and QN; setting
    // allowance_visible to 1 on all three line heads keeps both listed without a net.
    const Case cases[] = {
        {"a visible bonus head has no column",
         [](PaySplitupTest &) { insertLine(kAnil, kBonus, 5000, 0); }, QStringLiteral("1130.00"),
         QStringLiteral("1132.00")},
        {"group unticked: its employee and his amounts left out",
         [](PaySplitupTest &t) { t.selection.groups = {QStringLiteral("GR1")}; },
         QStringLiteral("1130.00"), QString()},
        {"a company missing from the master",
         [](PaySplitupTest &) {
             testdb::connect().exec(QStringLiteral(
                 "delete from tarvelo.acc_companymaster where comp_code='QN'"));
         },
         QStringLiteral("1130.00"), QString()},
        {"only voucher-slip lines: listed without amounts or net",
         [](PaySplitupTest &) {
             testdb::connect().exec(
                 QStringLiteral("update hr0910.hr_otherallowance set allowance_visible=1 "
                                "where allowance_code in (?,?,?)"),
                 {kBasic, kHra, kPf});
         },
         QStringLiteral("-"), QStringLiteral("-")},
    };
    // The selection is saved once so that every case starts from the fixture's selection.
    const SplitupSelection chosen = selection;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        selection = chosen;
        // Bonus lines, the head master and the company master are reset before each case and the
        // two companies added again, so one case's change cannot carry into the next.
        db().exec(QStringLiteral("delete from hr0910.hr_emp_salary where emp_sal_type=?"),
                  {kBonus});
        testdb::reset({QStringLiteral("hr0910.hr_otherallowance"),
                       QStringLiteral("tarvelo.acc_companymaster")});
        shellbuilders::addCompany(QStringLiteral("QM"), QStringLiteral("QM PRESS"), 1);
        shellbuilders::addCompany(QStringLiteral("QN"), QStringLiteral("QN NEWS"), 2);
        c.set(*this);
        // A fresh workbook, so no cell from the previous case's sheet is read back.
        book = platform::Workbook();
        build();
        const platform::Worksheet &sheet = book.active();
        QHash<QString, int> rows;
        // Maps each serial found in column 2, from row 5 down, to its row.
        for (int r = 5; r <= sheet.lastRow(); ++r) {
            if (!sheet.text(r, 2).isEmpty())
                rows.insert(sheet.text(r, 2), r);
        }
        const auto net = [&](const QString &serial) {
            if (!rows.contains(serial))
                return QString();
            const QString shown = cell(rows.value(serial), QStringLiteral("NET SAL"));
            return shown.isEmpty() ? QStringLiteral("-") : shown;
        };
        EXPECT_EQ(net(kAnil.serial), c.anilNet);
        EXPECT_EQ(net(kBeena.serial), c.beenaNet);
    }
}

TEST_F(PaySplitupTest, NoEmployeeGivesTheTitlesAndTotalInRowFour)
{
    // No salary lines fall in this period, so after the titles in row 3 the Total comes in row 4,
    // the last row, and no serial is returned.
    selection.from = QDate(2026, 5, 1);
    selection.to = QDate(2026, 5, 31);
    build();
    EXPECT_EQ(book.active().text(4, 3), QStringLiteral("Total"));
    EXPECT_EQ(book.active().lastRow(), 4);
    EXPECT_TRUE(last.isEmpty());
    // A default selection has no permitted units, and even for kFrom to kTo with lossOfPay on it
    // loads no rows.
    selection = SplitupSelection();
    selection.from = kFrom;
    selection.to = kTo;
    EXPECT_TRUE(reports::salary::loadPaySplitup(db(), selection, true).rows.empty());
}

TEST_F(PaySplitupTest, SummedAmountsComeByUnitPriorityCodeAndNameWithHeadsInTheOrderAsked)
{
    // Aarti shares Anil's unit and code; her name, in small letters, orders before his as
    // the server orders names. Her two heads' short names differ only in case and trailing
    // blanks, which the server takes for one short name.
    const Staff aarti{QStringLiteral("S0003"), QStringLiteral("aarti"), QStringLiteral("0001")};
    insertStaff(aarti);
    insertSnapshot(aarti);
    // The short name "hra " matches HRA once case and trailing blanks are ignored, so aarti's 300
    // and 50 come back as one amount of 350.
    db().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_short_name='hra ' "
                             "where allowance_code=?"),
              {kCca});
    insertLine(aarti, kHra, 300, 0);
    insertLine(aarti, kCca, 50, 0);
    // Priority 5 on kPf puts PF EMP ahead of HRA under HeadOrder::Priority; under
    // FlagThenPriority, BASIC and HRA still come before the PF EMP deduction.
    db().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_priority=5 where "
                             "allowance_code=?"),
              {kPf});

    using reports::salary::HeadOrder;
    using Amount = std::tuple<QString, QString, double, double>; // key, short name, dr, cr
    const QString basic = QStringLiteral("BASIC");
    const QString hra = QStringLiteral("HRA");
    const QString pf = QStringLiteral("PF EMP");
    struct Case
    {
        const char *name;
        HeadOrder order;
        std::optional<QString> key;
        std::vector<Amount> expected;
    };
    const Case cases[] = {
        {"by priority, keyed by serial",
         HeadOrder::Priority,
         std::nullopt,
         {{aarti.serial, hra, 350, 0},
          {kAnil.serial, basic, 1000.50, 0},
          {kAnil.serial, pf, 0, 120.25},
          {kAnil.serial, hra, 250.25, 0},
          {kBeena.serial, basic, 1001.50, 0},
          {kBeena.serial, pf, 0, 120.25},
          {kBeena.serial, hra, 250.25, 0}}},
        {"earnings first, keyed as asked",
         HeadOrder::FlagThenPriority,
         QStringLiteral("K"),
         {{QStringLiteral("K"), hra, 350, 0},
          {QStringLiteral("K"), basic, 1000.50, 0},
          {QStringLiteral("K"), hra, 250.25, 0},
          {QStringLiteral("K"), pf, 0, 120.25},
          {QStringLiteral("K"), basic, 1001.50, 0},
          {QStringLiteral("K"), hra, 250.25, 0},
          {QStringLiteral("K"), pf, 0, 120.25}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Amount> got;
        // No units are passed; a key of nullopt keys each amount by serial, while a given key is
        // used for every amount.
        for (const auto &a : reports::salary::loadSummedAmounts(db(), kFrom, kTo, {}, c.order,
                                                                 c.key))
            got.emplace_back(a.key, platform::comparedKey(a.shortName), a.dr, a.cr);
        EXPECT_EQ(got, c.expected);
    }
}

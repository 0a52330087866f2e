/*
 * Tests the salary drill-down reports against a test database. chooseDrillDownBuild picks the
 * build, and setUpDrillDownSheet lays the headings and columns. A loader then reads employees and
 * amounts for a DrillDownSelection, and a writer fills the sheet; for the splitup it returns the
 * total row. The fixture seeds the organisation, three staff and a reset telephone-number table,
 * and selects both units. lay must run before each write. Headings sit in row 3. Each unit's
 * employees follow a heading row with no serial, starting at row 4.
 */
#include "reports/salary/drilldown.h"

#include "splitupbuilders.h"
#include "support/headedcolumn.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace splituptest;
using reports::salary::DrillDownBuild;
using reports::salary::DrillDownReport;
using reports::salary::DrillDownSelection;

namespace {

const QString kBasic = QStringLiteral("OTH0000000001");
const QString kPf = QStringLiteral("OTH0000000014");    // "PF EMP"
const QString kEsi = QStringLiteral("OTH0000000022");   // "ESI EMP"
const QString kTravel = QStringLiteral("OTH0000000023"); // "T.A"
// The provider and service addNumber uses by default; only numbers of this pair reach the CUG
// report.
const QString kProvider = QStringLiteral("PSPTVM0000002");
const QString kService = QStringLiteral("PSRTVM0000001");

const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL"), QStringLiteral("0001")};
// Beena's fourth field puts her in CRP; Anil and Gopal are listed under TVM.
const Staff kBeena{QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("0002"),
                   QStringLiteral("CRP")};
Staff gopal()
{
    Staff s{QStringLiteral("S0003"), QStringLiteral("GOPAL"), QStringLiteral("0003")};
    // A disabled employee: the status build lists him as inactive, and the period build leaves him
    // out.
    s.disable = 1;
    return s;
}

platform::Db &db()
{
    return testdb::connect();
}

void addNumber(const QString &number, const QString &serial, const QString &provider = kProvider,
               int flag = 0, int status = 0, const QString &service = kService)
{
    // Inserts one telephone-number row; the defaults, status 0 and flag 0 with kProvider and
    // kService, give a number the CUG report lists.
    db().exec(QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no,tel_sub_code,"
                             "tel_provider_code,tel_service_code,tel_status,tel_flag) values "
                             "(?,?,?,?,?,?)"),
              {number, serial, provider, service, status, flag});
}

QStringList column(const platform::Worksheet &sheet, int col, int fromRow, int toRow)
{
    QStringList texts;
    // Rows fromRow to toRow, both included.
    for (int r = fromRow; r <= toRow; ++r)
        texts << sheet.text(r, col);
    return texts;
}


} // namespace

// The book is shared by every write in a test; lay sets its active sheet up again before each
// build.
class DrillDownTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        testdb::reset({QStringLiteral("tarvelo.acc_telnomaster")});
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena, gopal()})
            insertStaff(s);
        // Both units are selected unless a test narrows them.
        selection.units = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    }

    void lay(DrillDownBuild build, bool details = false)
    {
        // Only the period build has pay-head columns; the other builds get an empty list.
        heads = build == DrillDownBuild::ForPeriod ? reports::salary::drillDownHeads(db())
                                                   : std::vector<reports::salary::PayHeadColumn>{};
        reports::salary::setUpDrillDownSheet(book.active(), build, details, heads, QString(),
                                             QString());
    }

    int buildPeriod()
    {
        lay(DrillDownBuild::ForPeriod);
        const DrillDownReport report =
            reports::salary::loadSplitupForPeriod(db(), selection, kFrom, kTo);
        // Returns the total row the writer placed.
        return reports::salary::writeDrillDownSplitup(book.active(), kFrom, kTo, report);
    }

    QString cell(int row, const QString &head) const
    {
        // Finds the column by its heading text, so tests don't depend on the order of heads.
        return book.active().text(row, headedColumn(book.active(), head));
    }

    DrillDownSelection selection;
    platform::Workbook book;
    std::vector<reports::salary::PayHeadColumn> heads;
};

TEST_F(DrillDownTest, TheBuilderFollowsThePeriodAndTheKindAskedFor)
{
    using enum DrillDownBuild;
    // The first flag alone picks ForPeriod; without it, the second flag picks ByStatus over Cug.
    EXPECT_EQ(reports::salary::chooseDrillDownBuild(true, true), ForPeriod);
    EXPECT_EQ(reports::salary::chooseDrillDownBuild(true, false), ForPeriod);
    EXPECT_EQ(reports::salary::chooseDrillDownBuild(false, true), ByStatus);
    EXPECT_EQ(reports::salary::chooseDrillDownBuild(false, false), Cug);
}

TEST_F(DrillDownTest, TheSheetsColumnsFollowTheBuildAndTheDetails)
{
    struct Case
    {
        const char *name;
        DrillDownBuild build;
        bool details;
        bool detailColumnsShown;
        QString ninth;
    };
    const Case cases[] = {
        {"period, summary", DrillDownBuild::ForPeriod, false, false, QStringLiteral("BASIC")},
        {"period, detailed", DrillDownBuild::ForPeriod, true, true, QStringLiteral("BASIC")},
        {"by status", DrillDownBuild::ByStatus, false, true, QString()},
        {"CUG", DrillDownBuild::Cug, false, true, QStringLiteral("CUG No")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh workbook per case, so no case sees another's columns.
        platform::Workbook fresh;
        platform::Worksheet &sheet = fresh.active();
        const auto payHeads = c.build == DrillDownBuild::ForPeriod
                                  ? reports::salary::drillDownHeads(db())
                                  : std::vector<reports::salary::PayHeadColumn>{};
        reports::salary::setUpDrillDownSheet(sheet, c.build, c.details, payHeads, QString(),
                                             QString());
        const QStringList fixed{"Sl No",       "Emp SlNo",    "Emp Code", "Name",
                                "Publication", "Department", "Designation", "Group"};
        for (int col = 1; col <= 8; ++col)
            EXPECT_EQ(sheet.text(3, col), fixed[col - 1]);
        // Column 2 holds the employee serial but has width 0; the tests still read it.
        EXPECT_EQ(sheet.colWidthTwips(2), 0);
        // Columns 5 to 8 are visible for a detailed period sheet and for the other builds; a
        // summary period sheet hides them.
        for (int col = 5; col <= 8; ++col)
            EXPECT_EQ(sheet.colWidthTwips(col) > 0, c.detailColumnsShown) << col;
        EXPECT_EQ(sheet.text(3, 9), c.ninth);
        if (c.build == DrillDownBuild::ForPeriod) {
            const int last = sheet.maxCols();
            // Eight fixed columns, one per head, then gross and net; with 5 heads the last column
            // would be 15.
            EXPECT_EQ(last, 8 + int(payHeads.size()) + 2);
            EXPECT_EQ(sheet.text(3, last - 1), QStringLiteral("GROSS SAL"));
            EXPECT_EQ(sheet.text(3, last), QStringLiteral("NET SAL"));
            QStringList shown;
            // Employer-share heads get no column. A summary shows only T.A among the heads, and a
            // detailed sheet shows every head column, last minus 10 of them.
            for (int col = 9; col <= last - 2; ++col) {
                if (sheet.colWidthTwips(col) > 0)
                    shown << sheet.text(3, col);
                EXPECT_NE(sheet.text(3, col), QStringLiteral("ESI EMPR"));
                EXPECT_NE(sheet.text(3, col), QStringLiteral("PF EMPR"));
            }
            if (c.details)
                EXPECT_EQ(shown.size(), last - 10);
            else
                EXPECT_EQ(shown, QStringList{QStringLiteral("T.A")});
            EXPECT_GT(sheet.colWidthTwips(last), 0);
        } else {
            // The CUG build adds only the CUG No column; the status build keeps the fixed eight.
            EXPECT_EQ(sheet.maxCols(), c.build == DrillDownBuild::Cug ? 9 : 8);
        }
    }
}

TEST_F(DrillDownTest, TheCugReportListsEachHolderOfACugNumberOnceWhateverHisStatus)
{
    const Staff dinesh{QStringLiteral("S0004"), QStringLiteral("DINESH"), QStringLiteral("0004")};
    const Staff elsa{QStringLiteral("S0005"), QStringLiteral("ELSA"), QStringLiteral("0005")};
    const Staff farook{QStringLiteral("S0006"), QStringLiteral("FAROOK"), QStringLiteral("0006")};
    const Staff hari{QStringLiteral("S0007"), QStringLiteral("HARI"), QStringLiteral("0007")};
    for (const Staff &s : {dinesh, elsa, farook, hari})
        insertStaff(s);
    addNumber(QStringLiteral("9400000002"), kAnil.serial);
    addNumber(QStringLiteral("9400000001"), kAnil.serial); // two numbers: the lowest shown
    addNumber(QStringLiteral("9400000003"), gopal().serial); // discontinued: listed
    // The mobile-number list's provider, of another service: no CUG number.
    addNumber(QStringLiteral("9400000004"), dinesh.serial, QStringLiteral("PSPTVM0000012"), 0, 0,
              QStringLiteral("PSRTVM0000009"));
    addNumber(QStringLiteral("9400000005"), elsa.serial, kProvider, 1); // flagged: listed
    addNumber(QStringLiteral("9400000006"), kBeena.serial);
    addNumber(QStringLiteral("9400000007"), farook.serial, kProvider, 0, 1); // out of use
    addNumber(QStringLiteral("9400000008"), hari.serial, kProvider, 0, 0,
              QStringLiteral("PSRTVM0000009")); // another service

    struct Case
    {
        const char *name;
        QStringList units;
        bool totalRow;
        QString title;
        QStringList listed; // column 2 from row 4
        QStringList numbers;
    };
    // One unit yields four rows, the heading and then Anil, Gopal and Elsa. Both units yield six,
    // with Beena under CRP. Dinesh, Farook and Hari never appear. The title names the unit only
    // for one unit without the total row.
    const Case cases[] = {
        {"one unit", {"TVM"}, false, QStringLiteral("CUG Report [TVM]"),
         {"", "S0001", "S0003", "S0005"}, {"", "9400000001", "9400000003", "9400000005"}},
        {"the total row of a user of one unit", {"TVM"}, true, QStringLiteral("CUG Report []"),
         {"", "S0001", "S0003", "S0005"}, {"", "9400000001", "9400000003", "9400000005"}},
        {"every unit of the user",
         {"TVM", "CRP"},
         true,
         QStringLiteral("CUG Report []"),
         {"", "S0001", "S0003", "S0005", "", "S0002"},
         {"", "9400000001", "9400000003", "9400000005", "", "9400000006"}},
        {"no unit at all", {}, true, QStringLiteral("CUG Report []"), {""}, {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        selection.units = c.units;
        selection.totalRow = c.totalRow;
        lay(DrillDownBuild::Cug);
        const DrillDownReport report = reports::salary::loadCugReport(db(), selection);
        reports::salary::writeCugReport(book.active(), selection, report);
        const platform::Worksheet &sheet = book.active();
        EXPECT_EQ(sheet.text(2, 1), c.title);
        // Listing starts at row 4, so six entries end at row 9.
        const int last = 3 + int(c.listed.size());
        EXPECT_EQ(column(sheet, 2, 4, last), c.listed);
        EXPECT_EQ(column(sheet, 9, 4, last), c.numbers);
        // Nothing is written below the last listed row.
        EXPECT_TRUE(sheet.text(last + 1, 2).isEmpty());
    }
    // The running number goes on across units; the heading names the unit.
    const platform::Worksheet &sheet = book.active();
    selection.units = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    lay(DrillDownBuild::Cug);
    reports::salary::writeCugReport(book.active(), selection,
                                    reports::salary::loadCugReport(db(), selection));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(sheet.text(8, 1), QStringLiteral("CORPORATE"));
    // Beena, first under CRP, gets 4 after Anil 1, Gopal 2 and Elsa 3 under TVM.
    EXPECT_EQ(sheet.text(9, 1), QStringLiteral("4"));
    // Anil's row shows his code in column 3, his department in 6 and his group in 8.
    EXPECT_EQ(sheet.text(5, 3), QStringLiteral("E0001"));
    EXPECT_EQ(sheet.text(5, 6), QStringLiteral("ACCOUNTS"));
    EXPECT_EQ(sheet.text(5, 8), QStringLiteral("STAFF"));
    // The CUG number is right-aligned.
    EXPECT_EQ(sheet.format(5, 9).hAlign, platform::HAlign::Right);
}

TEST_F(DrillDownTest, GrossLeavesOutTheEmployeeSharesAndBothRoundHalvesToEven)
{
    insertSnapshot(kAnil);
    insertSnapshot(kBeena);
    // Anil: 1000.25 + 234.25 = 1234.50 gross; net 1234.50 + 10.50 - 20.00 = 1225.00.
    insertLine(kAnil, kBasic, 1000.25, 0);
    insertLine(kAnil, kTravel, 234.25, 0);
    insertLine(kAnil, kEsi, 10.50, 0); // an earning of an employee share: net only
    insertLine(kAnil, kPf, 0, 20);
    // Beena: gross 1235.50, net 1235.50 - 100 = 1135.50.
    insertLine(kBeena, kBasic, 1235.50, 0);
    insertLine(kBeena, kPf, 0, 100);
    // A line inside the range but of another period adds to the sums.
    insertLine(kBeena, kTravel, 0.5, 0, QDate(2026, 4, 10), QDate(2026, 4, 20));
    const int totalRow = buildPeriod();
    const platform::Worksheet &sheet = book.active();
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"));
    EXPECT_EQ(sheet.text(5, 2), kAnil.serial);
    EXPECT_EQ(cell(5, QStringLiteral("BASIC")), QStringLiteral("1000.25"));
    EXPECT_EQ(cell(5, QStringLiteral("T.A")), QStringLiteral("234.25"));
    EXPECT_EQ(cell(5, QStringLiteral("ESI EMP")), QStringLiteral("10.50"));
    EXPECT_EQ(cell(5, QStringLiteral("PF EMP")), QStringLiteral("20.00"));
    // Gross 1234.50 rounds to the even 1234.00; rounding half up would give 1235.00.
    EXPECT_EQ(cell(5, QStringLiteral("GROSS SAL")), QStringLiteral("1234.00"));
    EXPECT_EQ(cell(5, QStringLiteral("NET SAL")), QStringLiteral("1225.00"));
    EXPECT_EQ(sheet.text(7, 2), kBeena.serial);
    // Beena's 1235.50 plus the 0.5 T.A line gives 1236.00, and her net is 1236.00 - 100 = 1136.00.
    EXPECT_EQ(cell(7, QStringLiteral("GROSS SAL")), QStringLiteral("1236.00"));
    EXPECT_EQ(cell(7, QStringLiteral("NET SAL")), QStringLiteral("1136.00"));

    // The total row: two rows below the last employee, SUM formulas that recompute.
    EXPECT_EQ(totalRow, 9);
    EXPECT_EQ(sheet.text(totalRow, 3), QStringLiteral("Total"));
    // The column-9 sum runs from the first employee row, 5, to row 8, just above the total row.
    EXPECT_EQ(sheet.formula(totalRow, 9), QStringLiteral("SUM(I5:I8)"));
    const int gross = headedColumn(sheet, QStringLiteral("GROSS SAL"));
    // The sum adds the rounded cells: 1234 + 1236 = 2470, not 2470.5. Once Anil's gross is set to
    // 1000, it recomputes to 1000 + 1236 = 2236.
    EXPECT_EQ(sheet.number(totalRow, gross), 2470.0);
    book.active().setNumber(5, gross, 1000);
    EXPECT_EQ(sheet.number(totalRow, gross), 2236.0);
    // The total row is bold and red, and the amount cells are right-aligned.
    EXPECT_TRUE(sheet.format(totalRow, gross).bold);
    EXPECT_EQ(sheet.format(totalRow, gross).textColor, (platform::Rgb{255, 0, 0}));
    EXPECT_EQ(sheet.format(7, gross).hAlign, platform::HAlign::Right);
}

TEST_F(DrillDownTest, EveryBuildEndsAndPlacesWhatHasAPlace)
{
    struct Case
    {
        const char *name;
        std::function<void(DrillDownTest &)> set;
        QStringList listed; // column 2 from row 4
        QString anilNet;
    };
    // Every staff member gets BASIC 1000.25 and a PF deduction of 120.25, so Anil's net is 880.00.
    // Without the BASIC column only -120.25 remains, shown as -120.00. Gopal, being disabled, is
    // never listed. With nobody listed, row 5 is the total row and shows 0.
    const Case cases[] = {
        {"the plain period", [](DrillDownTest &) {}, {"", "S0001", "", "S0002"},
         QStringLiteral("880.00")},
        {"an employee without a department row keeps his amounts",
         [](DrillDownTest &) {
             testdb::connect().exec(QStringLiteral(
                 "update hr0910.hr_employee set emp_dept_code='GONE' where emp_slno='S0001'"));
         },
         {"", "S0001", "", "S0002"}, QStringLiteral("880.00")},
        {"a head with an empty short name has no column",
         [](DrillDownTest &) {
             testdb::connect().exec(QStringLiteral("update hr0910.hr_otherallowance set "
                                      "allowance_short_name='' where allowance_code=?"),
                       {kBasic});
         },
         {"", "S0001", "", "S0002"}, QStringLiteral("-120.00")},
        {"one unit narrows the employees and their amounts",
         [](DrillDownTest &t) { t.selection.units = {QStringLiteral("TVM")}; },
         {"", "S0001"}, QStringLiteral("880.00")},
        {"a product that nobody has",
         [](DrillDownTest &t) { t.selection.products = {QStringLiteral("NONE")}; }, {},
         QStringLiteral("0")}, // row 5 is then the total row, without amounts unformatted
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a reset database and a fresh selection, since cases change both.
        testdb::resetAll();
        testdb::reset({QStringLiteral("tarvelo.acc_telnomaster")});
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena, gopal()}) {
            insertStaff(s);
            insertSnapshot(s);
            insertLine(s, kBasic, 1000.25, 0);
            insertLine(s, kPf, 0, 120.25);
        }
        selection = DrillDownSelection{};
        selection.units = {QStringLiteral("TVM"), QStringLiteral("CRP")};
        c.set(*this);
        const int totalRow = buildPeriod();
        const platform::Worksheet &sheet = book.active();
        EXPECT_EQ(column(sheet, 2, 4, 3 + int(c.listed.size())), c.listed);
        // The total row lies two rows below the last listed one; for example, it is row 5 when
        // nothing is listed.
        EXPECT_EQ(totalRow, 3 + int(c.listed.size()) + 2);
        EXPECT_EQ(cell(5, QStringLiteral("NET SAL")), c.anilNet);
    }
}

TEST_F(DrillDownTest, TheStatusBuildListsByTheChoicesAndHasNoAmounts)
{
    insertLine(kAnil, kBasic, 1000, 0);
    struct Case
    {
        const char *name;
        bool active;
        bool inactive;
        QStringList listed;
    };
    // Choosing neither lists everyone, as choosing both does; Gopal is the only inactive one.
    // Anil's basic line still brings no amount columns.
    const Case cases[] = {
        {"active", true, false, {"", "S0001", "", "S0002"}},
        {"inactive", false, true, {"", "S0003"}},
        {"both", true, true, {"", "S0001", "S0003", "", "S0002"}},
        {"neither", false, false, {"", "S0001", "S0003", "", "S0002"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set anew in each case, and lay sets the sheet up again before each write.
        selection.active = c.active;
        selection.inactive = c.inactive;
        lay(DrillDownBuild::ByStatus);
        const DrillDownReport report = reports::salary::loadSplitupByStatus(db(), selection);
        const int totalRow =
            reports::salary::writeDrillDownSplitup(book.active(), kFrom, kTo, report);
        const platform::Worksheet &sheet = book.active();
        const int last = 3 + int(c.listed.size());
        EXPECT_EQ(column(sheet, 2, 4, last), c.listed);
        EXPECT_TRUE(sheet.text(last + 1, 2).isEmpty());
        EXPECT_EQ(totalRow, last + 2);
        EXPECT_EQ(sheet.text(totalRow, 3), QStringLiteral("Total"));
        EXPECT_EQ(sheet.maxCols(), 8);
    }
}

TEST_F(DrillDownTest, TheAmountCellsAreFormattedAsFarAsTheAmountsWent)
{
    const QString kEmployerShare = QStringLiteral("OTH0000000031"); // never an amount
    struct Case
    {
        const char *name;
        QString anilHead;
        QString beenaHead;
        int formattedTo; // 0: nothing formatted
    };
    // Anil in row 5, the CRP heading in row 6, Beena in row 7, the total row 9.
    const Case cases[] = {
        {"both took amounts: to the total row", kBasic, kBasic, 9},
        {"the last employee took none: to his row", kBasic, kEmployerShare, 7},
        {"no amounts at all: no format", kEmployerShare, kEmployerShare, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::resetAll();
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena})
            insertStaff(s);
        insertLine(kAnil, c.anilHead, 1000, 0);
        insertLine(kBeena, c.beenaHead, 2000, 0);
        const int totalRow = buildPeriod();
        ASSERT_EQ(totalRow, 9);
        const platform::Worksheet &sheet = book.active();
        const int last = sheet.maxCols();
        for (int row = 4; row <= totalRow; ++row) {
            SCOPED_TRACE(row);
            // The format runs from row 5 to formattedTo. The TVM heading in row 4 never gets it,
            // and formattedTo 0 leaves the range empty.
            const bool formatted = row >= 5 && row <= c.formattedTo;
            // Only the first head column and the net column are checked.
            for (int col : {9, last}) {
                EXPECT_EQ(sheet.format(row, col).numberFormat,
                          formatted ? QStringLiteral("0.00") : QString())
                    << col;
            }
        }
        // The total row is aligned right in any case.
        EXPECT_EQ(sheet.format(totalRow, last).hAlign, platform::HAlign::Right);
    }
}

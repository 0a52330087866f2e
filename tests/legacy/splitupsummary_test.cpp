/*
 * Checks the salary split-up summary sheet against a seeded payroll database. The fixture seeds
 * three employees and their pay lines, then `build` reads the visible pay heads, sets up the
 * sheet's columns from them, loads the report for `selection` and writes it. The writer uses the
 * same `heads` vector that laid out the columns. The tests read the sheet back: the header on row
 * 3, unit titles in column 1, and employee rows from row 5, each with its serial in column 2. Each
 * net is rounded half to even and shown with two decimals.
 */
#include "legacy/splitupsummary.h"

#include "../reports/salary/splitupbuilders.h"
#include "reportsheets.h"
#include "support/headedcolumn.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace splituptest;
using reports::salary::PayHeadColumn;
using reports::salary::SplitupSelection;

namespace {

// Allowance codes of the seeded pay heads, used both to add pay lines and to change a head's row
// in the allowance table.
const QString kBasic = QStringLiteral("OTH0000000001");
const QString kHra = QStringLiteral("OTH0000000019");
const QString kCca = QStringLiteral("OTH0000000020");
const QString kPf = QStringLiteral("OTH0000000014");
const QString kBonus = QStringLiteral("OTH0000000041");
const QString kEsiShare = QStringLiteral("OTH0000000031");

// A second range, after the seeded lines' own. Lines in it make a selection reach across two runs.
const QDate kMayFrom(2026, 5, 1);
const QDate kMayTo(2026, 5, 31);

// The employee fields in order: serial, name, code, unit, company, department, designation and
// type. Anil is in unit TVM and Beena in CRP, both units the seeded selection permits.
const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL"), QStringLiteral("0001"),
                  QStringLiteral("TVM"),   QStringLiteral("QM"),   QStringLiteral("D1"),
                  QStringLiteral("G1"),    QStringLiteral("EMPT000000001")};
const Staff kBeena{QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("0002"),
                   QStringLiteral("CRP"),   QStringLiteral("QN"),    QStringLiteral("D2"),
                   QStringLiteral("G2"),    QStringLiteral("EMPT000000003")};
// Posted in a unit that user 25 may not enter.
const Staff kChandran{QStringLiteral("S0003"), QStringLiteral("CHANDRAN"),
                      QStringLiteral("0003"),  QStringLiteral("NRT")};

// Each call goes through `testdb::connect`, so the lambdas in the case tables need no captured
// handle.
platform::Db &server()
{
    return testdb::connect();
}

} // namespace

// Fixture for the report builders. `seed` runs again for each case of the table-driven test, so it
// also resets `selection`.
class SplitupSummaryTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        // Seeding is part of set-up, so every test starts with the same three employees and their
        // lines.
        seed();
    }

    void seed()
    {
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena, kChandran})
            insertStaff(s);
        // The seeded lines give Anil 1000.50 + 250.25 - 120.25 = 1130.50 net and Beena 1001.50 +
        // 250.25 - 120.25 = 1131.50. Half to even makes these 1130.00 and 1132.00.
        insertLine(kAnil, kBasic, 1000.50, 0);
        insertLine(kAnil, kHra, 250.25, 0);
        insertLine(kAnil, kPf, 0, 120.25);
        insertLine(kBeena, kBasic, 1001.50, 0);
        insertLine(kBeena, kHra, 250.25, 0);
        insertLine(kBeena, kPf, 0, 120.25);
        // Chandran is in NRT, outside `permittedUnits`, so the default build never lists him.
        insertLine(kChandran, kBasic, 500, 0);
        // The selection is rebuilt from scratch so that no tick set in an earlier case carries
        // over.
        selection = SplitupSelection();
        selection.from = kFrom;
        selection.to = kTo;
        selection.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    }

    // The report built into a fresh sheet.
    void build()
    {
        // The order is required: the heads are read first, the sheet's columns are laid out from
        // them, and only then is the report loaded and written with the same heads. A report
        // written with a different head list would put its amounts under the wrong columns.
        heads = legacy::splitupSummaryHeads(server());
        legacy::setUpSplitupSummarySheet(book.active(), heads, QString(), QString());
        const reports::salary::PaySplitup report = legacy::loadSplitupSummary(server(), selection);
        legacy::writeSplitupSummary(book.active(), heads, selection.from, selection.to, report);
    }

    // Finds a head's column by its header text through `headedColumn`, so the checks do not depend
    // on head order.
    int column(const QString &head) const { return headedColumn(book.active(), head); }

    QString cell(int row, const QString &head) const
    {
        return book.active().text(row, column(head));
    }

    // The serial of every employee row, by row.
    std::map<int, QString> listed() const
    {
        // Maps each row whose column 2 is not empty to that serial. Unit title rows and the blank
        // rows between units have nothing in column 2, so they drop out.
        std::map<int, QString> rows;
        const platform::Worksheet &sheet = book.active();
        // Row 5 is the first employee row: the title is on row 2, the header on row 3 and the
        // first unit title on row 4.
        for (int r = 5; r <= sheet.lastRow(); ++r) {
            if (!sheet.text(r, 2).isEmpty())
                rows[r] = sheet.text(r, 2);
        }
        return rows;
    }

    SplitupSelection selection;
    platform::Workbook book;
    std::vector<PayHeadColumn> heads;
};

TEST_F(SplitupSummaryTest, ColumnsAreTheVisibleHeadsByPriorityWithoutTheSharesAndNetLast)
{
    struct Case
    {
        const char *name;
        std::function<void()> change;
        QStringList expectedHeads; // "" for the seeded pay-slip heads but the shares
    };
    // The expected head list is read with the same filter the columns should follow. It takes
    // heads with `allowance_visible=0`, drops the two excluded codes (one of them `kEsiShare`) and
    // orders by priority. Each case then compares the sheet against this list.
    QStringList seeded;
    const platform::Reader slipHeads = server().query(
        QStringLiteral("select allowance_short_name from hr0910.hr_otherallowance where "
                       "allowance_visible=0 and allowance_code not in "
                       "('OTH0000000031','OTH0000000032') order by allowance_priority"));
    for (const QVariantList &row : slipHeads.rows())
        seeded << row.value(0).toString();
    const Case cases[] = {
        {"the seeded heads", [] {}, seeded},
        {"a head hidden from the slip has no column",
         [] {
             // `allowance_visible=1` keeps a head off the slip, so after this update only BASIC is
             // left.
             server().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_visible=1 "
                                      "where allowance_code<>'OTH0000000001'"));
         },
         {QStringLiteral("BASIC")}},
        {"no head on the slip: NET SAL is column 7",
         [] { server().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_visible=1")); },
         {}},
    };
    // A fresh workbook per case means the column checks see only that case's layout. The database
    // changes, however, accumulate from case to case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        platform::Workbook fresh;
        legacy::setUpSplitupSummarySheet(fresh.active(), legacy::splitupSummaryHeads(server()),
                                         QString(), QString());
        const platform::Worksheet &sheet = fresh.active();
        const QStringList fixed{"Sl No", "Emp SlNo", "Emp Code", "Name", "Department",
                                "Designation"};
        // Row 3 holds the headers: six fixed columns, then one per visible head, then NET SAL.
        // With no visible head, NET SAL is column 7, which is why the width is 7 plus the head
        // count.
        QStringList shown = legacytest::rowOf(sheet, 3, sheet.maxCols());
        EXPECT_EQ(shown.mid(0, 6), fixed);
        EXPECT_EQ(shown.mid(6), c.expectedHeads + QStringList{QStringLiteral("NET SAL")});
        EXPECT_EQ(sheet.maxCols(), 7 + int(c.expectedHeads.size()));
        EXPECT_FALSE(shown.contains(QStringLiteral("ESI EMPR")));
        EXPECT_FALSE(shown.contains(QStringLiteral("PF EMPR")));
    }
    // This makes sure the seeded list has the bonus head, which the bonus case in a later test
    // depends on.
    EXPECT_TRUE(seeded.contains(QStringLiteral("BONUS")));
}

TEST_F(SplitupSummaryTest, OneRunListsItsEmployeesByUnitWithPlacedAmountsAndNetsHalfToEven)
{
    build();
    const platform::Worksheet &sheet = book.active();
    // The title shows the selection's range with both dates as dd-MM-yyyy.
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(sheet.format(4, 1).fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(legacytest::rowOf(sheet, 5, 6),
              (QStringList{"1", "S0001", "E0001", "ANIL", "ACCOUNTS", "CLERK"}));
    EXPECT_EQ(cell(5, QStringLiteral("BASIC")), QStringLiteral("1000.50"));
    EXPECT_EQ(cell(5, QStringLiteral("HRA")), QStringLiteral("250.25"));
    EXPECT_EQ(cell(5, QStringLiteral("PF EMP")), QStringLiteral("120.25"));
    // 1130.50 rounds to the even 1130.00.
    EXPECT_EQ(cell(5, QStringLiteral("NET SAL")), QStringLiteral("1130.00")); // 1130.50
    EXPECT_TRUE(cell(5, QStringLiteral("CCA")).isEmpty());
    // Row 6 stays blank between the HEAD OFFICE block and the CORPORATE title on row 7.
    EXPECT_TRUE(sheet.text(6, 1).isEmpty());
    EXPECT_EQ(sheet.text(7, 1), QStringLiteral("CORPORATE"));
    EXPECT_EQ(legacytest::rowOf(sheet, 8, 6),
              (QStringList{"2", "S0002", "E0002", "BEENA", "PRESS", "ACCOUNTANT"}));
    // 1131.50 rounds to the even 1132.00. The two rows show the tie going down and up.
    EXPECT_EQ(cell(8, QStringLiteral("NET SAL")), QStringLiteral("1132.00")); // 1131.50
    // No total row, and the amounts are numbers shown with two decimals.
    EXPECT_EQ(sheet.lastRow(), 8);
    const int net = column(QStringLiteral("NET SAL"));
    EXPECT_EQ(sheet.type(8, net), platform::CellType::Number);
    EXPECT_EQ(sheet.number(8, net), 1132.0);
    EXPECT_EQ(sheet.format(8, net).numberFormat, QStringLiteral("0.00"));
}

TEST_F(SplitupSummaryTest, EveryBuildEndsListingWhomTheRangeAndTicksChooseAndSkipsWhatHasNoPlace)
{
    struct Case
    {
        const char *name;
        std::function<void(SplitupSummaryTest &)> set;
        std::map<int, QString> rows;        // row -> serial
        std::map<QString, QString> nets;    // serial -> NET SAL
        std::map<QString, QString> hra;     // serial -> HRA
    };
    using Rows = std::map<int, QString>;
    // Where the rows fall: with both units listed, Anil's row is 5 and Beena's is 8. With only one
    // employee, that employee is on row 5.
    const Rows both{{5, QStringLiteral("S0001")}, {8, QStringLiteral("S0002")}};
    const Rows anilOnly{{5, QStringLiteral("S0001")}};
    const Rows beenaOnly{{5, QStringLiteral("S0002")}};
    const Case cases[] = {
        {"a range over two runs lists nobody without a line of exactly that range",
         [](SplitupSummaryTest &t) {
             // With only a line over the May range, no employee has a line covering exactly the
             // widened range, so nothing is listed.
             insertLine(kAnil, kBasic, 1000, 0, kMayFrom, kMayTo);
             t.selection.to = kMayTo;
         },
         {},
         {},
         {}},
        {"a range over two runs: the sums of both runs and of the range's own line",
         [](SplitupSummaryTest &t) {
             // Adding an HRA line that spans exactly the widened range makes Anil listed. Net is
             // 1000.50 + 1000 + 250.25 + 10 - 120.25 = 2140.50, giving 2140.00. HRA is 250.25 + 10
             // = 260.25.
             insertLine(kAnil, kBasic, 1000, 0, kMayFrom, kMayTo);
             insertLine(kAnil, kHra, 10, 0, kFrom, kMayTo);
             t.selection.to = kMayTo;
         },
         anilOnly,
         {{QStringLiteral("S0001"), QStringLiteral("2140.00")}},
         {{QStringLiteral("S0001"), QStringLiteral("260.25")}}},
        {"a head with debit and credit shows and counts the debit only",
         [](SplitupSummaryTest &) { insertLine(kAnil, kHra, 0, 40); },
         both,
         {{QStringLiteral("S0001"), QStringLiteral("1130.00")},
          {QStringLiteral("S0002"), QStringLiteral("1132.00")}},
         {{QStringLiteral("S0001"), QStringLiteral("250.25")}}},
        {"a negative credit is ignored and a head with nothing above 0 shows nothing",
         [](SplitupSummaryTest &) {
             // Anil's HRA now sums to 0 and his PF to 120.25 - 300 = -179.75. Neither is above 0,
             // so neither shows nor counts. Net is BASIC alone: 1000.50, which rounds to 1000.00.
             insertLine(kAnil, kHra, -250.25, 0);
             insertLine(kAnil, kPf, 0, -300);
         },
         both,
         {{QStringLiteral("S0001"), QStringLiteral("1000.00")}, // 1000.50, half to even
          {QStringLiteral("S0002"), QStringLiteral("1132.00")}},
         {{QStringLiteral("S0001"), QString()}}},
        {"two heads of one short name add up under the first column",
         [](SplitupSummaryTest &) {
             // Giving the CCA head the short name HRA merges it into the HRA column. Anil's HRA
             // becomes 350.25 and net becomes 1230.50, which rounds to 1230.00.
             server().exec(QStringLiteral("update hr0910.hr_otherallowance set "
                                      "allowance_short_name='HRA' where allowance_code=?"),
                       {kCca});
             insertLine(kAnil, kCca, 100, 0);
         },
         both,
         {{QStringLiteral("S0001"), QStringLiteral("1230.00")},
          {QStringLiteral("S0002"), QStringLiteral("1132.00")}},
         {{QStringLiteral("S0001"), QStringLiteral("350.25")}}},
        {"the bonus counts; the employer share and hidden heads do not",
         [](SplitupSummaryTest &) {
             // The bonus adds 500 and the 99 on `kEsiShare` is left out. Hiding PF removes it from
             // both the columns and the net: Anil 1000.50 + 250.25 + 500 = 1750.75, giving
             // 1751.00; Beena 1001.50 + 250.25 = 1251.75, giving 1252.00.
             insertLine(kAnil, kBonus, 500, 0);
             insertLine(kAnil, kEsiShare, 0, 99);
             server().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_visible=1 "
                                      "where allowance_code=?"),
                       {kPf});
         },
         both,
         {{QStringLiteral("S0001"), QStringLiteral("1751.00")}, // 1750.75
          {QStringLiteral("S0002"), QStringLiteral("1252.00")}}, // 1251.75
         {{QStringLiteral("S0001"), QStringLiteral("250.25")}}},
        {"an employee of a company missing from the company table is not listed",
         [](SplitupSummaryTest &) {
             // Without a matching company row Anil drops out, and Beena moves up to row 5.
             server().exec(QStringLiteral("update hr0910.hr_employee set comp_code='QX' where "
                                      "emp_slno='S0001'"));
         },
         beenaOnly,
         {{QStringLiteral("S0002"), QStringLiteral("1132.00")}},
         {{QStringLiteral("S0002"), QStringLiteral("250.25")}}},
        {"the present employee row classifies: a move since the run counts",
         [](SplitupSummaryTest &t) {
             // Moving Anil into CRP puts both employees under one unit title, on rows 5 and 6,
             // with no blank row between them.
             server().exec(QStringLiteral("update hr0910.hr_employee set emp_unit_code='CRP' where "
                                      "emp_slno='S0001'"));
             t.selection.units = {QStringLiteral("CRP")};
         },
         {{5, QStringLiteral("S0001")}, {6, QStringLiteral("S0002")}},
         {{QStringLiteral("S0001"), QStringLiteral("1130.00")},
          {QStringLiteral("S0002"), QStringLiteral("1132.00")}},
         {{QStringLiteral("S0001"), QStringLiteral("250.25")}}},
        {"every unit ticked but one",
         [](SplitupSummaryTest &t) { t.selection.units = {QStringLiteral("TVM")}; },
         anilOnly,
         {{QStringLiteral("S0001"), QStringLiteral("1130.00")}},
         {{QStringLiteral("S0001"), QStringLiteral("250.25")}}},
        {"company, department, designation and type ticks narrow",
         [](SplitupSummaryTest &t) {
             t.selection.companies = {QStringLiteral("QN")};
             t.selection.departments = {QStringLiteral("D2")};
             t.selection.designations = {QStringLiteral("G2")};
             t.selection.types = {QStringLiteral("EMPT000000003")};
         },
         beenaOnly,
         {{QStringLiteral("S0002"), QStringLiteral("1132.00")}},
         {{QStringLiteral("S0002"), QStringLiteral("250.25")}}},
        {"only heads kept off the slip: listed without amounts or net",
         [](SplitupSummaryTest &) {
             // With every seeded head hidden, both employees are still listed, but their NET SAL
             // cells are empty.
             server().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_visible=1 "
                                      "where allowance_code in (?,?,?)"),
                       {kBasic, kHra, kPf});
         },
         both,
         {{QStringLiteral("S0001"), QString()}, {QStringLiteral("S0002"), QString()}},
         {}},
        {"a user who may enter no unit gets nothing",
         [](SplitupSummaryTest &t) { t.selection.permittedUnits.clear(); },
         {},
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set-up and seeding are repeated for each case so that one case's database changes do not
        // reach the next. The workbook is also replaced so that no rows from the last build
        // remain.
        DbTest::SetUp();
        seed();
        book = platform::Workbook();
        c.set(*this);
        build();
        const std::map<int, QString> rows = listed();
        EXPECT_EQ(rows, c.rows);
        std::map<QString, int> rowOf;
        for (const auto &[row, serial] : rows)
            rowOf[serial] = row;
        for (const auto &[serial, net] : c.nets)
            EXPECT_EQ(cell(rowOf[serial], QStringLiteral("NET SAL")), net) << serial.toStdString();
        for (const auto &[serial, hra] : c.hra)
            EXPECT_EQ(cell(rowOf[serial], QStringLiteral("HRA")), hra) << serial.toStdString();
        // When nobody is listed, the sheet still gets its title and header, and nothing is written
        // after row 3.
        if (rows.empty()) {
            EXPECT_EQ(book.active().lastRow(), 3);
            EXPECT_FALSE(book.active().text(2, 1).isEmpty());
        }
    }
}

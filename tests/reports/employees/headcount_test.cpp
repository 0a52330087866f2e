/*
 * Tests the employee head-count summary. The fixture seeds a test database with two units,
 * department and group masters and five employees. build() then builds the layout, sets up the
 * first sheet of a workbook, loads the figures and writes them onto that sheet, in that order.
 * Each test adjusts the shared SummaryRequest before building and reads the sheet back by row and
 * column, often checking cells against counts or sums queried straight from the tables. Unit rows
 * start under the headings and are followed by one blank row and the total row; salary kinds add a
 * second heading row and a salary column beside each count. The last test needs no database and
 * checks what drillDown hands over for a clicked cell.
 */
#include "reports/employees/headcount.h"

#include "support/employee_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <functional>

using namespace employeebuilders;
using reports::employees::SummaryGrouping;
using reports::employees::SummaryKind;
using reports::employees::SummaryLayout;
using reports::employees::SummaryRequest;

namespace {

// Every salary line, salary snapshot and salary period in these tests spans exactly this April, so
// the report's period filter matches all of them.
const QDate kFrom(2026, 4, 1);
const QDate kTo(2026, 4, 30);

// The departments in the list's order: two of one name, of two companies.
const reports::TickEntries kDepartments = {{"DPTQMTVM0002", "ADVERTISEMENT"},
                                           {"DPTQMTVM0001", "EDITORIAL"},
                                           {"DPTQNTVM0001", "EDITORIAL"}};
// The groups in column order: under the group grouping EGRP0001 lands in column 3 and EGRP0002 in
// column 4, with the total in column 5.
const reports::TickEntries kGroups = {{"EGRP0001", "JOURNALISTS"}, {"EGRP0002", "PRESS"}};

// A row of the sheet from column 1 to `last`: empty cells as "", figures as numbers.
QStringList rowOf(const platform::Worksheet &sheet, int row, int last)
{
    // Formula cells are read as numbers too, so a total cell shows the value its SUM computes: for
    // example "3" for C7:E7 holding 1, 2 and a blank cell.
    QStringList cells;
    for (int c = 1; c <= last; ++c) {
        const platform::CellType t = sheet.type(row, c);
        cells << (t == platform::CellType::Number || t == platform::CellType::Formula
                      ? QString::number(sheet.number(row, c))
                      : sheet.text(row, c));
    }
    return cells;
}

} // namespace

// Every helper writes to the same request and the same first sheet of book, so a test changes
// request and then calls build() again, and each build overwrites the previous one.
class HeadCountTest : public DbTest
{
protected:
    // The seeded staff: TVM has S0001 and S0002 in QM's EDITORIAL and the disabled S0003 in
    // ADVERTISEMENT. CRP has S0004 in QN's EDITORIAL and S0005 in ADVERTISEMENT.
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        addDepartment(QStringLiteral("DPTQMTVM0002"), QStringLiteral("ADVERTISEMENT"));
        addDepartment(QStringLiteral("DPTQNTVM0001"), QStringLiteral("EDITORIAL"),
                      QStringLiteral("QN"));
        addGroup(QStringLiteral("EGRP0002"), QStringLiteral("PRESS"));
        // unit_priority orders the unit rows, so TVM (1) takes row 7 and CRP (2) takes row 8 in
        // the first test.
        db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority=1 where unit_code='TVM'"));
        db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority=2 where unit_code='CRP'"));
        add("S0001", "TVM", "QM", "DPTQMTVM0001", "EGRP0001", 0);
        add("S0002", "TVM", "QM", "DPTQMTVM0001", "EGRP0002", 0);
        add("S0003", "TVM", "QM", "DPTQMTVM0002", "EGRP0001", 1);
        add("S0004", "CRP", "QN", "DPTQNTVM0001", "EGRP0001", 0);
        add("S0005", "CRP", "QM", "DPTQMTVM0002", "EGRP0002", 0);
        // With no unit ticked the report draws on these permitted units, as the "a user of TVM
        // only" case shows. Tests that reset request must set them again.
        request.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    }

    // The code is the serial's last four characters ("S0003" gives "0003"). disabled 1 marks an
    // inactive employee, which is what the inactive-only case picks up.
    void add(const char *serial, const char *unit, const char *company, const char *dept,
             const char *group, int disabled)
    {
        ListedEmployee e;
        e.serial = QString::fromLatin1(serial);
        e.code = e.serial.right(4);
        e.name = QStringLiteral("NAME ") + e.serial;
        e.unit = QString::fromLatin1(unit);
        e.company = QString::fromLatin1(company);
        e.dept = QString::fromLatin1(dept);
        e.desig = QStringLiteral("DESQMTVM0001");
        e.type = QStringLiteral("EMPT000000001");
        e.disabled = disabled;
        addListedEmployee(e);
        // The group and product are written into the employee row's columns after the employee is
        // added. Every employee gets product DLY, so a WKLY filter finds no one.
        setEmployeeColumn(e.serial, QStringLiteral("emp_group_code"), QString::fromLatin1(group));
        setEmployeeColumn(e.serial, QStringLiteral("emp_product_code"), QStringLiteral("DLY"));
    }

    // Every line is booked under unit TVM and company QM whatever the employee's own unit, so the
    // checks reach an employee's unit through hr_employee. Net takes dr minus cr.
    void line(const char *serial, const char *head, double dr, double cr)
    {
        db().exec(QStringLiteral("insert into hr_emp_salary (unit_code,comp_code,emp_slno,"
                                 "emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_cr,"
                                 "emp_sal_type) values ('TVM','QM',?,?,?,?,?,?)"),
                  {QString::fromLatin1(serial), kFrom, kTo, dr, cr, QString::fromLatin1(head)});
    }

    // Salary kinds count only employees with a snapshot row for the period: S0005's line goes
    // uncounted without one, and two rows for S0001 still count him once.
    void snapshot(const char *serial)
    {
        db().exec(QStringLiteral("insert into hr_emp_sal_det (emp_slno,emp_sal_date_from,"
                                 "emp_sal_date_to) values (?,?,?)"),
                  {QString::fromLatin1(serial), kFrom, kTo});
    }

    // Status 0 is read as a number in use and 1 as out of use. The CUG queries below require
    // tel_status=0, the default provider and service PSRTVM0000001.
    void mobile(const char *serial, const char *number, int status,
                const char *provider = "PSPTVM0000002")
    {
        db().exec(QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no,tel_sub_code,"
                                 "tel_provider_code,tel_service_code,tel_status) values "
                                 "(?,?,?,'PSRTVM0000001',?)"),
                  {QString::fromLatin1(number), QString::fromLatin1(serial),
                   QString::fromLatin1(provider), status});
    }

    // Each cell of the built matrix against `expected` (count, salary) of its unit and
    // code; a unit without a row shows nothing, which counts as 0.
    void expectEachCell(const reports::employees::SummaryRows &rows,
                        const std::function<std::pair<double, double>(const QString &unit,
                                                                      const QString &code)>
                            &expected)
    {
        // Rebuilt from the same entries and request that build() used, so columnOf and salary()
        // match the sheet just written.
        const SummaryLayout layout(entries(), request);
        for (const char *unit : {"TVM", "CRP"}) {
            // Row 0 stands for a unit without a row; the loop keeps the last row whose code
            // matches.
            int row = 0;
            for (const auto &[r, code] : rows.units)
                row = code == QLatin1String(unit) ? r : row;
            for (const shell::CodeName &e : entries()) {
                SCOPED_TRACE(
                    QStringLiteral("%1 %2").arg(QLatin1String(unit), e.code).toStdString());
                const auto [count, salary] = expected(QString::fromLatin1(unit), e.code);
                const int col = layout.columnOf(e.code);
                EXPECT_EQ(row > 0 ? sheet().number(row, col) : 0.0, count);
                if (layout.salary()) {
                    // In salary layouts each code's salary sits in the column right of its count.
                    EXPECT_EQ(row > 0 ? sheet().number(row, col + 1) : 0.0, salary);
                }
            }
        }
    }

    double single(const QString &sql, const platform::Params &params)
    {
        // Precondition: the query returns at least one row, which the aggregate selects used here
        // always do.
        return db().query(sql, params).rows().at(0).value(0).toDouble();
    }

    const reports::TickEntries &entries() const
    {
        return request.grouping == SummaryGrouping::Department ? kDepartments : kGroups;
    }

    // A build as the window runs it: the layout, then the figures.
    reports::employees::SummaryRows build()
    {
        // The sheet is set up before the figures are written. The returned SummaryRows records the
        // row of each unit and of the total, which the checks use instead of fixed row numbers.
        const SummaryLayout layout(entries(), request);
        reports::employees::setUpSummarySheet(book.sheet(0), layout);
        return reports::employees::writeSummary(book.sheet(0), layout, request,
                                                reports::employees::loadSummary(db(), request));
    }

    platform::Worksheet &sheet() { return book.sheet(0); }

    SummaryRequest request;
    platform::Workbook book;
};

TEST_F(HeadCountTest, CountsLandInTheirUnitsRowAndTheirCodesColumnWithTotals)
{
    const auto rows = build();
    // Units sit on rows 7 and 8, row 9 is blank and row 10 holds the totals.
    EXPECT_EQ(rows.totalRow, 10);
    EXPECT_EQ(rowOf(sheet(), 6, 6),
              (QStringList{"Sl No", "Unit Code", "ADVERTISEMENT", "EDITORIAL", "EDITORIAL", "Total"}));
    // Inactive S0003 counts under the department grouping; S0004's EDITORIAL is QN's.
    EXPECT_EQ(rowOf(sheet(), 7, 6), (QStringList{"1", "TVM", "1", "2", "", "3"}));
    EXPECT_EQ(rowOf(sheet(), 8, 6), (QStringList{"2", "CRP", "1", "", "1", "2"}));
    // The blank row carries only its total formula, which sums to 0.
    EXPECT_EQ(rowOf(sheet(), 9, 6), (QStringList{"", "", "", "", "", "0"}));
    EXPECT_EQ(rowOf(sheet(), 10, 6), (QStringList{"", "Total", "2", "2", "1", "5"}));
    // Row totals span the code columns C to E; column totals run from the first unit row through
    // the blank row 9.
    EXPECT_EQ(sheet().formula(7, 6), QStringLiteral("SUM(C7:E7)"));
    EXPECT_EQ(sheet().formula(10, 3), QStringLiteral("SUM(C7:C9)"));
    // Six columns: Sl No, Unit Code, three departments and Total. The frozen panes keep the
    // heading rows and the unit code in view.
    EXPECT_EQ(sheet().maxCols(), 6);
    EXPECT_EQ(sheet().frozenRows(), 6);
    EXPECT_EQ(sheet().frozenCols(), 2);
    EXPECT_EQ(sheet().format(10, 2).textColor, (platform::Rgb{255, 0, 0}));
    EXPECT_EQ(sheet().format(6, 3).fill, (platform::Rgb{0, 64, 64}));
    EXPECT_EQ(sheet().format(7, 3).numberFormat, QStringLiteral("#,##0"));
    // unitCode maps a row back to its unit; the blank row gives an empty string.
    EXPECT_EQ(rows.unitCode(7), QStringLiteral("TVM"));
    EXPECT_EQ(rows.unitCode(8), QStringLiteral("CRP"));
    EXPECT_EQ(rows.unitCode(9), QString());

    // The same figures counted straight from the table.
    const struct
    {
        const char *unit;
        const char *dept;
        int col;
        int row;
    } cells[] = {{"TVM", "DPTQMTVM0001", 4, 7}, {"TVM", "DPTQMTVM0002", 3, 7},
                 {"CRP", "DPTQNTVM0001", 5, 8}, {"CRP", "DPTQMTVM0002", 3, 8}};
    // The query filters on emp_flag only, not on emp_disable, so S0003 counts, matching the
    // default request. Column 4 is DPTQMTVM0001 because it is second in kDepartments.
    for (const auto &c : cells) {
        SCOPED_TRACE(c.dept);
        const platform::Reader r = db().query(
            QStringLiteral("select count(*) from hr_employee where emp_unit_code=? and "
                           "emp_dept_code=? and emp_flag=0"),
            {QString::fromLatin1(c.unit), QString::fromLatin1(c.dept)});
        EXPECT_EQ(sheet().number(c.row, c.col), r.rows().at(0).value(0).toDouble());
    }
}

TEST_F(HeadCountTest, UnitsFollowTheirPriorityAndCodesTheMastersLackAreLeftOut)
{
    // TVM drops to priority 3 and NRT gets 2, so CRP comes before TVM. NRT's employee has codes
    // that no master holds and ZZZ is no unit, so neither yields a figure or a row.
    db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority=3 where unit_code='TVM'"));
    addUnit(QStringLiteral("NRT"), QStringLiteral("NORTH OFFICE"));
    db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority=2 where unit_code='NRT'"));
    // NRT's only employee has a department and a group that no master holds; ZZZ is no unit.
    add("S0006", "NRT", "QM", "DPTGONE00001", "EGRPGONE", 0);
    add("S0007", "ZZZ", "QM", "DPTQMTVM0001", "EGRP0001", 0);
    request.permittedUnits << QStringLiteral("NRT") << QStringLiteral("ZZZ");
    const struct
    {
        SummaryGrouping grouping;
        QStringList units; // the unit of each figure, in order
    } cases[] = {{SummaryGrouping::Department, {"CRP", "CRP", "TVM", "TVM"}},
                 {SummaryGrouping::Group, {"CRP", "CRP", "TVM", "TVM"}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.grouping));
        request.grouping = c.grouping;
        QStringList units;
        for (const auto &f : reports::employees::loadSummary(db(), request))
            units << f.unitCode;
        EXPECT_EQ(units, c.units);
        const auto rows = build();
        // Only units with figures get rows.
        ASSERT_EQ(rows.units.size(), 2u);
        EXPECT_EQ(rows.units[0].second, QStringLiteral("CRP"));
        EXPECT_EQ(rows.units[1].second, QStringLiteral("TVM"));
    }
}

TEST_F(HeadCountTest, EachKindAndConditionCountsWhatItShould)
{
    // S0001 holds two numbers in use, S0002 one out of use and S0004 one in use.
    mobile("S0001", "9400000001", 0);
    mobile("S0001", "9400000002", 0);
    mobile("S0002", "9400000003", 1);
    mobile("S0004", "9400000004", 0);
    struct Case
    {
        const char *name;
        std::function<void(SummaryRequest &)> choose;
        QStringList unitRows; // "unit:cells" per unit row
    };
    // Each entry lists the cells after the first two columns, with blanks kept. In the first case
    // TVM gives 2 (S0001, S0003), 1 (S0002) and a total of 3. Leaving both status boxes unticked
    // counts everyone, inactive S0003 included. Ticking one department leaves only its column and
    // the total. A joining date in 2030 still leaves every count unchanged. CUG gives S0001 one
    // holder cell despite two numbers, and leaves out S0002, whose number is out of use.
    const std::vector<Case> cases = {
        {"group, both status boxes: everyone", [](SummaryRequest &r) {
             r.grouping = SummaryGrouping::Group;
             r.active = r.inactive = true;
         },
         {"TVM:2,1,3", "CRP:1,1,2"}},
        {"department, inactive only", [](SummaryRequest &r) { r.inactive = true; },
         {"TVM:1,,,1"}},
        {"department, active only", [](SummaryRequest &r) { r.active = true; },
         {"TVM:,2,,2", "CRP:1,,1,2"}},
        {"one unit ticked", [](SummaryRequest &r) { r.units = {"CRP"}; }, {"CRP:1,,1,2"}},
        {"no unit ticked, a user of TVM only",
         [](SummaryRequest &r) { r.permittedUnits = {"TVM"}; }, {"TVM:1,2,,3"}},
        {"a user of no unit", [](SummaryRequest &r) { r.permittedUnits.clear(); }, {}},
        {"one department ticked: its column only",
         [](SummaryRequest &r) { r.departments = {"DPTQNTVM0001"}; }, {"CRP:1,1"}},
        {"company", [](SummaryRequest &r) { r.companies = {"QN"}; }, {"CRP:,,1,1"}},
        {"product", [](SummaryRequest &r) { r.products = {"WKLY"}; }, {}},
        {"joining dates shape the title only",
         [](SummaryRequest &r) { r.joinedFrom = QDate(2030, 1, 1); }, {"TVM:1,2,,3", "CRP:1,,1,2"}},
        {"CUG: one per holder of a number in use",
         [](SummaryRequest &r) { r.kind = SummaryKind::Cug; }, {"TVM:,1,,1", "CRP:,,1,1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh request with both units permitted, so no case inherits
        // another's choices.
        request = SummaryRequest();
        request.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
        c.choose(request);
        const auto rows = build();
        const int last = SummaryLayout(entries(), request).lastColumn();
        QStringList got;
        for (const auto &[row, unit] : rows.units)
            got << unit + QLatin1Char(':') + rowOf(sheet(), row, last).mid(2).join(QLatin1Char(','));
        EXPECT_EQ(got, c.unitRows);
        // Unit rows start at 7 and one blank row follows them, so with no unit rows the total
        // lands on row 8.
        EXPECT_EQ(rows.totalRow, 8 + int(rows.units.size()));
    }
}

TEST_F(HeadCountTest, TheStatusBoxesAloneDecideAndTheCugKindCountsHoldersOnce)
{
    mobile("S0001", "9400000001", 0);
    mobile("S0001", "9400000002", 0); // two numbers: one holder
    mobile("S0002", "9400000003", 1); // out of use
    mobile("S0003", "9400000004", 0); // discontinued holder
    mobile("S0004", "9400000005", 0);
    // S0005's number has another provider, so the CUG count leaves him out; S0003's number is in
    // use, but he is disabled.
    mobile("S0005", "9400000006", 0, "PSPTVM0000012"); // the mobile-number list's provider
    struct Status
    {
        const char *name;
        bool active;
        bool inactive;
        const char *condition;
    };
    const Status statuses[] = {{"active only", true, false, " and emp_disable=0"},
                               {"inactive only", false, true, " and emp_disable=1"},
                               {"both", true, true, ""},
                               {"neither", false, false, ""}};
    // 2 groupings × 2 kinds × 4 status pairs make 16 builds, each checked cell by cell.
    for (const SummaryGrouping grouping : {SummaryGrouping::Group, SummaryGrouping::Department}) {
        for (const SummaryKind kind : {SummaryKind::Count, SummaryKind::Cug}) {
            for (const Status &st : statuses) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(int(grouping))
                                 .arg(int(kind))
                                 .arg(QLatin1String(st.name))
                                 .toStdString());
                request = SummaryRequest();
                request.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
                request.grouping = grouping;
                request.kind = kind;
                request.active = st.active;
                request.inactive = st.inactive;
                // "neither" adds no condition, exactly like "both": the status boxes filter only
                // when just one is ticked.
                const QString column = grouping == SummaryGrouping::Group
                                           ? QStringLiteral("emp_group_code")
                                           : QStringLiteral("emp_dept_code");
                // The CUG query uses "in", so a holder counts once however many matching numbers
                // he has (S0001 has two).
                const QString count =
                    kind == SummaryKind::Cug
                        ? QStringLiteral("select count(*) from hr_employee where emp_slno in "
                                         "(select tel_sub_code from tarvelo.acc_telnomaster "
                                         "where tel_status=0 and "
                                         "tel_provider_code='PSPTVM0000002' and "
                                         "tel_service_code='PSRTVM0000001')")
                        : QStringLiteral("select count(*) from hr_employee where 1=1");
                // Unit and code are bound in that order, matching the arguments single() receives.
                const QString sql = count
                                    + QStringLiteral(" and emp_flag=0 and emp_unit_code=? and ")
                                    + column + QStringLiteral("=?")
                                    + QLatin1String(st.condition);
                const auto rows = build();
                expectEachCell(rows, [&](const QString &unit, const QString &code) {
                    // The salary half is 0.0 and is checked only where the layout has a salary
                    // column.
                    return std::pair{single(sql, {unit, code}), 0.0};
                });
            }
        }
    }
}

TEST_F(HeadCountTest, SalaryKindsByGroupMatchTheLinesOfTheirEmployees)
{
    // Every employee gets a snapshot, so the expected queries below need not look at
    // hr_emp_sal_det.
    for (const char *serial : {"S0001", "S0002", "S0003", "S0004", "S0005"})
        snapshot(serial);
    line("S0001", "OTH0000000001", 10000, 0);
    line("S0001", "OTH0000000010", 0, 1200);
    line("S0001", "OTH0000000031", 1200, 0); // the employer's share: left out
    line("S0001", "OTH0000000023", 500, 0);
    line("S0002", "OTH0000000001", 8000.40, 0);
    line("S0002", "OTH0000000023", 300, 0);
    line("S0003", "OTH0000000001", 6000, 0); // discontinued: still counted
    line("S0004", "OTH0000000001", 7000, 0);
    line("S0004", "OTH0000000010", 0, 800.60);
    line("S0005", "OTH0000000001", 9000, 0);
    line("S0005", "OTH0000000023", 250, 0);
    // The heads excluded from Gross and Net; T.A sums head OTH0000000023 alone.
    const QString kLeftOut = QStringLiteral(
        " and emp_sal_type not in ('OTH0000000031','OTH0000000032','OTH0000000005',"
        "'OTH0000000036','OTH0000000037','OTH0000000038','OTH0000000039')");
    struct Case
    {
        SummaryKind kind;
        const char *sum;
        QString heads;
    };
    const Case cases[] = {
        {SummaryKind::Gross, "emp_sal_dr", kLeftOut},
        {SummaryKind::Net, "emp_sal_dr-emp_sal_cr", kLeftOut},
        {SummaryKind::TravelAllowance, "emp_sal_dr",
         QStringLiteral(" and emp_sal_type='OTH0000000023'")},
    };
    // For example, Gross for TVM/EGRP0001 gives S0001 10000 + 0 + 500 and S0003 6000, which is
    // 16500 over 2 employees. Net for S0001 is 10000 − 1200 + 500 = 9300.
    for (const Case &c : cases) {
        SCOPED_TRACE(reports::employees::salaryHeading(c.kind).toStdString());
        request.grouping = SummaryGrouping::Group;
        request.kind = c.kind;
        request.periodFrom = kFrom;
        request.periodTo = kTo;
        const QString lines =
            QStringLiteral(" from hr_emp_salary where emp_sal_date_from=? and emp_sal_date_to=?")
            + c.heads
            + QStringLiteral(" and emp_slno in (select emp_slno from hr_employee where "
                             "emp_flag=0 and emp_unit_code=? and emp_group_code=?)");
        // count(distinct) turns several lines of one employee into one. S0001 counts even for his
        // zero-debit line.
        const QString count = QStringLiteral("select count(distinct emp_slno)") + lines;
        const QString sum = QStringLiteral("select round(coalesce(sum(%1),0),0)")
                                .arg(QLatin1String(c.sum))
                            + lines;
        const auto rows = build();
        expectEachCell(rows, [&](const QString &unit, const QString &code) {
            const platform::Params params{kFrom, kTo, unit, code};
            return std::pair{single(count, params), single(sum, params)};
        });
    }
}

TEST_F(HeadCountTest, SalaryKindsSumTheirHeadsOnceAndCountEmployeesOnce)
{
    // S0001 has two snapshots of the period: his lines still count once.
    snapshot("S0001");
    snapshot("S0001");
    snapshot("S0002");
    line("S0001", "OTH0000000001", 10000, 0);
    line("S0001", "OTH0000000010", 0, 1200);
    line("S0001", "OTH0000000031", 1200, 0); // the employer's share: left out
    line("S0001", "OTH0000000023", 500, 0);
    line("S0002", "OTH0000000001", 8000, 0);
    line("S0005", "OTH0000000001", 9000, 0); // no snapshot: not counted
    struct Case
    {
        SummaryKind kind;
        const char *heading;
        QStringList tvm;
    };
    // TVM's EDITORIAL: Gross is S0001's 10000 + 500 plus S0002's 8000 = 18500 over 2 employees.
    // Net takes off S0001's 1200 to give 17300, and T.A is S0001's 500 alone. ADVERTISEMENT stays
    // blank because S0003 has no snapshot. CRP has no snapshot at all, so TVM is the only unit
    // row.
    const Case cases[] = {
        {SummaryKind::Gross, "Gross Sal", {"1", "TVM", "", "", "2", "18500", "", "", "2", "18500"}},
        {SummaryKind::Net, "Net Sal", {"1", "TVM", "", "", "2", "17300", "", "", "2", "17300"}},
        {SummaryKind::TravelAllowance, "T.A", {"1", "TVM", "", "", "1", "500", "", "", "1", "500"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        request.kind = c.kind;
        request.periodFrom = kFrom;
        request.periodTo = kTo; // no company ticked: every company, no error
        const auto rows = build();
        // Each code heading is merged over its count and salary pair, and row 7 names the two
        // halves.
        EXPECT_EQ(rowOf(sheet(), 6, 10),
                  (QStringList{"Sl No", "Unit Code", "ADVERTISEMENT", "ADVERTISEMENT", "EDITORIAL",
                               "EDITORIAL", "EDITORIAL", "EDITORIAL", "Total", "Total"}));
        EXPECT_EQ(rowOf(sheet(), 7, 10),
                  (QStringList{"", "", "Count", c.heading, "Count", c.heading, "Count", c.heading,
                               "Count", "Salary"}));
        EXPECT_EQ(rowOf(sheet(), 8, 10), c.tvm);
        // Two heading rows push the single unit row to 8, the blank row to 9 and the total row to
        // 10.
        EXPECT_EQ(rows.totalRow, 10);
        // With TVM the only unit, the totals repeat its figures.
        EXPECT_EQ(sheet().number(10, 5), sheet().number(8, 5));
        EXPECT_EQ(sheet().number(10, 10), sheet().number(8, 10));
        EXPECT_EQ(sheet().frozenRows(), 7);
        EXPECT_TRUE(sheet().mergeAt(6, 5).has_value());
    }
    // QN's only employee, S0004, has no snapshot or lines, so nothing loads.
    request.companies = {QStringLiteral("QN")};
    build();
    EXPECT_TRUE(reports::employees::loadSummary(db(), request).empty());
}

TEST_F(HeadCountTest, TitleFollowsTheJoiningDatesAndTheCaptionsShowCodes)
{
    request.joinedFrom = QDate(2024, 4, 1);
    request.joinedTo = QDate(2025, 3, 31);
    request.companies = {QStringLiteral("QM"), QStringLiteral("QN")};
    build();
    // The title on row 5 shows both joining dates as dd-MM-yyyy. Row 1 lists the ticked company
    // codes, and row 2 lists no units when none is ticked, permitted ones included.
    EXPECT_EQ(sheet().text(5, 1),
              QStringLiteral("Employee List With D.O.J From 01-04-2024 To 31-03-2025"));
    EXPECT_EQ(sheet().text(1, 1), QStringLiteral("Company  : QM, QN"));
    EXPECT_EQ(sheet().text(2, 1), QStringLiteral("Units  : "));
    request.joinedFrom.reset();
    build();
    // With only the upper date, the title switches to the "Upto" form.
    EXPECT_EQ(sheet().text(5, 1), QStringLiteral("Employee List With D.O.J  Upto 31-03-2025"));
}

TEST_F(HeadCountTest, ANewLayoutClearsTheOldFiguresAndFormulasRecompute)
{
    build();
    // TVM's total is 1 + 2 + blank. Writing 4 into its blank QN EDITORIAL cell makes it 7 and the
    // grand total 5 + 4 = 9, so the totals are live formulas.
    ASSERT_EQ(sheet().number(7, 6), 3);
    sheet().setNumber(7, 5, 4);
    EXPECT_EQ(sheet().number(7, 6), 7);
    EXPECT_EQ(sheet().number(10, 6), 9);
    request.departments = {QStringLiteral("DPTQMTVM0001")};
    // Setting up a one-department layout alone wipes the old rows: only headings remain, on row 6,
    // across four columns.
    reports::employees::setUpSummarySheet(sheet(), SummaryLayout(entries(), request));
    EXPECT_EQ(rowOf(sheet(), 6, 4), (QStringList{"Sl No", "Unit Code", "EDITORIAL", "Total"}));
    EXPECT_EQ(sheet().lastRow(), 6);
    EXPECT_EQ(sheet().maxCols(), 4);
}

TEST_F(HeadCountTest, EveryCodeIsBound)
{
    // A unit code holding a quote and an OR clause must reach the database only as a bound value,
    // so the text never appears in the SQL.
    request.units = {QStringLiteral("TVM' or '1'='1")};
    request.products = {QStringLiteral("DLY"), QStringLiteral("X'Y")};
    request.kind = SummaryKind::Gross;
    request.periodFrom = kFrom;
    request.periodTo = kTo;
    const auto s = reports::employees::summaryStatement(request);
    EXPECT_FALSE(s.sql.contains(QStringLiteral("'1'='1")));
    // 2 + 2 + 1 + 2 gives the seven bound values this request produces.
    EXPECT_EQ(s.params.size(), 2 + 2 + 1 + 2);
    // No unit has that code, so nothing loads.
    EXPECT_TRUE(reports::employees::loadSummary(db(), request).empty());
}

// Uses no database: the rows are set by hand, with units on 7 and 8, blank row 9 and the total on
// 10.
TEST(DrillDownTest, HandsOverTheCellsUnitAndCodeAsLists)
{
    SummaryRequest built;
    built.units = {};
    built.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    built.companies = {QStringLiteral("QM")};
    built.departments = {QStringLiteral("D1"), QStringLiteral("D2")};
    built.designations = {QStringLiteral("G1")};
    built.types = {QStringLiteral("T1")};
    built.groups = {QStringLiteral("EGRP0001"), QStringLiteral("EGRP0002")};
    built.products = {QStringLiteral("DLY")};
    reports::employees::SummaryRows rows;
    rows.units = {{7, QStringLiteral("TVM")}, {8, QStringLiteral("CRP")}};
    rows.totalRow = 10;
    reports::employees::DrillDownOptions options;
    options.active = true;
    options.period = QStringLiteral("01-Apr-2026 To 30-Apr-2026");
    options.from = QDate(2026, 4, 1);
    options.to = QDate(2026, 4, 30);
    struct Case
    {
        const char *name;
        SummaryGrouping grouping;
        bool cug;
        int row;
        int col;
        bool handed;
        QStringList units;
        QStringList departments;
        QStringList groups;
    };
    const QStringList both{QStringLiteral("TVM"), QStringLiteral("CRP")};
    const QStringList bothGroups{QStringLiteral("EGRP0001"), QStringLiteral("EGRP0002")};
    // A cell hands over its row's unit and its column's code. The total row hands over the
    // permitted units, since none is ticked, and the total column hands an empty code list. The
    // other grouping's list comes from built. CUG drops the department list, and column 2 under
    // the group grouping hands no group. The title, heading and blank rows hand nothing.
    const Case cases[] = {
        {"department cell", SummaryGrouping::Department, false, 7, 4, true, {"TVM"}, {"DPTQMTVM0001"}, bothGroups},
        {"department total column", SummaryGrouping::Department, false, 8, 6, true, {"CRP"}, {}, bothGroups},
        {"total row: the units in force", SummaryGrouping::Department, false, 10, 3, true, both, {"DPTQMTVM0002"}, bothGroups},
        {"group cell", SummaryGrouping::Group, false, 7, 4, true, {"TVM"}, {"D1", "D2"}, {"EGRP0002"}},
        {"group cell, CUG: no department condition", SummaryGrouping::Group, true, 7, 3, true, {"TVM"}, {}, {"EGRP0001"}},
        {"group column of the first columns", SummaryGrouping::Group, false, 8, 2, true, {"CRP"}, {"D1", "D2"}, {}},
        {"title row", SummaryGrouping::Department, false, 3, 4, false, {}, {}, {}},
        {"heading row", SummaryGrouping::Department, false, 6, 4, false, {}, {}, {}},
        {"the empty row before the total", SummaryGrouping::Department, false, 9, 4, false, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        built.grouping = c.grouping;
        built.kind = c.cug ? SummaryKind::Cug : SummaryKind::Count;
        options.cug = c.cug;
        // The layout comes from a separate request with only the grouping set. Departments then
        // fill columns 3–5 with the total in 6, and groups fill 3–4 with the total in 5.
        SummaryRequest shape;
        shape.grouping = c.grouping;
        const SummaryLayout layout(
            c.grouping == SummaryGrouping::Department ? kDepartments : kGroups, shape);
        const auto v = reports::employees::drillDown(built, layout, rows, c.row, c.col, options);
        ASSERT_EQ(v.has_value(), c.handed);
        if (!v)
            continue;
        EXPECT_EQ(v->units, c.units);
        EXPECT_EQ(v->totalRow, c.row == rows.totalRow);
        EXPECT_EQ(v->departments, c.departments);
        EXPECT_EQ(v->groups, c.groups);
        EXPECT_EQ(v->companies, built.companies);
        EXPECT_EQ(v->designations, built.designations);
        EXPECT_EQ(v->types, built.types);
        EXPECT_EQ(v->products, built.products);
        // mode is 0 for CUG and 1 otherwise. The status, period and dates are copied from options,
        // not from the request.
        EXPECT_EQ(v->mode, c.cug ? 0 : 1);
        EXPECT_TRUE(v->active);
        EXPECT_FALSE(v->inactive);
        EXPECT_EQ(v->period, options.period);
        EXPECT_EQ(v->from, options.from);
        EXPECT_EQ(v->to, options.to);
    }
}

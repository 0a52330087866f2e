/*
 * Checks the employee list report end to end against a test database. loadEmployeeList turns an
 * EmployeeListRequest into ordered rows, employeeListStatement exposes the SQL and its bound
 * parameters, and employeeListTitle derives the heading. writeEmployeeList lays the rows into a
 * platform::Workbook, either as one sheet or as one sheet per company or unit. The fixture seeds
 * four employees across three companies and two units, each with a different department,
 * designation, type, group, product and joining date, so each filter and each grouping picks out a
 * different subset or order. Each test edits or resets the shared request and then calls listed()
 * or run(), which read the database as it stands at that moment.
 */
#include "reports/employees/employeelist.h"

#include "shell/choice.h"
#include "support/employee_builders.h"
#include "support/golden.h"
#include "support/pinnedlocale.h"
#include "support/testdb.h"
#include "../sheetrows.h"

#include <gtest/gtest.h>

#include <functional>

using namespace employeebuilders;
using reports::employees::EmployeeListRequest;
using reports::employees::SheetGrouping;

namespace {

// Company QM first, then QN, then QVR; unit TVM before CRP.
const QString kAnil = QStringLiteral("S0001");   // QM, TVM, joined 2020, daily
const QString kBeena = QStringLiteral("S0002");  // QN, CRP, joined 2022, weekly, left
const QString kChitra = QStringLiteral("S0003"); // QM, CRP, joined 2024, sixth product
const QString kDinesh = QStringLiteral("S0004"); // QVR, TVM, no joining date
// The title passed to writeEmployeeList; a one-sheet book names its only sheet with it, as the
// test of repeated runs checks.
const QString kListName = QStringLiteral("Employee List");

// Reduces loaded rows to their serials in load order, so an expectation checks both which
// employees are listed and the report's sort order.
QStringList serials(const std::vector<reports::employees::ListedEmployeeRow> &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.serial;
    return out;
}

// Reads the organisation name from the shell at call time; a one-sheet book is expected to show it
// in its first title row.
QString orgName()
{
    return shell::organisationName();
}

} // namespace

// Seeds the four employees and the extra department, designation and group masters that the cases
// filter on.
class EmployeeParticularsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        addDepartment(QStringLiteral("DPTQMTVM0002"), QStringLiteral("ADVERTISEMENT"));
        addDesignation(QStringLiteral("DESQMTVM0002"), QStringLiteral("REPORTER"));
        addGroup(QStringLiteral("EGRP0002"), QStringLiteral("PRESS"));
        // Priorities 1, 2 and 3 fix the company order QM, QN, QVR that every ungrouped expectation
        // follows; for example, Beena (QN) lands after both QM employees.
        for (const auto &[code, priority] :
             std::initializer_list<std::pair<const char *, int>>{{"QM", 1}, {"QN", 2}, {"QVR", 3}})
            db().exec(QStringLiteral(
                          "update tarvelo.acc_companymaster set comp_priority=? where comp_code=?"),
                      {priority, QString::fromLatin1(code)});
        // CRP's priority of 2 is what orders it after TVM within a company, so Anil comes before
        // Chitra inside QM.
        db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority=2 "
                                 "where unit_code='CRP'"));

        // Dinesh gets an invalid QDate and an empty group, so both joining-date filters drop him
        // and the one-sheet book leaves his date cell empty.
        add(kAnil, "0001", "ANIL", "QM", "TVM", "DPTQMTVM0001", "DESQMTVM0001", "EMPT000000001",
            QDate(2020, 1, 10), 0, "EGRP0001", "DLY");
        add(kBeena, "0002", "BEENA", "QN", "CRP", "DPTQMTVM0002", "DESQMTVM0002",
            "EMPT000000003", QDate(2022, 6, 1), 1, "EGRP0002", "WKLY");
        add(kChitra, "0003", "CHITRA", "QM", "CRP", "DPTQMTVM0001", "DESQMTVM0002",
            "EMPT000000001", QDate(2024, 3, 1), 0, "EGRP0001", "P6");
        add(kDinesh, "0004", "DINESH", "QVR", "TVM", "DPTQMTVM0002", "DESQMTVM0001",
            "EMPT000000003", QDate(), 0, "", "DLY");
        // Both units are permitted, so with no unit ticked all four employees are eligible; a
        // later test narrows this.
        request.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    }

    // Inserts one employee through the builders, then sets the group and product columns
    // separately because ListedEmployee carries neither. disabled is 1 only for Beena, the one
    // inactive employee.
    void add(const QString &serial, const char *code, const char *name, const char *company,
             const char *unit, const char *dept, const char *desig, const char *type,
             const QDate &joined, int disabled, const char *group, const char *product)
    {
        ListedEmployee e;
        e.serial = serial;
        e.code = QString::fromLatin1(code);
        e.name = QString::fromLatin1(name);
        e.company = QString::fromLatin1(company);
        e.unit = QString::fromLatin1(unit);
        e.dept = QString::fromLatin1(dept);
        e.desig = QString::fromLatin1(desig);
        e.type = QString::fromLatin1(type);
        e.joined = joined;
        e.disabled = disabled;
        addListedEmployee(e);
        setEmployeeColumn(serial, QStringLiteral("emp_group_code"), QString::fromLatin1(group));
        setEmployeeColumn(serial, QStringLiteral("emp_product_code"),
                          QString::fromLatin1(product));
    }

    // Queries again on every call, so column edits made after SetUp are seen.
    QStringList listed() { return serials(reports::employees::loadEmployeeList(db(), request)); }

    // Writes into a fresh workbook each time, so a sheet count never includes sheets from an
    // earlier run; the test of repeated runs reuses one book on purpose.
    platform::Workbook run()
    {
        platform::Workbook book;
        reports::employees::writeEmployeeList(
            book, request, reports::employees::loadEmployeeList(db(), request), kListName);
        return book;
    }

    // Shared by every test; the looping tests reset it so that one case's choices do not carry
    // into the next.
    EmployeeListRequest request;
    // The joining dates show as a day-first workstation shows dates.
    const testsupport::PinnedLocale locale{testsupport::dayFirst().locale};
};

// Each case starts from an empty request with both units permitted, applies one choice and expects
// the serials in report order. For example, joining from 1 June 2022 keeps Beena, who joined that
// day, so the bound is inclusive, and it drops Dinesh, who has no date. Ticking active and
// inactive together lists everyone.
TEST_F(EmployeeParticularsTest, EachConditionAloneListsOnlyTheMatchingEmployees)
{
    struct Case
    {
        const char *name;
        std::function<void(EmployeeListRequest &)> choose;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"nothing chosen", [](EmployeeListRequest &) {}, {kAnil, kChitra, kBeena, kDinesh}},
        {"unit", [](EmployeeListRequest &r) { r.units = {"CRP"}; }, {kChitra, kBeena}},
        {"company", [](EmployeeListRequest &r) { r.companies = {"QN", "QVR"}; },
         {kBeena, kDinesh}},
        {"department", [](EmployeeListRequest &r) { r.departments = {"DPTQMTVM0001"}; },
         {kAnil, kChitra}},
        {"designation", [](EmployeeListRequest &r) { r.designations = {"DESQMTVM0002"}; },
         {kChitra, kBeena}},
        {"type", [](EmployeeListRequest &r) { r.types = {"EMPT000000003"}; },
         {kBeena, kDinesh}},
        {"group", [](EmployeeListRequest &r) { r.groups = {"EGRP0002"}; }, {kBeena}},
        {"joining from", [](EmployeeListRequest &r) { r.joinedFrom = QDate(2022, 6, 1); },
         {kChitra, kBeena}},
        {"joining to", [](EmployeeListRequest &r) { r.joinedTo = QDate(2022, 6, 1); },
         {kAnil, kBeena}},
        {"active", [](EmployeeListRequest &r) { r.active = true; }, {kAnil, kChitra, kDinesh}},
        {"inactive", [](EmployeeListRequest &r) { r.inactive = true; }, {kBeena}},
        {"active and inactive",
         [](EmployeeListRequest &r) { r.active = r.inactive = true; },
         {kAnil, kChitra, kBeena, kDinesh}},
        {"product", [](EmployeeListRequest &r) { r.product = "DLY"; }, {kAnil, kDinesh}},
        // Every entry of the product box filters by its own code, the third and the sixth
        // alike.
        {"third product", [](EmployeeListRequest &r) { r.product = "WKLY"; }, {kBeena}},
        {"sixth product", [](EmployeeListRequest &r) { r.product = "P6"; }, {kChitra}},
        {"unit order", [](EmployeeListRequest &r) { r.grouping = SheetGrouping::Unit; },
         {kAnil, kDinesh, kChitra, kBeena}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, the unit filter of one case would still apply in the company case,
        // and so on down the table.
        request = EmployeeListRequest();
        request.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
        c.choose(request);
        EXPECT_EQ(listed(), c.expected);
    }
}

// An empty unit choice falls back to permittedUnits rather than to all units: with TVM alone, Anil
// and Dinesh remain; with nothing permitted, the list is empty.
TEST_F(EmployeeParticularsTest, NoUnitTickedMeansTheUsersUnitsNeverAll)
{
    request.permittedUnits = {QStringLiteral("TVM")};
    EXPECT_EQ(listed(), (QStringList{kAnil, kDinesh}));
    request.permittedUnits.clear();
    EXPECT_TRUE(listed().isEmpty());
}

// Quoted text in a company code or in the product must never appear in the SQL text. The count 2 +
// 2 + 1 is the two company codes, the two permitted units and the product, all as bound
// parameters. The photo column stays out of the select. Once the product is cleared, the quoted
// company text matches nothing, so QN's Beena is listed alone.
TEST_F(EmployeeParticularsTest, EveryCodeAndTheProductAreBound)
{
    request.companies = {QStringLiteral("QM' or '1'='1"), QStringLiteral("QN")};
    request.product = QStringLiteral("DLY' or '1'='1");
    const auto statement = reports::employees::employeeListStatement(request);
    EXPECT_FALSE(statement.sql.contains(QStringLiteral("'1'='1")));
    EXPECT_EQ(statement.params.size(), 2 + 2 + 1);
    EXPECT_FALSE(statement.sql.contains(QStringLiteral("emp_photo")));
    request.product.clear();
    EXPECT_EQ(listed(), QStringList{kBeena});
}

// A from date adds "From" and a to date adds "To" after it, or "Upto" after two spaces when it
// stands alone. Exactly one of active or inactive adds a bracketed suffix, while both together add
// nothing, as the last case shows.
TEST_F(EmployeeParticularsTest, TitleFollowsTheDatesAndTheWorkingState)
{
    struct Case
    {
        std::optional<QDate> from;
        std::optional<QDate> to;
        bool active;
        bool inactive;
        const char *title;
    };
    const QDate f(2024, 4, 1);
    const QDate t(2025, 3, 31);
    const Case cases[] = {
        {{}, {}, false, false, "Employee List"},
        {f, {}, false, false, "Employee List With D.O.J From 01-04-2024"},
        {f, t, false, false, "Employee List With D.O.J From 01-04-2024 To 31-03-2025"},
        {{}, t, false, false, "Employee List With D.O.J  Upto 31-03-2025"},
        {{}, {}, true, false, "Employee List[ Active only]"},
        {f, {}, false, true, "Employee List With D.O.J From 01-04-2024[ Inactive only]"},
        {{}, {}, true, true, "Employee List"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        EmployeeListRequest r;
        r.joinedFrom = c.from;
        r.joinedTo = c.to;
        r.active = c.active;
        r.inactive = c.inactive;
        EXPECT_EQ(reports::employees::employeeListTitle(r), QString::fromLatin1(c.title));
    }
}

// Setting DLY's priority to 2 puts the added WKLY ahead of it. ACC, whose product_app_hr is 0, is
// left out of the publication codes.
TEST_F(EmployeeParticularsTest, PublicationsComeByPriority)
{
    addProduct(QStringLiteral("WKLY"), QStringLiteral("THE WEEKLY"));
    db().exec(QStringLiteral("update tarvelo.productmaster set product_priority=2 where "
                             "product_code='DLY'"));
    db().exec(QStringLiteral("insert into tarvelo.productmaster (product_code,product_app_hr) "
                             "values ('ACC',0)"));
    EXPECT_EQ(reports::employees::publicationCodes(db()),
              (QStringList{QStringLiteral("WKLY"), QStringLiteral("DLY")}));
}

// Without grouping, the sheet holds the organisation name, a blank row, the title and the heading
// row, followed by employees numbered 1 to 4 in company order. Column 9 holds the pin, column 12
// the serial in a zero-width column, column 14 the joining date as a real date shown day-first,
// column 16 the product and column 17 the group name. The four top rows are frozen, and the
// heading is bold on a dark fill.
TEST_F(EmployeeParticularsTest, OneSheetNumbersEveryEmployeeWithoutHeadings)
{
    setEmployeeColumn(kAnil, QStringLiteral("emp_pin"), QStringLiteral("695001"));
    const platform::Workbook book = run();
    ASSERT_EQ(book.sheetCount(), 1);
    const platform::Worksheet &s = book.sheet(0);
    EXPECT_EQ(sheetRows(s, 3), (QStringList{orgName(), "", "Employee List", "Sl No\tCode\tName",
                                         "1\tE0001\tANIL", "2\tE0003\tCHITRA",
                                         "3\tE0002\tBEENA", "4\tE0004\tDINESH"}));
    EXPECT_EQ(s.text(5, 9), QStringLiteral("695001"));
    EXPECT_EQ(s.text(6, 9), QString());
    EXPECT_EQ(s.text(5, 12), kAnil);
    EXPECT_EQ(s.text(5, 14), QStringLiteral("10/01/2020"));
    EXPECT_EQ(s.date(5, 14), QDate(2020, 1, 10));
    // Row 8 is Dinesh, whose missing joining date must leave the cell empty rather than hold an
    // invalid date.
    EXPECT_EQ(s.type(8, 14), platform::CellType::Empty);
    EXPECT_EQ(s.text(5, 16), QStringLiteral("DLY"));
    EXPECT_EQ(s.text(5, 17), QStringLiteral("JOURNALISTS"));
    EXPECT_EQ(s.text(4, 17), QStringLiteral("Group"));
    EXPECT_EQ(s.colWidthTwips(12), 0);
    EXPECT_EQ(s.frozenRows(), 4);
    EXPECT_EQ(s.maxCols(), 17);
    EXPECT_TRUE(s.format(4, 1).bold);
    EXPECT_EQ(s.format(4, 1).fill, (platform::Rgb{0, 64, 64}));
}

// A unit that matches no one still yields a single sheet, even when grouping by company, with only
// the organisation name, the blank row, the title and the heading.
TEST_F(EmployeeParticularsTest, NoRowsLeaveTheTitlesAndHeadingsOnly)
{
    request.units = {QStringLiteral("NONE")};
    request.grouping = SheetGrouping::Company;
    const platform::Workbook book = run();
    ASSERT_EQ(book.sheetCount(), 1);
    EXPECT_EQ(sheetRows(book.sheet(0), 3),
              (QStringList{orgName(), "", "Employee List", "Sl No\tCode\tName"}));
}

// Grouping by company gives one sheet per company, named by its code. Its first two rows name the
// company and the unit of its first employee. Inside, each block opens with a shaded company row
// and a red unit row, and a blank row comes before each later unit, as with CITY OFFICE before
// Chitra.
TEST_F(EmployeeParticularsTest, CompanySheetsOpenWithTheirCompanyAndUnitHeadings)
{
    request.grouping = SheetGrouping::Company;
    const platform::Workbook book = run();
    ASSERT_EQ(book.sheetCount(), 3);
    EXPECT_EQ(book.sheet(0).name(), QStringLiteral("QM"));
    EXPECT_EQ(sheetRows(book.sheet(0), 3),
              (QStringList{"QM DAILY", "HEAD OFFICE", "Employee List", "Sl No\tCode\tName",
                           "QM DAILY", "HEAD OFFICE", "1\tE0001\tANIL", "", "CITY OFFICE",
                           "2\tE0003\tCHITRA"}));
    EXPECT_EQ(book.sheet(0).format(5, 1).fill, (platform::Rgb{192, 192, 255}));
    EXPECT_EQ(book.sheet(0).format(6, 1).textColor, (platform::Rgb{255, 0, 0}));
    // QN's first employee works in the unit of QM's last: the sheet still shows the unit.
    EXPECT_EQ(book.sheet(1).name(), QStringLiteral("QN"));
    EXPECT_EQ(sheetRows(book.sheet(1), 3),
              (QStringList{"QN WEEKLY", "CITY OFFICE", "Employee List", "Sl No\tCode\tName",
                           "QN WEEKLY", "CITY OFFICE", "1\tE0002\tBEENA"}));
    EXPECT_EQ(book.sheet(2).name(), QStringLiteral("QVR"));
}

// Grouping by unit gives a TVM sheet and a CRP sheet, each titled with the first employee's
// company and the unit. Without sub-groups, numbering runs 1, 2 straight across companies.
TEST_F(EmployeeParticularsTest, UnitSheetsWithAndWithoutCompanySubGroups)
{
    request.grouping = SheetGrouping::Unit;
    {
        const platform::Workbook book = run();
        ASSERT_EQ(book.sheetCount(), 2);
        EXPECT_EQ(book.sheet(0).name(), QStringLiteral("TVM"));
        EXPECT_EQ(sheetRows(book.sheet(0), 3),
                  (QStringList{"QM DAILY", "HEAD OFFICE", "Employee List", "Sl No\tCode\tName",
                               "1\tE0001\tANIL", "2\tE0004\tDINESH"}));
        EXPECT_EQ(book.sheet(1).name(), QStringLiteral("CRP"));
        EXPECT_EQ(sheetRows(book.sheet(1), 3),
                  (QStringList{"QM DAILY", "CITY OFFICE", "Employee List", "Sl No\tCode\tName",
                               "1\tE0003\tCHITRA", "2\tE0002\tBEENA"}));
    }
    // With sub-groups, each company inside a unit sheet gets its own heading row and numbering
    // restarts at 1, as it does for Dinesh under QVR PRINTERS.
    request.subGroupByCompany = true;
    // TVM ends with QVR and CRP opens with QVR: the CRP sheet still opens with its company.
    setEmployeeColumn(kBeena, QStringLiteral("comp_code"), QStringLiteral("QVR"));
    setEmployeeColumn(kChitra, QStringLiteral("comp_code"), QStringLiteral("QVR"));
    const platform::Workbook book = run();
    ASSERT_EQ(book.sheetCount(), 2);
    EXPECT_EQ(sheetRows(book.sheet(0), 3),
              (QStringList{"QM DAILY", "HEAD OFFICE", "Employee List", "Sl No\tCode\tName",
                           "QM DAILY", "1\tE0001\tANIL", "", "QVR PRINTERS",
                           "1\tE0004\tDINESH"}));
    EXPECT_EQ(sheetRows(book.sheet(1), 3),
              (QStringList{"QVR PRINTERS", "CITY OFFICE", "Employee List",
                           "Sl No\tCode\tName", "QVR PRINTERS", "1\tE0002\tBEENA",
                           "2\tE0003\tCHITRA"}));
}

// Reuses one book: the second write replaces the three company sheets with a single sheet named
// after the list. Row 8, column 3 of that sheet holds the fourth employee, Dinesh.
TEST_F(EmployeeParticularsTest, ANewRunDropsTheSheetsOfTheLast)
{
    request.grouping = SheetGrouping::Company;
    platform::Workbook book;
    reports::employees::writeEmployeeList(
        book, request, reports::employees::loadEmployeeList(db(), request), kListName);
    ASSERT_EQ(book.sheetCount(), 3);
    request.grouping = SheetGrouping::None;
    reports::employees::writeEmployeeList(
        book, request, reports::employees::loadEmployeeList(db(), request), kListName);
    ASSERT_EQ(book.sheetCount(), 1);
    EXPECT_EQ(book.sheet(0).name(), kListName);
    EXPECT_EQ(book.sheet(0).text(8, 3), QStringLiteral("DINESH"));
}

// groupTicks returns code and name pairs ordered by name, so JOURNALISTS comes before PRESS, the
// only two groups seeded.
TEST_F(EmployeeParticularsTest, GroupListComesByName)
{
    const reports::TickEntries groups = reports::groupTicks(db());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].code, QStringLiteral("EGRP0001"));
    EXPECT_EQ(groups[0].name, QStringLiteral("JOURNALISTS"));
    EXPECT_EQ(groups[1].code, QStringLiteral("EGRP0002"));
}

// Address, pin and mail are filled for some employees so those columns carry text in the golden
// files. Each case compares every line of a freshly written book with its file under
// EMPLOYEES_TEST_DATA.
TEST_F(EmployeeParticularsTest, BooksMatchTheirGoldenFiles)
{
    setEmployeeColumn(kAnil, QStringLiteral("emp_address"), QStringLiteral("MG ROAD"));
    setEmployeeColumn(kAnil, QStringLiteral("emp_pin"), QStringLiteral("695001"));
    setEmployeeColumn(kBeena, QStringLiteral("emp_mail"), QStringLiteral("beena@example.org"));
    struct Case
    {
        const char *file;
        SheetGrouping grouping;
        bool subGroups;
    };
    const Case cases[] = {
        {"one-sheet.txt", SheetGrouping::None, false},
        {"company-sheets.txt", SheetGrouping::Company, false},
        {"unit-sheets.txt", SheetGrouping::Unit, false},
        {"unit-sheets-by-company.txt", SheetGrouping::Unit, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        request.grouping = c.grouping;
        request.subGroupByCompany = c.subGroups;
        golden::expectLines(bookLines(run()),
                            QStringLiteral(EMPLOYEES_TEST_DATA "/") + QString::fromLatin1(c.file));
    }
}

/*
 * Builds and writes the statement of contribution. contributionStatement adds the tick conditions
 * and the company and unit order to the listed-employee select, loadContributionList runs it,
 * SetupEmployeeListGrid lays out the head, and writeContributionList fills the rows below. The
 * writer starts a heading only when the company code or unit name differs from the row before, so
 * it depends on the rows arriving in kOrder.
 */
#include "legacy/contributionlist.h"

#include "platform/format.h"

#include <algorithm>
#include <optional>

namespace legacy {

namespace {

// Company and unit priority come first so that each company's employees, and each unit's within
// it, arrive together, as the heading rows in writeContributionList need.
const QString kOrder = QStringLiteral(
    " order by comp_priority,unit_priority,dept_name,desig_name,comp_code,emp_type_code,"
    "emp_name ");

const QString kHeadingFont = QStringLiteral("Courier New");
const platform::Rgb kWhite{255, 255, 255};
const platform::Rgb kRed{255, 0, 0};
const platform::Rgb kCompanyFill{192, 192, 255};

// One entry per sheet column, in the order writeContributionList fills its cells; the width 0
// belongs to column 10, the serial.
constexpr reports::employees::ListColumn kColumns[kContributionColumns] = {
    {"Sl No", 5},       {"Code", 7},       {"Name", 20},      {"Designation", 20},
    {"Department", 20}, {"Address 1", 20}, {"Address 2", 20}, {"Address 3", 20},
    {"Phone", 15},      {"Serial No", 0},  {"Unit", 20},      {"D O J", 10},
    {"Type", 15}};
// The serial the double-click reads stays out of sight.
static_assert(kColumns[kContributionSerialColumn - 1].width == 0);

void headingRow(platform::Worksheet &sheet, int row, const QString &name, const platform::Rgb &text,
                std::optional<platform::Rgb> fill)
{
    sheet.setText(row, 1, name);
    // The whole row, so the name that runs on keeps its colours.
    const platform::CellRange cells{row, 1, row, kContributionColumns};
    sheet.setFont(cells, kHeadingFont, 10, true);
    sheet.setTextColor(cells, text);
    sheet.setFill(cells, fill);
}

} // namespace

reports::SqlCondition contributionStatement(const ContributionRequest &request)
{
    reports::SqlCondition s{reports::employees::listedEmployeeSelect(), {}};
    s += reports::employeeConditions(request);
    s.sql += kOrder;
    return s;
}

std::vector<reports::employees::ListedEmployeeRow>
loadContributionList(platform::Db &db, const ContributionRequest &request)
{
    // No query is run when the user may enter no unit; the list is simply empty.
    if (reports::noUnitInForce(request))
        return {};
    return reports::employees::readListedEmployees(db, contributionStatement(request));
}

void SetupEmployeeListGrid(platform::Worksheet &sheet, const QString &title,
                           const QString &subtitle, const QString &unitName)
{
    static_assert(kContributionHeadingRow == reports::employees::kEmployeeHeadingRow);
    reports::employees::layOutListHead(sheet, title, subtitle, kColumns);
    sheet.setText(2, 1, unitName);
}

void writeContributionList(platform::Worksheet &sheet,
                           const std::vector<reports::employees::ListedEmployeeRow> &rows)
{
    const int first = kContributionHeadingRow + 1;
    // Clears from the first data row to the last used row, or just the first data row when the
    // sheet ends above it, across all 13 columns.
    sheet.clearRange({first, 1, std::max(sheet.lastRow(), first), kContributionColumns});
    int row = kContributionHeadingRow; // 32 bits: the sheet holds every employee
    int number = 0;
    QString previousCompany;
    QString previousUnit;
    for (const reports::employees::ListedEmployeeRow &e : rows) {
        ++number;
        if (e.companyCode != previousCompany) {
            // The first company heading goes on row 5; each later one leaves a blank row, so an
            // employee on row 9 puts the next company on row 11.
            row = row == kContributionHeadingRow ? first : row + 2;
            previousCompany = e.companyCode;
            headingRow(sheet, row, e.companyName, kWhite, kCompanyFill);
        }
        // The unit name carries on over a company change; an employee without one stays
        // under the heading before him.
        if (!e.unitName.isEmpty() && e.unitName != previousUnit) {
            // A unit heading right under the first company heading goes on row 6; any other leaves
            // a blank row, so after a company heading on row 11 it goes on 13.
            row = row == first ? first + 1 : row + 2;
            previousUnit = e.unitName;
            headingRow(sheet, row, e.unitName, kRed, std::nullopt);
        }
        // Each employee goes on the row after the last heading or employee: company on 5, unit on
        // 6, first employee on 7.
        ++row;
        // Filled in kColumns order; an invalid joining date writes an empty cell.
        const QString cells[kContributionColumns] = {
            QString::number(number), e.code, e.name, e.designation, e.department,
            e.address1, e.address2, e.address3, e.phone, e.serial, e.unitName,
            e.joined.isValid() ? platform::sqlDate(e.joined) : QString(), e.typeName};
        for (int c = 1; c <= kContributionColumns; ++c)
            sheet.setText(row, c, cells[c - 1]);
    }
}

} // namespace legacy

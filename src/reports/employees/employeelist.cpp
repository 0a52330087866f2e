/*
 * Builds the employee-list query from a request, reads its rows into ListedEmployeeRow values, and
 * lays them out in a workbook. loadEmployeeList runs employeeListStatement through
 * readListedEmployees; writeEmployeeList then calls setUpEmployeeSheet, and through it
 * layOutListHead, for each sheet, and writeRow for each employee. Three orders must stay in step:
 * the columns of kSelect, the positions readListedEmployees reads them from, and kColumns with the
 * cells writeRow fills. The title's working-state note follows the same active and inactive rule
 * as the query's emp_disable filter.
 */
#include "reports/employees/employeelist.h"

#include "platform/format.h"
#include "shell/choice.h"

#include <string_view>

namespace reports::employees {

namespace {

// Codes of the products marked for HR, in their priority order.
const QString kPublications = QStringLiteral(
    "Select product_code from tarvelo.productmaster where product_app_hr=1 order by "
    "product_priority");

// The particulars the sheet shows and the codes it groups by; never the photo or the
// fingerprint, which the list does not show.
const QString kSelect = QStringLiteral(
    "Select hr_employee.emp_slno,emp_code_char,emp_code,emp_name,desig_name,dept_name,"
    "emp_address,emp_address2,emp_address3,emp_pin,emp_mail,emp_phone,"
    "hr_employee.emp_unit_code,unit_name,hr_employee.comp_code,comp_name,emp_doj,"
    "emp_type_name,emp_product_code,group_name"
    " From hr0910.hr_employee Inner join tarvelo.acc_companymaster on "
    "hr_employee.comp_code=acc_companymaster.comp_code Left Outer Join hr0910.hr_designation "
    "on desig_code=emp_desig_code  Left Outer Join hr_emp_group on group_code=emp_group_code "
    "Left Outer Join tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code  Left "
    "Outer Join hr0910.hr_department on dept_code=emp_dept_code Left Outer Join hr_emptype on "
    "hr_emptype.emp_type_code=hr_employee.emp_type where 1=1 ");
// The writer starts a new sheet whenever a row's company code differs from the row before it, so
// this sort decides how rows fall onto sheets under company grouping.
const QString kCompanyOrder = QStringLiteral(
    " order by comp_priority,unit_priority,dept_name,emp_code_char,emp_code,comp_code,"
    "emp_type_code,emp_name ");
// The same for unit grouping, where a new sheet starts whenever the unit name changes.
const QString kUnitOrder = QStringLiteral(
    " order by unit_priority,comp_priority,dept_name,emp_code_char,emp_code,comp_code,"
    "emp_type_code,emp_name ");

const QString kTitleFont = QStringLiteral("Times New Roman");
// Rows 1 to 3 hold the top name, the unit name and the title; this row holds the column headings
// and is the row passed to setFrozen.
constexpr int kListHeadingRow = 4;
const QString kHeadingFont = QStringLiteral("Courier New");
// Column headings are white bold text on this dark fill; company headings are black on
// kCompanyFill, and unit headings are red with no fill.
const platform::Rgb kHeadingFill{0, 64, 64};
const platform::Rgb kWhite{255, 255, 255};
const platform::Rgb kBlack{0, 0, 0};
const platform::Rgb kRed{255, 0, 0};
const platform::Rgb kCompanyFill{192, 192, 255};

// Widths are in characters, and 0 hides a column; the order must match the cells writeRow fills,
// so column 12 holds the serial.
constexpr ListColumn kColumns[kEmployeeListColumns] = {
    {"Sl No", 5},       {"Code", 7},        {"Name", 20},       {"Designation", 20},
    {"Department", 20}, {"Address 1", 20},  {"Address 2", 20},  {"Address 3", 20},
    {"Pin Code", 20},   {"E Mail", 20},     {"Phone", 15},      {"Serial No", 0},
    {"Unit", 20},       {"D O J", 10},      {"Type", 15},       {"Publication", 15},
    {"Group", 15}};
// The serial the double-click reads stays out of sight.
static_assert(kColumns[kEmployeeSerialColumn - 1].width == 0);
// The only column written as a date. The assert ties it to its heading and to being three before
// the last column: 14 + 3 = 17, the three texts writeRow writes after it.
constexpr int kJoinedColumn = 14;
static_assert(std::string_view(kColumns[kJoinedColumn - 1].heading) == "D O J"
              && kJoinedColumn + 3 == kEmployeeListColumns);

// Only column 1 of the row is written and styled; the rest of the row stays unstyled.
void companyHeading(platform::Worksheet &sheet, int row, const QString &name)
{
    sheet.setText(row, 1, name);
    const platform::CellRange cell = platform::CellRange::cell(row, 1);
    sheet.setFont(cell, kHeadingFont, 10, true);
    sheet.setTextColor(cell, kBlack);
    sheet.setFill(cell, kCompanyFill);
}

// The fill is set to none explicitly, so the cell carries no fill.
void unitHeading(platform::Worksheet &sheet, int row, const QString &name)
{
    sheet.setText(row, 1, name);
    const platform::CellRange cell = platform::CellRange::cell(row, 1);
    sheet.setFont(cell, kHeadingFont, 10, true);
    sheet.setTextColor(cell, kRed);
    sheet.setFill(cell, std::nullopt);
}

// The joining date goes in as the date itself, so the sheet shows it as the workstation
// shows dates and an export carries a date.
void writeRow(platform::Worksheet &sheet, int row, int number, const ListedEmployeeRow &e)
{
    // Cells for columns 1 to 13; column 1 takes the running number within the sheet or company,
    // not the employee's serial, which goes to column 12.
    const QString cells[kJoinedColumn - 1] = {
        QString::number(number), e.code,     e.name,     e.designation, e.department,
        e.address1,              e.address2, e.address3, e.pin,         e.mail,
        e.phone,                 e.serial,   e.unitName};
    for (int c = 1; c < kJoinedColumn; ++c)
        sheet.setText(row, c, cells[c - 1]);
    sheet.setDate(row, kJoinedColumn, e.joined);
    // setTexts fills columns 15, 16 and 17 in turn.
    sheet.setTexts(row, kJoinedColumn + 1, {e.typeName, e.product, e.groupName});
}

} // namespace

// Returns the first column of each row as text; the list is empty when no product matches.
QStringList publicationCodes(platform::Db &db)
{
    const platform::Reader r = db.query(kPublications);
    QStringList codes;
    for (const QVariantList &row : r.rows())
        codes << row.value(0).toString();
    return codes;
}

// Example: with only joinedTo set and active only, the title is "Employee List With D.O.J  Upto "
// plus the date in grid format, followed by "[ Active only]".
QString listTitle(const std::optional<QDate> &joinedFrom, const std::optional<QDate> &joinedTo,
                  bool active, bool inactive)
{
    QString title;
    if (joinedFrom && joinedTo)
        title = QStringLiteral("Employee List With D.O.J From ") + platform::gridDate(*joinedFrom)
                + QStringLiteral(" To ") + platform::gridDate(*joinedTo);
    else if (joinedFrom)
        title = QStringLiteral("Employee List With D.O.J From ") + platform::gridDate(*joinedFrom);
    else if (joinedTo)
        title = QStringLiteral("Employee List With D.O.J  Upto ") + platform::gridDate(*joinedTo);
    else
        title = QStringLiteral("Employee List");
    return title + workingStateNote(active, inactive);
}

// A note only when exactly one of the two is set; both or neither give an empty note, just as
// employeeListStatement then adds no emp_disable filter.
QString workingStateNote(bool active, bool inactive)
{
    if (active && !inactive)
        return QStringLiteral("[ Active only]");
    if (inactive && !active)
        return QStringLiteral("[ Inactive only]");
    return QString();
}

QString employeeListTitle(const EmployeeListRequest &request)
{
    return listTitle(request.joinedFrom, request.joinedTo, request.active, request.inactive);
}

// kSelect ends in "where 1=1", so every condition appended here starts with " and". Bound values
// are kept in the order of their placeholders, and both joining-date bounds are inclusive.
SqlCondition employeeListStatement(const EmployeeListRequest &request)
{
    SqlCondition s{kSelect, {}};
    s += employeeConditions(request);
    s += inCondition(QStringLiteral("hr_employee.emp_group_code"), request.groups);
    if (request.joinedFrom)
        s += SqlCondition{QStringLiteral(" and emp_doj>=?"), {platform::sqlDate(*request.joinedFrom)}};
    if (request.joinedTo)
        s += SqlCondition{QStringLiteral(" and emp_doj<=?"), {platform::sqlDate(*request.joinedTo)}};
    if (request.inactive && !request.active)
        s.sql += QStringLiteral(" and emp_disable=1 ");
    else if (request.active && !request.inactive)
        s.sql += QStringLiteral(" and emp_disable=0 ");
    if (!request.product.isEmpty())
        s += SqlCondition{QStringLiteral(" and hr_employee.emp_product_code =?"), {request.product}};
    // Any grouping other than Unit takes the company order.
    s.sql += request.grouping == SheetGrouping::Unit ? kUnitOrder : kCompanyOrder;
    return s;
}

// Gives callers the select list whose column order readListedEmployees expects.
const QString &listedEmployeeSelect()
{
    return kSelect;
}

// Reads each row by column position, so the statement must select columns in kSelect's order. The
// code joins emp_code_char and emp_code, for example "E" and "104" into "E104"; column 16,
// emp_doj, is read as a date and the rest as text.
std::vector<ListedEmployeeRow> readListedEmployees(platform::Db &db, const SqlCondition &statement)
{
    const platform::Reader r = db.query(statement.sql, statement.params);
    std::vector<ListedEmployeeRow> out;
    out.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows()) {
        auto t = [&v](int i) { return v.value(i).toString(); };
        out.push_back({t(0), t(1) + t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10),
                       t(11), t(12), t(13), t(14), t(15), v.value(16).toDate(), t(17), t(18),
                       t(19)});
    }
    return out;
}

std::vector<ListedEmployeeRow> loadEmployeeList(platform::Db &db,
                                                const EmployeeListRequest &request)
{
    // Returns no rows, without querying, when noUnitInForce holds for the request.
    if (noUnitInForce(request))
        return {};
    return readListedEmployees(db, employeeListStatement(request));
}

// The top line goes in row 1, or the organisation name when top is empty; rows 1 and 2 of column 1
// take bold 12-point type, and the title in row 3 bold 10-point. Each column's width and heading
// come from `columns`, and the sheet is limited to that many columns.
void layOutListHead(platform::Worksheet &sheet, const QString &top, const QString &title,
                    std::span<const ListColumn> columns)
{
    const int count = int(columns.size());
    sheet.setText(1, 1, top.isEmpty() ? shell::organisationName() : top);
    sheet.setFont({1, 1, 2, 1}, kTitleFont, 12, true);
    sheet.setText(3, 1, title);
    sheet.setFont(platform::CellRange::cell(3, 1), kTitleFont, 10, true);
    for (int c = 1; c <= count; ++c) {
        const ListColumn &column = columns[size_t(c - 1)];
        sheet.setColWidthChars(c, column.width); // 0 hides it
        sheet.setText(kListHeadingRow, c, QString::fromLatin1(column.heading));
    }
    sheet.setMaxCols(count);
    const platform::CellRange headings{kListHeadingRow, 1, kListHeadingRow, count};
    sheet.setFill(headings, kHeadingFill);
    sheet.setTextColor(headings, kWhite);
    sheet.setBold(headings, true);
    sheet.setFrozen(kListHeadingRow, 0);
}

// The company name is passed as the top line, so an empty one falls back to the organisation name;
// row 2 is written only when a unit name is given.
void setUpEmployeeSheet(platform::Worksheet &sheet, const QString &unitName,
                        const QString &companyName, const QString &title)
{
    static_assert(kEmployeeHeadingRow == kListHeadingRow);
    layOutListHead(sheet, companyName, title, kColumns);
    if (!unitName.isEmpty())
        sheet.setText(2, 1, unitName);
}

void writeEmployeeList(platform::Workbook &book, const EmployeeListRequest &request,
                       const std::vector<ListedEmployeeRow> &rows, const QString &listName)
{
    // Every run starts from one clean sheet; group sheets of an earlier run go. The sheet
    // is named before the others go, or it would take the book's next free "SheetN".
    book.insertSheet(0, listName);
    // Drops every sheet after the new one, including group sheets left from an earlier run.
    book.setSheetCount(1);
    book.setActiveSheet(0);
    const QString title = employeeListTitle(request);
    setUpEmployeeSheet(book.sheet(0), QString(), QString(), title);

    const SheetGrouping grouping = request.grouping;
    int groups = 0;
    int row = kEmployeeHeadingRow; // 32 bits: a sheet holds every employee
    int number = 0;
    QString previousCompany;
    QString previousUnit;
    platform::Worksheet *sheet = &book.sheet(0);
    // Inserts at index `groups`, so group sheets stay in row order and the start sheet is pushed
    // one place further back with each insert.
    auto startSheet = [&](const QString &name, const ListedEmployeeRow &e) {
        sheet = &book.insertSheet(groups, name);
        ++groups;
        setUpEmployeeSheet(*sheet, e.unitName, e.companyName, title);
        number = 0;
        row = kEmployeeHeadingRow;
        // Each sheet opens with its own headings, whatever the sheet before ended with.
        previousCompany.clear();
        previousUnit.clear();
    };
    // `number` counts up with each employee and goes back to 1 at each new sheet and, under unit
    // grouping with company subgroups, at each new company.
    for (const ListedEmployeeRow &e : rows) {
        ++number;
        if (grouping == SheetGrouping::Company) {
            // Example: the first company's sheet puts its heading in row 5, the first unit heading
            // in row 6 and the first employee in row 7. A later unit change after row 20 leaves
            // row 21 blank, puts the heading in row 22 and the next employee in 23.
            if (groups == 0 || e.companyCode != previousCompany) {
                startSheet(e.companyCode, e);
                number = 1;
                previousCompany = e.companyCode;
                row = kEmployeeHeadingRow + 1;
                companyHeading(*sheet, row, e.companyName);
            }
            // previousUnit is cleared on each new sheet, so the first unit gets a heading unless
            // its name is empty.
            if (e.unitName != previousUnit) {
                row = row == kEmployeeHeadingRow + 1 ? row + 1 : row + 2;
                previousUnit = e.unitName;
                unitHeading(*sheet, row, e.unitName);
            }
        } else if (grouping == SheetGrouping::Unit) {
            // Sheets split on the unit name but are named by the unit code.
            if (groups == 0 || e.unitName != previousUnit) {
                startSheet(e.unitCode, e);
                number = 1;
                previousUnit = e.unitName;
            }
            if (request.subGroupByCompany && e.companyCode != previousCompany) {
                // A new sheet starts at row 4, so its first company heading goes in row 5 and its
                // first employee in row 6; without subgroups, employees start in row 5.
                row = row == kEmployeeHeadingRow ? row + 1 : row + 2;
                number = 1;
                previousCompany = e.companyCode;
                companyHeading(*sheet, row, e.companyName);
            }
        }
        ++row;
        writeRow(*sheet, row, number, e);
    }
    // With no rows, or a grouping other than company or unit, `groups` stays 0 and every row lands
    // on the start sheet, which is kept.
    if (groups > 0) {
        book.removeSheet(groups); // the start sheet, now after the group sheets
        book.setActiveSheet(0);
    }
}

} // namespace reports::employees

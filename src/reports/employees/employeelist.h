#pragma once

#include "platform/db.h"
#include "platform/workbook.h"
#include "reports/ticklists.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// The employee particulars list: one row of particulars per employee chosen by the tick
// lists and the options, on one sheet or on one sheet per company or per unit.
namespace reports::employees {

enum class SheetGrouping { None, Company, Unit };

// The choices of the list's selection frame.
struct EmployeeListRequest : TickChoices
{
    QStringList groups;
    std::optional<QDate> joinedFrom;
    std::optional<QDate> joinedTo;
    bool active = false;
    bool inactive = false;
    QString product; // a publication code; "" for every publication
    SheetGrouping grouping = SheetGrouping::None;
    bool subGroupByCompany = false; // company headings inside unit sheets
};

// One listed employee; a Null field reads as an empty text.
struct ListedEmployeeRow
{
    QString serial;
    QString code; // code letters followed by the number
    QString name;
    QString designation;
    QString department;
    QString address1;
    QString address2;
    QString address3;
    QString pin;
    QString mail;
    QString phone;
    QString unitCode;
    QString unitName;
    QString companyCode;
    QString companyName;
    QDate joined;
    QString typeName;
    QString product;
    QString groupName;
};

// "All" comes first in the product box; then these codes, by priority.
QStringList publicationCodes(platform::Db &db);

// "Employee List", with the joining dates and the working state as chosen.
QString listTitle(const std::optional<QDate> &joinedFrom, const std::optional<QDate> &joinedTo,
                  bool active, bool inactive);
// The working state's part of such a title: active only, inactive only, or nothing.
QString workingStateNote(bool active, bool inactive);
QString employeeListTitle(const EmployeeListRequest &request);

// The statement with its bound values. Every ticked code and the product are bound; no unit
// ticked means the user's units.
SqlCondition employeeListStatement(const EmployeeListRequest &request);

// The particulars select up to its "where 1=1 ", for statements that add their own
// conditions and order; and the rows such a statement reads.
const QString &listedEmployeeSelect();
std::vector<ListedEmployeeRow> readListedEmployees(platform::Db &db, const SqlCondition &statement);

// The employees the request chooses, in the order of the sheets. A user who may enter no
// unit gets none.
std::vector<ListedEmployeeRow> loadEmployeeList(platform::Db &db,
                                                const EmployeeListRequest &request);

// A column of an employee listing: its heading and its width in characters, 0 for a
// hidden column.
struct ListColumn
{
    const char *heading;
    double width;
};

// The head every employee listing opens with: `top` (the organisation's name when empty) in
// row 1, the title in row 3, the column headings in row 4 kept in view with the rows above,
// and the widths; row 2 (the unit's name) is the caller's, in the title's font.
void layOutListHead(platform::Worksheet &sheet, const QString &top, const QString &title,
                    std::span<const ListColumn> columns);

inline constexpr int kEmployeeListColumns = 17;
inline constexpr int kEmployeeHeadingRow = 4;
inline constexpr int kEmployeeSerialColumn = 12;

// One sheet laid out empty: company name (the organisation's when empty), unit name, title,
// the headings kept in view with the rows above, the widths with the serial column hidden.
void setUpEmployeeSheet(platform::Worksheet &sheet, const QString &unitName,
                        const QString &companyName, const QString &title);

// A whole run into the book: the book starts again from one sheet laid out with the title,
// named `listName` (the name the list's exports give their sheet); grouped runs put every
// company's or unit's rows on a sheet of their own named by its code, and then the book
// holds those sheets only.
void writeEmployeeList(platform::Workbook &book, const EmployeeListRequest &request,
                       const std::vector<ListedEmployeeRow> &rows, const QString &listName);

} // namespace reports::employees

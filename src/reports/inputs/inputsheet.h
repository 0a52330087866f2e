#pragma once

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// The sheet of the input reports (the month's deductions, additions, voucher payments and
// night allowance): row 1 the company, row 2 the unit, row 3 the title, row 4 the column
// headings, kept in view while the report from row 5 on scrolls.
namespace reports::inputs {

inline constexpr int kInputColumns = 7;
inline constexpr int kInputHeadingRow = 4;
inline constexpr int kInputFirstRow = 5;

struct InputColumn
{
    QString heading;
    int width; // in 1/256 of a character; 0 hides the column
};

struct InputSheetLayout
{
    QString title; // row 3 until the first build, and the start of the dated title
    std::vector<InputColumn> columns; // seven
    int rightAligned = 6;             // the amount (or days) column
};

// What a report's builder takes from the window's boxes. A condition that is not set
// leaves its column free; a type or unit condition that is set but empty (a name typed
// by hand) matches no employee, as the boxes make it.
struct InputFilter
{
    QString compCode;
    QDate from;
    QDate to;
    QString payHead;        // "" for every head
    QString employeeSerial; // "" for every employee
    std::optional<QString> type;
    std::optional<QString> unit; // the employee's unit of posting
};

// A report's statement with its bound values.
struct InputQuery
{
    QString sql;
    platform::Params params;

    void add(const QString &condition, const QVariant &value)
    {
        sql += condition;
        params << value;
    }
};

// The empty report as the window opens: widths, headings, fonts, the heading rows kept
// in view, the company, unit and title rows.
void layOutInputSheet(platform::Worksheet &sheet, const InputSheetLayout &layout,
                      const QString &compName, const QString &unitName);

// Rows 1 and 2 written again, as every build does first, whatever the dates.
void writeInputHeading(platform::Worksheet &sheet, const QString &compName,
                       const QString &unitName);

// "<title> Of <day>" for one day, else "<title> From <from> To <to>", each day in the
// workstation's short date.
QString datedTitle(const QString &title, const QDate &from, const QDate &to);

// The dated title in row 3 and everything from row 5 on cleared, contents and formats,
// in every column: the start of a build.
void startInputReport(platform::Worksheet &sheet, const QString &datedTitle);

// The look of the detail rows: Arial 8, regular, black; the cells of column `rightCol`
// right-aligned and vertically centred. The rows of one kind are formatted at once, which
// keeps a long report quick.
void formatDetailRows(platform::Worksheet &sheet, const std::vector<int> &rows, int rightCol);

// What a double-click on a report row opens: an entry window and the entry's serial.
struct EntryLink
{
    QString window;
    QString serial;
    friend bool operator==(const EntryLink &, const EntryLink &) = default;
};
// The detail rows of a report by sheet row; title, heading and total rows open nothing.
using EntryLinks = std::map<int, EntryLink>;

} // namespace reports::inputs

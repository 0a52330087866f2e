#pragma once

#include "platform/db.h"
#include "platform/workbook.h"
#include "reports/ticklists.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The head-count summary: a matrix of units by departments (or employee groups), each cell
// the number of employees, optionally with one salary period's total beside it, and a
// total per row and per column.
namespace reports::employees {

enum class SummaryGrouping { Department, Group };
enum class SummaryKind { Count, Cug, Gross, Net, TravelAllowance };

inline bool withSalary(SummaryKind kind)
{
    return kind == SummaryKind::Gross || kind == SummaryKind::Net
           || kind == SummaryKind::TravelAllowance;
}

// The choices of the summary's selection frame and options.
struct SummaryRequest : TickChoices
{
    QStringList groups;
    QStringList products;
    SummaryGrouping grouping = SummaryGrouping::Department;
    SummaryKind kind = SummaryKind::Count;
    QDate periodFrom; // the salary period, for the salary kinds
    QDate periodTo;
    std::optional<QDate> joinedFrom; // the title only
    std::optional<QDate> joinedTo;
    bool active = false;
    bool inactive = false;
};

// The columns of the matrix: one heading (a pair with salary) per department or group, in
// the tick list's order, each carrying its code so that figures are placed, and picked,
// by code.
class SummaryLayout
{
public:
    // The chosen entries of the heading list (the departments or the groups, as the
    // request groups); when none is chosen, every entry: the query then covers them all,
    // and every figure finds its column.
    SummaryLayout(const TickEntries &entries, const SummaryRequest &request);
    // Exactly these headings, none when empty.
    SummaryLayout(TickEntries headings, SummaryGrouping grouping, SummaryKind kind);

    const TickEntries &headings() const { return m_headings; }
    SummaryKind kind() const { return m_kind; }
    SummaryGrouping grouping() const { return m_grouping; }
    bool salary() const { return withSalary(m_kind); }
    // The row of the headings' names, and the first row of figures.
    static constexpr int kHeadingRow = 6;
    int firstDataRow() const { return salary() ? 8 : 7; }
    int lastColumn() const;
    // The (count) column of a code; 0 when the code has no column.
    int columnOf(const QString &code) const;
    // The code whose heading stands over a column; empty over the first columns and the
    // total columns.
    QString codeAt(int col) const;

private:
    TickEntries m_headings;
    SummaryKind m_kind;
    SummaryGrouping m_grouping;
};

// "Employee List", with the joining dates and the working state as chosen (the same title
// as the particulars list).
QString summaryTitle(const SummaryRequest &request);

// The salary heading of row 7: "Gross Sal", "Net Sal" or "T.A".
QString salaryHeading(SummaryKind kind);

// The statement with its bound values: every code bound, the salary snapshot an
// existence test, no company ticked meaning every company.
SqlCondition summaryStatement(const SummaryRequest &request);

struct SummaryFigure
{
    QString unitCode;
    QString code; // department or group
    qint64 count = 0;
    double salary = 0;
};

// The figures of the request, unit by unit in unit priority. A user who may enter no unit
// gets none.
std::vector<SummaryFigure> loadSummary(platform::Db &db, const SummaryRequest &request);

// Lays the sheet out: the four labels, the headings (and the sub-headings with salary),
// widths, colours and frozen panes. The sheet below row 5 is emptied first, so a layout
// never stands over old figures.
void setUpSummarySheet(platform::Worksheet &sheet, const SummaryLayout &layout);

// The rows a build wrote: each unit row with its unit code, and the total row.
struct SummaryRows
{
    std::vector<std::pair<int, QString>> units; // row, unit code
    int totalRow = 0;
    QString unitCode(int row) const;
};

// The matrix placement: one row per unit from the layout's first data row, its serial
// number and unit code in columns 1 and 2, each figure under its code's column (a figure
// without a column is skipped, so every figure stays in its own unit's row); the total row
// two rows below the last unit row, nothing written there yet.
SummaryRows placeSummaryFigures(platform::Worksheet &sheet, const SummaryLayout &layout,
                                const std::vector<SummaryFigure> &figures);

// A whole build into the sheet laid out by setUpSummarySheet: the captions of rows 1 to 3,
// the title, one row per unit with each figure under its code's column (a figure without a
// column is skipped), the total row, the number formats and WriteSumFormulas.
SummaryRows writeSummary(platform::Worksheet &sheet, const SummaryLayout &layout,
                         const SummaryRequest &request,
                         const std::vector<SummaryFigure> &figures);

// The totals: without salary a SUM formula per row in the total column; with salary the
// count and salary sums of each row as numbers; a SUM formula per column in the total row.
void WriteSumFormulas(platform::Worksheet &sheet, const SummaryLayout &layout, int totalRow);

// What a double-click on a figure hands over to the salary split-up, as code lists (an
// empty list sets no condition).
struct SplitUpHandOver
{
    QStringList units;
    QStringList companies;
    QStringList departments;
    QStringList designations;
    QStringList types;
    QStringList groups;
    QStringList products;
    int mode = 1; // 0: the mobile-number report
    // Handed over by the total row: `units` are the units the build covered, which a
    // title shows as none.
    bool totalRow = false;
    bool active = false;
    bool inactive = false;
    QString period; // the salary period's text; empty for a report over the two dates
    QDate from;
    QDate to;
};

// The options as the window shows them at the double-click.
struct DrillDownOptions
{
    bool cug = false;
    bool active = false;
    bool inactive = false;
    QString period;
    QDate from;
    QDate to;
};

// The hand-over for a double-click on `row`, `col` of the matrix that `rows` and `layout`
// describe, built with `built` (its unit list the units in force). A unit row hands over
// its unit, the total row every unit of the build; the column's department or group code
// comes from the layout, and a column without one (the first columns, the totals) hands
// over no such condition. Any other row gives nothing.
std::optional<SplitUpHandOver> drillDown(const SummaryRequest &built, const SummaryLayout &layout,
                                         const SummaryRows &rows, int row, int col,
                                         const DrillDownOptions &options);

} // namespace reports::employees

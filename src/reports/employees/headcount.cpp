/*
 * Builds the head-count summary from a request through to the sheet. summaryStatement assembles
 * one grouped statement for the chosen kind (plain count, CUG count, or count with a salary sum);
 * loadSummary runs it, and orderedByMasters sorts the rows by unit priority and department or
 * group name, keeping only rows whose codes both masters know. SummaryLayout maps each department
 * or group code to a column, two with salary, and setUpSummarySheet, placeSummaryFigures,
 * WriteSumFormulas and drillDown all read columns through it, so they must be given the same
 * layout. setUpSummarySheet runs before writeSummary, and drillDown maps a clicked cell back to
 * codes through the returned SummaryRows.
 */
#include "reports/employees/headcount.h"

#include "platform/format.h"
#include "reports/cugnumbers.h"
#include "reports/employees/employeelist.h"
#include "shell/choice.h"

#include <QHash>

#include <algorithm>

namespace reports::employees {

namespace {

// The count and mobile-number kinds; %1 the grouping column (department or group). Each
// result carries the code of its department or group beside the unit, so figures are
// placed by code. The unit and department (or group) masters are not joined: the few
// groups are put in the order of unit priority and name, and kept only where both masters
// know their codes, afterwards (orderedByMasters), which spares the server a join per
// employee or salary line and a temporary table. The Active/Inactive boxes alone decide
// whom a count takes, in both groupings.
const QString kCount = QStringLiteral(
    "Select hr_employee.emp_unit_code,%1,count(*) as tot_count from hr_employee where "
    "emp_flag=0 ");
// A head count: an employee with two CUG numbers counts once. %2 the CUG numbers' condition.
const QString kCug = QStringLiteral(
    "Select hr_employee.emp_unit_code,%1,count(distinct hr_employee.emp_slno) as tot_count "
    "from hr_employee Inner join tarvelo.acc_telnomaster on "
    "tel_sub_code=hr_employee.emp_slno and %2 where emp_flag=0 ");

// The salary kinds: the salary lines of the period joined, the snapshot of the period an
// existence test (two snapshots of one employee must not count his lines twice); %1 the
// grouping column, %2 the sum.
const QString kSalary = QStringLiteral(
    "Select hr_employee.emp_unit_code,%1,"
    "count(distinct(hr_employee.emp_slno)) as tot_count ,%2 as tot_salary from hr_employee "
    "Inner join hr_emp_salary on hr_emp_salary.emp_slno=hr_employee.emp_slno and "
    "hr_emp_salary.emp_sal_date_from=? and hr_emp_salary.emp_sal_date_to=?");
const QString kGross = QStringLiteral("round(sum(emp_sal_dr),0)");
const QString kNet = QStringLiteral("round(sum(emp_sal_dr-emp_sal_cr),0)");
const QString kPayHeads = QStringLiteral(
    " and emp_sal_type not in ('OTH0000000031','OTH0000000032','OTH0000000005',"
    "'OTH0000000036','OTH0000000037','OTH0000000038','OTH0000000039') where emp_flag=0 ");
const QString kTravelHead = QStringLiteral(" and emp_sal_type='OTH0000000023' where emp_flag=0 ");
const QString kSnapshot = QStringLiteral(
    " and exists (select 1 from hr_emp_sal_det where "
    "hr_emp_sal_det.emp_slno=hr_employee.emp_slno and hr_emp_sal_det.emp_sal_date_from=? and "
    "hr_emp_sal_det.emp_sal_date_to=?)");

// The groups come in no order asked of the server; orderedByMasters orders them.
const QString kGroupedBy = QStringLiteral(" group by hr_employee.emp_unit_code,%1 order by null");
const QString kDepartmentColumn = QStringLiteral("hr_employee.emp_dept_code");
const QString kGroupColumn = QStringLiteral("hr_employee.emp_group_code");
const QString kUnitPriorities =
    QStringLiteral("Select unit_code,unit_priority from tarvelo.unitmaster");
const QString kDepartmentNames = QStringLiteral("Select dept_code,dept_name from hr_department");
const QString kGroupNames = QStringLiteral("Select group_code,group_name from hr_emp_group");

const QString kTitleFont = QStringLiteral("Times New Roman");
const platform::Rgb kHeadingFill{0, 64, 64};
const platform::Rgb kSubHeadingFill{0, 0, 255};
const platform::Rgb kWhite{255, 255, 255};
const platform::Rgb kRed{255, 0, 0};
const QString kTotal = QStringLiteral("Total");

// An empty list gives an empty caption; {"A","B"} gives "A, B".
QString captionOf(const QStringList &codes)
{
    return codes.join(QStringLiteral(", "));
}

} // namespace

SummaryLayout::SummaryLayout(const TickEntries &entries, const SummaryRequest &request)
    : m_kind(request.kind)
    , m_grouping(request.grouping)
{
    // With department grouping the ticked departments pick the columns, otherwise the ticked
    // groups; a ticked code missing from `entries` gets no column.
    const QStringList &chosen =
        m_grouping == SummaryGrouping::Department ? request.departments : request.groups;
    for (const shell::CodeName &e : entries)
        if (chosen.isEmpty() || chosen.contains(e.code))
            m_headings.push_back(e);
}

SummaryLayout::SummaryLayout(TickEntries headings, SummaryGrouping grouping, SummaryKind kind)
    : m_headings(std::move(headings))
    , m_kind(kind)
    , m_grouping(grouping)
{
}

int SummaryLayout::lastColumn() const
{
    // Columns 1 and 2 hold the serial and unit code. With 3 headings and no salary the entries
    // take columns 3 to 5 and the total is column 6 (n + 3); with salary the pairs take 3 to 8 and
    // the total pair 9 and 10 (2n + 4).
    const int n = int(m_headings.size());
    return salary() ? 2 * n + 4 : n + 3;
}

int SummaryLayout::columnOf(const QString &code) const
{
    // A linear search: the first heading with the code wins. The second heading (k = 1) lands in
    // column 4 without salary and in column 5 with salary.
    for (size_t k = 0; k < m_headings.size(); ++k)
        if (m_headings[k].code == code)
            return 3 + int(k) * (salary() ? 2 : 1);
    return 0;
}

QString SummaryLayout::codeAt(int col) const
{
    if (col < 3)
        return QString();
    // The inverse of columnOf: with salary both columns of a pair give the same code. With 3
    // headings and salary, column 9 gives k = 3, past the headings, so the total columns give an
    // empty code.
    const size_t k = size_t((col - 3) / (salary() ? 2 : 1));
    return k < m_headings.size() ? m_headings[k].code : QString();
}

QString summaryTitle(const SummaryRequest &request)
{
    return listTitle(request.joinedFrom, request.joinedTo, request.active, request.inactive);
}

QString salaryHeading(SummaryKind kind)
{
    switch (kind) {
    case SummaryKind::Net:
        return QStringLiteral("Net Sal");
    case SummaryKind::Gross:
        return QStringLiteral("Gross Sal");
    case SummaryKind::TravelAllowance:
        return QStringLiteral("T.A");
    default:
        return QString();
    }
}

SqlCondition summaryStatement(const SummaryRequest &request)
{
    // The same column is used for selecting and for grouping, so the second result column is
    // always the department or group code.
    const QString grouping = request.grouping == SummaryGrouping::Department ? kDepartmentColumn
                                                                             : kGroupColumn;
    SqlCondition s;
    if (withSalary(request.kind)) {
        const QString sum = request.kind == SummaryKind::Net ? kNet : kGross;
        // Placeholders are bound in the order they appear, so each piece adds its values right
        // after its text. Here the two period dates fill the two placeholders of the salary join.
        s.sql = kSalary.arg(grouping, sum);
        s.params << platform::sqlDate(request.periodFrom) << platform::sqlDate(request.periodTo);
        // No company ticked: every company's lines.
        s += inCondition(QStringLiteral("hr_emp_salary.comp_code"), request.companies);
        // Both head texts end the join and open the where clause; everything appended after them
        // limits employees. Travel allowance sums debits like Gross, because only Net takes kNet.
        s.sql += request.kind == SummaryKind::TravelAllowance ? kTravelHead : kPayHeads;
        // The snapshot test comes after any bound company codes, and its two dates are bound after
        // them in the same order.
        s += SqlCondition{kSnapshot,
                          {platform::sqlDate(request.periodFrom), platform::sqlDate(request.periodTo)}};
    } else if (request.kind == SummaryKind::Cug) {
        const SqlCondition cug = cugNumberCondition();
        // The CUG condition sits inside the join through %2, so its values are bound ahead of
        // every employee condition.
        s = {kCug.arg(grouping, cug.sql), cug.params};
    } else {
        s.sql = kCount.arg(grouping);
    }
    s += employeeConditions(request);
    s += inCondition(QStringLiteral("hr_employee.emp_product_code"), request.products);
    s += inCondition(QStringLiteral("hr_employee.emp_group_code"), request.groups);
    // When both boxes or neither are ticked, no disable condition is added and both active and
    // inactive employees count.
    if (request.active && !request.inactive)
        s.sql += QStringLiteral(" and hr_employee.emp_disable=0 ");
    else if (request.inactive && !request.active)
        s.sql += QStringLiteral(" and hr_employee.emp_disable=1 ");
    // The group-by clause goes last, because every condition must come before it.
    s.sql += kGroupedBy.arg(grouping);
    return s;
}

namespace {

// A code as the server matches it in a join: case and trailing blanks aside.
QString codeKey(const QString &code)
{
    // Only trailing spaces are dropped and leading ones are kept: "ab12  " becomes the case-folded
    // "ab12".
    qsizetype n = code.size();
    while (n > 0 && code.at(n - 1) == QLatin1Char(' '))
        --n;
    return code.left(n).toCaseFolded();
}

QHash<QString, QVariant> masterColumn(platform::Db &db, const QString &sql)
{
    // Keyed by the folded first column, with the second column as the value. When two codes fold
    // to the same key, QHash::insert keeps the later row.
    QHash<QString, QVariant> out;
    const platform::Reader r = db.query(sql);
    for (const QVariantList &row : r.rows())
        out.insert(codeKey(row.value(0).toString()), row.value(1));
    return out;
}

// The figures whose unit and department (or group) the masters know, in the order of unit
// priority (units kept together) and then department (or group) name.
std::vector<SummaryFigure> orderedByMasters(platform::Db &db, const SummaryRequest &request,
                                            const std::vector<SummaryFigure> &figures)
{
    const QHash<QString, QVariant> priorities = masterColumn(db, kUnitPriorities);
    const QHash<QString, QVariant> names = masterColumn(
        db, request.grouping == SummaryGrouping::Department ? kDepartmentNames : kGroupNames);
    // Each Placed points into `figures`, which outlives the sort, so no figure is copied until the
    // final order is known.
    struct Placed
    {
        int priority;
        QString unit;
        QString name;
        const SummaryFigure *figure;
    };
    std::vector<Placed> placed;
    placed.reserve(figures.size());
    for (const SummaryFigure &f : figures) {
        const QString unit = codeKey(f.unitCode);
        const auto priority = priorities.constFind(unit);
        const auto name = names.constFind(codeKey(f.code));
        // A figure is dropped when either master lacks its folded code. A Null priority reads as 0
        // through toInt.
        if (priority != priorities.cend() && name != names.cend())
            placed.push_back({priority->toInt(), unit, name->toString(), &f});
    }
    // Ties on priority are broken by the folded unit code, so two units with the same priority do
    // not interleave; names compare case-insensitively. The sort is stable, so equal keys keep the
    // server's order.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        if (a.priority != b.priority)
            return a.priority < b.priority;
        if (a.unit != b.unit)
            return a.unit < b.unit;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    std::vector<SummaryFigure> out;
    out.reserve(placed.size());
    for (const Placed &p : placed)
        out.push_back(*p.figure);
    return out;
}

} // namespace

std::vector<SummaryFigure> loadSummary(platform::Db &db, const SummaryRequest &request)
{
    // Returns before any query when no unit is in force, so such a user gets an empty matrix.
    if (noUnitInForce(request))
        return {};
    const SqlCondition s = summaryStatement(request);
    const platform::Reader r = db.query(s.sql, s.params);
    const bool salary = withSalary(request.kind);
    std::vector<SummaryFigure> figures;
    figures.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows())
        figures.push_back({row.value(0).toString(), row.value(1).toString(),
                           row.value(2).toLongLong(), salary ? row.value(3).toDouble() : 0.0});
    return orderedByMasters(db, request, figures);
}

void setUpSummarySheet(platform::Worksheet &sheet, const SummaryLayout &layout)
{
    const SummaryKind kind = layout.kind();
    // Old figures and headings go first, so a new layout never stands over them.
    for (const platform::CellRange &m : std::vector<platform::CellRange>(sheet.merges()))
        if (m.row1 >= SummaryLayout::kHeadingRow)
            sheet.unmerge(m);
    // Taking the maximum makes even an empty sheet clear row 6, and the column bound is at least
    // 1.
    const int oldLast = std::max(sheet.lastRow(), SummaryLayout::kHeadingRow);
    sheet.clearRange({SummaryLayout::kHeadingRow, 1, oldLast, std::max(sheet.lastCol(), 1)});

    const int h = SummaryLayout::kHeadingRow;
    const QString labels[] = {QStringLiteral("Company : "), QStringLiteral("Unit : "),
                              QStringLiteral("Product : "), QStringLiteral("Department : ")};
    for (int r = 1; r <= 4; ++r)
        sheet.setText(r, 1, labels[r - 1]);
    // The font covers rows 1 to 5, so the title that writeSummary puts in row 5 shares the labels'
    // font.
    sheet.formatRange({1, 1, 5, 1}, [](platform::CellFormat &f) {
        f.fontName = kTitleFont;
        f.bold = true;
    });
    sheet.setColWidthChars(1, 5);
    sheet.setColWidthChars(2, 10);
    sheet.setText(h, 1, QStringLiteral("Sl No"));
    sheet.setText(h, 2, QStringLiteral("Unit Code"));
    const bool salary = layout.salary();
    // Department columns are 8 characters wide and group columns 5.
    const double width = layout.grouping() == SummaryGrouping::Department ? 8 : 5;
    int c = 3;
    for (const shell::CodeName &e : layout.headings()) {
        sheet.setText(h, c, e.name);
        sheet.setColWidthChars(c, width);
        // With salary each name is written into both cells and merged over them, and row 7 gets
        // "Count" and the salary heading under it.
        if (salary) {
            sheet.setText(h, c + 1, e.name);
            sheet.merge({h, c, h, c + 1});
            sheet.setText(h + 1, c, QStringLiteral("Count"));
            sheet.setText(h + 1, c + 1, salaryHeading(kind));
            c += 2;
        } else {
            ++c;
        }
    }
    // After the loop c is the first column past the entries: lastColumn without salary, and one
    // short of it with salary, where the total pair ends on lastColumn.
    sheet.setText(h, c, kTotal);
    sheet.setColWidthChars(c, 10);
    if (salary) {
        sheet.setText(h, c + 1, kTotal);
        sheet.merge({h, c, h, c + 1});
        sheet.setText(h + 1, c, QStringLiteral("Count"));
        sheet.setText(h + 1, c + 1, QStringLiteral("Salary"));
        sheet.setColWidthChars(c + 1, 10);
    }
    const int last = layout.lastColumn();
    sheet.setMaxCols(last);
    const platform::CellRange headings{h, 1, h, last};
    sheet.setFill(headings, kHeadingFill);
    sheet.setTextColor(headings, kWhite);
    sheet.setBold(headings, true);
    if (salary) {
        const platform::CellRange sub{h + 1, 3, h + 1, last};
        sheet.setFill(sub, kSubHeadingFill);
        sheet.setTextColor(sub, kWhite);
        sheet.setBold(sub, true);
    }
    if (last >= 3)
        sheet.setHAlign({h, 3, h, last},
                        salary ? platform::HAlign::Center : platform::HAlign::Left);
    // Freezing below row 7 with salary (row 6 otherwise) and past column 2 keeps the headings and
    // the unit columns in view.
    sheet.setFrozen(salary ? h + 1 : h, 2);
}

QString SummaryRows::unitCode(int row) const
{
    // Any row that is not a unit row, including 0 and the total row, gives an empty code;
    // drillDown relies on this.
    for (const auto &[r, unit] : units)
        if (r == row)
            return unit;
    return QString();
}

SummaryRows placeSummaryFigures(platform::Worksheet &sheet, const SummaryLayout &layout,
                                const std::vector<SummaryFigure> &figures)
{
    SummaryRows rows;
    const bool salary = layout.salary();
    // The counter starts one row above the first data row, so the first unit's increment lands on
    // it.
    int current = layout.firstDataRow() - 1; // 32 bits: as many units as there are
    int serial = 0;
    QString previousUnit;
    for (const SummaryFigure &f : figures) {
        // A new row starts whenever the unit text changes, which expects each unit's figures to be
        // adjacent, as orderedByMasters leaves them. For example, (U1,D1), (U1,D2), (U2,D1)
        // without salary fill rows 7 and 8.
        if (rows.units.empty() || f.unitCode != previousUnit) {
            ++current;
            ++serial;
            previousUnit = f.unitCode;
            sheet.setNumber(current, 1, serial);
            sheet.setText(current, 2, f.unitCode);
            rows.units.emplace_back(current, f.unitCode);
        }
        // A figure whose department or group has no column is skipped.
        const int col = layout.columnOf(f.code);
        if (col == 0)
            continue;
        sheet.setNumber(current, col, double(f.count));
        if (salary)
            sheet.setNumber(current, col + 1, f.salary);
    }
    // One empty row is left before the totals: row 10 in the example above. With no figures the
    // total row is firstDataRow + 1.
    rows.totalRow = current + 2;
    return rows;
}

SummaryRows writeSummary(platform::Worksheet &sheet, const SummaryLayout &layout,
                         const SummaryRequest &request, const std::vector<SummaryFigure> &figures)
{
    // These captions replace the labels of rows 1 to 3; row 4 keeps its "Department : " label.
    sheet.setText(1, 1, QStringLiteral("Company  : ") + captionOf(request.companies));
    sheet.setText(2, 1, QStringLiteral("Units  : ") + captionOf(request.units));
    sheet.setText(3, 1, QStringLiteral("Product : ") + captionOf(request.products));
    sheet.setText(5, 1, summaryTitle(request));

    const SummaryRows rows = placeSummaryFigures(sheet, layout, figures);
    const int last = layout.lastColumn();
    sheet.setText(rows.totalRow, 2, kTotal);
    if (last >= 3)
        sheet.setNumberFormat({layout.firstDataRow(), 3, rows.totalRow, last},
                              QStringLiteral("#,##0"));
    // The totals are written after the figures, because with salary they are summed from the
    // cells' current numbers.
    WriteSumFormulas(sheet, layout, rows.totalRow);
    const platform::CellRange total{rows.totalRow, 1, rows.totalRow, last};
    sheet.setFont(total, QStringLiteral("Arial"), 10, true);
    sheet.setTextColor(total, kRed);
    if (last >= 3)
        sheet.setHAlign({SummaryLayout::kHeadingRow + 1, 3, rows.totalRow, last},
                        platform::HAlign::Right);
    return rows;
}

void WriteSumFormulas(platform::Worksheet &sheet, const SummaryLayout &layout, int totalRow)
{
    const int last = layout.lastColumn();
    const int entries = int(layout.headings().size());
    // Without salary, each row from 7 down to the total row gets a row total in the last column:
    // with 2 headings, last is 5 and row 7 gets "SUM(C7:D7)". The total row's formula is then
    // replaced by the column loop below.
    if (!layout.salary()) {
        // Without entry columns a row total would sum itself: it is left empty.
        if (entries > 0)
            for (int r = 7; r <= totalRow; ++r)
                sheet.setFormula(r, last,
                                 QStringLiteral("SUM(%1%2:%3%2)")
                                     .arg(platform::columnLetters(3), QString::number(r),
                                          platform::columnLetters(last - 1)));
    } else {
        // With salary the row totals are plain numbers, read from the pairs at that moment, so
        // later edits to a cell do not update them. A sheet with no headings gets zeros.
        for (int r = 8; r <= totalRow; ++r) {
            double count = 0;
            double amount = 0;
            for (int k = 0; k < entries; ++k) {
                count += sheet.number(r, 3 + 2 * k);
                amount += sheet.number(r, 4 + 2 * k);
            }
            sheet.setNumber(r, last - 1, count);
            sheet.setNumber(r, last, amount);
        }
    }
    // Each column from 3 to last gets a sum from row 7 down to the row above the total. With the
    // total row at 10 it reads "SUM(C7:C9)".
    for (int c = 3; c <= last; ++c) {
        const QString letters = platform::columnLetters(c);
        sheet.setFormula(totalRow, c,
                         QStringLiteral("SUM(%1%2:%1%3)")
                             .arg(letters, QString::number(7), QString::number(totalRow - 1)));
    }
}

std::optional<SplitUpHandOver> drillDown(const SummaryRequest &built, const SummaryLayout &layout,
                                         const SummaryRows &rows, int row, int col,
                                         const DrillDownOptions &options)
{
    SplitUpHandOver h;
    const QString unit = rows.unitCode(row);
    // A unit row hands over its own unit. The positive-total check stops row 0 from matching a
    // SummaryRows that has no total row yet.
    if (!unit.isEmpty()) {
        h.units = {unit};
    } else if (row == rows.totalRow && rows.totalRow > 0) {
        h.units = unitsInForce(built.units, built.permittedUnits);
        h.totalRow = true;
    } else {
        return std::nullopt; // titles, headings, the empty row: no unit to hand over
    }
    const QString code = layout.codeAt(col);
    // A column without a code (the first columns or the totals) gives an empty list, which sets no
    // condition.
    const QStringList column = code.isEmpty() ? QStringList() : QStringList{code};
    h.companies = built.companies;
    h.designations = built.designations;
    h.types = built.types;
    h.products = built.products;
    if (layout.grouping() == SummaryGrouping::Department) {
        h.departments = column;
        h.groups = built.groups;
    } else {
        // In group grouping a CUG drill-down drops the department condition, while the count
        // drill-down keeps the build's departments.
        h.departments = options.cug ? QStringList() : built.departments;
        h.groups = column;
    }
    h.mode = options.cug ? 0 : 1;
    h.active = options.active;
    h.inactive = options.inactive;
    h.period = options.period;
    h.from = options.from;
    h.to = options.to;
    return h;
}

} // namespace reports::employees

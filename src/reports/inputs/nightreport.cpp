/*
 * Builds the night allowance report. nightQuery composes the statement from the filter,
 * loadNightLines runs it and turns each row into a NightLine, and writeNightLines puts the lines
 * on the sheet and collects the rows that open an entry. The filter's unit is not applied here;
 * only the employee and the type narrow the company and date range.
 */
#include "reports/inputs/nightreport.h"

#include "platform/format.h"

namespace reports::inputs {

namespace {

// Both joins are inner, so an entry whose employee row is not found is left out of the report.
const QString kNights = QStringLiteral(
    "Select hr_night_allowance.*,hr_night_allowance.ns_emp_slno,hr_night_allowance.ns_emp_code,"
    "emp_name,emp_unit_code,emp_slno From hr_night_allowance Inner join hr_employee on "
    "hr_employee.emp_slno=hr_night_allowance.ns_emp_slno  where "
    "hr_night_allowance.comp_code=? and  ns_entry_date>=? and  ns_entry_date<=?");
const QString kEmployee = QStringLiteral(" and emp_slno=?");
const QString kType = QStringLiteral(" and emp_type=?");
// The entry's own unit; the serial only fixes the order of a unit's entries of one day.
const QString kOrder =
    QStringLiteral(" order by ns_entry_date,hr_night_allowance.unit_code,ns_slno");

const QString kEntryWindow = QStringLiteral("frmNightAllowance");
constexpr int kDaysColumn = 6;
// Column 8 lies past kInputColumns, so the employee serial written there is outside the laid-out
// columns.
constexpr int kEmployeeColumn = 8;

} // namespace

std::vector<InputColumn> nightColumns()
{
    // The last width is 0, which hides column 7 holding the entry's serial.
    return {{QStringLiteral("Sl No"), 1500},         {QStringLiteral("Date"), 3200},
            {QStringLiteral("Unit "), 2500},         {QStringLiteral("Emp Code"), 5500},
            {QStringLiteral("Employee Name"), 11000}, {QStringLiteral("Days"), 3500},
            {QStringLiteral("Sl No"), 0}};
}

InputQuery nightQuery(const InputFilter &filter)
{
    // The bound values follow the placeholders in order: company, from, to, then each condition in
    // the order it is added.
    InputQuery q{kNights,
                 {filter.compCode, platform::sqlDate(filter.from), platform::sqlDate(filter.to)}};
    if (!filter.employeeSerial.isEmpty())
        q.add(kEmployee, filter.employeeSerial);
    if (filter.type)
        q.add(kType, *filter.type);
    q.sql += kOrder;
    return q;
}

std::vector<NightLine> loadNightLines(platform::Db &db, const InputFilter &filter)
{
    const InputQuery q = nightQuery(filter);
    const platform::Reader r = db.query(q.sql, q.params);
    // Columns are found by name once, before the loop. The unit is the employee's emp_unit_code,
    // not the entry's own unit, which only orders the rows.
    const int date = r.indexOf(QStringLiteral("ns_entry_date"));
    const int unit = r.indexOf(QStringLiteral("emp_unit_code"));
    const int code = r.indexOf(QStringLiteral("ns_emp_code"));
    const int name = r.indexOf(QStringLiteral("emp_name"));
    const int nights = r.indexOf(QStringLiteral("ns_days"));
    const int serial = r.indexOf(QStringLiteral("ns_slno"));
    const int employee = r.indexOf(QStringLiteral("emp_slno"));
    std::vector<NightLine> lines;
    lines.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows()) {
        // A null day count stays empty rather than becoming 0, so writeNightLines leaves its cell
        // blank.
        const QVariant days = row.value(nights);
        lines.push_back({row.value(date).toDate(), row.value(unit).toString(),
                         row.value(code).toString(), row.value(name).toString(),
                         days.isNull() ? std::nullopt : std::optional<int>(days.toInt()),
                         row.value(serial).toString(), row.value(employee).toString()});
    }
    return lines;
}

EntryLinks writeNightLines(platform::Worksheet &sheet, const std::vector<NightLine> &lines)
{
    EntryLinks links;
    // Starting at the heading row puts the first line on row 5.
    int r = kInputHeadingRow; // 32 bits: the sheet holds every entry
    int number = 0;
    std::vector<int> rows;
    rows.reserve(lines.size());
    for (const NightLine &l : lines) {
        rows.push_back(++r);
        static_assert(kDaysColumn == 6 && kEmployeeColumn == 8);
        // The list fills columns 1 to 5 from left to right.
        sheet.setTexts(r, 1,
                       {QString::number(++number), platform::shortDate(l.date), l.unit,
                        l.employeeCode, l.employeeName});
        if (l.nights)
            sheet.setNumber(r, kDaysColumn, *l.nights);
        // These fill columns 7 and 8: the hidden entry serial, then the employee serial beyond the
        // laid-out columns.
        sheet.setTexts(r, kDaysColumn + 1, {l.serial, l.employeeSerial});
        // A line without a serial opens nothing on double-click.
        if (!l.serial.isEmpty())
            links[r] = {kEntryWindow, l.serial};
    }
    formatDetailRows(sheet, rows, kDaysColumn);
    return links;
}

} // namespace reports::inputs

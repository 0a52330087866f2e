/*
 * Builds and runs the leave list. leaveListQuery assembles the statement and its bound values,
 * leaveList runs it and turns each result row into a LeaveListRow, and leaveListTexts turns a row
 * into the texts of the display columns whose headings and widths leaveListColumns gives. The ten
 * headings and the ten texts follow the same order, so the hidden eighth and ninth columns carry
 * the employee serial and the leave code that kListSerialColumn and kListCodeColumn point at.
 */
#include "leavelist.h"

#include "platform/format.h"

namespace attendance {

namespace {

// The first two placeholders take the period's start and end. kOfEmployee and kOrder are appended
// after them in that order, so an employee code is always bound third.
const QString kList = QStringLiteral(
    "Select hr_leave.*,leave_name,hr_leave.leave_emp_slno,hr_leave.leave_emp_code,emp_name,"
    "emp_unit_code From hr_leave Inner join hr_employee on "
    "hr_employee.emp_slno=hr_leave.leave_emp_slno Inner join hr_leavemaster on "
    "hr_leavemaster.leave_code=hr_leave.leave_type where leave_entry_date>=? and "
    "leave_entry_date<=?");
const QString kOfEmployee = QStringLiteral(" and leave_emp_code=?");
// Qualified: the leave-type table has a leave_code of its own.
const QString kOrder = QStringLiteral(" order by leave_entry_date,hr_leave.leave_code");

} // namespace

const std::vector<LeaveListColumn> &leaveListColumns()
{
    // Built once on the first call and then shared. The two zero-width columns keep their places
    // in the order, so the row texts still line up with the headings.
    static const std::vector<LeaveListColumn> columns = {
        {QStringLiteral("Sl No"), 1500},       {QStringLiteral("Date"), 2500},
        {QStringLiteral("Unit"), 2000},        {QStringLiteral("Emp Code"), 2000},
        {QStringLiteral("Employee Name"), 4500}, {QStringLiteral("Description"), 5000},
        {QStringLiteral("Period"), 6000},      {QStringLiteral("Sl No"), 0},
        {QStringLiteral("Leave Code"), 0},     {QStringLiteral("Status"), 3850},
    };
    return columns;
}

LeaveListQuery leaveListQuery(const QDate &from, const QDate &to,
                              const std::optional<QString> &employeeCode)
{
    // Example: for 1 to 30 April and the code " E7 ", the statement ends "and leave_emp_code=?
    // order by ..." with the values {1 April, 30 April, "E7"}. With no code, only the two dates
    // are bound.
    LeaveListQuery q{kList, {from, to}};
    if (employeeCode) {
        q.sql += kOfEmployee;
        q.params << employeeCode->trimmed();
    }
    q.sql += kOrder;
    return q;
}

std::vector<LeaveListRow> leaveList(platform::Db &db, const QDate &from, const QDate &to,
                                    const std::optional<QString> &employeeCode)
{
    const LeaveListQuery q = leaveListQuery(from, to, employeeCode);
    std::vector<LeaveListRow> rows;
    platform::Reader it = db.query(q.sql, q.params);
    // Sized by the reported row count. The loop itself runs until eof, so the count only reserves
    // space.
    rows.reserve(size_t(it.rowCount()));
    // Each column's position is looked up by name once, before the loop, and reused for every row.
    // leave_code here is hr_leave's own column, because the statement selects no other column of
    // that name.
    const auto at = [&it](const char *name) { return it.indexOf(QLatin1String(name)); };
    const int entered = at("leave_entry_date"), unit = at("emp_unit_code"),
              code = at("leave_emp_code"), name = at("emp_name"), type = at("leave_name"),
              first = at("leave_from"), last = at("leave_to"), serial = at("leave_emp_slno"),
              leave = at("leave_code"), cancelled = at("leave_cancel_flag");
    for (; !it.eof(); it.next()) {
        LeaveListRow row;
        row.entryDate = it.value(entered).toDate();
        row.unitCode = it.text(unit);
        row.employeeCode = it.text(code);
        row.employeeName = it.text(name);
        row.typeName = it.text(type);
        row.from = it.value(first).toDate();
        row.to = it.value(last).toDate();
        row.employeeSerial = it.text(serial);
        row.leaveCode = it.text(leave);
        // Only a flag of 1 marks the entry cancelled. Any other value lists it as live, and so
        // does a null, because toInt gives 0.
        row.cancelled = it.value(cancelled).toInt() == 1;
        rows.push_back(std::move(row));
    }
    return rows;
}

QStringList leaveListTexts(const LeaveListRow &row, int number)
{
    // Ten texts in the heading order of leaveListColumns. The number is shown as given, and the
    // status is empty for a live entry.
    return {QString::number(number),
            platform::shortDate(row.entryDate),
            row.unitCode,
            row.employeeCode,
            row.employeeName,
            row.typeName,
            platform::shortDate(row.from) + QStringLiteral(" To ") + platform::shortDate(row.to),
            row.employeeSerial,
            row.leaveCode,
            row.cancelled ? kCancelledStatus : QString()};
}

} // namespace attendance

/*
 * Writes test rows straight into hr_attendance and hr_employee through the shared database, and
 * reads an employee's leave balances back. addLeaveRows pairs each day's attendance row with a
 * call to attendance::chargeEmployee for that day's charge.
 */
#include "attendance_builders.h"

#include "platform/db.h"

namespace attendancebuilders {

namespace {

platform::Db &db()
{
    return platform::Db::shared();
}

} // namespace

void addMark(const Mark &m)
{
    // A null type or leave code is stored as the empty string; every mark has unit TVM and
    // employee code E1, whatever the serial.
    db().exec(QStringLiteral("insert into hr_attendance (unit_code,comp_code,emp_slno,emp_code,"
                             "emp_date,emp_att_type,emp_leave_code,emp_cancel_flag) values "
                             "('TVM',?,?,'E1',?,?,?,?)"),
              {m.company, m.serial, m.day, m.type.isNull() ? QStringLiteral("") : m.type,
               m.leaveCode.isNull() ? QStringLiteral("") : m.leaveCode, m.cancelled});
}

void addLeaveRows(const QString &serial, const QString &leaveCode,
                  const std::vector<attendance::LeaveDay> &days)
{
    for (const attendance::LeaveDay &d : days) {
        // Each day's code becomes the mark's type, and all days share the entry's leave code.
        addMark({serial, d.date, d.code, leaveCode});
        attendance::chargeEmployee(db(), serial, d.charge);
    }
}

void addLeaveHolder(const LeaveHolder &h)
{
    // An empty code takes the serial's last four characters, so serial ...0042 gives code 0042.
    db().exec(QStringLiteral("insert into hr_employee (unit_code,comp_code,emp_slno,emp_code_char,"
                             "emp_code,emp_name,emp_unit_code,emp_dept_code,emp_desig_code,"
                             "emp_type,emp_flag,emp_disable,emp_casual_leave,emp_earned_leave,"
                             "emp_off_day) values (?,?,?,'E',?,?,?,?,?,?,?,?,?,?,?)"),
              {h.unit, h.company, h.serial, h.code.isEmpty() ? h.serial.right(4) : h.code, h.name, h.unit, h.dept, h.desig,
               h.type, h.flag, h.disabled, h.casual, h.earned, h.offDay});
}

attendance::Balances balancesOf(const QString &serial)
{
    const platform::Reader r = db().query(
        QStringLiteral("select emp_casual_leave,emp_earned_leave from hr_employee where "
                       "emp_slno=?"),
        {serial});
    // An unknown serial yields default balances.
    if (r.eof())
        return {};
    return {r.number(QStringLiteral("emp_casual_leave")),
            r.number(QStringLiteral("emp_earned_leave"))};
}

} // namespace attendancebuilders

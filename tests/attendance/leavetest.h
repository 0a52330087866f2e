#pragma once

#include "attendance/leavestore.h"
#include "support/attendance_builders.h"
#include "support/employee_builders.h"
#include "support/testdb.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The organisation of the leave tests: units TVM and CRP, companies QM, QN and QVR with
// their masters, and employees with leave balances. 2026-03-01 is a Sunday.
namespace leavetest {

inline const QString kAnil = QStringLiteral("EQMTVM0000001"); // QM, weekly off Sunday
inline const QString kBindu = QStringLiteral("EQMCRP0000001"); // QM, posted in CRP, no off
inline const QString kNeena = QStringLiteral("EQNTVM0000001"); // QN
inline const QString kGone = QStringLiteral("EQMTVM0000002"); // QM, disabled

inline QDate day(int d) { return QDate(2026, 3, d); }

// The displayed codes: E0001 to E0004 in the order above.
inline QString codeOf(const QString &serial)
{
    const QStringList serials{kAnil, kBindu, kNeena, kGone};
    return QStringLiteral("E%1").arg(serials.indexOf(serial) + 1, 4, 10, QLatin1Char('0'));
}

inline void addOrganisation()
{
    employeebuilders::addMasters();
    using attendancebuilders::LeaveHolder;
    LeaveHolder anil{kAnil};
    anil.code = codeOf(anil.serial).mid(1);
    anil.name = QStringLiteral("ANIL KUMAR");
    anil.casual = 10;
    anil.earned = 30;
    anil.offDay = 1;
    attendancebuilders::addLeaveHolder(anil);
    LeaveHolder bindu{kBindu};
    bindu.code = codeOf(bindu.serial).mid(1);
    bindu.name = QStringLiteral("BINDU O'BRIEN");
    bindu.unit = QStringLiteral("CRP");
    bindu.casual = 5;
    attendancebuilders::addLeaveHolder(bindu);
    LeaveHolder neena{kNeena, QStringLiteral("QN")};
    neena.code = codeOf(neena.serial).mid(1);
    neena.name = QStringLiteral("NEENA");
    neena.casual = 3;
    attendancebuilders::addLeaveHolder(neena);
    LeaveHolder gone{kGone};
    gone.code = codeOf(gone.serial).mid(1);
    gone.name = QStringLiteral("GONE AWAY");
    gone.disabled = 1;
    attendancebuilders::addLeaveHolder(gone);
}

inline void setBalances(const QString &serial, double casual, double earned)
{
    employeebuilders::setEmployeeColumn(serial, QStringLiteral("emp_casual_leave"), casual);
    employeebuilders::setEmployeeColumn(serial, QStringLiteral("emp_earned_leave"), earned);
}

// A new entry of an employee of this organisation, as the window would hand it over.
inline attendance::LeaveEntry entry(const QString &serial, const QString &type,
                                    const QDate &from, const QDate &to)
{
    attendance::LeaveEntry e;
    e.entryDate = day(1);
    e.employeeSerial = serial;
    e.employeeCode = codeOf(serial);
    e.unitCode = serial == kBindu ? QStringLiteral("CRP") : QStringLiteral("TVM");
    e.compCode = serial == kNeena ? QStringLiteral("QN") : QStringLiteral("QM");
    e.type = type;
    e.from = from;
    e.to = to;
    return e;
}

// The attendance rows of an entry, by type in date order.
inline QStringList rowTypes(const QString &leaveCode, const QString &serial)
{
    QStringList types;
    for (const auto &row : employeebuilders::rowsOf(
             QStringLiteral("select emp_att_type from hr_attendance where emp_leave_code=? and "
                            "emp_slno=? order by emp_date"),
             {leaveCode, serial}))
        types << QString::fromStdString(row.at("emp_att_type"));
    return types;
}

inline QString leaveCounter(const QString &company = QStringLiteral("QM"))
{
    return platform::Db::shared().singleValue(
        QStringLiteral("select no_value from numbersetup where no_id=?"),
        {attendance::leaveCounterId(company)});
}

} // namespace leavetest

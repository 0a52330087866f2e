#pragma once

#include "attendance/leaverules.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// Attendance rows, leave rows and employees with leave balances, written straight into
// the tables as their writers leave them. Every builder binds its values.
namespace attendancebuilders {

// One attendance row; a present row has the empty type.
struct Mark
{
    Mark(QString serial_, QDate day_, QString type_ = QString(), QString leaveCode_ = QString(),
         QString company_ = QStringLiteral("QM"), int cancelled_ = 0)
        : serial(std::move(serial_)), day(day_), type(std::move(type_)),
          leaveCode(std::move(leaveCode_)), company(std::move(company_)), cancelled(cancelled_)
    {
    }

    QString serial;
    QDate day;
    QString type;
    QString leaveCode;
    QString company;
    int cancelled;
};
void addMark(const Mark &mark);

// The rows of a leave entry as leave entry writes them: one row of each day under the
// entry's code, the employee's balance charged by a relative update for each row.
void addLeaveRows(const QString &serial, const QString &leaveCode,
                  const std::vector<attendance::LeaveDay> &days);

// An employee row with what the leave rules and the yearly credit read.
struct LeaveHolder
{
    QString serial;
    QString company = QStringLiteral("QM");
    QString type = QStringLiteral("EMPT000000001");
    QString dept = QStringLiteral("DPTQMTVM0001");
    QString desig = QStringLiteral("DESQMTVM0001");
    QString name = QStringLiteral("LEAVE HOLDER");
    QString code{}; // the number of the displayed code "E" + code; the serial's last four when empty
    QString unit = QStringLiteral("TVM");
    int disabled = 0;
    int flag = 0;
    double casual = 0;
    double earned = 0;
    int offDay = 0;
};
void addLeaveHolder(const LeaveHolder &holder);

// The stored balances of an employee.
attendance::Balances balancesOf(const QString &serial);

} // namespace attendancebuilders

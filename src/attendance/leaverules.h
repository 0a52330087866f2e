#pragma once

#include "codes.h"

#include "platform/db.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The day rule of leave and the balances it charges. Leave entry writes one attendance row
// a day by dayRow; its edit and cancellation give back exactly what the entry's own live
// rows charged (entryCharge), so a balance never gains or loses a day by an edit.
namespace attendance {

// The two leave balances of the employee row (`emp_casual_leave`, `emp_earned_leave`),
// in days; the casual balance moves in halves and may go below zero.
enum class Balance { None, Casual, Earned };

struct Charge
{
    Balance balance = Balance::None;
    double days = 0;
};

struct Balances
{
    double casual = 0;
    double earned = 0;

    void charge(const Charge &c);  // lowers the balance the charge names
    void giveBack(const Charge &c); // raises it
    bool operator==(const Balances &) const = default;
};

// What one written row charged, by its code alone: 1 earned day for L0002, 1 casual day
// for L0003, 0.5 casual day for L0004, nothing for any other code (an L0006 or L0005 row
// written because the casual balance was used up charged nothing).
Charge chargeOf(const QString &rowCode);
// The sum over rows: what an entry's live rows charged, and so what it gives back.
Balances chargeOf(const QStringList &rowCodes);

// The row a leave of `leaveType` writes on `day`, and its charge (chargeOf the row's code).
// `casual` is the casual balance as it stands before the day:
// - L0003 and L0004 write nothing on the weekly off; on another day they write their own
//   code, or L0006 and L0005 while the casual balance is exactly 0;
// - L0002, L0001, L0005, L0006 and L0008 write their own code on every day, weekly offs
//   included; L0007 and any other code write nothing.
// Holidays play no part.
struct DayRow
{
    QString code;
    Charge charge;
};
std::optional<DayRow> dayRow(const QString &leaveType, const QDate &day, WeeklyOff off,
                             double casual);

// The rows of a leave from `from` to `to` (both included, in date order; none when `to`
// lies before `from`), skipping the days in `taken`. `balances` moves by each row's charge
// as the days pass, so a casual leave turns unpaid part-way when the balance reaches 0.
struct LeaveDay
{
    QDate date;
    QString code;
    Charge charge;
};
std::vector<LeaveDay> leaveDays(const QString &leaveType, const QDate &from, const QDate &to,
                                WeeklyOff off, Balances &balances,
                                const QSet<QDate> &taken = {});

// What the live rows of one leave entry (by `emp_leave_code` and `emp_slno`) charged: the
// give-back of its edit or cancellation.
Balances entryCharge(platform::Db &db, const QString &leaveCode, const QString &serial);

// One row's charge on the employee row, as a relative update (the balance minus the
// charge); nothing for a row that charges nothing.
void chargeEmployee(platform::Db &db, const QString &serial, const Charge &charge);

// A give-back on the employee row, as relative updates (each balance plus its amount);
// no statement for a balance that gets nothing.
void giveBackToEmployee(platform::Db &db, const QString &serial, const Balances &amounts);

} // namespace attendance

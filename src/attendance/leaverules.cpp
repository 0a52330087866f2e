/*
 * Turns a leave's type and period into one attendance code per day, and works out and applies what
 * those days charge against the casual and earned balances. leaveDays walks the period and calls
 * dayRow for each day, passing it the casual balance as charged so far. chargeOf maps a written
 * row's code to its charge, so a day's charge and a later give-back come from the same rule.
 * entryCharge reads an entry's uncancelled rows back and sums their charges; chargeEmployee and
 * giveBackToEmployee move the stored balances by relative updates.
 */
#include "leaverules.h"

namespace attendance {

using platform::Db;
using platform::Reader;

namespace {

const QString kEntryRows = QStringLiteral(
    "Select emp_att_type from hr_attendance where emp_leave_code=? and emp_slno=? and "
    "emp_cancel_flag=0");
const QString kChargeCasual = QStringLiteral(
    "Update hr_employee set emp_casual_leave=emp_casual_leave-? where emp_slno=?");
const QString kChargeEarned = QStringLiteral(
    "Update hr_employee set emp_earned_leave=emp_earned_leave-? where emp_slno=?");
const QString kGiveBackCasual = QStringLiteral(
    "Update hr_employee set emp_casual_leave=emp_casual_leave+ ? where emp_slno=?");
const QString kGiveBackEarned = QStringLiteral(
    "Update hr_employee set emp_earned_leave=emp_earned_leave+ ? where emp_slno=?");

// The types written on every day of their period, weekly offs included, as they are.
bool writtenEveryDay(const QString &type)
{
    return type == kEarnedLeave || type == kDutyLeave || type == kHalfDayWithoutPay
           || type == kDayWithoutPay || type == kOtherHalfDay;
}

} // namespace

void Balances::charge(const Charge &c)
{
    // A charge naming Balance::None changes neither balance.
    if (c.balance == Balance::Casual)
        casual -= c.days;
    else if (c.balance == Balance::Earned)
        earned -= c.days;
}

void Balances::giveBack(const Charge &c)
{
    // A give-back is a charge of negative days: a casual balance of 2 given back {Casual, 0.5} is
    // charged -0.5 and becomes 2.5.
    charge({c.balance, -c.days});
}

Charge chargeOf(const QString &rowCode)
{
    // Codes are compared exactly, without trimming. Any other code falls through to the default
    // Charge of {None, 0}.
    if (rowCode == kEarnedLeave)
        return {Balance::Earned, 1};
    if (rowCode == kCasualLeave)
        return {Balance::Casual, 1};
    if (rowCode == kHalfDayCasualLeave)
        return {Balance::Casual, 0.5};
    return {};
}

Balances chargeOf(const QStringList &rowCodes)
{
    Balances total;
    // Codes that charge nothing add nothing. Example: rows of casual, half-day casual and
    // day-without-pay sum to casual 1.5 and earned 0.
    for (const QString &code : rowCodes) {
        const Charge c = chargeOf(code);
        if (c.balance == Balance::Casual)
            total.casual += c.days;
        else if (c.balance == Balance::Earned)
            total.earned += c.days;
    }
    return total;
}

std::optional<DayRow> dayRow(const QString &leaveType, const QDate &day, WeeklyOff off,
                             double casual)
{
    QString code;
    if (leaveType == kCasualLeave || leaveType == kHalfDayCasualLeave) {
        // On a weekly off, a casual type writes nothing and so charges nothing.
        if (isWeeklyOff(day, off))
            return std::nullopt;
        // Only a balance of exactly 0 turns the day unpaid; a balance that is not a whole
        // number of the day's charge goes below 0 and keeps being charged.
        if (casual == 0)
            code = leaveType == kCasualLeave ? kDayWithoutPay : kHalfDayWithoutPay;
        else
            code = leaveType;
    } else if (writtenEveryDay(leaveType)) {
        code = leaveType;
    } else {
        return std::nullopt;
    }
    return DayRow{code, chargeOf(code)};
}

std::vector<LeaveDay> leaveDays(const QString &leaveType, const QDate &from, const QDate &to,
                                WeeklyOff off, Balances &balances, const QSet<QDate> &taken)
{
    std::vector<LeaveDay> days;
    // The isValid test ends the walk at once when from is invalid. When to lies before from, the
    // condition fails on the first day and no rows are produced.
    for (QDate d = from; d.isValid() && d <= to; d = d.addDays(1)) {
        // Days that already hold a row are skipped before the day rule runs, so they are neither
        // written nor charged.
        if (taken.contains(d))
            continue;
        const std::optional<DayRow> row = dayRow(leaveType, d, off, balances.casual);
        if (!row)
            continue;
        // Charged at once, so the next day's dayRow sees the lowered casual balance. With a
        // balance of 1 and a two-day casual leave, day one sees 1, writes kCasualLeave and charges
        // 1; day two sees 0 and writes kDayWithoutPay, which charges nothing.
        balances.charge(row->charge);
        days.push_back({d, row->code, row->charge});
    }
    return days;
}

Balances entryCharge(Db &db, const QString &leaveCode, const QString &serial)
{
    QStringList codes;
    // Reads only the uncancelled rows of that entry and employee; both keys are trimmed.
    for (Reader r = db.query(kEntryRows, {leaveCode.trimmed(), serial.trimmed()}); !r.eof();
         r.next())
        codes << r.text(0);
    return chargeOf(codes);
}

void chargeEmployee(Db &db, const QString &serial, const Charge &charge)
{
    // A row that charges nothing runs no statement.
    if (charge.balance == Balance::None || charge.days == 0)
        return;
    // A relative update: the stored balance moves by the days from whatever it holds now, rather
    // than being set to a value read earlier.
    db.exec(charge.balance == Balance::Casual ? kChargeCasual : kChargeEarned,
            {charge.days, serial.trimmed()});
}

void giveBackToEmployee(Db &db, const QString &serial, const Balances &amounts)
{
    // Earned is updated first, then casual, each only when its amount is non-zero. The amounts are
    // added, so a negative amount lowers the balance.
    if (amounts.earned != 0)
        db.exec(kGiveBackEarned, {amounts.earned, serial.trimmed()});
    if (amounts.casual != 0)
        db.exec(kGiveBackCasual, {amounts.casual, serial.trimmed()});
}

} // namespace attendance

/*
 * Credits the yearly leave of one company, with the year taken from the server's date. In a single
 * transaction, creditYearlyLeave zeroes both balances of disabled employees and of one employee
 * type. It then sets casual leave to kYearlyCasualLeave for the other active employees. Finally it
 * raises each earning employee's earned leave by a credit, capped per department. The commit is
 * reached only after every statement has finished.
 */
#include "yearlycredit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace attendance {

using platform::Db;
using platform::Reader;

namespace {

const QString kClearDisabled = QStringLiteral(
    "Update hr_employee set emp_casual_leave=0,emp_earned_leave=0 where comp_code=? and "
    "emp_disable=1 ");
const QString kClearTypeWithoutLeave = QStringLiteral(
    "Update hr_employee set emp_casual_leave=0,emp_earned_leave=0 where comp_code=? and "
    "emp_disable=0 and emp_type='EMPT000000002' ");
const QString kSetCasual = QStringLiteral(
    "Update hr_employee set emp_casual_leave=? where comp_code=? and emp_disable=0 and "
    "emp_type not in ('EMPT000000002') ");
const QString kEarning = QStringLiteral(
    "Select * from hr_employee where emp_disable=0 and comp_code=? and emp_type not in "
    "('EMPT000000002','EMPT000000004')");
const QString kSetEarned = QStringLiteral(
    "Update hr_employee set emp_earned_leave=? where emp_slno=? and comp_code=? and "
    "emp_disable=0 and emp_type<>'EMPT000000002' ");

const QString kServerYear = QStringLiteral("Select Year(CurDate())");

} // namespace

int creditYear(Db &db)
{
    return db.singleValue(kServerYear).toInt();
}

QString yearlyCreditQuestion(int year)
{
    return QStringLiteral("Credit the yearly leave of %1 to every employee?").arg(year);
}

double creditedEarnedLeave(const QVariant &earned, const QString &deptCode)
{
    const bool larger = deptCode == kLargerCreditDepartment;
    // A null balance counts as zero, so the result is the lesser of the credit and the cap.
    // Because min bounds the result, a balance already at or above the cap ends at the cap.
    const double balance = earned.isNull() ? 0 : earned.toDouble();
    return std::min(balance + (larger ? kLargerEarnedLeaveCredit : kEarnedLeaveCredit),
                    larger ? kLargerEarnedLeaveCap : kEarnedLeaveCap);
}

void creditYearlyLeave(Db &db, const QString &compCode)
{
    platform::Transaction transaction(db);
    // The clearing updates come first; the casual and earned updates below exclude disabled rows
    // and that type anyway.
    db.exec(kClearDisabled, {compCode});
    db.exec(kClearTypeWithoutLeave, {compCode});
    db.exec(kSetCasual, {kYearlyCasualLeave, compCode});
    // The rows are read whole before the first update, in the order the server returns them.
    std::vector<std::pair<QString, double>> credits;
    // This query also excludes a second type. Employees of that type get the casual reset, but
    // their earned balance is left as it was.
    for (Reader r = db.query(kEarning, {compCode}); !r.eof(); r.next())
        credits.emplace_back(r.text(QStringLiteral("emp_slno")),
                             creditedEarnedLeave(r.value(QStringLiteral("emp_earned_leave")),
                                                 r.text(QStringLiteral("emp_dept_code"))));
    // Each update is keyed by serial and company, and is also limited to active rows not of the
    // cleared type.
    for (const auto &[serial, earned] : credits)
        db.exec(kSetEarned, {earned, serial, compCode});
    transaction.commit();
}

} // namespace attendance

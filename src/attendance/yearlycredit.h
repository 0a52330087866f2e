#pragma once

#include "platform/db.h"

#include <QString>
#include <QVariant>

// The yearly leave credit of a company: casual leave reset, earned leave credited up to a
// ceiling. Nothing records that a credit was made, so each run credits again.
namespace attendance {

inline constexpr double kYearlyCasualLeave = 15;
inline constexpr double kEarnedLeaveCredit = 15;
inline constexpr double kEarnedLeaveCap = 45;
inline constexpr double kLargerEarnedLeaveCredit = 30;
inline constexpr double kLargerEarnedLeaveCap = 90;
// The department credited the larger earned leave.
inline const QString kLargerCreditDepartment = QStringLiteral("DPTQMTVM0006");
// Voucher-paid employees have no leave at all.
inline const QString kTypeWithoutLeave = QStringLiteral("EMPT000000002");
// Employees of this type get casual leave but no earned-leave credit.
inline const QString kTypeWithoutEarnedCredit = QStringLiteral("EMPT000000004");

// The earned balance after the credit: the balance (Null counts as 0) plus the credit of the
// department, brought down to its cap; a balance already above the cap comes down to it.
double creditedEarnedLeave(const QVariant &earned, const QString &deptCode);

// The year whose leave a credit run now gives: that of the server's date. Throws DbError.
int creditYear(platform::Db &db);
// The question asked before the credit runs.
QString yearlyCreditQuestion(int year);

// Credits the leave of every employee of the company, all units together: disabled
// employees and the type without leave get 0 and 0; the others casual leave 15 and, but
// the type without earned credit, creditedEarnedLeave. One transaction: a failed
// statement rolls every balance back and is thrown as platform::DbError.
void creditYearlyLeave(platform::Db &db, const QString &compCode);

} // namespace attendance

#pragma once

#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The rows of the day lists of the month's inputs, each a list of cell texts in
// the list's column order.
namespace inputs {

// The tables of the entries the lists show, as the entry windows that save them name them
// (platform::recordsSaved).
inline const QString kNightAllowanceTable = QStringLiteral("hr_night_allowance");
inline const QString kAdditionsTable = QStringLiteral("hr_sal_additions");
inline const QString kOvertimeTable = QStringLiteral("hr_emp_overtime");

// A list's statement with its values.
struct ListQuery
{
    QString sql;
    platform::Params params;
};

// The statements behind the rows below.
ListQuery nightAllowanceQuery(const QString &compCode, const QDate &day,
                              const QString &employeeSerial);

// The day lists of the pay-head entries; the voucher-payment list is the additions list.
enum class PayDayList { Additions, Deductions, Bonus };
ListQuery payDayQuery(PayDayList list, const QString &compCode, const QDate &day);

// Night allowance: the live entries of the company dated on the day, of every
// unit, in the order of their dates and serials; only the employee's when
// `employeeSerial` is not empty. Columns: running number, date, the employee's
// unit, employee code, name, nights, the entry's serial (hidden) and an empty
// hidden column.
std::vector<QStringList> nightAllowanceRows(platform::Db &db, const QString &compCode,
                                            const QDate &day, const QString &employeeSerial);

// Whether the company's salary has been generated for a period that ends on or
// after the day (a "SAL" marker of any unit dated then or later).
bool salaryGeneratedFrom(platform::Db &db, const QString &compCode, const QDate &day);

// Cancels the night-allowance entry of that serial; the number of entries
// changed.
int cancelNightAllowance(platform::Db &db, const QString &serial);

// The list's entries of the company dated on the day, of every unit, in the order of
// their serials (the additions: voucher payments and ordinary additions alike); an entry
// whose employee or pay head is gone is left out. Columns: the entry's serial, the
// employee code stored with it, the name, the pay head's name, the amount ("0.00") and the
// employee serial (hidden).
std::vector<QStringList> payDayRows(platform::Db &db, PayDayList list, const QString &compCode,
                                    const QDate &day);

} // namespace inputs

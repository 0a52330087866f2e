#pragma once

#include "paylines.h"
#include "rules.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace salary {

// A pay head with its amount: a company-wide row, an employee's standing deduction, a
// dated entry or the sum of a head's dated entries.
struct PayItem
{
    QString payHead;
    double amount = 0;
};

using PayItems = std::vector<PayItem>;

// The month's additions of one employee: every company-wide addition of the run's
// company, then the dated additions of the period summed by pay head.
struct MonthlyAdditions
{
    PayItems companyWide;      // rows with emp_dr above 0
    PayItems dated;            // one per pay head, summed, in pay-head order
    bool datedWanted = true;   // every run wants them
};

SalaryLines AddMonthlyAdditions(const MonthlyAdditions &in);

// The month's deductions of one employee: the standing deductions still running on
// the period's first day, the company-wide deductions (not for voucher-paid
// employees; the two fund heads only for their members), then the dated deductions.
struct MonthlyDeductions
{
    QString empType;
    bool welfareFund = false;
    bool labourWelfareFund = false;
    PayItems standing;    // not ended before the period's first day
    PayItems companyWide; // rows with emp_cr above 0
    PayItems dated;       // one per entry of the period
};

SalaryLines AddMonthlyDeductions(const MonthlyDeductions &in);

// Employee type and pay heads the month's items test by code.
inline const QString kVoucherPaidType = QStringLiteral("EMPT000000002");
inline const QString kWelfareFundHead = QStringLiteral("OTH0000000011");
inline const QString kLabourWelfareFundHead = QStringLiteral("OTH0000000029");
inline const QStringList kAdditionsPaidApart = {QStringLiteral("OTH0000000026"),
                                                QStringLiteral("OTH0000000044")};

// The month's additions as a step of the run. The company-wide rows and the dated
// additions of all the run's employees are read once, in prepare().
class MonthlyAdditionsStep : public EmployeeStep
{
public:
    std::optional<QString> prepare(platform::Db &db, const RunScope &scope) override;
    void apply(platform::Db &db, const RunScope &scope, EmployeeRow &row,
               EmployeeSalary &salary) override;

private:
    PayItems m_companyWide;
    QHash<QString, PayItems> m_dated; // by serial
};

// The month's deductions as a step of the run, read once like the additions.
class MonthlyDeductionsStep : public EmployeeStep
{
public:
    std::optional<QString> prepare(platform::Db &db, const RunScope &scope) override;
    void apply(platform::Db &db, const RunScope &scope, EmployeeRow &row,
               EmployeeSalary &salary) override;

private:
    QHash<QString, PayItems> m_standing; // by serial
    PayItems m_companyWide;
    QHash<QString, PayItems> m_dated; // by serial
};

} // namespace salary

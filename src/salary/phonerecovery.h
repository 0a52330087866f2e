#pragma once

#include "paylines.h"
#include "rules.h"

#include <QHash>
#include <QString>

#include <optional>

namespace salary {

// The recovery of an employee's shares of the company phone bills: one deduction of
// the total, when there is anything to recover.
std::optional<SalaryLine> AddPhoneRecovery(double total);

// Whether a schema name can go into a statement as it is: a letter or "_" followed by
// letters, digits and "_", so the server cannot read it as anything but a name.
bool isPlainSchemaName(const QString &name);

// The accounts schema of the settings is not a plain name.
QString invalidAccountsSchemaMessage(const QString &name);

// The phone recovery as a step of the run. The bills live in the accounts
// application's schema (a setting); the shares of all the run's employees in bills
// entered within the period are summed at once, in prepare().
class PhoneRecoveryStep : public EmployeeStep
{
public:
    std::optional<QString> prepare(platform::Db &db, const RunScope &scope) override;
    void apply(platform::Db &db, const RunScope &scope, EmployeeRow &row,
               EmployeeSalary &salary) override;

private:
    QHash<QString, double> m_totals; // by serial
};

} // namespace salary

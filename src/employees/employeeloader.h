#pragma once

#include "employees/employeerecord.h"
#include "employees/problem.h"
#include "platform/db.h"

#include <optional>

namespace employees {

// The provider of the company mobile numbers in the employee form.
inline const QString kFormMobileProvider = QStringLiteral("PSPTVM0000012");

struct LoadedEmployee
{
    EmployeeRecord record;
    // A message for the window to show (a product code without its product).
    std::optional<Problem> notice;
};

// The values of an employee row (its columns emp_earned_leave, emp_casual_leave and emp_basic)
// that change elsewhere too, as the employee windows show them.
EmployeeRecord::AsLoaded changingValues(const platform::Reader &row);

// Reads one stored employee as the employee form shows it: the row with the names of
// its codes, the state, the company mobile number, photo and fingerprint presence and
// the three detail lists. Writes nothing.
class EmployeeLoader
{
public:
    // `mobileProvider` is the provider whose register holds the company mobile numbers
    // the window shows (the employee form's by default).
    explicit EmployeeLoader(platform::Db &db, QString mobileProvider = kFormMobileProvider);

    // Nothing when no employee has the serial. `today` fills the dates the row lacks
    // and gives the age.
    std::optional<LoadedEmployee> LoadEmployee(const QString &serial, const QDate &today);

private:
    void readDetails(EmployeeRecord &record);

    platform::Db &m_db;
    QString m_mobileProvider;
};

} // namespace employees

/*
 * Wraps one employees::EmployeeStore built with the older window's StoreRules, and every member
 * forwards to it. The rules set in rules() therefore shape each serial drawn, each insert and each
 * update made through this class.
 */
#include "employeesaves.h"

#include "platform/format.h"

namespace legacy {

using employees::StoreRules;

StoreRules EmployeeSaves::rules()
{
    StoreRules r;
    r.numbering = StoreRules::DetailNumbering::GridRows;
    r.leaveCredits = StoreRules::LeaveCredits::EveryUpdate;
    r.createdDate = platform::auditDate;
    return r;
}

EmployeeSaves::EmployeeSaves(platform::Db &db)
    : m_store(db, rules())
{
}

void EmployeeSaves::setClock(employees::EmployeeStore::Clock clock)
{
    m_store.setClock(std::move(clock));
}

std::optional<QString> EmployeeSaves::nextSerial()
{
    return m_store.nextSerial();
}

employees::InsertResult EmployeeSaves::InsertEmployee(const employees::EmployeeRecord &record)
{
    return m_store.insert(record);
}

employees::UpdateResult EmployeeSaves::UpdateEmployee(const employees::EmployeeRecord &record)
{
    return m_store.update(record);
}

} // namespace legacy

#pragma once

#include "platform/db.h"
#include "shell/choice.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the tick lists of the report windows hold, and how their ticks narrow a report
// (the lists themselves are reports::ui::TickGrid).
namespace reports {

// The entries of one tick list, code and name, in the list's order.
using TickEntries = std::vector<shell::CodeName>;

// The units the user may enter (shell::unitChoices): units open to the application, by
// priority. A user with no unit-access row gets an empty list.
TickEntries unitTicks(platform::Db &db, const QString &userId);
// Every company by priority.
TickEntries companyTicks(platform::Db &db);
// Every department, designation and employee type, by name (designations also by code).
TickEntries departmentTicks(platform::Db &db);
enum class DesignationOrder { ByName, ByCode };
TickEntries designationTicks(platform::Db &db, DesignationOrder order = DesignationOrder::ByName);
TickEntries employeeTypeTicks(platform::Db &db);
// Every employee group, by name.
TickEntries groupTicks(platform::Db &db);
// The products offered in the personnel application, by priority.
TickEntries productTicks(platform::Db &db);

// A piece of a where clause with its bound values.
struct SqlCondition
{
    QString sql;
    platform::Params params;
    bool isEmpty() const { return sql.isEmpty(); }
    SqlCondition &operator+=(const SqlCondition &other);
};

// " and <column> in (?,?,...)" with one placeholder per code, in the codes' order; no
// condition at all when there is no code.
SqlCondition inCondition(const QString &column, const QStringList &codes);

// The ticks of the five lists every employee report window holds (units, companies,
// departments, designations, employee types). Lists a braced initialiser leaves out stay
// empty: a window with fewer lists names only the ones it has.
struct TickChoices
{
    QStringList units{};          // ticked
    QStringList permittedUnits{}; // every unit the user may enter (the unit list)
    QStringList companies{};
    QStringList departments{};
    QStringList designations{};
    QStringList types{};
};

// The conditions on hr_employee those ticks make: the units in force and one bound in-list
// per other list that has a tick.
SqlCondition employeeConditions(const TickChoices &ticks);

// The units a report covers: the ticked ones, or, when none is ticked, every unit the
// user may enter (never every unit). Empty only for a user who may enter no unit.
QStringList unitsInForce(const QStringList &ticked, const QStringList &permitted);
// True when those ticks cover no unit at all (a user who may enter none): a report of
// employees then has no rows, whatever else is ticked.
bool noUnitInForce(const TickChoices &ticks);

} // namespace reports

#pragma once

#include "reports/ticklists.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the split-up windows choose their employees by: the period and the ticks of their
// six lists.
namespace reports::salary {

struct SplitupSelection
{
    QDate from;
    QDate to;
    QStringList units;          // ticked
    QStringList permittedUnits; // every unit the user may enter (the unit list)
    QStringList companies;
    QStringList departments;
    QStringList designations;
    QStringList types;
    QStringList groups;
};

// The columns the six lists narrow: the employee row's or the salary snapshot's.
// An empty group column adds no group condition.
struct ClassColumns
{
    QString unit;
    QString company;
    QString department;
    QString designation;
    QString type;
    QString group;
};

// The employee row's classification, as the reports that classify by the present row read it.
ClassColumns employeeColumns();

// " and <column> in (?,...)" for each list, in the lists' order. No unit ticked means the
// units the user may enter; a list with nothing else ticked adds no condition.
SqlCondition selectionConditions(const SplitupSelection &selection, const ClassColumns &columns);

// True when the selection covers no unit at all: a user who may enter no unit.
bool coversNoUnit(const SplitupSelection &selection);

} // namespace reports::salary

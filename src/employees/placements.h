#pragma once

#include "platform/db.h"
#include "shell/lookup.h"

#include <QStringList>

namespace employees {

// The Company box's list in the employee windows: every company, by name, the code hidden.
shell::LookupQuery companyLookup();

// The codes an employee may be placed under: those the employee windows' Unit and Company boxes
// list with F1. Under a code typed there that is none of them an employee would be in no list
// and no salary run.
struct PlacementLists
{
    QStringList units;
    QStringList companies;
};

// Read from the two boxes' lists. Throws platform::DbError.
PlacementLists placementLists(platform::Db &db);

} // namespace employees

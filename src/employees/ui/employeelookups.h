#pragma once

#include "shell/lookup.h"

#include <QString>

namespace employees::ui {

// The lookup lists of the employee form's code boxes and of its pay-head columns (the Company
// box's is employees::companyLookup, which the save's check reads too). Each list shows every
// row of its master (of every unit and company) but the scales, which belong to the current
// company.
shell::LookupQuery unitLookup();
shell::LookupQuery departmentLookup();
// The designations whose name holds the typed text; every designation for an empty box.
shell::LookupQuery designationLookup(const QString &typed);
shell::LookupQuery classLookup();
shell::LookupQuery employeeTypeLookup();
shell::LookupQuery groupLookup();
shell::LookupQuery bloodGroupLookup();
// The company's scales; the wage-board companies keep theirs in a table of their own.
shell::LookupQuery scaleLookup(const QString &company);
shell::LookupQuery shiftLookup();
shell::LookupQuery productLookup();

enum class PayHeadKind { Addition, Deduction };
shell::LookupQuery payHeadLookup(PayHeadKind kind);

} // namespace employees::ui

#pragma once

#include "companyrules.h"

namespace salary {

// The salary of one employee of QN for a period: the DA of a scale-paid employee is 45 %
// of the basic, HRA and transport are on the basic alone, ESI and PF are on the whole
// wage (PF up to the ceiling), with no fifth of the basic as DA, no medical allowance and
// no overtime. The basic pay is the employee's as it stands: QN has no increment.
CompanyResult ComputeSalaryPlain(const CompanyInput &in);

} // namespace salary

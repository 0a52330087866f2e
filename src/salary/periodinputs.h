#pragma once

#include "employeerow.h"
#include "generalrules.h"
#include "runscope.h"

#include "platform/db.h"

#include <QHash>

#include <optional>
#include <utility>
#include <vector>

namespace salary {

// What every computation step reads the same way for all employees of a run, keyed by
// codeKey of the serial (the rates aside).

// The company's rates: the current unit's payroll settings, else the company's row of the
// lowest unit; none when the company has no row.
std::optional<PayrollRates> readPayrollRates(platform::Db &db, const RunScope &scope);

// The standing additions still running at the start of the period.
QHash<QString, std::vector<StandingAddition>> readStandingAdditions(platform::Db &db,
                                                                    const RunScope &scope);

// The period's marks of a day and of a half day without pay, as the attendance rules count
// them (attendance::countUnpaidMarks); ownCompanyOnly counts only the marks the run's
// company recorded.
QHash<QString, std::pair<int, int>> readUnpaidMarks(platform::Db &db, const RunScope &scope,
                                                    bool ownCompanyOnly);

// The period's overtime hours.
QHash<QString, double> readOvertimeHours(platform::Db &db, const RunScope &scope);

// The run's period and the pay terms of the employee row that every rule set reads as
// they stand, into `in` (a GeneralInput or a CompanyInput); each rule set gives them its
// own meaning.
template <class Input>
void takePayTerms(const EmployeeRow &row, const RunScope &scope, Input &in)
{
    in.empType = row.type;
    in.periodFrom = scope.period.from;
    in.periodTo = scope.period.to;
    in.basic = row.basic;
    in.fixedDa = row.fixedDa;
    in.performanceAllowance = row.performanceAllowance;
    in.pfFlag = row.pfFlag;
    in.addPfRate = row.addPfRate;
    in.scaleCode = row.scaleCode;
    in.esiFlag = row.esiFlag != 0;
    in.employerEsiFlag = row.employerEsiFlag != 0;
    in.pfLimit = row.pfLimit;
    in.pfBasic = row.pfBasic;
}

} // namespace salary

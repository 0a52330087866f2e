#pragma once

#include "rules.h"

#include <QHash>

namespace salary {

// The yearly wage-board raise of QM, made by the run before the computation: the raised
// pay goes to the computation and into the employee row, with the pay it replaced kept
// in emp_old_bp. A run of one employee outside his raise month lets that held pay go.
class WageBoardRaiseStep : public EmployeeStep
{
public:
    // Reads the scales' maxima.
    std::optional<QString> prepare(platform::Db &db, const RunScope &scope) override;

    // A one-employee run (or the deletion) of the raise's period first sets back the
    // raise that this period's earlier computation made, so the employee is raised once;
    // used only where that computation left no pay record.
    void undoEarlierRun(platform::Db &db, const RunScope &scope, EmployeeRow &row) override;

    // Throws MissingRow when the employee's scale has no row.
    void apply(platform::Db &db, const RunScope &scope, EmployeeRow &row,
               EmployeeSalary &salary) override;

private:
    QHash<QString, double> m_scaleMax; // by scale code
};

} // namespace salary

#pragma once

#include "paylines.h"

#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>
#include <vector>

namespace salary {

// A salary line as the statement reads it.
struct StatementLine
{
    QString type; // emp_sal_type
    double dr = 0;
    double cr = 0;
};

// One employee's salary lines summed into the statement's columns.
struct StatementSums
{
    double basic = 0;                // type "BP"
    double vda = 0;                  // "VDA"
    double interim = 0;              // "IR"
    double performanceIncentive = 0; // "PI"
    double pf = 0;                   // "CPF", from emp_sal_cr
    double vpfAmount = 0;            // "VPF", from emp_sal_cr
    double cp = 0;                   // "CP": in the gross only
    double otherAdditions = 0;       // any other line with emp_sal_dr above 0
    double otherDeductions = 0;      // else with emp_sal_cr above 0
    double gross = 0;                // the VDA is not part of it
    double net = 0;
};

// Sums the lines by their type, compared exactly; the salary run's pay-head codes all
// fall under the other additions and deductions. No rounding.
StatementSums sumStatement(const std::vector<StatementLine> &lines);

struct StatementRequest
{
    std::optional<QString> serial; // one employee; all active employees when none
    Period period;
    int userId = 0;
    QDate today;
    QTime now;
};

// The salary statement: one hr_emp_sal_statement row per active employee (any
// company) or for the one employee, summing the lines lying within the period. Rows
// of earlier builds stay, so every build adds rows. `started` gets the number of
// employees before the first row. All rows are written in one transaction. Returns
// the number of rows written; throws DbError.
int BuildSalaryStatement(platform::Db &db, const StatementRequest &request,
                         const std::function<void(int total)> &started = {});

} // namespace salary

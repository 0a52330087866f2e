/*
 * Writes one statement row per selected employee in three steps: it reads the active employees (or
 * the one of the request) ordered by serial, reads all their salary lines within the period in a
 * single query and groups them by employee, then sums each employee's lines with sumStatement and
 * inserts the rows in batches. Reads and inserts share one transaction, committed only after the
 * last batch.
 */
#include "salarystatement.h"

#include "platform/format.h"

#include <QHash>

namespace salary {

using platform::Db;
using platform::numberAsWritten;
using platform::Params;
using platform::Reader;

namespace {

const QString kEmployees = QStringLiteral(
    "Select emp_slno,unit_code,comp_code,emp_code,emp_add_pf_rate from hr0910.hr_employee where "
    "emp_disable=0");
// Appended before kEmployeesOrder, so the serial filter lands inside the where clause.
const QString kOneEmployee = QStringLiteral(" and emp_slno=?");
const QString kEmployeesOrder = QStringLiteral(" order by emp_slno");

// The lines of the same employees, read at once.
const QString kLines = QStringLiteral(
    "Select s.emp_slno,s.emp_sal_type,s.emp_sal_dr,s.emp_sal_cr from hr0910.hr_emp_salary s "
    "inner join hr0910.hr_employee e on e.emp_slno=s.emp_slno where e.emp_disable=0 and "
    "s.emp_sal_date_from>=? and s.emp_sal_date_to<=?");
// Parameters go from, to, then serial, matching the order of the placeholders.
const QString kOneEmployeeLines = QStringLiteral(" and e.emp_slno=?");

const QString kInsertHead = QStringLiteral(
    "Insert into hr0910.hr_emp_sal_statement(unit_code, comp_code, emp_slno, emp_code, "
    "emp_date_from, emp_date_to, emp_basic, emp_vda, emp_interim, emp_hra, emp_cca, "
    "emp_performance_incentive, emp_PF, emp_vpf_per, emp_vpf_amt, emp_oth_additions, emp_gross, "
    "emp_other_deductions, emp_net, created_by, created_date, created_time) values");
const QString kInsertRow =
    QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
// Each batch binds 22 parameters per row; 1,201 employees go as inserts of 500, 500 and 201 rows.
constexpr int kRowsPerInsert = 500;

struct Employee
{
    QString serial;
    QString unitCode;
    QString compCode;
    QString code;
    double vpfPercent = 0;
};

// Turns a null text into an empty, non-null one before it is bound.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

// The first type that matches takes the line. A line of any other type counts as an addition when
// its dr is above 0, and otherwise as a deduction when its cr is above 0, so a line with both
// counts only as an addition. Example: BP dr 1000, CPF cr 120, X dr 50 and Y cr 30 give a gross of
// 1050 and a net of 1020, since pf is not taken from the net.
StatementSums sumStatement(const std::vector<StatementLine> &lines)
{
    StatementSums s;
    for (const StatementLine &l : lines) {
        if (l.type == QLatin1String("BP"))
            s.basic += l.dr;
        else if (l.type == QLatin1String("PI"))
            s.performanceIncentive += l.dr;
        else if (l.type == QLatin1String("VDA"))
            s.vda += l.dr;
        else if (l.type == QLatin1String("IR"))
            s.interim += l.dr;
        else if (l.type == QLatin1String("CP"))
            s.cp += l.dr;
        else if (l.type == QLatin1String("CPF"))
            s.pf += l.cr;
        else if (l.type == QLatin1String("VPF"))
            s.vpfAmount += l.cr;
        else if (l.dr > 0)
            s.otherAdditions += l.dr;
        else if (l.cr > 0)
            s.otherDeductions += l.cr;
    }
    s.gross = s.basic + s.cp + s.performanceIncentive + s.interim + s.otherAdditions;
    s.net = s.gross - s.otherDeductions;
    return s;
}

int BuildSalaryStatement(Db &db, const StatementRequest &request,
                         const std::function<void(int total)> &started)
{
    const Period &period = request.period;
    Params employeeParams;
    Params lineParams{period.from, period.to};
    QString employeesSql = kEmployees;
    QString linesSql = kLines;
    if (request.serial) {
        employeesSql += kOneEmployee;
        linesSql += kOneEmployeeLines;
        employeeParams << *request.serial;
        lineParams << *request.serial;
    }

    platform::Transaction transaction(db);
    std::vector<Employee> employees;
    for (Reader r = db.query(employeesSql + kEmployeesOrder, employeeParams); !r.eof(); r.next()) {
        employees.push_back({r.text(QStringLiteral("emp_slno")),
                             r.text(QStringLiteral("unit_code")),
                             r.text(QStringLiteral("comp_code")),
                             r.text(QStringLiteral("emp_code")),
                             r.number(QStringLiteral("emp_add_pf_rate"))});
    }
    // The count is given before any line is read.
    if (started)
        started(int(employees.size()));

    QHash<QString, std::vector<StatementLine>> lines;
    for (Reader r = db.query(linesSql, lineParams); !r.eof(); r.next()) {
        // Lines and employees are both keyed through codeKey, so the lookup at the insert finds
        // them; an employee without lines gets all zeros.
        lines[codeKey(r.text(QStringLiteral("emp_slno")))].push_back(
            {r.text(QStringLiteral("emp_sal_type")), r.number(QStringLiteral("emp_sal_dr")),
             r.number(QStringLiteral("emp_sal_cr"))});
    }

    const QString createdDate = platform::auditDate(request.today);
    const QString createdTime = platform::auditTime(request.now);
    QString sql;
    Params params;
    int pending = 0;
    const auto flush = [&] {
        // Nothing is pending when the count ended on exactly a multiple of 500, so the final flush
        // sends nothing.
        if (pending == 0)
            return;
        db.exec(sql, params);
        sql.clear();
        params.clear();
        pending = 0;
    };
    for (const Employee &e : employees) {
        const StatementSums s = sumStatement(lines.value(codeKey(e.serial)));
        // The first row of a batch opens the insert; each later one follows a comma.
        sql += pending == 0 ? kInsertHead : QStringLiteral(",");
        sql += kInsertRow;
        // The two columns after interim are written as zero, and the VPF percent goes as read
        // rather than through numberAsWritten.
        params << text(e.unitCode) << text(e.compCode) << text(e.serial) << text(e.code)
               << period.from << period.to
               << numberAsWritten(s.basic) << numberAsWritten(s.vda)
               << numberAsWritten(s.interim) << 0.0 << 0.0
               << numberAsWritten(s.performanceIncentive) << numberAsWritten(s.pf) << e.vpfPercent
               << numberAsWritten(s.vpfAmount) << numberAsWritten(s.otherAdditions)
               << numberAsWritten(s.gross) << numberAsWritten(s.otherDeductions)
               << numberAsWritten(s.net) << request.userId
               << createdDate << createdTime;
        if (++pending == kRowsPerInsert)
            flush();
    }
    flush();
    transaction.commit();
    // Every employee read got a row, so this is also the number of rows written.
    return int(employees.size());
}

} // namespace salary

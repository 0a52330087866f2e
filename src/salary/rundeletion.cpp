#include "rundeletion.h"

#include "employeerow.h"

#include <QSet>

namespace salary {

using platform::DbError;
using platform::Reader;
using platform::Transaction;

namespace {

const QString kEmployees = QStringLiteral("Select ") + kSelectColumns
                           + QStringLiteral(" from hr0910.hr_employee where emp_flag=0 and "
                                            "comp_code=?");
const QString kEmployeesWithLines = QStringLiteral(
    "Select distinct e.emp_slno from hr0910.hr_employee e inner join hr0910.hr_emp_salary s on "
    "s.emp_slno=e.emp_slno where e.emp_flag=0 and e.comp_code=? and s.emp_sal_date_from>=? and "
    "s.emp_sal_date_to<=?");
const QString kDeleteLines = QStringLiteral(
    "Delete s from hr0910.hr_emp_salary s inner join hr0910.hr_employee e on "
    "e.emp_slno=s.emp_slno where e.emp_flag=0 and e.comp_code=? and s.emp_sal_date_from>=? and "
    "s.emp_sal_date_to<=?");

} // namespace

RunDeletion::RunDeletion(platform::Db &db, RuleSet *rules)
    : m_db(db)
    , m_rules(rules)
{
}

DeletionOutcome RunDeletion::run(const DeletionRequest &request, const DeletionObserver &observer)
{
    const Period &period = request.period;
    const platform::Params companyPeriod{request.compCode, period.from, period.to};
    DeletionOutcome outcome;
    try {
        Transaction transaction(m_db);
        std::vector<EmployeeRow> employees;
        for (Reader r = m_db.query(kEmployees, {request.compCode}); !r.eof(); r.next())
            employees.push_back(EmployeeRow::fromReader(r));
        const int total = int(employees.size());
        if (observer.started)
            observer.started(total);

        QSet<QString> withLines;
        for (Reader r = m_db.query(kEmployeesWithLines, companyPeriod); !r.eof(); r.next())
            withLines.insert(codeKey(r.text(QStringLiteral("emp_slno"))));

        // The rules look at the lines to tell what their run changed, so the rows are
        // put back before the lines go.
        RunScope scope;
        scope.compCode = request.compCode;
        scope.unitCode = request.unitCode;
        scope.userId = request.userId;
        scope.period = period;
        scope.today = request.today;
        for (int i = 0; i < total; ++i) {
            EmployeeRow &row = employees[size_t(i)];
            if (m_rules && withLines.contains(codeKey(row.serial))) {
                scope.serial = row.serial;
                m_rules->undoEarlierRun(m_db, scope, row);
            }
            if (observer.employeeDone)
                observer.employeeDone(i + 1, total);
        }
        outcome.linesDeleted = m_db.exec(kDeleteLines, companyPeriod);
        transaction.commit();
    } catch (const DbError &e) {
        outcome.completed = false;
        outcome.message = e.text();
        outcome.linesDeleted = 0;
    }
    return outcome;
}

} // namespace salary

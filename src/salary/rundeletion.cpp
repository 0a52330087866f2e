#include "rundeletion.h"

#include "companyhold.h"
#include "employeerow.h"
#include "salarymonths.h"
#include "salaryrecords.h"

#include <QHash>

#include <algorithm>

namespace salary {

using platform::DbError;
using platform::Reader;
using platform::Transaction;

namespace {

const QString kEmployees = QStringLiteral("Select ") + kSelectColumns
                           + QStringLiteral(" from hr0910.hr_employee where emp_flag=0 and "
                                            "comp_code=?");
// The company's employees whose lines of a run's own period go (see
// SalaryRecords::companyHasLines).
const QString kEmployeesWithLines = QStringLiteral(
    "Select distinct e.emp_slno from hr0910.hr_employee e inner join hr0910.hr_emp_salary s on "
    "s.emp_slno=e.emp_slno where e.emp_flag=0 and e.comp_code=? and s.comp_code=? and "
    "s.emp_sal_date_from=? and s.emp_sal_date_to=?");

} // namespace

QString deletionFailedMessage(const QString &error)
{
    return QStringLiteral("The salary of this period was not deleted; its lines and the basic "
                          "pay are as they were.\n%1")
        .arg(error);
}

RunDeletion::RunDeletion(platform::Db &db, RuleSet *rules)
    : m_db(db)
    , m_rules(rules)
{
}

DeletionOutcome RunDeletion::run(const DeletionRequest &request, const DeletionObserver &observer)
{
    const Period &period = request.period;
    DeletionOutcome outcome;
    try {
        // Held until the deletion has committed: a run of the period meanwhile would have
        // its lines removed as it commits them, and then close the period over them.
        CompanyHold hold(m_db, request.compCode, period, CompanyHold::Work::Deletion);
        if (hold.refusal()) {
            outcome.completed = false;
            outcome.message = *hold.refusal();
            return outcome;
        }
        // Runs are deleted latest first: a later month keeps no pay that this one would take
        // back under it.
        if (std::optional<QString> refusal = SalaryMonths::read(m_db, request.compCode, period)
                                                 .deletionRefusal(period, request.userId)) {
            outcome.completed = false;
            outcome.message = *refusal;
            return outcome;
        }
        Transaction transaction(m_db);
        std::vector<EmployeeRow> employees =
            EmployeeRow::readAll(m_db.query(kEmployees, {request.compCode}));
        const int total = int(employees.size());
        if (observer.started)
            observer.started(total);

        SalaryRecords records(m_db);
        const QHash<QString, std::vector<Period>> recorded =
            records.undoCompanyPay(request.compCode, period);

        // Runs made before runs kept their record, each decided by the period of its own
        // lines: the rules tell from the row and the lines what such a run changed, so the rows
        // are put back before the lines go, the latest run first. A run that keeps its record
        // left the pay of every employee it has no pay record of. An employee's pay record
        // speaks for the run of its own period alone: one run alone in a period without a
        // record of its own says nothing of another period's run.
        QHash<QString, std::vector<Period>> unrecordedRuns; // by codeKey of the serial
        if (m_rules) {
            std::vector<Period> runs = hold.unrecordedRunsInside();
            std::reverse(runs.begin(), runs.end());
            for (const Period &run : runs) {
                for (Reader r = m_db.query(kEmployeesWithLines,
                                           {request.compCode, request.compCode, run.from, run.to});
                     !r.eof(); r.next())
                    unrecordedRuns[codeKey(r.text(QStringLiteral("emp_slno")))].push_back(run);
            }
        }
        RunScope scope;
        scope.compCode = request.compCode;
        scope.unitCode = request.unitCode;
        scope.userId = request.userId;
        scope.today = request.today;
        // The last employee is through once the lines are gone: the progress shows the end
        // only when the deletion has ended.
        const auto hasRecordOf = [&](const QString &key, const Period &run) {
            const auto own = recorded.constFind(key);
            return own != recorded.cend()
                   && std::any_of(own->begin(), own->end(),
                                  [&](const Period &p) { return sameDays(p, run); });
        };
        for (int i = 0; i < total; ++i) {
            EmployeeRow &row = employees[size_t(i)];
            const QString key = codeKey(row.serial);
            scope.serial = row.serial;
            for (const Period &run : unrecordedRuns.value(key)) {
                if (hasRecordOf(key, run))
                    continue;
                scope.period = run;
                m_rules->undoEarlierRun(m_db, scope, row);
            }
            if (observer.employeeDone && i + 1 < total)
                observer.employeeDone(i + 1, total);
        }
        outcome.linesDeleted = records.deleteCompanyLines(request.compCode, period);
        hold.removeRecords();
        transaction.commit();
        if (observer.employeeDone && total > 0)
            observer.employeeDone(total, total);
    } catch (const DbError &e) {
        outcome.completed = false;
        outcome.message = deletionFailedMessage(e.text());
        outcome.linesDeleted = 0;
    }
    return outcome;
}

} // namespace salary

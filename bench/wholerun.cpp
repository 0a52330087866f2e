/*
 * Runs and undoes the salary run of each listed company for one period. runSalary sets the shared
 * session and request through companyRunRequest, then runs each company's rules in list order.
 * removeRuns deletes each company's run and clears the period, so the next runSalary starts from
 * the same pay.
 */
#include "wholerun.h"

#include "floorbenchmark.h"

#include "salary/rundeletion.h"
#include "salary/rulesets.h"
#include "salary/salaryrun.h"
#include "shell/session.h"

#include <QElapsedTimer>

#include <memory>

namespace bench {

namespace {

const QStringList kCompanies
    = {QStringLiteral("QM"), QStringLiteral("QN"), QStringLiteral("QVR")};
const QString kRunUnit = QStringLiteral("TVM");
const QString kRunUser = QStringLiteral("1");

} // namespace

// The timer starts before the loop, so rule lookup and request building are timed along with the
// runs. The first company with no rules, or with a run that did not complete, ends the call with
// only a note: available stays false, seconds stays 0, and the runs of earlier companies stay
// written.
RunOutcome runSalary(platform::Db &db, const Period &period)
{
    RunOutcome outcome;
    QElapsedTimer timer;
    timer.start();
    for (const QString &comp : kCompanies) {
        const salary::RunRequest request = companyRunRequest(comp, period);
        const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(comp);
        if (!rules) {
            outcome.note = QStringLiteral("run not available: no rules for company %1").arg(comp);
            return outcome;
        }
        const salary::RunOutcome done = salary::SalaryRun(db, *rules).run(request);
        if (done.status != salary::RunOutcome::Status::Completed) {
            outcome.note = QStringLiteral("run of company %1 stopped after %2 employees: %3")
                               .arg(comp)
                               .arg(done.employeesDone)
                               .arg(done.message.trimmed());
            return outcome;
        }
    }
    // nsecsElapsed counts nanoseconds, so 2500000000 becomes 2.5 seconds.
    outcome.seconds = double(timer.nsecsElapsed()) / 1e9;
    outcome.available = true;
    return outcome;
}

salary::RunRequest companyRunRequest(const QString &comp, const Period &period)
{
    // The session is shared state, and each call overwrites the company, unit and user left by the
    // previous one.
    mdlTarvelo::SessionState &s = mdlTarvelo::session();
    s.UnitCode = kRunUnit;
    s.CompCode = comp;
    s.UserId = kRunUser;

    salary::RunRequest request;
    request.compCode = s.CompCode;
    request.unitCode = s.UnitCode;
    request.userId = s.userIdNumber();
    request.period = {period.first, period.last, period.text()};
    request.today = QDate::currentDate();
    request.now = QTime::currentTime();
    return request;
}

void deleteCompanyRun(platform::Db &db, const QString &comp, const Period &period)
{
    salary::DeletionRequest request;
    request.compCode = comp;
    request.unitCode = kRunUnit;
    // The user comes from the constant, not the session, so this does not rely on an earlier
    // companyRunRequest.
    request.userId = kRunUser.toInt();
    request.period = {period.first, period.last, period.text()};
    request.today = QDate::currentDate();
    // No rules: only what a run recorded is undone. Lines the floor wrote were never a run
    // and leave the pay alone.
    const salary::DeletionOutcome done = salary::RunDeletion(db, nullptr).run(request);
    if (!done.completed)
        throw platform::DbError(done.message);
}

void removeRuns(platform::Db &db, const Period &period)
{
    // A deletion that throws stops here, leaving the later companies' runs and the period's other
    // records in place.
    for (const QString &comp : kCompanies)
        deleteCompanyRun(db, comp, period);
    clearPeriod(db, period);
}

// Counts rows whose dates equal the period's first and last days exactly, with no company filter.
qint64 linesOfPeriod(platform::Db &db, const Period &period)
{
    return db
        .singleValue(QStringLiteral("SELECT COUNT(*) FROM hr0910.hr_emp_salary "
                                    "WHERE emp_sal_date_from = ? AND emp_sal_date_to = ?"),
                     {period.first, period.last})
        .toLongLong();
}

} // namespace bench

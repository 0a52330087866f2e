#include "salaryrun.h"

#include "companyhold.h"
#include "runperiod.h"
#include "salarymonths.h"
#include "salaryrecords.h"

#include "platform/period.h"
#include "shell/markers.h"

#include <algorithm>
#include <chrono>

namespace salary {

using platform::DbError;
using platform::Transaction;

namespace {

const QString kSelectOne = QStringLiteral("Select ") + kSelectColumns
                           + QStringLiteral(" from hr0910.hr_employee where "
                                            "hr_employee.comp_code=?  and emp_flag=0 and "
                                            "emp_slno=?");
const QString kSelectAll = QStringLiteral("Select ") + kSelectColumns
                           + QStringLiteral(" from hr0910.hr_employee where "
                                            "hr_employee.comp_code=? and  emp_disable=0 and "
                                            "emp_flag=0 ");

const QString kAndSerial = QStringLiteral(" and emp_slno=?");
// Read again and held, the row cannot have changed before the commit: this says what went
// wrong should it all the same.
const QString kPayNotReplaced = QStringLiteral(
    "His basic pay changed at another workstation while his salary was computed. Generate "
    "his salary again.");
const QString kForUpdate = QStringLiteral(" for update");

const QString kSnapshotsOfPeriod = QStringLiteral(
    "Select 1 from hr0910.hr_emp_sal_det where emp_sal_date_from>=? and emp_sal_date_to<=? "
    "and ");

RunScope scopeOf(const RunRequest &request)
{
    RunScope scope;
    scope.compCode = request.compCode;
    scope.unitCode = request.unitCode;
    scope.userId = request.userId;
    scope.period = request.period;
    scope.period.text = request.period.text.trimmed();
    scope.today = request.today;
    scope.now = request.now;
    scope.serial = request.serial;
    return scope;
}

RunOutcome outcome(RunOutcome::Status status, const QString &message, int done)
{
    RunOutcome o;
    o.status = status;
    o.message = message;
    o.employeesDone = done;
    return o;
}

} // namespace

QString runStoppedMessage(const EmployeeRow &employee, const QString &error)
{
    return QStringLiteral("Salary generation stopped at employee %1 (%2); the salary of "
                          "this employee was not saved.\n%3")
        .arg(employee.code, employee.serial, error);
}

namespace {

// The codes under a heading, ten a line, as many as a message box shows.
QStringList codeLines(const QString &heading, const QStringList &codes)
{
    constexpr qsizetype kCodesALine = 10;
    constexpr qsizetype kMostNamed = 10 * kCodesALine;
    QStringList lines{heading};
    for (qsizetype i = 0; i < std::min(codes.size(), kMostNamed); i += kCodesALine)
        lines << codes.mid(i, std::min(kCodesALine, kMostNamed - i)).join(QStringLiteral(", "));
    if (codes.size() > kMostNamed)
        lines << QStringLiteral("and %1 more.").arg(codes.size() - kMostNamed);
    return lines;
}

} // namespace

QString unpaidEmployeesMessage(const QStringList &notAboveZero, const QStringList &nothingToPay)
{
    QStringList lines;
    if (!notAboveZero.isEmpty())
        lines << codeLines(QStringLiteral("The bank statement will leave out these employees, "
                                          "whose pay is not above zero. Check their "
                                          "deductions:"),
                           notAboveZero);
    if (!nothingToPay.isEmpty()) {
        if (!lines.isEmpty())
            lines << QString();
        lines << codeLines(QStringLiteral("These employees have nothing to pay this period: "
                                          "their salary has no earnings or deductions, so the "
                                          "bank statement leaves them out and they have no pay "
                                          "slip. Check their basic pay:"),
                           nothingToPay);
    }
    return lines.join(QLatin1Char('\n'));
}

SalaryRun::SalaryRun(platform::Db &db, RuleSet &rules, RunSlices slices)
    : m_db(db)
    , m_rules(rules)
    , m_slices(slices)
{
}

std::vector<EmployeeRow> SalaryRun::selectEmployees(const RunScope &scope)
{
    return EmployeeRow::readAll(
        scope.oneEmployee() ? m_db.query(kSelectOne, {scope.compCode, scope.serial->trimmed()})
                            : m_db.query(kSelectAll, {scope.compCode}));
}

bool SalaryRun::snapshotsLeft(const RunScope &scope)
{
    const platform::Params params =
        platform::Params{scope.period.from, scope.period.to} + scope.employeeParams();
    return !m_db
                .query(kSnapshotsOfPeriod + scope.employeeCondition(QStringLiteral("emp_slno"))
                           + QStringLiteral(" limit 1"),
                       params)
                .eof();
}

RunOutcome SalaryRun::run(const RunRequest &request, const RunObserver &observer)
{
    const RunScope scope = scopeOf(request);
    // Its lines and markers would offer the impossible period to every later lookup.
    if (platform::endsBeforeItStarts(scope.period.from, scope.period.to))
        return outcome(RunOutcome::Status::Refused, platform::kPeriodEndsBeforeItStarts, 0);
    if (const std::optional<QString> refusal =
            runLengthRefusal(scope.period.from, scope.period.to))
        return outcome(RunOutcome::Status::Refused, *refusal, 0);
    SalaryRecords records(m_db);
    // Held to the end, the markers included: no other run or deletion of the period meanwhile.
    std::optional<CompanyHold> hold;
    std::optional<SalaryMonths> months;
    std::vector<EmployeeRow> employees;
    PeriodState state;
    PeriodRun before = PeriodRun::None;
    try {
        hold.emplace(m_db, scope.compCode, scope.period, CompanyHold::Work::Generation);
        if (hold->refusal())
            return outcome(RunOutcome::Status::Refused, *hold->refusal(), 0);
        {
            // The months the run decides on and the employees it pays are read at one moment:
            // a hire saved meanwhile is in both or in neither, so no period is found complete
            // without an employee whom the run then pays a later month.
            const platform::ConsistentRead oneMoment(m_db);
            // No day is paid twice and the months are paid in order; a second whole run of a
            // period would pay everyone twice and raise pay again.
            months = SalaryMonths::read(m_db, scope.compCode, scope.period);
            if (std::optional<QString> refusal = months->runRefusal(
                    scope.period, scope.oneEmployee() ? RunKind::OneEmployee : RunKind::Whole,
                    scope.userId))
                return outcome(RunOutcome::Status::Refused, *refusal, 0);
            before = months->runOf(scope.period);
            // The rules' inputs, read once for all the run's employees.
            if (std::optional<QString> refusal = m_rules.prepare(m_db, scope))
                return outcome(RunOutcome::Status::Refused, *refusal, 0);
            employees = selectEmployees(scope);
        }
        const int total = int(employees.size());
        if (observer.started)
            observer.started(total);
        if (employees.empty()) {
            // An employee no longer on the rolls keeps nothing of the period.
            if (scope.oneEmployee()) {
                Transaction transaction(m_db);
                takeBackEarlierRun(records, scope, hold->recorded());
                transaction.commit();
            }
            return outcome(RunOutcome::Status::Completed, QString(), 0);
        }
        state.staleSnapshots = snapshotsLeft(scope);
        // From here until its markers the period holds a run that has not ended; one begun by
        // a single employee's run refuses a whole run as a period of single employees.
        state.recorded = beginRecord(records, *hold, scope, *months);
    } catch (const DbError &e) {
        return outcome(RunOutcome::Status::Failed, e.text(), 0);
    }

    // Each employee commits alone; within a slice his commit begins the next one's
    // transaction in the same round trip. The slice ends with a plain commit, so nothing is
    // open while the observer lets events through and another window saves.
    const int total = int(employees.size());
    for (int done = 0; done < total;) {
        int current = done;
        try {
            Transaction transaction(m_db);
            const auto sliceStart = std::chrono::steady_clock::now();
            for (;;) {
                EmployeeRow &employee = employees[size_t(current)];
                if (observer.employeeStarting)
                    observer.employeeStarting(employee);
                // One employee's run takes back his earlier run and writes him again in one
                // transaction: stopped anywhere, he keeps the lines and pay he had.
                if (scope.oneEmployee())
                    employee = rowAfterTakingBack(records, scope, state, employee);
                if (!employee.serial.isEmpty())
                    writeEmployee(records, scope, state, employee);
                if (current + 1 == total || current + 1 - done >= m_slices.employees
                    || std::chrono::steady_clock::now() - sliceStart >= m_slices.work)
                    break;
                transaction.commitAndChain();
                ++current;
                if (observer.employeeDone)
                    observer.employeeDone(current, total);
            }
            transaction.commit();
        } catch (const DbError &e) {
            return outcome(RunOutcome::Status::Failed,
                           runStoppedMessage(employees[size_t(current)], e.text()), current);
        }
        done = current + 1;
        if (observer.employeeDone)
            observer.employeeDone(done, total);
        if (observer.sliceDone)
            observer.sliceDone(done, total);
    }

    // A one-employee run of a stopped run leaves it stopped: its markers would pass it off as
    // ended, and Generate would move on to the next period with the run's other employees
    // unpaid. The clerk hears so, with how many have their salary now.
    try {
        if (before == PeriodRun::Stopped)
            return outcome(RunOutcome::Status::Completed,
                           stoppedPeriodNotice(
                               records.companyRunCoverage(scope.compCode, scope.period),
                               scope.userId),
                           total);
        writeMarkers(scope, scope.oneEmployee() ? nullptr : &*hold);
    } catch (const DbError &e) {
        return outcome(RunOutcome::Status::Failed, e.text(), total);
    }
    return outcome(RunOutcome::Status::Completed, QString(), total);
}

bool SalaryRun::beginRecord(SalaryRecords &records, CompanyHold &hold, const RunScope &scope,
                            const SalaryMonths &months)
{
    Transaction transaction(m_db);
    const bool recorded = hold.recorded();
    // Complete when this run went, they stay complete, whoever joins the rolls after.
    for (const Period &complete : months.completeBefore(scope.period))
        hold.recordEnded(complete);
    const bool begins = months.runOf(scope.period) == PeriodRun::None;
    if (begins) {
        // Snapshots that a deleted run left would count as its employees' salary of the
        // period. A period with lines keeps every snapshot: one without a line is an employee
        // whose run wrote none, and he has his salary of it.
        records.removeStaleSnapshots(scope.compCode, scope.period);
        hold.recordBegun(scope.userId, !scope.oneEmployee());
    }
    transaction.commit();
    return recorded || begins;
}

std::optional<EmployeeRow> SalaryRun::selectAgain(const RunScope &scope, const QString &serial)
{
    const QString sql = (scope.oneEmployee() ? kSelectOne : kSelectAll + kAndSerial) + kForUpdate;
    std::vector<EmployeeRow> rows =
        EmployeeRow::readAll(m_db.query(sql, {scope.compCode, serial}));
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

void SalaryRun::writeEmployee(SalaryRecords &records, const RunScope &scope,
                              const PeriodState &period, EmployeeRow &row)
{
    // A deleted run keeps its snapshots; the new run's replaces them, so an employee never
    // has two snapshots of one period.
    if (period.staleSnapshots)
        records.deleteSnapshots(row.serial, scope.period);
    EmployeeSalary salary = m_rules.compute(m_db, scope, row);
    // When another workstation has changed the pay since the run selected him, the employee
    // is computed from his row as it stands, held by the reading until his commit, as a run
    // started now would compute him.
    if (!writePay(records, scope, period, row, salary)) {
        std::optional<EmployeeRow> current = selectAgain(scope, row.serial);
        if (!current)
            return; // no longer one of the run's employees
        row = std::move(*current);
        salary = m_rules.compute(m_db, scope, row);
        // The row is held now: nothing can change it before the commit.
        if (!writePay(records, scope, period, row, salary))
            throw DbError(kPayNotReplaced);
    }
    records.insertLines(LineOwner::of(row), scope.period, salary.lines);
}

bool SalaryRun::writePay(SalaryRecords &records, const RunScope &scope, const PeriodState &period,
                         const EmployeeRow &row, const EmployeeSalary &salary)
{
    if (SalaryRecords::leavesPay(row, salary.basicPay)) {
        // Most employees: the snapshot alone, in one statement that also tells whether the row
        // still holds his pays.
        if (!records.insertSnapshotWhileHeld(row, scope.period))
            return false;
        // A run that keeps its record has no pay record of an employee whose pay it left;
        // without that record, each employee's pay record says the run has him.
        if (!period.recorded)
            records.recordPay(row, scope.compCode, scope.period, salary.basicPay);
        return true;
    }
    if (!records.storePay(row, *salary.basicPay))
        return false;
    records.recordPay(row, scope.compCode, scope.period, salary.basicPay);
    records.insertSnapshot(row, scope.period);
    return true;
}

void SalaryRun::takeBackEarlierRun(SalaryRecords &records, const RunScope &scope, bool recorded)
{
    EmployeeRow row;
    row.serial = scope.serial->trimmed();
    // Exactly what the earlier run recorded; the row's own inference only for a run made
    // before runs kept records.
    if (!records.undoPay(row.serial, scope.period) && !recorded)
        m_rules.undoEarlierRun(m_db, scope, row);
    records.deleteLines(row.serial, scope.period);
    records.deleteSnapshots(row.serial, scope.period);
}

EmployeeRow SalaryRun::rowAfterTakingBack(SalaryRecords &records, const RunScope &scope,
                                          const PeriodState &period, const EmployeeRow &row)
{
    takeBackEarlierRun(records, scope, period.recorded);
    // His pay as the take-back left it, held until the commit.
    return selectAgain(scope, row.serial).value_or(EmployeeRow());
}

void SalaryRun::writeMarkers(const RunScope &scope, CompanyHold *endsRecord)
{
    SalaryRecords records(m_db);
    Transaction transaction(m_db);
    for (const QString &type : kRunMarkerTypes) {
        if (records.markerExists(type, scope.period.to, scope.compCode))
            continue;
        shell::insertMarker(m_db, {scope.unitCode, scope.compCode, type, scope.period.to,
                                   scope.period.text, scope.userId, scope.today, scope.now});
    }
    if (endsRecord)
        endsRecord->recordEnded();
    transaction.commit();
}

} // namespace salary

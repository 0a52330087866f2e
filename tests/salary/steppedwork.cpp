#include "salary/rulesets.h"
#include "salary/rundeletion.h"
#include "salary/salaryrun.h"

#include "platform/format.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Says how far the work got, then waits for a line on the input, or for its end.
void reportAndWait(int done, int total)
{
    std::printf("%d %d\n", done, total);
    std::fflush(stdout);
    std::string goOn;
    if (std::cin)
        std::getline(std::cin, goOn);
}

// What the work was refused or failed with, on the error output, and the exit code.
int ended(bool completed, const QString &message)
{
    if (completed)
        return 0;
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

// The salary work of another workstation, in a process of its own (otherworkstation.h):
//   stepped_salary_work <company> <from yyyy-mm-dd> <to yyyy-mm-dd> [delete]
// runs the company's salary for the period on the test server, one employee a slice, or with
// "delete" deletes the period's run. After each employee it prints "<done> <total>" and waits
// for a line on its input before it goes on (or for the input's end, after which it goes on to
// the end), so a test can act while it holds the period, or kill it at a known employee. What
// it was refused or failed with goes to its error output, and it exits with 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool deletion = args.size() == 5 && args[4] == QStringLiteral("delete");
    if (args.size() != 4 && !deletion) {
        std::fprintf(stderr, "usage: stepped_salary_work <company> <from> <to> [delete]\n");
        return 2;
    }
    const QDate from = QDate::fromString(args[2], Qt::ISODate);
    const QDate to = QDate::fromString(args[3], Qt::ISODate);
    const salary::Period period{from, to, platform::periodText(from, to)};
    testdb::connect();
    if (deletion) {
        salary::DeletionObserver observer;
        observer.employeeDone = reportAndWait;
        const salary::DeletionOutcome outcome =
            salarytest::deleteRun(args[1], period, QDate::currentDate(), observer);
        return ended(outcome.completed, outcome.message);
    }
    const salary::RunRequest request = salarytest::runRequest(args[1], period);
    salary::RunObserver observer;
    observer.sliceDone = reportAndWait;
    const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(request.compCode);
    const salary::RunSlices oneBySlice{.employees = 1, .work = std::chrono::hours(1)};
    const salary::RunOutcome outcome =
        salary::SalaryRun(testdb::connect(), *rules, oneBySlice).run(request, observer);
    return ended(outcome.status == salary::RunOutcome::Status::Completed, outcome.message);
}

#include "salary/rulesets.h"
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

// A salary run in a process of its own, for the tests that stop it as the program is stopped:
//   stepped_salary_run <company> <from yyyy-mm-dd> <to yyyy-mm-dd>
// runs the company's salary for the period on the test server, one employee a slice. After
// each slice it prints "<done> <total>" and waits for a line on its input before it goes on,
// so a test can kill it at a known employee.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: stepped_salary_run <company> <from> <to>\n");
        return 2;
    }
    const QDate from = QDate::fromString(args[2], Qt::ISODate);
    const QDate to = QDate::fromString(args[3], Qt::ISODate);
    const salary::RunRequest request =
        salarytest::runRequest(args[1], {from, to, platform::periodText(from, to)});
    salary::RunObserver observer;
    observer.employeeDone = [](int done, int total) {
        std::printf("%d %d\n", done, total);
        std::fflush(stdout);
        std::string goOn;
        std::getline(std::cin, goOn);
    };
    const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(request.compCode);
    const salary::RunSlices oneBySlice{.employees = 1, .work = std::chrono::hours(1)};
    const salary::RunOutcome outcome =
        salary::SalaryRun(testdb::connect(), *rules, oneBySlice).run(request, observer);
    std::fprintf(stderr, "%s\n", qPrintable(outcome.message));
    return outcome.status == salary::RunOutcome::Status::Completed ? 0 : 1;
}

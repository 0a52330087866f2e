/*
 * Times two print files built from made-up company data: the pay slips of 10,000 employees and a
 * bank statement of any number of employees. Each case first builds a Workbook sheet outside the
 * timing. It then passes a print callback to timePrint, which prints once untimed and then runs
 * times, measuring the wall time and the thread's CPU time of each print through spent. The slip
 * case also compares the median wall time with its budget.
 */
#include "slipprintcase.h"

#include "benchoptions.h"
#include "casetiming.h"

#include "platform/printfile.h"
#include "platform/workbook.h"
#include "salary/paylines.h"
#include "slips/bankprint.h"
#include "slips/bankstatement.h"
#include "slips/slipblocks.h"
#include "slips/slipprint.h"
#include "slips/slipsheet.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

#include <time.h>

namespace bench {

namespace {

// The budget of the slips' print, on the median wall time.
constexpr int kBudgetEmployees = 10000;
constexpr double kBudgetSeconds = 0.5;

// Ten earnings and eight deductions a man, with an item paid apart and his employer's PF share.
slips::SlipTable companySlips(int employees)
{
    std::vector<slips::SlipLine> lines;
    std::vector<slips::SlipItem> items;
    // Eighteen lines per employee: heads 1 to 10 are earnings and 11 to 18 are deductions.
    lines.reserve(size_t(employees) * 18);
    for (int e = 1; e <= employees; ++e) {
        // One SlipLine is reused for all of an employee's heads. Its employee fields are copied
        // into every pushed line, and only the group, order, amounts and head name change.
        slips::SlipLine line;
        line.serial = QStringLiteral("%1").arg(e, 10, 10, QLatin1Char('0'));
        line.code = QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0'));
        line.name = QStringLiteral("EMPLOYEE %1").arg(e);
        line.empType = QStringLiteral("SCALE PAID");
        line.desig = QStringLiteral("SUB EDITOR");
        line.dept = QStringLiteral("DESK");
        line.unit = QStringLiteral("HEAD OFFICE");
        line.pfAccount = QStringLiteral("KR/TVM/") + line.code;
        line.bankAccount = QStringLiteral("SB-%1").arg(e);
        for (int i = 1; i <= 18; ++i) {
            const bool earning = i <= 10;
            line.group = earning ? salary::kEarning : salary::kDeduction;
            line.order = i;
            // Employee 7 earns 3007.25 on head 3 (3000 + 7 + 0.25); each employee pays 1200.5 on
            // deduction head 12.
            line.dr = earning ? 1000.0 * i + e % 100 + 0.25 : 0;
            line.cr = earning ? 0 : 100.0 * i + 0.5;
            line.headName = QStringLiteral("PAY HEAD NUMBER %1").arg(i);
            lines.push_back(line);
        }
        // After the inner loop, line.serial still holds this employee's serial, so both items
        // attach to the right employee.
        items.push_back({line.serial, 3, 500, 0, QStringLiteral("PERFORMANCE ALLOWANCE")});
        items.push_back({line.serial, 6, 0, 1800, QStringLiteral("PF EMPLOYER SHARE")});
    }
    return slips::buildSlipBlocks(lines, items, QDate(2026, 4, 30), slips::paySlipOptions("QM"));
}

// The wall time and the thread's CPU time (user and system: the write is in the kernel) of a
// piece of work. The CPU time stands when the machine is loaded and wall times wander.
struct Spent
{
    double wall = 0;
    double cpu = 0;
};

// Reads the CPU time of the calling thread only, so work done on other threads is not counted.
double threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The CPU clock is read before the timer starts and again after it stops, so both measures cover
// the same call to work.
Spent spent(const std::function<void()> &work)
{
    QElapsedTimer timer;
    const double cpu = threadCpu();
    timer.start();
    work();
    return {double(timer.nsecsElapsed()) / 1e9, threadCpu() - cpu};
}

// Sorts a copy and gives min/median/max. For example, {0.3, 0.1, 0.2} gives
// "0.1000/0.2000/0.3000", and an empty list gives "-".
QString spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return QStringLiteral("-");
    return QStringLiteral("%1/%2/%3")
        .arg(fixed(values.front(), 4), fixed(values[values.size() / 2], 4),
             fixed(values.back(), 4));
}

// A print into `path`, `runs` times after one that warms the caches; the line says the file's
// size and min/median/max of the wall and the CPU time. Gives the median wall time.
double timePrint(const QString &what, const QString &path, int runs,
                 const std::function<void(platform::PrintFile &)> &print)
{
    // Each print opens the file anew, so every run writes a complete file from the start. If the
    // open fails, the print returns after complaining, and that run's times cover only the failed
    // open.
    const auto printOnce = [&] {
        platform::PrintFile file(path);
        if (!file.open()) {
            complain(
                QStringLiteral("The print file cannot be created: %1").arg(file.errorString()));
            return;
        }
        print(file);
        file.close();
    };
    // The untimed first print warms the caches, so it does not count toward min, median or max.
    printOnce();
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const Spent p = spent(printOnce);
        wall.push_back(p.wall);
        cpu.push_back(p.cpu);
    }
    // The size reported is that of the file the last run wrote.
    say(QStringLiteral("%1 (%2 MB, %3 runs, min/median/max): print wall %4 s, CPU %5 s")
            .arg(what, fixed(double(QFileInfo(path).size()) / 1e6, 2))
            .arg(runs)
            .arg(spread(wall), spread(cpu)));
    return medianOf(wall);
}

} // namespace

void timeSlipPrint(int runs)
{
    // The slip table and the sheet are built before the timing starts, so only the print itself is
    // measured.
    const slips::SlipTable table = companySlips(kBudgetEmployees);
    platform::Workbook book;
    slips::layOutSlipSheet(book.active(), QStringLiteral("QM PUBLICATIONS LTD"),
                           QStringLiteral("Pay Slip For The Month of    April-2026"));
    slips::writeSlipTable(book.active(), table);
    QTemporaryDir dir;
    const double median = timePrint(
        QStringLiteral("slip print file of %1 employees (%2 slip rows)")
            .arg(grouped(kBudgetEmployees), grouped(table.lastRow())),
        dir.filePath(slips::kSlipPrintFile), runs,
        [&](platform::PrintFile &file) { slips::PrintSlips(file, book.active()); });
    say(QStringLiteral("budget: the print of %1 slips under %2 s, median wall %3 s: %4")
            .arg(grouped(kBudgetEmployees), fixed(kBudgetSeconds, 1), fixed(median, 3),
                 median < kBudgetSeconds ? QStringLiteral("met") : QStringLiteral("not met")));
}

void timeBankPrint(int employees, int runs)
{
    std::vector<slips::BankEmployee> rows;
    rows.reserve(size_t(employees));
    // Net pay is 20000 + e % 5000, repeating every 5,000 employees; for example, employee 5001
    // gets 20001.
    for (int e = 1; e <= employees; ++e)
        rows.push_back({QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0')),
                        QStringLiteral("EMPLOYEE %1").arg(e), QStringLiteral("SB-%1").arg(e),
                        QStringLiteral("DESK"), 20000.0 + e % 5000});
    platform::Workbook book;
    slips::layOutBankSheet(book.active(), QStringLiteral("QM PUBLICATIONS LTD"),
                           QStringLiteral("TVM"));
    slips::writeBankHeading(book.active(), QStringLiteral("QM PUBLICATIONS LTD"), QString());
    slips::writeBankStatement(book.active(), rows, QDate(2026, 4, 30));
    QTemporaryDir dir;
    timePrint(QStringLiteral("bank print file of %1 employees").arg(grouped(employees)),
              dir.filePath(slips::kBankPrintFile), runs,
              [&](platform::PrintFile &file) { slips::PrintBankStatement(file, book.active()); });
}

} // namespace bench

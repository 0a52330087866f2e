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
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

#include <time.h>

namespace bench {

namespace {

// Ten earnings and eight deductions a man, with an item paid apart and his employer's PF share.
slips::SlipTable companySlips(int employees)
{
    std::vector<slips::SlipLine> lines;
    std::vector<slips::SlipItem> items;
    lines.reserve(size_t(employees) * 18);
    for (int e = 1; e <= employees; ++e) {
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
            line.dr = earning ? 1000.0 * i + e % 100 + 0.25 : 0;
            line.cr = earning ? 0 : 100.0 * i + 0.5;
            line.headName = QStringLiteral("PAY HEAD NUMBER %1").arg(i);
            lines.push_back(line);
        }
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

double threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

Spent spent(const std::function<void()> &work)
{
    QElapsedTimer timer;
    const double cpu = threadCpu();
    timer.start();
    work();
    return {double(timer.nsecsElapsed()) / 1e9, threadCpu() - cpu};
}

QString spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return QStringLiteral("-");
    return QStringLiteral("%1/%2/%3")
        .arg(fixed(values.front(), 4), fixed(values[values.size() / 2], 4),
             fixed(values.back(), 4));
}

// A print into `path` against writing its bytes there in one write, in turn `runs` times; the
// line says min/median/max of both, wall and CPU, and the ratios of the medians.
void timePrint(const QString &what, const QString &path, int runs,
               const std::function<void(platform::PrintFile &)> &print)
{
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
    printOnce(); // the first run warms the caches
    QByteArray bytes; // what the floor writes
    if (QFile printed(path); printed.open(QIODevice::ReadOnly))
        bytes = printed.readAll();
    std::vector<double> printWall, printCpu, floorWall, floorCpu;
    for (int i = 0; i < runs; ++i) {
        const Spent p = spent(printOnce);
        printWall.push_back(p.wall);
        printCpu.push_back(p.cpu);
        const Spent f = spent([&] {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(bytes);
            file.close();
        });
        floorWall.push_back(f.wall);
        floorCpu.push_back(f.cpu);
    }
    const auto ratio = [](const std::vector<double> &a, const std::vector<double> &b) {
        return medianOf(b) > 0 ? medianOf(a) / medianOf(b) : 0;
    };
    say(QStringLiteral("%1 (%2 MB, %3 runs, min/median/max): print CPU %4 s, floor CPU %5 s, "
                       "ratio %6; print wall %7 s, floor wall %8 s, ratio %9 (target at most 2)")
            .arg(what, fixed(double(bytes.size()) / 1e6, 2))
            .arg(runs)
            .arg(spread(printCpu), spread(floorCpu), fixed(ratio(printCpu, floorCpu), 2),
                 spread(printWall), spread(floorWall), fixed(ratio(printWall, floorWall), 2)));
}

} // namespace

void timeSlipPrint(int employees, int runs)
{
    const slips::SlipTable table = companySlips(employees);
    platform::Workbook book;
    slips::layOutSlipSheet(book.active(), QStringLiteral("QM PUBLICATIONS LTD"),
                           QStringLiteral("Pay Slip For The Month of    April-2026"));
    slips::writeSlipTable(book.active(), table);
    QTemporaryDir dir;
    // The sheet holds its first rows only, up to the limit of a sheet.
    timePrint(QStringLiteral("slip print file of %1 employees (%2 slip rows, %3 of them in the "
                             "sheet)")
                  .arg(grouped(employees), grouped(table.lastRow()),
                       grouped(book.active().maxRows())),
              dir.filePath(slips::kSlipPrintFile), runs,
              [&](platform::PrintFile &file) { slips::PrintSlips(file, book.active()); });
}

void timeBankPrint(int employees, int runs)
{
    std::vector<slips::BankEmployee> rows;
    rows.reserve(size_t(employees));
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

#include "slipprintcase.h"

#include "benchoptions.h"

#include "platform/printfile.h"
#include "platform/workbook.h"
#include "salary/paylines.h"
#include "slips/slipblocks.h"
#include "slips/slipprint.h"
#include "slips/slipsheet.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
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
    const QString path = dir.filePath(slips::kSlipPrintFile);
    std::vector<double> prints;
    std::vector<double> floors;
    QByteArray bytes;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            platform::PrintFile file(path);
            if (!file.open()) {
                complain(
                    QStringLiteral("The print file cannot be created: %1").arg(file.errorString()));
                return;
            }
            slips::PrintSlips(file, book.active());
            file.close();
            bytes = file.bytes();
        }
        prints.push_back(double(timer.nsecsElapsed()) / 1e9);

        timer.restart();
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        file.close();
        floors.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    const double p = median(prints);
    const double f = median(floors);
    say(QStringLiteral("slip print file of %1 employees (%2 sheet rows, %3 MB): print %4 s, "
                       "floor (the same bytes in one write) %5 s, ratio %6 (target at most 2)")
            .arg(grouped(employees), grouped(table.lastRow()), fixed(double(bytes.size()) / 1e6, 1),
                 fixed(p, 3), fixed(f, 3), fixed(f > 0 ? p / f : 0, 2)));
}

} // namespace bench

// Times the report grid on a large sheet: filling a 10,000-row by 30-column book (texts,
// numbers, a SUM per row, formats), showing it in the Sheet widget, and writing it as an
// .xls file. Usage: sheet_bench [rows] [cols] [runs]; runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include "platform/ui/offscreen.h"
#include "platform/ui/sheet.h"
#include "platform/xlswriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace platform;

namespace {

// Builds the benchmark book. Row 1 holds a bold title and row 2 a coloured header with borders.
// Rows 3 to rows+2 hold a serial number, two texts, numbers in columns 4 to cols-1, and a SUM
// formula in the last column. The number format covers those data cells, and the first two rows
// are frozen.
Workbook fill(int rows, int cols)
{
    Workbook book;
    Worksheet &ws = book.active();
    ws.setMaxCols(cols);
    ws.setText(1, 1, QStringLiteral("Salary Split Up for the period 01-Apr-2026 To 30-Apr-2026"));
    ws.setFont(CellRange{1, 1, 1, cols}, QStringLiteral("Times New Roman"), 12, true);
    for (int c = 1; c <= cols; ++c)
        ws.setText(2, c, QStringLiteral("HEAD %1").arg(c));
    ws.setFill(CellRange{2, 1, 2, cols}, Rgb{0, 64, 64});
    ws.setTextColor(CellRange{2, 1, 2, cols}, Rgb{255, 255, 255});
    ws.setBorders(CellRange{2, 1, 2, cols}, Borders::all());
    const QString last = columnLetters(cols - 1);
    for (int r = 3; r < rows + 3; ++r) {
        ws.setNumber(r, 1, r - 2);
        ws.setText(r, 2, QStringLiteral("EMPLOYEE %1").arg(r));
        ws.setText(r, 3, QStringLiteral("DEPARTMENT %1").arg(r % 40));
        for (int c = 4; c < cols; ++c)
            ws.setNumber(r, c, (r * 31 + c * 7) % 10000 / 4.0);
        ws.setFormula(r, cols, QStringLiteral("SUM(D%1:%2%1)").arg(QString::number(r), last));
    }
    ws.setNumberFormat(CellRange{3, 4, rows + 2, cols}, QStringLiteral("#,##0.00"));
    ws.setFrozen(2, 0);
    return book;
}

// The vector is taken by copy, so sorting leaves the caller's vector unchanged. For an even count
// this takes the upper of the two middle values. runs is at least 1, so the vector is never empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    platform::useOffscreenPlatform();
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, which falls to the minimum. At least five
    // columns keeps the three fixed columns, one number column and the formula column.
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int cols = argc > 2 ? std::clamp(atoi(argv[2]), 5, 256) : 30;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    // The temporary directory, with the exported file, is removed when dir goes out of scope at
    // the end of main.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.xls"));

    std::vector<double> fillMs, showMs, exportMs;
    qint64 size = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        Workbook book = fill(rows, cols);
        fillMs.push_back(t.nsecsElapsed() / 1e6);

        Sheet sheet;
        sheet.resize(1000, 600);
        sheet.show();
        // The show time covers handing over the book, scrolling to the middle row and one pass of
        // the event loop.
        t.restart();
        sheet.setBook(std::move(book));
        sheet.setTopRow(rows / 2);
        QCoreApplication::processEvents();
        showMs.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        QString error;
        if (!sheet.exportXls(path, &error)) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
            return 1;
        }
        exportMs.push_back(t.nsecsElapsed() / 1e6);
        // Only the size of the last export is kept for the report.
        size = QFileInfo(path).size();
    }
    std::printf("sheet %d rows x %d columns, %d runs (median ms)\n", rows, cols, runs);
    std::printf("  fill the book      %8.1f\n", median(fillMs));
    std::printf("  show in the sheet  %8.1f\n", median(showMs));
    std::printf("  export as .xls     %8.1f  (%lld bytes)\n", median(exportMs), size);
    // This is the sum of the two medians, not the median of each run's sum.
    std::printf("  fill and export    %8.1f\n", median(fillMs) + median(exportMs));
    return 0;
}

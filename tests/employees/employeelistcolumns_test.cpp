#include "bench/benchoptions.h"
#include "bench/companygenerator.h"
#include "employees/ui/registration.h"
#include "platform/ui/fit.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "support/doubles.h"
#include "support/testdb.h"

#include <QApplication>
#include <QTest>

// The employee list of the benchmark generator's organisation (all its employees in the
// company, of every kind), read column by column: every value shows whole in its own
// column, and no empty cell of an employee's row shows a neighbour's value (a PF number
// must not read as an ESI number). TARVELO_LIST_EMPLOYEES sets the size (10000 is the
// size of the benchmark); the default keeps the suite quick, and the rule is the same.
class EmployeeListColumnsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        bench::GeneratorOptions options;
        options.employees = qEnvironmentVariableIntValue("TARVELO_LIST_EMPLOYEES");
        if (options.employees <= 0)
            options.employees = 300;
        options.seed = 1;
        options.period = *bench::monthPeriod(QStringLiteral("2026-04"));
        options.historyMonths = 0;
        bench::CompanyGenerator(db(), options).generate();
        employees::ui::registerWindows();
    }
    void TearDown() override
    {
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmEmployeeList2")))
            platform::unloadWindow(w);
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testsupport::PromptsDouble prompts;
};

TEST_F(EmployeeListColumnsTest, EveryValueStaysWholeInItsOwnColumn)
{
    QWidget *window = platform::Windows::showByName(QStringLiteral("frmEmployeeList2"));
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F5);
    auto *sheet = window->findChild<platform::Sheet *>(QStringLiteral("FbookEmployee"));
    ASSERT_NE(sheet, nullptr);
    sheet->refresh();
    const platform::Worksheet &ws = sheet->worksheet();
    ASSERT_GT(ws.lastRow(), 2);

    int emptyCells = 0;
    QStringList runOn;
    for (int row = 2; row <= ws.lastRow(); ++row) {
        for (int col = 1; col <= ws.maxCols(); ++col) {
            if (ws.hasData(row, col) || ws.colHidden(col))
                continue;
            ++emptyCells;
            if (const int from = sheet->runOnFrom(row, col); from != 0 && runOn.size() < 5)
                runOn << QStringLiteral("row %1: column %2 shows \"%3\" of column %4")
                             .arg(row)
                             .arg(col)
                             .arg(ws.text(row, from))
                             .arg(from);
        }
    }
    EXPECT_GT(emptyCells, 0); // the list has empty cells beside values (no ESI number, ...)
    EXPECT_TRUE(runOn.isEmpty()) << runOn.join(QLatin1Char('\n')).toStdString();
    const QStringList cut = platform::clippedTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << cut.mid(0, 5).join(QLatin1Char('\n')).toStdString();
}

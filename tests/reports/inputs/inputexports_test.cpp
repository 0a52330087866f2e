/*
 * Checks that each report and list window exports its sheet with the right cell types. SetUp adds
 * entries of every kind on kDay, two overtime entries and two salary lines, then gives user 25 the
 * unit TVM. The single test walks kWindows and opens each window with openAndShow. It then
 * compares the window's own worksheet with the sheet read back from the export, cell by cell.
 * Number-like cells must export as numbers in the expected format, and the listed text columns
 * must stay text with the same value. TearDown closes every window of the table, including any
 * left open when a failed assertion ended the loop early.
 */
#include "controlbuilders.h"
#include "inputreportwindowtest.h"
#include "inputs/overtimetest.h"
#include "shell/session.h"
#include "support/shell_builders.h"
#include "support/xlsreadback.h"

#include <QAbstractButton>
#include <QRegularExpression>

#include <functional>
#include <set>

using namespace inputreporttest;

namespace {

// The day of the day lists, with entries of every kind.
const QDate kDay(2026, 5, 12);

// How a window is made to show what it lists.
enum class Show { Period, Day, DayToDay };

// One window whose export is read back: the sheet it shows, the columns of hours or
// nights, and the columns of serials and codes.
struct ExportedWindow
{
    // Object name the window is shown by, and closed by in the test and in TearDown.
    const char *name;
    // Object name of the platform::Sheet child whose worksheet is compared with the exported file.
    const char *sheet;
    Show show;
    // One-based columns whose plain numeric texts must export as General numbers instead of 0.00
    // amounts; e.g. overtime hours of 1.25 in column 8 of frmOvertimeList.
    std::set<int> counts;
    // One-based columns whose non-empty cells must export as text equal to the screen text, so a
    // code such as 0001 must come back as the string 0001.
    std::set<int> texts;
};

// Period windows are shown for kFirst to kLast, Day windows for kDay, and the overtime list for
// kDay to kDay.
const ExportedWindow kWindows[] = {
    {"frmrptSalaryDeductions", "FbookClient", Show::Period, {}, {1, 3, 7}},
    {"frmrptSalaryAdditions", "FbookClient", Show::Period, {}, {1, 3, 7}},
    {"frmrptVoucherPayment", "FbookClient", Show::Period, {}, {1, 3, 7}},
    {"frmrptEmpVoucherPaymentList", "FbookClient", Show::Period, {}, {1, 3, 7}},
    {"frmrptNightAllowance", "FbookClient", Show::Period, {6}, {1, 3, 4, 7}},
    {"frmrptControl", "FbSalary", Show::Period, {}, {1, 2}},
    {"frmSalaryAdditionsList", "FbookClient", Show::Day, {}, {1, 2, 6}},
    {"frmSalaryDeductionsList", "FbookClient", Show::Day, {}, {1, 2, 6}},
    {"frmBonusFAList", "FbookClient", Show::Day, {}, {1, 2, 6}},
    {"frmVoucherPaymentList", "FbookClient", Show::Day, {}, {1, 2, 6}},
    {"frmOvertimeList", "FbOverTime", Show::DayToDay, {8}, {1, 3, 4, 9}},
    {"frmNightAllowanceList", "FbNightAllowance", Show::Day, {6}, {1, 3, 4, 7}},
};

// Text with exactly two decimals, optionally negative: 75.50 matches, but 75.5 and 1,250.75 do
// not, so only amounts shown with two decimals are checked as 0.00 numbers.
const QRegularExpression kAmount(QStringLiteral("^-?\\d+\\.\\d\\d$"));
// Any integer or decimal, e.g. 4 or 1.25; it is used only in a window's counts columns.
const QRegularExpression kCount(QStringLiteral("^-?\\d+(\\.\\d+)?$"));

} // namespace

// The month's entries with more of each kind on one day (employee codes of digits among
// them), overtime of that day and the month's salary lines, in every window that lists
// them and exports what it lists.
class InputExportTest : public InputReportWindowTest
{
protected:
    void SetUp() override
    {
        InputReportWindowTest::SetUp();
        // Every entry falls on kDay so the Day lists show all of them; 45.255 has a third decimal,
        // so its exported number must equal the rounded text shown, not the stored amount.
        addDeduction(QStringLiteral("DQMTVM0000009"), kDay, inputstest::kAnil,
                     QStringLiteral("0001"), kLic, 75.5);
        addAddition(QStringLiteral("AQMTVM0000009"), kDay, inputstest::kBindu,
                    QStringLiteral("0002"), kHonorarium, 1250.75);
        addAddition(QStringLiteral("AQMTVM0000010"), kDay, inputstest::kAnil,
                    QStringLiteral("0001"), kWashing, 45.255);
        inputstest::addEntryOf(inputs::kBonus, QStringLiteral("BQMTVM0000001"),
                               QStringLiteral("TVM"), QStringLiteral("QM"), kDay,
                               inputstest::kAnil, QStringLiteral("OTH0000000041"), 3000);
        // Two overtime entries of 1.25 and 2.5 hours (the second in CRP with code 0002) give the
        // overtime list values in its hours column 8.
        overtimetest::addOvertime(QStringLiteral("OQMTVM0000001"), inputstest::kAnil, kDay,
                                  kDay.addDays(-1), 1.25);
        overtimetest::addOvertime(QStringLiteral("OQMCRP0000001"), inputstest::kBindu, kDay,
                                  kDay.addDays(-1), 2.5, QStringLiteral("QM"),
                                  QStringLiteral("CRP"), QStringLiteral("0002"));
        // Two salary lines for Anil within kFirst to kLast give frmrptControl rows to show.
        controltest::insertLine(inputstest::kAnil, QStringLiteral("OTH0000000001"), 10000.5, 0,
                                kFirst, kLast);
        controltest::insertLine(inputstest::kAnil, QStringLiteral("OTH0000000014"), 0, 1200.25,
                                kFirst, kLast);
        // The session user and its unit are set before any window of this test is opened.
        mdlTarvelo::session().UserId = QStringLiteral("25");
        shellbuilders::allowUnit(25, QStringLiteral("TVM"));
    }

    void TearDown() override
    {
        // Closes each window of the table, including ones an early ASSERT left open.
        for (const ExportedWindow &w : kWindows)
            closeWindow(w.name);
        InputReportWindowTest::TearDown();
    }

    // Returns nullptr after a failed expectation when no window could be shown; otherwise it
    // activates the window, sets its dates by its Show kind and makes it list.
    QWidget *openAndShow(const ExportedWindow &w)
    {
        QWidget *shown = platform::Windows::showByName(QString::fromLatin1(w.name));
        EXPECT_NE(shown, nullptr);
        if (!shown)
            return nullptr;
        QApplication::setActiveWindow(shown);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        const auto box = [shown](const char *name) {
            return shown->findChild<platform::DateBox *>(QString::fromLatin1(name));
        };
        // Period windows get kFirst and kLast, and the others get kDay in DtFrom; only DayToDay
        // windows also set DtTo, so a Day window's DtTo is never looked up.
        box("DtFrom")->setDate(w.show == Show::Period ? kFirst : kDay);
        if (w.show != Show::Day)
            box("DtTo")->setDate(w.show == Show::Period ? kLast : kDay);
        // Period windows list through the CmShow button, and Day and DayToDay windows through F5.
        if (w.show == Show::Period)
            QTest::mouseClick(shown->findChild<QAbstractButton *>(QStringLiteral("CmShow")),
                              Qt::LeftButton);
        else
            QTest::keyClick(shown, Qt::Key_F5);
        return shown;
    }
};

TEST_F(InputExportTest, AmountsHoursAndNightsAreNumbersShownAsOnScreenAndCodesStayTexts)
{
    for (const ExportedWindow &w : kWindows) {
        SCOPED_TRACE(w.name);
        QWidget *shown = openAndShow(w);
        ASSERT_NE(shown, nullptr);
        // The window's worksheet is read in place, while exportedSheet gives the saved file's
        // sheet; both are addressed by the same one-based row and column.
        const platform::Worksheet &sheet =
            shown->findChild<platform::Sheet *>(QString::fromLatin1(w.sheet))->worksheet();
        const QJsonObject file = xlsreadback::exportedSheet(shown, prompts);
        // Counts the cells checked as numbers, so a window that listed nothing fails instead of
        // passing with no checks.
        int numbers = 0;
        for (int r = 1; r <= sheet.lastRow(); ++r) {
            for (int c = 1; c <= sheet.maxCols(); ++c) {
                SCOPED_TRACE(QStringLiteral("R%1C%2").arg(r).arg(c).toStdString());
                const QString text = sheet.text(r, c);
                const QJsonObject cell = xlsreadback::cell(file, r, c);
                // The counts test comes first, so hours of 1.25 in a counts column are expected as
                // General even though 1.25 also matches kAmount.
                if (w.counts.contains(c) && kCount.match(text).hasMatch()) {
                    EXPECT_TRUE(xlsreadback::isNumber(cell, text.toDouble(),
                                                      QStringLiteral("General")));
                    ++numbers;
                } else if (kAmount.match(text).hasMatch()) {
                    EXPECT_TRUE(xlsreadback::isNumber(cell, text.toDouble(),
                                                      QStringLiteral("0.00")));
                    ++numbers;
                }
                // This check is independent of the number checks above, so one cell can be held to
                // both.
                if (w.texts.contains(c) && !text.isEmpty()) {
                    EXPECT_EQ(cell.value(QStringLiteral("t")).toString(), QStringLiteral("text"));
                    EXPECT_EQ(cell.value(QStringLiteral("v")).toString(), text);
                }
            }
        }
        EXPECT_GT(numbers, 0) << "the window listed no amount, hour or night";
        closeWindow(w.name);
    }
}

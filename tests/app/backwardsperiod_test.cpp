/*
 * Opens each window that reads a period from two date boxes, sets From after To, asks it to go,
 * and checks that it refuses before it reads or writes anything. One loop runs over a table of
 * PeriodWindow rows. For each row it opens the window, lets the row prepare it, and sets the
 * dates. It then records the sheets' texts and the row counts of the written tables, clears the
 * caught messages and clicks the row's button or presses F5. Afterwards it compares the message,
 * focus, dates, sheets and counts with what they were before. closeAll between rows makes every
 * row start on a freshly opened window.
 */
#include "allwindowstest.h"

#include "platform/period.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "reports/inputs/ui/inputreportwindow.h"
#include "support/testdb.h"
#include "support/typedsave.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// To falls eleven months before From, so every window should see a period that ends before it
// starts.
const QDate kFrom(2026, 12, 1);
const QDate kTo(2025, 12, 31);
// The shared refusal text, expected from most windows; the input reports use their own kDatesWrong
// instead.
const QString kOurs = platform::kPeriodEndsBeforeItStarts;
const QString kDatesWrong = reports::inputs::ui::InputReportWindow::kDatesWrong;

// A window that reads a period from two date boxes, and how a clerk asks it to go.
struct PeriodWindow
{
    const char *window;
    const char *from;
    const char *to;
    const char *go;     // the button that builds or runs; nullptr: F5 in the From box
    QString message;
    // When true, the window puts From back to today's date after refusing, and the loop expects
    // today rather than kFrom.
    bool fromBackToToday;
    std::function<void(QWidget *)> prepare = {}; // what the clerk chose before
};

// Clicks only an unticked box, so ticking twice leaves it ticked; a failed ASSERT here leaves only
// this helper, and the caller goes on.
void tick(QWidget *window, const char *box)
{
    auto *check = window->findChild<QCheckBox *>(QString::fromLatin1(box));
    ASSERT_NE(check, nullptr) << box;
    if (!check->isChecked())
        check->click();
}

// Both joining dates count.
void tickJoining(QWidget *window)
{
    tick(window, "ChFrom");
    tick(window, "ChTo");
}

void typePeriodText(QWidget *window)
{
    // Puts the same backwards period into the text box as well, for the window that also reads it
    // from there.
    window->findChild<QLineEdit *>(QStringLiteral("TxPeriod"))
        ->setText(QStringLiteral("01-Dec-2026 To 31-Dec-2025"));
}

// The rows the runs and the salary buttons would write.
std::vector<int> written()
{
    // The counts keep the order of the four tables, so comparing the vectors before and after
    // shows whether any of them gained or lost a row.
    std::vector<int> counts;
    for (const char *table : {"hr0910.hr_attendance", "hr0910.hr_emp_salary",
                              "hr0910.hr_emp_sal_det", "hr0910.hr_finalize"})
        counts.push_back(testdb::count(QString::fromLatin1(table)));
    return counts;
}

using BackwardsPeriodTest = AllWindowsTest;

} // namespace

TEST_F(BackwardsPeriodTest, EveryWindowRefusesAPeriodThatEndsBeforeItStartsBeforeItReadsAnything)
{
    // A window may appear more than once, once for each button or pair of boxes; a null go means
    // F5 pressed in the From box.
    const PeriodWindow windows[] = {
        {"frmUpdateAttendance", "DtFrom", "DtTo", "CmUpdate", kOurs, false},
        {"frmGenerateSalary", "DtFrom", "DtTo", "CmGenerate", kOurs, false},
        {"frmGenerateSalary", "DtFrom", "DtTo", "CmDelete", kOurs, false},
        {"frmGenerateSalary", "DtFrom", "DtTo", "CmPost", kOurs, false},
        {"frmLeaveList", "DtFrom", "DtTo", "CmSearch", kOurs, false},
        {"frmLeaveList", "DtFrom", "DtTo", nullptr, kOurs, false},
        {"frmAttendenceList", "DtFrom", "DtTo", "Command1", kOurs, false},
        {"frmMissingList", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmOvertimeList", "DtFrom", "DtTo", nullptr, kOurs, false},
        {"frmrptControl", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmSalarySlip", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmAllowanceSlip", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmrptBankStatement", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmrptPFContribution", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmrptPTaxStatement", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmrptPaySplitup", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmrptSalarySplitupII", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmrptSalarySplitup", "DtFrom", "DtTo", "CmShow", kOurs, false, typePeriodText},
        {"frmrptSalarySplitupSummary", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmrptPaySplitupEmp", "DtFrom", "DtTo", "CmShow", kOurs, false},
        {"frmrptPaySplitupEmp", "DtFrom2", "DtTo2", "CmShow", kOurs, false},
        {"frmrptEmployeeList", "DtFrom", "DtTo", "CmNew", kOurs, false, tickJoining},
        {"frmrptEmployeeSummaryList", "DtFrom", "DtTo", "CmNew", kOurs, false, tickJoining},
        {"frmrptEmployeeSummaryGroup", "DtFrom", "DtTo", "CmNew", kOurs, false, tickJoining},
        // The input reports keep their own text, and From goes back to today.
        {"frmrptSalaryAdditions", "DtFrom", "DtTo", "CmShow", kDatesWrong, true},
        {"frmrptSalaryDeductions", "DtFrom", "DtTo", "CmShow", kDatesWrong, true},
        {"frmrptEmpVoucherPaymentList", "DtFrom", "DtTo", "CmShow", kDatesWrong, true},
        {"frmrptNightAllowance", "DtFrom", "DtTo", "CmShow", kDatesWrong, true},
        {"frmrptVoucherPayment", "DtFrom", "DtTo", "CmShow", kDatesWrong, true},
    };
    for (const PeriodWindow &w : windows) {
        // Names the window, the From box and the button or F5, so a failure says which row it came
        // from.
        SCOPED_TRACE(std::string(w.window) + " " + w.from + " " + (w.go ? w.go : "F5"));
        QWidget *window = platform::Windows::showByName(QString::fromLatin1(w.window));
        ASSERT_NE(window, nullptr);
        // The window must be active so that clicks and the F5 key reach it.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto *from = window->findChild<platform::DateBox *>(QString::fromLatin1(w.from));
        auto *to = window->findChild<platform::DateBox *>(QString::fromLatin1(w.to));
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        // Runs before the dates are set, so the choice is in place when the period is read.
        if (w.prepare)
            w.prepare(window);
        from->setDate(kFrom);
        to->setDate(kTo);
        testsupport::markSheets(window);
        const QStringList before = testsupport::sheetTexts(window);
        const std::vector<int> rowsBefore = written();
        // Cleared after setup, so that only the attempt's own messages are counted.
        prompts.shown.clear();

        if (w.go) {
            auto *go = window->findChild<QAbstractButton *>(QString::fromLatin1(w.go));
            ASSERT_NE(go, nullptr);
            QTest::mouseClick(go, Qt::LeftButton);
        } else {
            // F5 goes to the control with the focus, so the From box must have it.
            from->setFocus();
            QTest::keyClick(from, Qt::Key_F5);
        }

        // Exactly one message is expected, with the row's text.
        EXPECT_EQ(prompts.texts(), QStringList{w.message});
        for (const testsupport::ShownMessage &m : prompts.shown)
            EXPECT_EQ(m.icon, platform::Icon::Critical);
        // After refusing, the window leaves the focus in From so that the clerk can correct it.
        EXPECT_TRUE(from->hasFocus());
        EXPECT_EQ(from->date(), w.fromBackToToday ? QDate::currentDate() : kFrom);
        EXPECT_EQ(to->date(), kTo);
        EXPECT_EQ(testsupport::sheetTexts(window), before);
        EXPECT_EQ(written(), rowsBefore);
        closeAll();
    }
}

#include "allwindowstest.h"

#include "platform/ui/windows.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// One key pressed in a window, and the button it presses. Enter is pressed on that
// button with the focus; a function key in the control that has the focus.
struct Press
{
    Qt::Key key;
    const char *button;
};

struct WindowKeys
{
    const char *window;
    std::vector<Press> presses; // in order: an entry is started before it is saved
};

class WindowKeysTest : public AllWindowsTest
{
protected:
    // The control a key typed into the window goes to.
    static QWidget *keyTarget(QWidget *window)
    {
        QWidget *focused = QApplication::focusWidget();
        return focused && window->isAncestorOf(focused) ? focused : window;
    }
};

} // namespace

TEST_F(WindowKeysTest, AKeyThatAButtonsCaptionNamesPressesThatButton)
{
    using enum Qt::Key;
    const std::vector<Press> entry = {
        {Key_F2, "CmNew"}, {Key_F5, "CmNew"}, {Key_F8, "CmCancel"}, {Key_F9, "CmClose"}};
    const std::vector<Press> slip = {
        {Key_F5, "CmShow"}, {Key_F6, "CmPrint"}, {Key_F7, "CmExport"}, {Key_F9, "CmClose"}};
    const std::vector<Press> splitup = {{Key_F5, "CmShow"}, {Key_F11, "CmExport"}};
    const std::vector<Press> report = {{Key_F11, "CmExport"}};
    const std::vector<Press> dayList = {{Key_F11, "CmExport"}};
    const WindowKeys cases[] = {
        // The entry windows of leave and of the monthly inputs.
        {"frmLeaveMaster", entry},
        {"frmDeductions", entry},
        {"frmVoucherPayment", entry},
        {"frmNightAllowance", entry},
        {"frmAdditions", entry},
        {"frmBonusFA", entry},
        {"frmOvertime", entry},
        // The payroll settings, the salary scales and the shifts.
        {"frmMaster", {{Key_F5, "CmAccept"}, {Key_F5, "CmAccept"}, {Key_F9, "CmClose"}}},
        {"frmSalaryScale", {{Key_F2, "CmNew"}, {Key_F8, "CmCancel"}, {Key_F9, "CmClose"}}},
        {"frmShiftSettings", {{Key_F2, "CmNew"}, {Key_F8, "CmCancel"}, {Key_F9, "CmClose"}}},
        {"frmGenerateSalary", {{Key_F9, "CmClose"}}},
        {"frmUpdateAttendance", {{Key_F9, "CmClose"}}},
        // What the keys of the lists and of the employee and user windows leave unanswered.
        {"frmLeaveList", {{Key_F3, "CmView"}, {Key_F6, "Command2"}, {Key_F11, "CmExport"}}},
        {"frmAttendenceList", {{Key_F3, "CmView"}, {Key_F11, "CmExport"}}},
        {"frmNightAllowanceList", {{Key_F6, "CmDelete"}, {Key_F11, "CmExport"}}},
        {"frmVoucherPaymentList", dayList},
        {"frmSalaryAdditionsList", dayList},
        {"frmSalaryDeductionsList", dayList},
        {"frmBonusFAList", dayList},
        {"frmOvertimeList", dayList},
        {"frmEmployee", {{Key_F6, "CmDiscontinue"}, {Key_F7, "CmServiceBook"}}},
        {"frmEmployee2", {{Key_F7, "CmServiceBook"}}},
        {"frmUserDetails", {{Key_F4, "CmDisable"}}},
        {"frmrptContributionList", {{Key_F6, "Command2"}}},
        // The slips, the statements and the reports.
        {"frmSalarySlip", slip},
        {"frmAllowanceSlip", slip},
        {"frmrptBankStatement", {{Key_F7, "CmPrint"}, {Key_F11, "CmExport"}}},
        {"frmrptPFContribution", report},
        {"frmrptPTaxStatement", report},
        {"frmrptSalaryDeductions", report},
        {"frmrptEmpVoucherPaymentList", report},
        {"frmrptNightAllowance", report},
        {"frmrptSalaryAdditions", report},
        {"frmrptVoucherPayment", report},
        {"frmrptControl", splitup},
        {"frmrptSalarySplitupII", splitup},
        {"frmrptPaySplitup", splitup},
        {"frmrptPaySplitupEmp", splitup},
        {"frmrptSalarySplitup", splitup},
        {"frmrptSalarySplitupSummary", splitup},
        // Enter on the button that has the focus, where a chain of boxes ends and elsewhere.
        {"frmrptSalaryDeductions", {{Key_Return, "CmShow"}}},
        {"frmrptPaySplitup", {{Key_Return, "CmShow"}}},
        {"frmDepartmentMaster", {{Key_Return, "CmNew"}, {Key_Enter, "CmCancel"}}},
        {"frmDeductions", {{Key_Return, "CmClose"}}},
    };
    for (const WindowKeys &c : cases) {
        QWidget *window = platform::Windows::showByName(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr) << c.window;
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << c.window;
        for (const Press &p : c.presses) {
            SCOPED_TRACE(std::string(c.window) + " "
                         + QKeySequence(p.key).toString().toStdString() + " " + p.button);
            auto *button = window->findChild<QPushButton *>(QString::fromLatin1(p.button));
            ASSERT_NE(button, nullptr);
            QSignalSpy pressed(button, &QPushButton::clicked);
            QWidget *target = keyTarget(window);
            if (p.key == Key_Return || p.key == Key_Enter) {
                button->setFocus();
                target = button;
            }
            QTest::keyClick(target, p.key);
            EXPECT_FALSE(pressed.isEmpty());
        }
        closeAll();
    }
}

// What the report windows answer from their boxes, whatever has the focus there: F2 a new
// deduction entry (the report stays open), F9 and Esc close; the pay slip alone leaves Esc
// alone. What F5 builds, each report's own tests show.
TEST_F(WindowKeysTest, TheReportWindowsAnswerF2F9AndEscFromTheirBoxes)
{
    struct Case
    {
        const char *window;
        bool newDeduction;
        bool escCloses;
    };
    const Case cases[] = {
        {"frmrptControl", true, true},
        {"frmrptSalaryDeductions", true, true},
        {"frmrptEmpVoucherPaymentList", true, true},
        {"frmrptNightAllowance", true, true},
        {"frmrptBankStatement", false, true},
        {"frmSalarySlip", false, false},
        {"frmrptPFContribution", false, true},
        {"frmrptPTaxStatement", false, true},
        {"frmrptSalarySplitupII", true, true},
        {"frmrptSalaryAdditions", true, true},
        {"frmrptVoucherPayment", true, true},
        {"frmrptPaySplitup", true, true},
        {"frmrptPaySplitupEmp", true, true},
        {"frmrptSalarySplitup", true, true},
        {"frmrptSalarySplitupSummary", true, true},
    };
    const QString deductions = QStringLiteral("frmDeductions");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        const QString name = QString::fromLatin1(c.window);
        const auto press = [&name](Qt::Key key) {
            QWidget *window = platform::Windows::showByName(name);
            QApplication::setActiveWindow(window);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            QWidget *box = window->findChild<QLineEdit *>();
            box->setFocus();
            QTest::keyClick(box, key);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        press(Qt::Key_F2);
        EXPECT_EQ(platform::Windows::find(deductions) != nullptr, c.newDeduction);
        EXPECT_NE(platform::Windows::find(name), nullptr);
        closeAll();
        press(Qt::Key_F9);
        EXPECT_EQ(platform::Windows::find(name), nullptr);
        closeAll();
        press(Qt::Key_Escape);
        EXPECT_EQ(platform::Windows::find(name) == nullptr, c.escCloses);
        closeAll();
    }
}

// In the program's work area, with the keys going where the window system sends them: New, a
// click into a box, then Cancel - F8, which disables that box. Every key that an enabled
// button's caption then names does what a click on that button does.
using WindowKeysInWorkAreaTest = WorkAreaTest;

TEST_F(WindowKeysInWorkAreaTest, AfterCancelDisablesTheBoxWithTheFocusTheCaptionsKeysStillAnswer)
{
    struct Case
    {
        const char *window;
        const char *box; // enabled by New, disabled by Cancel
    };
    const Case cases[] = {
        {"frmShiftSettings", "DtStartTime"}, {"frmShiftSettings", "TxShiftName"},
        {"frmSalaryScale", "TxScale"},       {"frmOvertime", "DTTimeFrom"},
        {"frmOvertime", "DtOt"},             {"frmDeductions", "TxEmpCode"},
        {"frmVoucherPayment", "TxEmpCode"},     {"frmNightAllowance", "TxEmpCode"},
        {"frmAdditions", "TxEmpCode"},          {"frmBonusFA", "TxEmpCode"},
        {"frmLeaveMaster", "DtFrom"},        {"frmDepartmentMaster", "TxName"},
        {"frmHoliday", "DtHoliday"},         {"frmEmployee", "DtDob"},
    };
    // The window after New, a click into the box and Cancel.
    const auto cancelled = [this](const Case &c) -> QWidget * {
        QWidget *window = platform::Windows::showByName(QString::fromLatin1(c.window));
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CmNew")),
                          Qt::LeftButton);
        auto *box = window->findChild<QWidget *>(QString::fromLatin1(c.box));
        EXPECT_TRUE(box && box->isEnabled());
        if (!box)
            return nullptr;
        auto *text = box->findChild<QLineEdit *>();
        QTest::mouseClick(text ? text : box, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(box->isAncestorOf(QApplication::focusWidget()) || box->hasFocus());
        press(Qt::Key_F8);
        EXPECT_FALSE(box->isEnabled());
        return window;
    };
    // What the window shows of its state: loaded or not, its buttons, its messages.
    const auto state = [this](const Case &c) {
        QStringList shown = prompts.texts();
        if (QWidget *window = platform::Windows::find(QString::fromLatin1(c.window))) {
            const auto buttons = window->findChildren<QPushButton *>();
            for (const QPushButton *b : buttons)
                shown << b->objectName() + b->text() + (b->isEnabled() ? u'+' : u'-');
        } else {
            shown << QStringLiteral("unloaded");
        }
        return shown;
    };
    for (const Case &c : cases) {
        QWidget *window = cancelled(c);
        ASSERT_NE(window, nullptr) << c.window;
        const auto presses = captionKeys(window); // a key and the button it names
        closeAll();
        ASSERT_FALSE(presses.empty()) << c.window;
        for (const auto &[key, button] : presses) {
            SCOPED_TRACE(std::string(c.window) + " " + c.box + " then "
                         + QKeySequence(key).toString().toStdString() + " for "
                         + button.toStdString());
            prompts.shown.clear();
            window = cancelled(c);
            ASSERT_NE(window, nullptr);
            QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
            const QStringList clicked = state(c);
            closeAll();
            prompts.shown.clear();
            ASSERT_NE(cancelled(c), nullptr);
            press(key);
            EXPECT_EQ(state(c), clicked);
            closeAll();
        }
    }
}

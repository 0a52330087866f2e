/*
 * Checks the main window, frmMain, for a test database holding one company, with each test signing
 * in as a given user id. Windows that other parts of the program register are replaced in SetUp by
 * plain widget factories, and each factory records the names it creates in m_created. The tests
 * then compare the menu bar and toolbar with what each user id is offered, fire menu items,
 * shortcuts and toolbar buttons, and read the outcome from the MDI children, top-level windows,
 * the prompts and desktop doubles, and the end-request flag. TearDown closes the windows and
 * clears the factories.
 */
#include "platform/ui/runguard.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "shell/ui/frmChangeCompany.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/programend.h"
#include "support/doubles.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <set>

using platform::Icon;
using platform::Windows;
using namespace shellbuilders;

namespace {

// The trailing spaces are part of the message, and the tests compare the prompt text exactly.
const QString kNotAllowed = QStringLiteral("You are not allowed to perform this task.    ");
const QString kCloseAll = QStringLiteral("Close All forms and try again!!!!");

// The windows that later parts of the program register; here plain stand-ins.
const QStringList kStandIns = {
    QStringLiteral("frmEmployeeList2"), QStringLiteral("frmLeaveList"),
    QStringLiteral("frmUpdateAttendance"), QStringLiteral("frmUpdateLeave"),
    QStringLiteral("frmUserDetails"), QStringLiteral("frmRestoreESSL"),
    QStringLiteral("frmOvertimeList"), QStringLiteral("frmBonusFAList"),
};

// Every entry of the menu bar as "name caption" in display order, with "(hidden)" for
// the entries created hidden.
QStringList menuTree(const QList<QAction *> &actions, const QString &indent = QString())
{
    // Builds one line per action, depth first, with two more spaces of indent for each submenu
    // level. This gives a flat list that can be compared whole with the expected menu.
    QStringList out;
    for (QAction *a : actions) {
        // A separator shows as "-" because it has no caption of its own.
        QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
        // A doubled ampersand in a caption is an escaped plain "&", so "Bonus && Festival" reads
        // as "Bonus & Festival".
        caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
        QString line = indent + a->objectName() + QLatin1Char(' ') + caption;
        // Entries marked createdHidden get a "(hidden)" suffix, which records which items the
        // menus start out hiding.
        if (a->property("createdHidden").toBool())
            line += QStringLiteral(" (hidden)");
        // A shortcut, if there is one, follows the caption in its text form, such as "Ctrl+A".
        if (!a->shortcut().isEmpty())
            line += QLatin1Char(' ') + a->shortcut().toString();
        out << line;
        if (a->menu())
            out << menuTree(a->menu()->actions(), indent + QStringLiteral("  "));
    }
    return out;
}

// The items a user can choose: visible, under visible menus, not separators.
QStringList reachable(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions) {
        // An invisible submenu is skipped together with everything under it, so items inside a
        // hidden menu never count as reachable.
        if (!a->isVisible() || a->isSeparator())
            continue;
        if (a->menu())
            out << reachable(a->menu()->actions());
        else
            out << a->objectName();
    }
    return out;
}

} // namespace

class MainWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        // Every test starts with no windows open, no end request pending and the single company QM
        // present.
        DbTest::SetUp();
        closeAllWindows();
        shell::ui::ClearEndRequest();
        addCompany(QStringLiteral("QM"), QStringLiteral("QM PUBLICATIONS"), 1);
        m_created.clear();
        for (const QString &name : kStandIns) {
            Windows::registerFactory(name, [this, name] {
                m_created << name;
                auto *w = new QWidget();
                w->setObjectName(name);
                w->resize(300, 200);
                return w;
            });
        }
    }
    void TearDown() override
    {
        closeAllWindows();
        for (const QString &name : kStandIns)
            Windows::registerFactory(name, {});
    }

    frmMain *openMain(int userId)
    {
        // The session keeps the user id as text, and the menus are set up from it when the window
        // first shows.
        mdlTarvelo::session().UserId = QString::number(userId);
        frmMain *main = frmMain::instance();
        // The menus for the user id set above are built when the window first shows.
        main->showFirstTime();
        QApplication::setActiveWindow(main);
        return main;
    }
    void closeChildren(frmMain *main)
    {
        main->area()->closeAllSubWindows();
        // Closed subwindows are deleted later, so the pending deletions run now. Without this the
        // children would still count as open to the next trigger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QStringList openChildren(frmMain *main)
    {
        QStringList names;
        for (QMdiSubWindow *w : main->area()->subWindowList())
            names << w->widget()->objectName();
        return names;
    }

    QStringList m_created;
    testsupport::PromptsDouble prompts;
    testsupport::DesktopDouble desktop;
};

TEST_F(MainWindowTest, TheMenuBarHoldsEveryItemWithItsCaption)
{
    // The whole menu bar in display order, including separators, items created hidden and the two
    // shortcuts. Any added, moved or renamed item changes this list.
    const QStringList expected = {
        QStringLiteral("mnuMasterS Master"),
        QStringLiteral("  mnuMasterSettings Master Settings"),
        QStringLiteral("  mnuMasterSettingsDash -"),
        QStringLiteral("  mnuEmpMaster Employee Master"),
        QStringLiteral("  mnuDepartment Department"),
        QStringLiteral("  mnuDesignation Designation"),
        QStringLiteral("  mnuEmployeeType Employee Type"),
        QStringLiteral("  mnuEmployeeGroup Employee  Group"),
        QStringLiteral("  mnuBloodGroup Blood Group"),
        QStringLiteral("  mnuClass Class"),
        QStringLiteral("  mnuMasterSettingsDash1 -"),
        QStringLiteral("  mnuShiftSettings Shift Settings"),
        QStringLiteral("  mnuLeaveTypes Leave Types"),
        QStringLiteral("  mnuHolidayMaster Holiday Master"),
        QStringLiteral("  mnuSalaryScale Salary Scale"),
        QStringLiteral("  mnuOtherAllowance Other Allowance Master"),
        QStringLiteral("mnuTrans Transaction"),
        QStringLiteral("  mnuAttendence Attendence (hidden)"),
        QStringLiteral("  mnuTRDash - (hidden)"),
        QStringLiteral("  mnuLeave Leave"),
        QStringLiteral("  mnuTRDash1 -"),
        QStringLiteral("  mnuSalaryAdditions Salary Additions"),
        QStringLiteral("  mnuSalaryDeductions Salary Deductions"),
        QStringLiteral("  mnuBonusFA Bonus & Festival Allowance"),
        QStringLiteral("  mnuVoucherPayment Voucher Payment"),
        QStringLiteral("  mnuTRDas2 -"),
        QStringLiteral("  mnuOvertimeList Overtime List (hidden)"),
        QStringLiteral("  mnuNightAllowance Night Allowance"),
        QStringLiteral("  mnuFinalize Finalize"),
        QStringLiteral("    mnuFinalizeAdditions Finalize Additions"),
        QStringLiteral("    mnuFinalizeDeductions Finalize Deductions"),
        QStringLiteral("    mnuFinNA Finalize Night Allowance"),
        QStringLiteral("mnuReports Reports"),
        QStringLiteral("  mnuAttendenceSheet Attendence Sheet (hidden)"),
        QStringLiteral("  mnuMissingList Missing List (hidden)"),
        QStringLiteral("  mnuRptDash1 - (hidden)"),
        QStringLiteral("  mnuEmployeeList Employee List"),
        QStringLiteral("  mnuEmpVoucherList Employee Voucher Payment List"),
        QStringLiteral("  mnuRptDash2 -"),
        QStringLiteral("  mnuSalaryReports Salary Reports"),
        QStringLiteral("    mnuAdditionsList Additions List"),
        QStringLiteral("    mnuDeductionList Deduction List"),
        QStringLiteral("    mnuRptNightAllowance Night Allowance"),
        QStringLiteral("    mnuSalarySplitDash -"),
        QStringLiteral("    mnuSalarySplitup Pay  Split UP"),
        QStringLiteral("    paySplitUpEmp Pay Split Up - Employee"),
        QStringLiteral("    mnuSalaryStatement Pay Statement"),
        QStringLiteral("    mnuBankStatement Bank Statement"),
        QStringLiteral("    mnuProTaxStatement Professional Tax Statement"),
        QStringLiteral("    mnuPFContrStatement PF Contribution Statement"),
        QStringLiteral("    mnuSalarySlip Pay Slip"),
        QStringLiteral("    mnuRemunerationSlip Remuneration Slip"),
        QStringLiteral("    mnuControl Control"),
        QStringLiteral("mnuMis MIS Reports"),
        QStringLiteral("  mnuEmployeeSummary Employee Summary"),
        QStringLiteral("mnuTools Tools"),
        QStringLiteral("  mnuUpdateAttendance Update Attendance"),
        QStringLiteral("  mnuUpdateLeave Update Leave"),
        QStringLiteral("  mnuUpdateSoftware Update Software"),
        QStringLiteral("  mnuToolsDash1 -"),
        QStringLiteral("  mnuChangeCompany Change Company Ctrl+A"),
        QStringLiteral("  mnuToolsDash2 -"),
        QStringLiteral("  mnuChangeUnit Change Unit Ctrl+N"),
        QStringLiteral("mnuAdmin Administration"),
        QStringLiteral("  mnuGenerateSalary Generate Salary"),
        QStringLiteral("  mnuAdminSep1 -"),
        QStringLiteral("  mnuCreateUser Create User"),
        QStringLiteral("  mnuUserGroups User Groups"),
        QStringLiteral("  mnuAdminDash -"),
        QStringLiteral("  mnuCUGNos CUG Numbers"),
        QStringLiteral("mnuWindow Window (hidden)"),
        QStringLiteral("  mnuCascade Cascade"),
        QStringLiteral("  mnuWinDash1 -"),
        QStringLiteral("  mnuTileHorizontal Tile Horizontal"),
        QStringLiteral("  mnuWinDash2 -"),
        QStringLiteral("  mnuTileVertical Tile Vertical"),
        QStringLiteral("mnuBioMetric Bio Metric (hidden)"),
        QStringLiteral("  mnuRestoretoDevice Restore to Device"),
    };
    frmMain *main = openMain(1);
    EXPECT_EQ(menuTree(main->menuBar()->actions()), expected);
}

TEST_F(MainWindowTest, EachUserSeesTheMenusOfHisId)
{
    const QStringList everyone = reachable(openMain(1)->menuBar()->actions());
    // Out of the full tree, 46 items stay reachable for user 1 once hidden entries and everything
    // under hidden menus are left out.
    EXPECT_EQ(everyone.size(), 46);
    EXPECT_FALSE(everyone.contains(QStringLiteral("mnuAttendence")));
    EXPECT_FALSE(everyone.contains(QStringLiteral("mnuCascade")));
    struct Case
    {
        int userId;
        QStringList items; // empty: the full menu
    };
    // Users 1, 16 and 25 get the full menu. User 389 gets only Bonus & Festival Allowance, and
    // user 18 gets two transactions and two reports.
    const Case cases[] = {
        {1, {}},
        {16, {}},
        {25, {}},
        {389, {QStringLiteral("mnuBonusFA")}},
        {18,
         {QStringLiteral("mnuLeave"), QStringLiteral("mnuBonusFA"),
          QStringLiteral("mnuEmployeeList"), QStringLiteral("mnuEmpVoucherList")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.userId);
        closeAllWindows();
        frmMain *main = openMain(c.userId);
        // Each case rebuilds the main window for its user, and that user's reachable items must
        // match the expected list exactly, in order.
        EXPECT_EQ(reachable(main->menuBar()->actions()), c.items.isEmpty() ? everyone : c.items);
        // The toolbar is not restricted.
        for (QAction *button : main->findChild<QToolBar *>(QStringLiteral("tblMain"))->actions())
            EXPECT_TRUE(button->isVisible());
    }
    // User 18 keeps the separator after his two reports.
    EXPECT_TRUE(frmMain::instance()->menuItem(QStringLiteral("mnuRptDash2"))->isVisible());
}

TEST_F(MainWindowTest, RightsAreTestedWhenTheItemActsNotOnlyByHiding)
{
    struct Case
    {
        int userId;
        const char *item; // a menu item, or "button N" for a toolbar button
        QString message;
        QString opened; // the window that opens, if any
    };
    // Each case says what firing the item must do: nothing at all, a refusal, or one child window.
    // In every case the company window must stay closed.
    const Case cases[] = {
        {25, "mnuUpdateAttendance", {}, {}},
        {16, "mnuUpdateAttendance", {}, QStringLiteral("frmUpdateAttendance")},
        {1, "mnuUpdateAttendance", {}, QStringLiteral("frmUpdateAttendance")},
        {16, "mnuUpdateLeave", kNotAllowed, {}},
        {1, "mnuUpdateLeave", {}, QStringLiteral("frmUpdateLeave")},
        {16, "mnuCreateUser", {}, {}},
        {1, "mnuCreateUser", {}, QStringLiteral("frmUserDetails")},
        {1, "mnuRestoretoDevice", {}, {}},
        {1, "mnuOvertimeList", {}, {}},
        {18, "mnuChangeCompany", kNotAllowed, {}},
        {389, "mnuChangeUnit", kNotAllowed, {}},
        {389, "mnuLeave", kNotAllowed, {}},
        {18, "mnuLeave", {}, QStringLiteral("frmLeaveList")},
        {389, "mnuBonusFA", {}, QStringLiteral("frmBonusFAList")},
        {389, "button 1", {}, QStringLiteral("frmEmployeeList2")},
        {389, "button 3", kNotAllowed, {}},
        {18, "button 3", {}, QStringLiteral("frmLeaveList")},
        {1, "button 7", {}, {}},
    };
    for (const Case &c : cases) {
        const QString item = QString::fromLatin1(c.item);
        SCOPED_TRACE(QStringLiteral("user %1, %2").arg(c.userId).arg(item).toStdString());
        closeAllWindows();
        prompts.shown.clear();
        frmMain *main = openMain(c.userId);
        // "button N" calls the toolbar handler with N, the text after the seven characters of
        // "button ".
        if (item.startsWith(QStringLiteral("button ")))
            main->tblMain_ButtonClick(item.mid(7).toInt());
        else
            main->menuItem(item)->trigger(); // as its shortcut would, hidden or not
        // Only a refusal shows a message. A silent no-op or an opened window shows none.
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            // A refusal always uses the critical icon.
            EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
        }
        EXPECT_EQ(openChildren(main), c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
        // frmChangeCompany is a top-level window, not a child, so it is looked for separately.
        EXPECT_EQ(topLevel(QStringLiteral("frmChangeCompany")), nullptr);
    }
}

TEST_F(MainWindowTest, TheShortcutOfAnItemTheMenusHideIsRefused)
{
    struct Case
    {
        int userId;
        Qt::Key key;
        QString message;
        const char *opened; // the child window that opens, if any
    };
    const Case cases[] = {
        {389, Qt::Key_A, kNotAllowed, nullptr},
        {389, Qt::Key_N, kNotAllowed, nullptr},
        {18, Qt::Key_A, kNotAllowed, nullptr},
        {1, Qt::Key_N, {}, "frmSwitch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("user %1, Ctrl+%2")
                         .arg(c.userId)
                         .arg(QKeySequence(c.key).toString())
                         .toStdString());
        closeAllWindows();
        prompts.shown.clear();
        frmMain *main = openMain(c.userId);
        // The keystroke goes to the focused window, so the shortcut test waits until the main
        // window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, c.key, Qt::ControlModifier);
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // Checking that a prompt exists stops shown[0] from reading past the end when the text
        // check above has already failed.
        if (!c.message.isEmpty() && !prompts.shown.empty()) {
            EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
        }
        // Only user 1's Ctrl+N opens the unit switcher. Every other shortcut here is refused, and
        // none may open it.
        EXPECT_EQ(Windows::find(QStringLiteral("frmSwitch")) != nullptr, c.opened != nullptr);
        EXPECT_EQ(topLevel(QStringLiteral("frmChangeCompany")), nullptr);
    }
}

TEST_F(MainWindowTest, ASecondChoiceBringsTheSameWindowToTheFront)
{
    frmMain *main = openMain(1);
    // Leave is chosen first, then Employee Master, which becomes the active child.
    main->menuItem(QStringLiteral("mnuLeave"))->trigger();
    main->menuItem(QStringLiteral("mnuEmpMaster"))->trigger();
    EXPECT_EQ(main->area()->activeSubWindow()->widget()->objectName(),
              QStringLiteral("frmEmployeeList2"));
    main->menuItem(QStringLiteral("mnuLeave"))->trigger();
    // Choosing Leave a second time builds nothing new: m_created still holds one of each. The
    // existing frmLeaveList is activated instead.
    EXPECT_EQ(m_created,
              (QStringList{QStringLiteral("frmLeaveList"), QStringLiteral("frmEmployeeList2")}));
    EXPECT_EQ(main->area()->activeSubWindow()->widget()->objectName(),
              QStringLiteral("frmLeaveList"));
    EXPECT_EQ(main->area()->subWindowList().size(), 2);
}

TEST_F(MainWindowTest, CompanyAndUnitChangeOnlyWithNoOtherWindowOpen)
{
    struct Case
    {
        const char *item;
        const char *window;
        bool childWindow;
    };
    // Changing company opens a top-level window, while changing unit opens frmSwitch as a child of
    // the main window.
    const Case cases[] = {
        {"mnuChangeCompany", "frmChangeCompany", false},
        {"mnuChangeUnit", "frmSwitch", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        closeAllWindows();
        prompts.shown.clear();
        frmMain *main = openMain(1);
        main->menuItem(QStringLiteral("mnuEmpMaster"))->trigger();
        main->menuItem(QString::fromLatin1(c.item))->trigger();
        // With the employee list open, both items refuse with an information message and open
        // nothing.
        EXPECT_EQ(prompts.texts(), QStringList{kCloseAll});
        EXPECT_EQ(prompts.shown[0].icon, Icon::Information);
        EXPECT_EQ(Windows::find(QString::fromLatin1(c.window)), nullptr);
        EXPECT_EQ(topLevel(QString::fromLatin1(c.window)), nullptr);

        // Once the children are closed and deleted, the same item opens its window.
        closeChildren(main);
        main->menuItem(QString::fromLatin1(c.item))->trigger();
        // The count stays at the single message from the refusal, so the second try shows no
        // prompt.
        EXPECT_EQ(prompts.shown.size(), 1u);
        const QWidget *shown = c.childWindow ? Windows::find(QString::fromLatin1(c.window))
                                             : topLevel(QString::fromLatin1(c.window));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
    }
}

TEST_F(MainWindowTest, UpdateSoftwareOpensTheUpdatePageAndEnds)
{
    // Button 0 stands for the menu path through runMenuItem, and 13 is the Update Software toolbar
    // button. Both are tried for user 389.
    for (int button : {0, 13}) {
        SCOPED_TRACE(button);
        closeAllWindows();
        desktop.opened.clear();
        shell::ui::ClearEndRequest();
        // The update page is built from the server address held in the session, so the test sets a
        // known one.
        mdlTarvelo::session().ServerIP = QStringLiteral("10.1.1.1");
        frmMain *main = openMain(389);
        if (button)
            main->tblMain_ButtonClick(button);
        else
            main->runMenuItem(QStringLiteral("mnuUpdateSoftware"));
        if (button) {
            EXPECT_EQ(desktop.opened,
                      QStringList{shell::updatePageFor(QStringLiteral("10.1.1.1"))});
            // The toolbar button opens the update page for that server and asks the program to
            // end.
            EXPECT_TRUE(shell::ui::EndRequested());
        } else {
            // Tools is not among user 389's menus.
            EXPECT_TRUE(desktop.opened.isEmpty());
            EXPECT_FALSE(shell::ui::EndRequested());
        }
    }
    // User 1 has the Tools menu, so the menu item also opens the page and asks to end, without any
    // question first.
    closeAllWindows();
    desktop.opened.clear();
    prompts.shown.clear();
    frmMain *main = openMain(1);
    main->menuItem(QStringLiteral("mnuUpdateSoftware"))->trigger();
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(shell::ui::EndRequested());
    EXPECT_TRUE(prompts.shown.empty()) << "no question is asked";
}

// A toolbar button that acts as a menu item shows disabled where the menus do not offer the
// item, to anyone (Overtime List) or to the user signed in: pressed, it would do nothing or
// only refuse. Employee Master, Update Software and Exit act for everyone.
TEST_F(MainWindowTest, AToolbarButtonWhoseMenuItemIsNotOfferedShowsDisabled)
{
    struct Case
    {
        int userId;
        std::set<int> disabled;
    };
    // Button 7, Overtime, is disabled even for user 1. Users 18 and 389 also lose the buttons
    // whose items their menus leave out, and 389 loses Leave and Employee List as well.
    const Case cases[] = {
        {1, {7}},
        {18, {4, 5, 7, 8, 12, 14}},
        {389, {3, 4, 5, 7, 8, 10, 12, 14}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.userId);
        closeAllWindows();
        frmMain *main = openMain(c.userId);
        std::set<int> disabled;
        // The buttons are found by the names tblMainButton1 to tblMainButton16. Separators are
        // left out, since they are never enabled or disabled.
        for (int i = 1; i <= 16; ++i) {
            const auto *button =
                main->findChild<QAction *>(QStringLiteral("tblMainButton%1").arg(i));
            ASSERT_NE(button, nullptr) << i;
            if (!button->isSeparator() && !button->isEnabled())
                disabled.insert(i);
        }
        EXPECT_EQ(disabled, c.disabled);
    }
}

TEST_F(MainWindowTest, TheToolbarCarriesItsButtonsAndTheImageList)
{
    frmMain *main = openMain(1);
    const QList<QAction *> buttons =
        main->findChild<QToolBar *>(QStringLiteral("tblMain"))->actions();
    ASSERT_EQ(buttons.size(), 16);
    // Sixteen entries with separators at 2, 6, 9, 11 and 15 leave eleven buttons. Button 1 is
    // Employee Master, 3 Leave, 7 Overtime, 13 Update Software and 16 Exit, the numbers the other
    // tests pass to tblMain_ButtonClick.
    const std::set<int> separators = {2, 6, 9, 11, 15};
    QStringList texts;
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        const QAction *b = buttons[i - 1];
        EXPECT_EQ(b->isSeparator(), separators.count(i) == 1);
        if (!b->isSeparator()) {
            texts << b->text();
            EXPECT_FALSE(b->icon().isNull());
        }
    }
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Employee Master"), QStringLiteral("Leave"),
                           QStringLiteral("Salary Addition"), QStringLiteral("Salary Deduction"),
                           QStringLiteral("Overtime"), QStringLiteral("Night Allowance"),
                           QStringLiteral("Employee List"), QStringLiteral("Change Company"),
                           QStringLiteral("Update Software"), QStringLiteral("Change Unit"),
                           QStringLiteral("Exit")}));

    // The image list holds images 1 to 13 at 32 by 32 pixels, and index 14 gives a null icon.
    for (int i = 1; i <= 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frmMain::ImgIcon32(i).pixmap(32, 32).size(), QSize(32, 32));
    }
    EXPECT_TRUE(frmMain::ImgIcon32(14).isNull());
    const auto image = [](const QIcon &icon) { return icon.pixmap(32, 32).toImage(); };
    // tickIcon(0) draws as image 12 and tickIcon(1) as image 13, and the two must look different.
    EXPECT_EQ(image(frmMain::tickIcon(0)), image(frmMain::ImgIcon32(12)));
    EXPECT_EQ(image(frmMain::tickIcon(1)), image(frmMain::ImgIcon32(13)));
    EXPECT_NE(image(frmMain::tickIcon(0)), image(frmMain::tickIcon(1)));
}

TEST_F(MainWindowTest, TheSaveDialogReportsCancel)
{
    platform::SaveRequest request;
    request.folder = frmMain::ExcelFilesFolder();
    request.fileName = QStringLiteral("TVM - Employee List");
    request.filter = QStringLiteral("Excel Files (*.xls) | *.xls");
    // The double answers the save dialogs in queue order: first a cancel, then a path.
    prompts.savePaths.push_back(std::nullopt);
    prompts.savePaths.push_back(QStringLiteral("/tmp/list.xls"));
    // A cancelled dialog gives nullopt, and an answered one gives the chosen path unchanged.
    EXPECT_EQ(frmMain::CDMain(request), std::nullopt);
    EXPECT_EQ(frmMain::CDMain(request), QStringLiteral("/tmp/list.xls"));
    ASSERT_EQ(prompts.saveRequests.size(), 2u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, request.fileName);
    // After the calls the Excel Files folder exists on disk.
    EXPECT_TRUE(QDir(request.folder).exists());
    EXPECT_TRUE(request.folder.endsWith(QStringLiteral("/Excel Files")));
}

TEST_F(MainWindowTest, ClosingTheMainWindowClosesItsChildren)
{
    frmMain *main = openMain(1);
    main->menuItem(QStringLiteral("mnuLeave"))->trigger();
    QPointer<QWidget> child = Windows::find(QStringLiteral("frmLeaveList"));
    ASSERT_TRUE(child);
    // Button 16 is Exit. The child is only deleted once the posted deletions run, and then its
    // QPointer reads null.
    main->tblMain_ButtonClick(16);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(child);
    EXPECT_FALSE(main->isVisible());
    // The application still quits when its last window closes.
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

TEST_F(MainWindowTest, AChildInTheMiddleOfARunKeepsTheProgramAndTheCompany)
{
    frmMain *main = openMain(1);
    main->menuItem(QStringLiteral("mnuLeave"))->trigger();
    QPointer<QWidget> child = Windows::find(QStringLiteral("frmLeaveList"));
    ASSERT_TRUE(child);
    {
        // While the RunGuard on the child is alive, Exit leaves the child and the main window
        // open, and the company change is refused as if other windows were open.
        const platform::RunGuard run(child);
        main->tblMain_ButtonClick(16);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(child);
        EXPECT_TRUE(main->isVisible());
        main->menuItem(QStringLiteral("mnuChangeCompany"))->trigger();
        EXPECT_EQ(prompts.texts(), QStringList{kCloseAll});
        EXPECT_EQ(topLevel(QStringLiteral("frmChangeCompany")), nullptr);
    }
    // Once the guard is gone at the end of its scope, Exit closes everything as usual.
    main->tblMain_ButtonClick(16);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(child);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, TheChildWindowsCanBeArranged)
{
    frmMain *main = openMain(1);
    // The window is resized first so there is room to place the two children either side by side
    // or one above the other.
    main->resize(1000, 700);
    main->menuItem(QStringLiteral("mnuLeave"))->trigger();
    main->menuItem(QStringLiteral("mnuEmpMaster"))->trigger();
    const auto frames = main->area()->subWindowList();
    ASSERT_EQ(frames.size(), 2);
    // Arrange(2) puts the children side by side, at the same y with different x.
    main->Arrange(2);
    EXPECT_EQ(frames[0]->y(), frames[1]->y());
    EXPECT_NE(frames[0]->x(), frames[1]->x());
    // Arrange(1) stacks them, at the same x with different y.
    main->Arrange(1);
    EXPECT_EQ(frames[0]->x(), frames[1]->x());
    EXPECT_NE(frames[0]->y(), frames[1]->y());
}

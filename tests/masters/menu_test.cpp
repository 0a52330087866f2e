/*
 * Opens each masters window through its main-window menu item, checks that it becomes the active
 * MDI child, then unloads it and confirms it is gone. The tear-down closes any child windows still
 * open so that one test's windows cannot outlive it.
 */
#include "shell/session.h"
#include "shell/ui/frmMain.h"
#include "windowfixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class MastersMenuTest : public MastersWindowTest
{
protected:
    void TearDown() override
    {
        if (frmMain *main = frmMain::existing()) {
            main->area()->closeAllSubWindows();
            // Closing only schedules deletion, so flushing deferred deletes here destroys the
            // windows before the base tear-down runs.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        MastersWindowTest::TearDown();
    }
};

TEST_F(MastersMenuTest, EachMasterMenuItemOpensItsWindowInTheMainWindow)
{
    struct Case
    {
        const char *item;
        const char *window;
    };
    const Case cases[] = {
        {"mnuDepartment", "frmDepartmentMaster"}, {"mnuDesignation", "frmDesignation"},
        {"mnuEmployeeType", "frmEmployeeType"},   {"mnuEmployeeGroup", "frmEmployeeGroup"},
        {"mnuBloodGroup", "frmBloodGroup"},       {"mnuClass", "frmClass"},
        {"mnuShiftSettings", "frmShiftSettings"}, {"mnuLeaveTypes", "frmLeaveTypeMaster"},
        {"mnuHolidayMaster", "frmHoliday"},       {"mnuOtherAllowance", "frmOtherAllowance"},
    };
    frmMain *main = frmMain::instance();
    main->showFirstTime();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        main->runMenuItem(QString::fromLatin1(c.item));
        QWidget *window = platform::Windows::find(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(main->area()->activeSubWindow(), nullptr);
        EXPECT_EQ(main->area()->activeSubWindow()->widget(), window);
        platform::unloadWindow(window);
        // Flushes deferred deletes so that a window whose deletion was only scheduled is destroyed
        // before the lookup below expects it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(platform::Windows::find(QString::fromLatin1(c.window)), nullptr);
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

} // namespace

/*
 * Tests RunGuard, an object held in a scope while work runs in a window. The window is shown
 * through Windows either in an MDI frame or at top level. frmRunning is a small form with a line
 * edit and two buttons for the guard to rest. deleteClosed flushes deferred deletions so that a
 * closed window is really gone, and the fixture's TearDown unloads any frmRunning left behind and
 * clears the work area. Each test makes the guard inside its own block, so leaving the block ends
 * the run, and then checks the window after it.
 */
#include "platform/ui/runguard.h"
#include "platform/ui/windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::RunGuard;
using platform::Windows;

namespace {

class frmRunning : public QWidget
{
public:
    frmRunning()
    {
        setObjectName(QStringLiteral("frmRunning"));
        setWindowTitle(QStringLiteral("Update Attendance"));
        box = new QLineEdit(this);
        go = new QPushButton(QStringLiteral("Go"), this);
        done = new QPushButton(QStringLiteral("Done"), this);
        resize(300, 200);
    }

    QLineEdit *box = nullptr;
    QPushButton *go = nullptr;
    QPushButton *done = nullptr;
};

void deleteClosed()
{
    // A deletion can post further deferred deletions, for example of children; repeating the pass
    // lets those go as well before the test checks anything.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class RunGuardTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The loop ends only once find returns null, so it relies on unloadWindow taking each
        // window out of what find sees.
        while (QWidget *w = Windows::find(QStringLiteral("frmRunning")))
            platform::unloadWindow(w);
        deleteClosed();
        // Clears the work area so that a later test's windows are not framed in an area that an
        // earlier test has destroyed.
        Windows::setArea(nullptr);
    }
};

} // namespace

TEST_F(RunGuardTest, WhileARunGoesOnTheWindowRefusesEveryWayOfClosing)
{
    // framed says whether the window opens in a QMdiArea sub-window or stands alone; close is the
    // way of closing that is tried first under the run and then again after it.
    struct Case
    {
        const char *name;
        bool framed;
        std::function<void(QWidget *window)> close;
    };
    const Case cases[] = {
        {"unloaded from its frame", true, [](QWidget *w) { platform::unloadWindow(w); }},
        {"the frame's close box", true, [](QWidget *w) { w->parentWidget()->close(); }},
        {"every child of the area closed",
         true,
         [](QWidget *w) {
             // Reaches the area through the sub-window frame that parents the window, so this case
             // is only valid when framed is true.
             qobject_cast<QMdiSubWindow *>(w->parentWidget())->mdiArea()->closeAllSubWindows();
         }},
        {"a top-level window unloaded", false, [](QWidget *w) { platform::unloadWindow(w); }},
        {"a top-level window closed", false, [](QWidget *w) { w->close(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With no area set, Windows::show opens the window at top level, which is what the cases
        // whose framed is false rely on.
        std::unique_ptr<QMdiArea> area(c.framed ? new QMdiArea : nullptr);
        Windows::setArea(area.get());
        if (area)
            area->show();
        // The QPointer turns null when the window is deleted, which is how the test tells a
        // refused close from one that went through.
        QPointer<frmRunning> window = Windows::show<frmRunning>();
        {
            // While run lives, the close must be turned down: after the deletions are flushed the
            // window still exists, is visible, and is still the one find returns.
            const RunGuard run(window);
            c.close(window);
            deleteClosed();
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(Windows::find(QStringLiteral("frmRunning")), window.data());
        }
        // With the guard gone, the same way of closing must now succeed and leave the pointer
        // null.
        c.close(window);
        deleteClosed();
        EXPECT_FALSE(window);
        // Detached before area's unique_ptr deletes the area at the end of this pass, so Windows
        // never holds a deleted area.
        Windows::setArea(nullptr);
    }
}

// A run is work under way for its length. When it ends the window gets its controls back as
// they were, and its caption back unless the run's caption is to stay.
TEST_F(RunGuardTest, TheWindowGetsItsCaptionAndItsControlsBackWhenTheRunEnds)
{
    const QString running = QStringLiteral("Processing Attendence of E0008");
    // TakenBack expects the title from before the run to come back; Kept expects the title set
    // during the run to stay.
    const std::pair<RunGuard::Caption, QString> captions[] = {
        {RunGuard::Caption::TakenBack, QStringLiteral("Update Attendance")},
        {RunGuard::Caption::Kept, running}};
    for (const auto &[caption, after] : captions) {
        SCOPED_TRACE(after.toStdString());
        frmRunning window;
        // done is disabled before the run so the test can tell that the guard restores each
        // control's earlier state rather than enabling every control it rested.
        window.done->setEnabled(false);
        EXPECT_FALSE(platform::Hourglass::showing());
        {
            // The listed controls rest for the run, and the hourglass shows only for as long as
            // the guard lives.
            const RunGuard run(&window, {window.box, window.go, window.done}, caption);
            EXPECT_TRUE(platform::Hourglass::showing());
            EXPECT_FALSE(window.box->isEnabled());
            EXPECT_FALSE(window.go->isEnabled());
            window.setWindowTitle(running);
        }
        EXPECT_FALSE(platform::Hourglass::showing());
        EXPECT_EQ(window.windowTitle(), after);
        EXPECT_TRUE(window.box->isEnabled());
        EXPECT_TRUE(window.go->isEnabled());
        EXPECT_FALSE(window.done->isEnabled()) << "a control that rested before stays so";
        // With no run under way, close is accepted.
        EXPECT_TRUE(window.close());
    }
}

// In the work area, the focus on a control that rests for the run: when the run ends, the
// focus is back on that control, or on the window's first control when that one cannot take
// it; a focus that the clerk put on another window meanwhile is left there.
TEST_F(RunGuardTest, TheFocusComesBackToTheWindowWhenTheRunEnds)
{
    struct Case
    {
        const char *name;
        std::function<void(frmRunning *window, QWidget *elsewhere)> meanwhile;
        std::function<QWidget *(frmRunning *window, QWidget *elsewhere)> focusAfter;
    };
    // meanwhile is an optional step taken during the run and is empty in the first case;
    // focusAfter names the widget that must hold the focus once the run ends.
    const Case cases[] = {
        {"nothing", {}, [](frmRunning *w, QWidget *) -> QWidget * { return w->go; }},
        {"the control hidden", [](frmRunning *w, QWidget *) { w->go->hide(); },
         [](frmRunning *w, QWidget *) -> QWidget * { return w->box; }},
        {"another window chosen",
         [](frmRunning *, QWidget *elsewhere) { elsewhere->setFocus(); },
         [](frmRunning *, QWidget *elsewhere) { return elsewhere; }},
    };
    // A real main window holds a work area with a second framed line edit, so the focus has
    // another window it can move to.
    QMainWindow main;
    auto *area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(800, 600);
    auto *other = area->addSubWindow(new QLineEdit);
    other->show();
    Windows::setArea(area);
    main.show();
    QApplication::setActiveWindow(&main);
    // Focus is given only to widgets in the active window, so the test waits for activation before
    // it sets any focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmRunning *window = Windows::show<frmRunning>();
        window->go->setFocus();
        ASSERT_TRUE(window->go->hasFocus());
        {
            const RunGuard run(window, {window->box, window->go, window->done});
            // During the run, go is disabled, yet the focus stays within the window, either on the
            // window itself or on one of its children.
            EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget())
                        || window->hasFocus());
            if (c.meanwhile)
                c.meanwhile(window, other->widget());
        }
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter(window, other->widget()));
        // Unloading the window and flushing deletions removes it, so the next case shows a fresh
        // frmRunning.
        platform::unloadWindow(window);
        deleteClosed();
    }
}

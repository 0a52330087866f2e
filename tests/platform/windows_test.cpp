/*
 * Tests the window registry. Windows::show<T> builds a form once and shows it either top-level or
 * inside the QMdiArea given to setArea. It then returns the same instance until the form is
 * closed, and showByName does the same for forms built by a registered factory. Closed forms are
 * deleted through Qt's deferred deletion, so the tests flush DeferredDelete events before
 * counting. The fixture's TearDown unloads every form these tests can leave open, flushes
 * deletions and detaches the area, so each test starts from an empty registry.
 */
#include "platform/ui/windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using platform::Windows;

namespace {

// Counts frmSmall constructions over the whole run. Tests compare it with a snapshot taken just
// before showing, so the order the tests run in does not matter.
int g_built = 0;

class frmSmall : public QWidget
{
public:
    frmSmall()
    {
        setObjectName(QStringLiteral("frmSmall"));
        resize(200, 100);
        ++g_built;
    }
};

class frmLarge : public QWidget
{
public:
    frmLarge()
    {
        setObjectName(QStringLiteral("frmLarge"));
        resize(600, 500);
    }
};

// A read-only name box and a box for typing, both narrower than the names they get.
class frmNames : public QWidget
{
public:
    frmNames()
    {
        setObjectName(QStringLiteral("frmNames"));
        shown = new QLineEdit(this);
        shown->setReadOnly(true);
        typed = new QLineEdit(this);
        typed->move(0, 40);
        // Both boxes get the same fixed width of 60 pixels. A long name then overflows either one,
        // and the cursor position decides which end of it is visible.
        for (QLineEdit *box : {shown, typed})
            box->setFixedWidth(60);
    }
    QLineEdit *shown;
    QLineEdit *typed;
};

// A closed window goes first, its frame in the next round.
void deleteClosed()
{
    // Each round handles only the deletions posted before it. With a single round, the frame of a
    // closed child would still be in the area's subWindowList.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Loops until find returns null, so every open form under the name is unloaded, however
        // many there are.
        for (const char *name : {"frmSmall", "frmLarge", "frmByName", "frmNames"}) {
            while (QWidget *w = Windows::find(QString::fromLatin1(name)))
                platform::unloadWindow(w);
        }
        deleteClosed();
        // Detached after the flush so the registry holds no pointer to an area the test has
        // already destroyed.
        Windows::setArea(nullptr);
    }
};

} // namespace

TEST_F(WindowsTest, ShowKeepsOneInstanceAndAClosedWindowComesBackFresh)
{
    // Runs the same checks twice: once with no area, where forms are top-level windows, and once
    // in a fresh QMdiArea. The unique_ptr below owns that area and destroys it at the end of its
    // round; in the first round it owns nothing.
    for (QMdiArea *area : {static_cast<QMdiArea *>(nullptr), new QMdiArea}) {
        SCOPED_TRACE(area ? "in the MDI area" : "top-level");
        std::unique_ptr<QMdiArea> owner(area);
        Windows::setArea(area);
        if (area) {
            area->resize(800, 600);
            area->show();
        }
        const int built = g_built;
        frmSmall *first = Windows::show<frmSmall>();
        EXPECT_EQ(Windows::show<frmSmall>(), first);
        // One build for two show calls: the second call returned the live instance.
        EXPECT_EQ(g_built, built + 1);
        EXPECT_EQ(Windows::openCount(), 1);
        EXPECT_EQ(Windows::find(QStringLiteral("frmSmall")), first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->testAttribute(Qt::WA_DeleteOnClose), true);

        // With WA_DeleteOnClose set, close() takes the form out of the registry at once, before
        // its deletion runs. The next show therefore builds a second instance, and g_built reaches
        // built + 2.
        first->close();
        EXPECT_EQ(Windows::openCount(), 0);
        EXPECT_EQ(Windows::find(QStringLiteral("frmSmall")), nullptr);
        Windows::show<frmSmall>();
        EXPECT_EQ(g_built, built + 2);
        EXPECT_EQ(Windows::openCount(), 1);

        // After unloadWindow and a flush, the MDI frame must be gone too, leaving subWindowList
        // empty.
        platform::unloadWindow(Windows::find(QStringLiteral("frmSmall")));
        deleteClosed();
        EXPECT_EQ(Windows::openCount(), 0);
        if (area) {
            EXPECT_TRUE(area->subWindowList().isEmpty());
        }
        Windows::setArea(nullptr);
    }
}

TEST_F(WindowsTest, ChildWindowsKeepTheirSizeAndStandCentredInTheArea)
{
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    Windows::setArea(&area);
    // Sub-windows are placed inside the viewport, not the whole area widget, so centring is
    // measured against the viewport's size.
    const QSize client = area.viewport()->size();

    frmSmall *small = Windows::show<frmSmall>();
    auto *frame = qobject_cast<QMdiSubWindow *>(small->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(small->size(), QSize(200, 100));
    // The frame is centred, not the form inside it, using integer division, so an odd leftover
    // puts the frame one pixel nearer the top left.
    EXPECT_EQ(frame->x(), (client.width() - frame->width()) / 2);
    EXPECT_EQ(frame->y(), (client.height() - frame->height()) / 2);

    frmLarge *large = Windows::show<frmLarge>();
    auto *largeFrame = qobject_cast<QMdiSubWindow *>(large->parentWidget());
    ASSERT_NE(largeFrame, nullptr);
    // frmLarge (600 by 500) is larger than the 400 by 300 area, so centring gives negative offsets
    // instead of clamping to 0.
    EXPECT_LT(largeFrame->x(), 0);
    EXPECT_LT(largeFrame->y(), 0);
    EXPECT_EQ(Windows::openCount(), 2);
    EXPECT_EQ(area.activeSubWindow(), largeFrame);

    Windows::show<frmSmall>();
    EXPECT_EQ(area.activeSubWindow(), frame); // brought to the front
}

TEST_F(WindowsTest, AWindowThatClosesItselfTakesItsFrameAlong)
{
    QMdiArea area;
    area.resize(400, 300);
    area.show();
    Windows::setArea(&area);
    frmSmall *w = Windows::show<frmSmall>();
    w->close();
    deleteClosed();
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(Windows::openCount(), 0);
}

TEST_F(WindowsTest, WindowsOfLaterSubsystemsAreShownByName)
{
    // Before any factory is registered under a name, showByName returns null rather than building
    // anything.
    EXPECT_EQ(Windows::showByName(QStringLiteral("frmByName")), nullptr);
    int made = 0;
    Windows::registerFactory(QStringLiteral("frmByName"), [&made] {
        ++made;
        return new QWidget;
    });
    QWidget *w = Windows::showByName(QStringLiteral("frmByName"));
    ASSERT_NE(w, nullptr);
    // The factory returns an unnamed widget; showByName gives it the name it was asked for.
    EXPECT_EQ(w->objectName(), QStringLiteral("frmByName"));
    EXPECT_EQ(Windows::showByName(QStringLiteral("frmByName")), w);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Windows::find(QStringLiteral("frmByName")), w);
    platform::unloadWindow(w);
    // After unloadWindow the name is free again, so the factory runs a second time.
    EXPECT_NE(Windows::showByName(QStringLiteral("frmByName")), nullptr);
    EXPECT_EQ(made, 2);
    // Registers an empty function in place of the lambda, because the lambda captures the local
    // counter by reference.
    Windows::registerFactory(QStringLiteral("frmByName"), {});
}

TEST_F(WindowsTest, AReadOnlyBoxShowsTheNameItGetsFromItsStart)
{
    frmNames *w = Windows::show<frmNames>();
    const QString name = QStringLiteral("TAMVERA (HEAD OFFICE)");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "a first name" : "the next name");
        // Round 0 sets the full name and round 1 a name one character shorter, so the second
        // setText replaces text already in the box. In both rounds the cursor must stand at 0,
        // keeping the start of the name visible in the narrow box.
        w->shown->setText(name.left(name.size() - round));
        EXPECT_EQ(w->shown->cursorPosition(), 0);
    }
    // Typing goes on where the text ends.
    w->typed->setText(name);
    EXPECT_EQ(w->typed->cursorPosition(), name.size());
}

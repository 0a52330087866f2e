#include "platform/ui/conventions.h"
#include "platform/ui/windows.h"
#include "support/clerk.h"
#include "support/workarea.h"

#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace clerk = testsupport::clerk;

namespace {

// A window of the work area as the program's windows are: text boxes that select their text
// when the clerk enters them, with room below them, and a Close button that F9 presses.
struct BoxesWindow
{
    // Opened at `place` in the work area, where no other window covers it.
    BoxesWindow(const QString &name, QPoint place)
    {
        window = testsupport::workarea::open(name, [this] {
            auto *w = new QWidget;
            auto *layout = new QVBoxLayout(w);
            from = new QLineEdit(QStringLiteral("1234"), w);
            code = new QLineEdit(QStringLiteral("ABCD"), w);
            auto *close = new QPushButton(QStringLiteral("Close - F9"), w);
            close->setObjectName(QStringLiteral("CmClose"));
            QObject::connect(close, &QPushButton::clicked, w, [w] { platform::unloadWindow(w); });
            layout->addWidget(from);
            layout->addWidget(code);
            layout->addWidget(close);
            layout->addStretch();
            platform::selectAllOnFocusIn(w);
            w->resize(320, 260);
            return w;
        });
        if (window)
            frame()->move(place);
    }

    QMdiSubWindow *frame() const { return qobject_cast<QMdiSubWindow *>(window->parentWidget()); }
    // A spot of the window below its controls, which takes no focus.
    QPoint emptySpot() const { return {window->width() / 2, window->height() - 12}; }

    QWidget *window = nullptr;
    QLineEdit *from = nullptr;
    QLineEdit *code = nullptr;
};

// A button of the title bar of `frame` (minimize, restore) clicked.
void clickTitleButton(QMdiSubWindow *frame, QStyle::SubControl button)
{
    QStyleOptionTitleBar title;
    title.initFrom(frame);
    title.subControls = QStyle::SC_All;
    title.titleBarFlags = frame->windowFlags();
    title.titleBarState = frame->windowState();
    title.rect = QRect(0, 0, frame->width(),
                       frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, frame));
    clerk::click(frame, frame->style()
                            ->subControlRect(QStyle::CC_TitleBar, &title, button, frame)
                            .center());
}

void minimize(BoxesWindow &w)
{
    clickTitleButton(w.frame(), QStyle::SC_TitleBarMinButton);
    EXPECT_TRUE(w.frame()->isMinimized());
}

// The first menu of the main window opened and closed again by clicks on its title: the box
// with the focus keeps it meanwhile.
void lookIntoAMenu()
{
    QMenuBar *bar = testsupport::workarea::mainWindow()->menuBar();
    const QPoint title = bar->actionGeometry(bar->actions().constFirst()).center();
    clerk::click(bar, title);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    clerk::click(bar, title);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A way the clerk comes back to `back` from `front`, the window in front of it.
struct WayBack
{
    std::string how;
    std::function<void(BoxesWindow &back, BoxesWindow &front)> comeBack;
};

const WayBack kWaysBack[] = {
    {"by its title bar", [](BoxesWindow &back, BoxesWindow &) { clerk::activate(back.window); }},
    {"by a click on an empty spot of it",
     [](BoxesWindow &back, BoxesWindow &) { clerk::click(back.window, back.emptySpot()); }},
    {"by Ctrl+Tab",
     [](BoxesWindow &, BoxesWindow &front) {
         clerk::key(front.window, Qt::Key_Tab, Qt::ControlModifier);
     }},
    {"by closing the window in front",
     [](BoxesWindow &, BoxesWindow &front) { clerk::key(front.window, Qt::Key_F9); }},
    {"by minimizing the window in front",
     [](BoxesWindow &, BoxesWindow &front) { minimize(front); }},
    {"by showing it again after minimizing it",
     [](BoxesWindow &back, BoxesWindow &) {
         minimize(back);
         clickTitleButton(back.frame(), QStyle::SC_TitleBarNormalButton);
     }},
};

} // namespace

// The clerk leaves a box in the middle of its text, with the caret between two letters or two
// letters selected (a menu looked into on the way), for another window, and comes back: in
// whichever way he comes, the window is the active one again and what he types lands in that
// box, at the caret or over the selection, as in the box he left.
TEST(AreaFocus, ComingBackToAWindowPutsTheCaretBackInTheBoxAsTheClerkLeftIt)
{
    struct Left
    {
        std::string how;
        bool selecting; // the two letters after the caret selected
        QString typed;  // the box's text after an x typed
    };
    const Left leftAs[] = {{"the caret in the middle", false, QStringLiteral("ABxCD")},
                           {"a part selected", true, QStringLiteral("AxD")}};
    for (const WayBack &way : kWaysBack) {
        for (const Left &left : leftAs) {
            SCOPED_TRACE(way.how + ", " + left.how);
            testsupport::workarea::closeAll();
            BoxesWindow back(QStringLiteral("Back"), {10, 10});
            ASSERT_NE(back.window, nullptr);
            clerk::click(back.code);
            clerk::key(back.window, Qt::Key_Home);
            lookIntoAMenu();
            clerk::key(back.window, Qt::Key_Right);
            if (left.selecting) {
                clerk::key(back.window, Qt::Key_Right, Qt::ShiftModifier);
                clerk::key(back.window, Qt::Key_Right, Qt::ShiftModifier);
            } else {
                clerk::key(back.window, Qt::Key_Right);
            }
            BoxesWindow front(QStringLiteral("Front"), {360, 10});
            ASSERT_NE(front.window, nullptr);
            clerk::click(front.code);
            clerk::type(front.window, QStringLiteral("q"));

            way.comeBack(back, front);
            EXPECT_EQ(testsupport::workarea::activeWindow(), back.window);
            clerk::type(back.window, QStringLiteral("x"));
            EXPECT_EQ(back.code->text(), left.typed);
            EXPECT_EQ(back.from->text(), QStringLiteral("1234"));
        }
    }
}

// Closing or minimizing the window in front brings forward the one worked in before it, not
// the next one opened, and a minimized one is passed: the window brought forward takes what the
// clerk types next.
TEST(AreaFocus, ClosingOrMinimizingAWindowBringsForwardTheOneWorkedInBefore)
{
    const std::pair<const char *, std::function<void(BoxesWindow &)>> leaves[] = {
        {"closed", [](BoxesWindow &w) { clerk::key(w.window, Qt::Key_F9); }},
        {"minimized", minimize},
    };
    for (const auto &[how, leave] : leaves) {
        SCOPED_TRACE(how);
        testsupport::workarea::closeAll();
        BoxesWindow first(QStringLiteral("First"), {10, 10});
        BoxesWindow second(QStringLiteral("Second"), {360, 10});
        BoxesWindow third(QStringLiteral("Third"), {710, 10});
        ASSERT_NE(third.window, nullptr);
        for (BoxesWindow *w : {&second, &third, &first}) {
            ASSERT_TRUE(clerk::activate(w->window));
            clerk::click(w->code);
        }

        // Worked in: the first, the third before it, the second before that.
        leave(first);
        EXPECT_EQ(testsupport::workarea::activeWindow(), third.window);
        clerk::type(third.window, QStringLiteral("x"));
        EXPECT_EQ(third.code->text(), QStringLiteral("x"));

        leave(third);
        EXPECT_EQ(testsupport::workarea::activeWindow(), second.window);
        clerk::type(second.window, QStringLiteral("y"));
        EXPECT_EQ(second.code->text(), QStringLiteral("y"));
    }
}

#include "platform/ui/programbusy.h"
#include "shell/ui/frmMain.h"
#include "support/clerk.h"
#include "support/workarea.h"
#include "support/xserver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace clerk = testsupport::clerk;

namespace {

// A window of the work area with a box whose every edit is counted, as a filter box runs its
// query on each, and a button whose clicks are counted.
struct FilterWindow
{
    FilterWindow()
    {
        window = testsupport::workarea::open(QStringLiteral("Filter"), [this] {
            auto *w = new QWidget;
            auto *layout = new QVBoxLayout(w);
            box = new QLineEdit(QStringLiteral("ANIL"), w);
            layout->addWidget(box);
            QObject::connect(box, &QLineEdit::textEdited, [this] { ++edits; });
            show = new QPushButton(QStringLiteral("Show"), w);
            layout->addWidget(show);
            QObject::connect(show, &QPushButton::clicked, [this] { ++shown; });
            return w;
        });
    }

    // The window moved to a corner of the work area that `covered` leaves free.
    void placeApartFrom(const QRect &covered)
    {
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_NE(frame, nullptr);
        const QRect area = frame->mdiArea()->viewport()->rect();
        const QSize size = frame->size();
        for (const QPoint corner :
             {area.topLeft(), QPoint(area.right() - size.width(), area.top()),
              QPoint(area.left(), area.bottom() - size.height()),
              QPoint(area.right() - size.width(), area.bottom() - size.height())}) {
            frame->move(corner);
            const QRect onScreen(frame->mapToGlobal(QPoint(0, 0)), size);
            if (!onScreen.intersects(covered)) {
                clerk::settle();
                return;
            }
        }
        FAIL() << "the other program's window covers every corner of the work area";
    }

    QWidget *window = nullptr;
    QLineEdit *box = nullptr;
    QPushButton *show = nullptr;
    int edits = 0;
    int shown = 0;
};

} // namespace

// While work owns the program, a text dragged from another program onto a box is refused: the
// box keeps its text and its edit handler, which could run a query inside the work's
// transaction, does not run. Once the work is over the same drag is taken.
TEST(ProgramBusyOnADisplay, ATextDraggedOntoABoxWhileWorkGoesIsRefused)
{
    FilterWindow filter;
    ASSERT_NE(filter.window, nullptr);
    clerk::AnotherProgram other(QStringLiteral("KUMAR"));
    ASSERT_TRUE(other.active());
    ASSERT_NO_FATAL_FAILURE(filter.placeApartFrom(other.geometry()));
    {
        const platform::ProgramBusy busy;
        EXPECT_FALSE(other.dragOnto(filter.box));
        EXPECT_EQ(filter.box->text(), QStringLiteral("ANIL"));
        EXPECT_EQ(filter.edits, 0);
    }
    EXPECT_TRUE(other.dragOnto(filter.box));
    EXPECT_TRUE(filter.box->text().contains(QStringLiteral("KUMAR")))
        << filter.box->text().toStdString();
    EXPECT_EQ(filter.edits, 1);
}

// What the clerk pressed while work owned the program and took no events (it waited on the
// database) is read only once the work has ended, or later still: the keys once the window
// manager or an input method that held them lets them through, the close box once the manager
// asks. Read then, it is dropped all the same: the letters type nothing, the click presses no
// button, and the close box of another window of the program closes nothing. What the clerk
// presses once the work has ended acts.
TEST(ProgramBusyOnADisplay, WhatWasPressedWhileTheWorkTookNoEventsIsDroppedWhenItIsRead)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.resize(240, 120);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    FilterWindow filter;
    ASSERT_NE(filter.window, nullptr);
    clerk::click(filter.box);
    ASSERT_TRUE(filter.box->hasFocus());
    clerk::HeldKeys held(Qt::Key_Q);
    std::uint32_t closeBoxClicked = 0;
    {
        const platform::ProgramBusy busy;
        // Each is pressed now and waits for the program, which takes no events.
        clerk::keyMeanwhile(Qt::Key_Q);
        clerk::keyMeanwhile(Qt::Key_Q);
        clerk::clickMeanwhile(filter.show);
        closeBoxClicked = testsupport::xserver::serverTime();
    }
    held.letThrough();
    testsupport::xserver::askToClose(std::uint32_t(other.winId()), closeBoxClicked);
    testsupport::xserver::reachProgram();
    clerk::settle();
    EXPECT_EQ(filter.box->text(), QStringLiteral("ANIL"));
    EXPECT_EQ(filter.edits, 0);
    EXPECT_EQ(filter.shown, 0);
    EXPECT_TRUE(other.isVisible());

    clerk::click(filter.show);
    EXPECT_EQ(filter.shown, 1);
    clerk::click(filter.box);
    clerk::key(filter.window, Qt::Key_Q);
    EXPECT_EQ(filter.edits, 1);
}

// A dialog the program shows while its work goes takes its answer, and the menu of its box,
// opened with a right click, takes its keys and clicks as well: closed with Esc, by choosing an
// item or by a click beside it, and the dialog is answered after it. Nothing the clerk does in
// the menu leaves the program waiting for good.
TEST(ProgramBusyOnADisplay, AMenuThatAWaitingDialogOpensTakesItsKeysAndClicks)
{
    testsupport::workarea::mainWindow();
    struct Case
    {
        const char *name;
        std::function<void(QMenu *menu, QDialog *dialog)> close;
    };
    const Case cases[] = {
        {"Esc", [](QMenu *menu, QDialog *) { clerk::key(menu, Qt::Key_Escape); }},
        {"an item chosen",
         [](QMenu *menu, QDialog *) {
             clerk::click(menu, menu->actionGeometry(menu->actions().constLast()).center());
         }},
        {"a click beside it", [](QMenu *, QDialog *dialog) { clerk::click(dialog, QPoint(3, 3)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog(testsupport::workarea::mainWindow());
        dialog.setWindowTitle(QStringLiteral("Tarvelo"));
        auto *box = new QLineEdit(QStringLiteral("E0001"), &dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(ok);
        bool menuOpened = false;
        bool menuClosed = false;
        // Acts from within the dialog's own loop once the dialog has the keyboard.
        QTimer::singleShot(0, [&] {
            if (!clerk::waitActive(&dialog)) {
                ADD_FAILURE() << "the dialog did not get the keyboard";
                dialog.reject();
                return;
            }
            clerk::click(box, box->rect().center(), Qt::RightButton);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            menuOpened = menu != nullptr;
            if (menu) {
                c.close(menu, &dialog);
                menuClosed = !QApplication::activePopupWidget();
            }
            // A menu or a dialog left open would hold the work, and every test after it.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            clerk::key(&dialog, Qt::Key_Return);
            if (dialog.isVisible())
                dialog.reject();
        });
        int answer = QDialog::Rejected;
        {
            const platform::ProgramBusy busy;
            answer = dialog.exec();
        }
        EXPECT_TRUE(menuOpened);
        EXPECT_TRUE(menuClosed);
        EXPECT_EQ(answer, QDialog::Accepted);
    }
}

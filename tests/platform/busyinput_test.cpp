#include "platform/ui/displaytime.h"
#include "platform/ui/programbusy.h"
#include "shell/ui/frmMain.h"
#include "support/clerk.h"
#include "support/workarea.h"
#include "support/xserver.h"

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>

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

// The clerk in the filter box, its caret after its text.
void typingIn(FilterWindow &filter)
{
    clerk::click(filter.box);
    ASSERT_TRUE(filter.box->hasFocus());
    clerk::key(filter.window, Qt::Key_End);
}

// Text an input method commits to the box the clerk is in, as a method that reads his keys on a
// connection of its own hands it over once it has made it.
void commitText(const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QObject *focus = QGuiApplication::focusObject();
    ASSERT_NE(focus, nullptr);
    QCoreApplication::sendEvent(focus, &commit);
}

// Something listening where an X server should be that never answers: a connection to it is
// taken and nothing comes back, not even the server's greeting. It listens on the socket of a
// display that no server has, in the abstract namespace where a client looks first.
class SilentServer
{
public:
    SilentServer()
    {
        for (int number = 9100; number < 9200 && m_display.isEmpty(); ++number) {
            const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
            if (QFile::exists(QString::fromLatin1(path)))
                continue;
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + 1, path.constData(), std::size_t(path.size()));
            const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (m_socket >= 0
                && ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), length) == 0
                && ::listen(m_socket, 4) == 0) {
                m_display = ":" + QByteArray::number(number);
            } else if (m_socket >= 0) {
                ::close(m_socket);
                m_socket = -1;
            }
        }
        EXPECT_FALSE(m_display.isEmpty()) << "no display's socket to listen on";
    }
    ~SilentServer()
    {
        // The program asks its own display again before the socket goes.
        platform::askDisplayTimeOf(QByteArray());
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    // The display name that reaches it.
    QByteArray display() const { return m_display; }

private:
    int m_socket = -1;
    QByteArray m_display;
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

// Text that an input method makes of keys the clerk pressed while work owned the program is
// dropped like the keys: a dead key and a letter read once the work has ended type nothing, and
// a dead key read while the work let events through accents nothing that the clerk types after
// it. Typed once the work has ended, the two make their letter.
TEST(ProgramBusyOnADisplay, TextAnInputMethodMakesOfKeysPressedDuringTheWorkIsDropped)
{
    ASSERT_NE(testsupport::xserver::keyGiving(0xfe51), 0) << "no key to spare for dead_acute";
    struct Case
    {
        const char *name;
        bool deadKeyReadDuringTheWork;
        bool letterPressedDuringTheWork;
        const char *typed;
    };
    const Case cases[] = {
        {"both read once the work has ended", false, true, ""},
        {"the dead key read while the work let events through", true, false, "e"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FilterWindow filter;
        ASSERT_NE(filter.window, nullptr);
        ASSERT_NO_FATAL_FAILURE(typingIn(filter));
        {
            const platform::ProgramBusy busy;
            clerk::keyMeanwhile(Qt::Key_Dead_Acute);
            if (c.deadKeyReadDuringTheWork)
                clerk::settle();
            if (c.letterPressedDuringTheWork)
                clerk::keyMeanwhile(Qt::Key_E);
        }
        testsupport::xserver::reachProgram();
        clerk::settle();
        if (!c.letterPressedDuringTheWork)
            clerk::key(filter.window, Qt::Key_E);
        EXPECT_EQ(filter.box->text(), QStringLiteral("ANIL") + QString::fromUtf8(c.typed));

        clerk::key(filter.window, Qt::Key_Dead_Acute);
        clerk::key(filter.window, Qt::Key_E);
        EXPECT_TRUE(filter.box->text().endsWith(QString::fromUtf8("é")))
            << filter.box->text().toStdString();
        testsupport::workarea::closeAll();
    }
}

// An input method that reads the keys on a connection of its own (as one for Malayalam does)
// hands over the text of a key a moment after the key: text it commits once the work has ended,
// before the clerk pressed a key after it, comes of keys pressed during the work and is dropped.
// What it commits after a key the clerk pressed once the work has ended is typed.
TEST(ProgramBusyOnADisplay, TextAnInputMethodCommitsBeforeTheClerksFirstKeyAfterTheWorkIsDropped)
{
    FilterWindow filter;
    ASSERT_NE(filter.window, nullptr);
    ASSERT_NO_FATAL_FAILURE(typingIn(filter));
    {
        const platform::ProgramBusy busy;
        clerk::keyMeanwhile(Qt::Key_Q);
    }
    testsupport::xserver::reachProgram();
    clerk::settle();
    commitText(QStringLiteral("\u00e4"));
    EXPECT_EQ(filter.box->text(), QStringLiteral("ANIL"));
    EXPECT_EQ(filter.edits, 0);

    clerk::key(filter.window, Qt::Key_Q);
    commitText(QStringLiteral("\u00e4"));
    EXPECT_EQ(filter.box->text(), QStringLiteral("ANILq\u00e4"));
}

// A key that went down while work owned the program and is still held when the work ends is
// repeated by the X server as a held key is; the repeats are not presses of the clerk's and type
// nothing, whether the program read the key's press only once the work had ended or while the
// work let events through. The key pressed again once it was let go types.
TEST(ProgramBusyOnADisplay, AKeyHeldThroughTheEndOfTheWorkRepeatsNothing)
{
    for (const bool readDuringTheWork : {false, true}) {
        SCOPED_TRACE(readDuringTheWork ? "read while the work let events through"
                                       : "read once the work had ended");
        FilterWindow filter;
        ASSERT_NE(filter.window, nullptr);
        ASSERT_NO_FATAL_FAILURE(typingIn(filter));
        std::optional<clerk::KeyHeldDown> held;
        {
            const platform::ProgramBusy busy;
            held.emplace(Qt::Key_Q);
            if (readDuringTheWork)
                clerk::settle();
        }
        EXPECT_TRUE(held->waitForRepeats(3)) << "the server repeated nothing";
        held->letGo();
        EXPECT_EQ(filter.box->text(), QStringLiteral("ANIL"));
        EXPECT_EQ(filter.edits, 0);

        clerk::key(filter.window, Qt::Key_Q);
        EXPECT_EQ(filter.box->text(), QStringLiteral("ANILq"));
        testsupport::workarea::closeAll();
    }
}

// The X server's time is asked with a deadline: where nothing answers (something listening on
// the display's socket that never speaks), the question gives no time, and the program's own
// display answers again once it is asked. Work that began without the server's time drops what
// the clerk pressed meanwhile as off X, and does not wait for the server again at its end.
TEST(ProgramBusyOnADisplay, WorkGoesAsOffXWhereTheServersTimeDoesNotCome)
{
    FilterWindow filter;
    ASSERT_NE(filter.window, nullptr);
    ASSERT_NO_FATAL_FAILURE(typingIn(filter));
    {
        SilentServer silent;
        platform::askDisplayTimeOf(silent.display());
        EXPECT_FALSE(platform::displayTime().has_value());
        {
            const platform::ProgramBusy busy;
            clerk::keyMeanwhile(Qt::Key_Q);
            clerk::clickMeanwhile(filter.show);
        }
        testsupport::xserver::reachProgram();
        clerk::settle();
        EXPECT_EQ(filter.box->text(), QStringLiteral("ANIL"));
        EXPECT_EQ(filter.edits, 0);
        EXPECT_EQ(filter.shown, 0);
    }
    EXPECT_TRUE(platform::displayTime().has_value());
    clerk::click(filter.show);
    EXPECT_EQ(filter.shown, 1);
}

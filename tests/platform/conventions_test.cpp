#include "platform/ui/conventions.h"
#include "platform/ui/windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

void focusIn(QWidget *w)
{
    QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &event);
}

} // namespace

TEST(Conventions, EveryTextBoxOfAWindowSelectsAllOnFocus)
{
    QWidget window;
    auto *a = new QLineEdit(QStringLiteral("EMP001"), &window);
    auto *b = new QLineEdit(QStringLiteral("RAMAN"), &window);
    auto *date = new QDateEdit(QDate(2024, 3, 5), &window);
    const auto inner = date->findChildren<QLineEdit *>();
    ASSERT_FALSE(inner.isEmpty());
    const qsizetype innerChildren = inner.first()->children().size();
    selectAllOnFocusIn(&window);
    for (QLineEdit *box : {a, b}) {
        SCOPED_TRACE(box->text().toStdString());
        box->setCursorPosition(2);
        focusIn(box);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(box->selectionStart(), 0);
    }
    EXPECT_EQ(inner.first()->children().size(), innerChildren); // the picker's box is its own
}

TEST(Conventions, EnterMovesToTheNextControlThatCanTakeTheFocus)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *code = new QLineEdit(&window);
    auto *locked = new QLineEdit(&window);
    auto *name = new QLineEdit(&window);
    auto *amount = new QLineEdit(&window);
    for (QLineEdit *box : {code, locked, name, amount})
        layout->addWidget(box);
    locked->setEnabled(false);
    enterMovesAlong({code, locked, name, amount});
    window.show();

    struct Case { QLineEdit *from; Qt::Key key; QLineEdit *to; };
    const Case cases[] = {
        {code, Qt::Key_Return, name},
        {name, Qt::Key_Enter, amount},
        {amount, Qt::Key_Return, amount}, // the last box keeps the focus
    };
    for (const Case &c : cases) {
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        EXPECT_EQ(window.focusWidget(), c.to);
    }
}

TEST(Conventions, FunctionKeysReachTheWindowBeforeItsControls)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("New - F2"), &window);
    button->setEnabled(false);
    QWidget outside;
    auto *otherBox = new QLineEdit(&outside);

    int newSave = 0;
    int edit = 0;
    bool saving = false;
    recordKeys(&window, {[&] { ++newSave; }, [&] { return saving; }, [&] { ++edit; }, {}, {}});

    struct Case { QLineEdit *target; Qt::Key key; bool savingNow; int newSave; int edit; };
    const Case cases[] = {
        {box, Qt::Key_F2, false, 1, 0},      // whatever the button's state
        {box, Qt::Key_F5, false, 0, 0},      // F5 only while saving
        {box, Qt::Key_F5, true, 1, 0},
        {box, Qt::Key_F3, false, 0, 1},
        {box, Qt::Key_F8, false, 0, 0},      // not mapped
        {otherBox, Qt::Key_F2, false, 0, 0}, // another window's key
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.key)));
        newSave = 0;
        edit = 0;
        saving = c.savingNow;
        QTest::keyClick(c.target, c.key);
        EXPECT_EQ(newSave, c.newSave);
        EXPECT_EQ(edit, c.edit);
    }
    QTest::keyClick(box, Qt::Key_X); // other keys still reach the control
    EXPECT_EQ(box->text(), QStringLiteral("x"));
}

TEST(Conventions, EscUnloadsListAndReportWindows)
{
    class frmList : public QWidget
    {
    public:
        frmList()
        {
            setObjectName(QStringLiteral("frmList"));
            new QLineEdit(this);
            listKeys(this, {}, {}, {});
        }
    };
    frmList *list = Windows::show<frmList>();
    ASSERT_EQ(Windows::openCount(), 1);
    QTest::keyClick(list->findChild<QLineEdit *>(), Qt::Key_Escape);
    EXPECT_EQ(Windows::openCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Conventions, OneKeyOfOneControl)
{
    QLineEdit code;
    QLineEdit name;
    int lookups = 0;
    onKey(&code, Qt::Key_F1, [&] { ++lookups; });
    QTest::keyClick(&code, Qt::Key_F1);
    QTest::keyClick(&name, Qt::Key_F1);
    EXPECT_EQ(lookups, 1);
}

TEST(Conventions, TheHourglassShowsForTheLengthOfAScope)
{
    EXPECT_FALSE(Hourglass::showing());
    {
        Hourglass wait;
        EXPECT_TRUE(Hourglass::showing());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(Hourglass::showing());
}

// Typing right after the focus arrives replaces the whole text, however the focus came:
// a click into the box, Tab, or Enter from the box before.
TEST(Conventions, TheWholeTextStaysSelectedHoweverTheFocusCame)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *amount = new QLineEdit(QStringLiteral("300"), &window);
    layout->addWidget(before);
    layout->addWidget(amount);
    selectAllOnFocus(amount);
    enterMovesAlong({before, amount});
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case
    {
        const char *how;
        std::function<void()> focus;
    };
    const Case cases[] = {
        {"click", [&] { QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(4, 4)); }},
        {"click at the end",
         [&] { QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(amount->width() - 4, 4)); }},
        {"Tab", [&] { QTest::keyClick(before, Qt::Key_Tab); }},
        {"Enter", [&] { QTest::keyClick(before, Qt::Key_Return); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        amount->setText(QStringLiteral("300"));
        before->setFocus();
        ASSERT_TRUE(before->hasFocus());
        c.focus();
        ASSERT_TRUE(amount->hasFocus());
        EXPECT_EQ(amount->selectedText(), QStringLiteral("300"));
        QTest::keyClicks(amount, QStringLiteral("325"));
        EXPECT_EQ(amount->text(), QStringLiteral("325"));
    }
}

TEST(Conventions, AClickInABoxThatHasTheFocusStillPlacesTheCaret)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *amount = new QLineEdit(QStringLiteral("300"), &window);
    layout->addWidget(before);
    layout->addWidget(amount);
    selectAllOnFocus(amount);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(amount->hasSelectedText());
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(amount->width() - 4, 4));
    EXPECT_FALSE(amount->hasSelectedText());
}

/*
 * Checks the keyboard and focus rules the application's windows share. These are the whole text
 * selected when a box gets the focus, Enter moving along a chain of controls, and function keys
 * run by a window's or a control's own handlers. They also cover buttons pressed by the key their
 * caption names, Esc unloading a list window, and the hourglass cursor. Each test builds a
 * throwaway window of line edits and buttons, drives it with key and mouse events through QTest,
 * and reads back focus, selection, counters or QSignalSpy records. Tests where focus moves show
 * the window first, and some also make it active and wait for it.
 */
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/timebox.h"
#include "platform/ui/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Delivers a FocusIn event straight to the widget, so its focus-in handling runs though the window
// is never shown; the application's real focus is left as it was.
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
    // A date box and a drop-down's text box keep their own text and their own rule for it.
    auto *date = new DateBox(QDate(2024, 3, 5), &window);
    auto *list = new QComboBox(&window);
    list->setEditable(true);
    QLineEdit *listText = list->lineEdit();
    // Child counts are taken before selectAllOnFocusIn and compared at the end: the call must
    // attach no child object to the date box or to the drop-down's text box.
    const qsizetype dateChildren = date->children().size();
    const qsizetype listTextChildren = listText->children().size();
    selectAllOnFocusIn(&window);
    for (QLineEdit *box : {a, b}) {
        SCOPED_TRACE(box->text().toStdString());
        // The caret is set inside the text first, so a selection starting at 0 shows that the
        // focus-in replaced it.
        box->setCursorPosition(2);
        focusIn(box);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(box->selectionStart(), 0);
    }
    EXPECT_EQ(date->children().size(), dateChildren);
    EXPECT_EQ(listText->children().size(), listTextChildren);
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
    // Disabled, so Enter from code must skip it and land on name, though it sits between them in
    // the chain.
    locked->setEnabled(false);
    enterMovesAlong({code, locked, name, amount});
    // Shown so that setFocus and the moves Enter makes act on visible widgets.
    window.show();

    struct Case { QLineEdit *from; Qt::Key key; QLineEdit *to; };
    // Return and keypad Enter are both tried, and each row starts from its own focused box.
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
    // A second top-level window, whose keys must not reach the handlers recorded for window.
    QWidget outside;
    auto *otherBox = new QLineEdit(&outside);

    int newSave = 0;
    int edit = 0;
    bool saving = false;
    // The callbacks' roles follow from the table below: F2 runs the first whatever the button's
    // state, F5 runs the first only while the second returns true, and F3 runs the third. The last
    // two slots are left empty.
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
        // The counters and the saving flag are set afresh for each row, so every row is checked
        // alone.
        newSave = 0;
        edit = 0;
        saving = c.savingNow;
        QTest::keyClick(c.target, c.key);
        EXPECT_EQ(newSave, c.newSave);
        EXPECT_EQ(edit, c.edit);
    }
    // Keys not mapped are passed on: X with no modifier types a lower-case x into the box.
    QTest::keyClick(box, Qt::Key_X); // other keys still reach the control
    EXPECT_EQ(box->text(), QStringLiteral("x"));
}

// The buttons' keys are the application's (the tests' main installs them as the program's
// main does): a caption's key presses its button from anywhere in the window.
TEST(Conventions, AFunctionKeyThatAnEnabledShownButtonNamesPressesIt)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit(&window);
    auto *tabs = new QTabWidget(&window);
    auto *page = new QWidget;
    auto *behind = new QWidget;
    auto *newEntry = new QPushButton(QStringLiteral("New - F2"), page);
    auto *serviceBook = new QPushButton(QStringLiteral("Service Book -  F7"), page);
    auto *remove = new QPushButton(QStringLiteral("Delete - F6"), page);
    auto *exportBook = new QPushButton(QStringLiteral("Export - F11"), behind);
    auto *last = new QPushButton(QStringLiteral("Last - F35"), page);
    auto *past = new QPushButton(QStringLiteral("Past - F36"), page);
    auto *pageLayout = new QVBoxLayout(page);
    for (QPushButton *b : {newEntry, serviceBook, remove, last, past})
        pageLayout->addWidget(b);
    new QVBoxLayout(behind);
    behind->layout()->addWidget(exportBook);
    tabs->addTab(page, QStringLiteral("Buttons"));
    tabs->addTab(behind, QStringLiteral("Behind"));
    layout->addWidget(box);
    layout->addWidget(tabs);
    remove->setEnabled(false);
    // Shown, so the tab widget decides which page's buttons count as shown.
    window.show();

    struct Case
    {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPushButton *pressed; // nullptr: no button
    };
    const Case cases[] = {
        {"New", Qt::Key_F2, Qt::NoModifier, newEntry},
        {"blanks before the key", Qt::Key_F7, Qt::NoModifier, serviceBook},
        {"a disabled button", Qt::Key_F6, Qt::NoModifier, nullptr},
        {"a button behind its tab", Qt::Key_F11, Qt::NoModifier, nullptr},
        {"a key no caption names", Qt::Key_F4, Qt::NoModifier, nullptr},
        {"the last function key", Qt::Key_F35, Qt::NoModifier, last},
        // Counted on past F35, "F36" would name the key after it.
        {"no function key past F35", Qt::Key(Qt::Key_F35 + 1), Qt::NoModifier, nullptr},
        {"Shift with the key", Qt::Key_F2, Qt::ShiftModifier, newEntry},
        {"Control with the key", Qt::Key_F7, Qt::ControlModifier, serviceBook},
    };
    // All six buttons are watched in every row, so a row fails if any button other than its
    // expected one is pressed, or if the expected one is not.
    QPushButton *const buttons[] = {newEntry, serviceBook, remove, exportBook, last, past};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // New spies for each row, so a press made in an earlier row is not counted again.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QPushButton *b : buttons)
            spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
        // The key is sent to the text box, away from every button, so only a caption can press
        // one.
        box->setFocus();
        QTest::keyClick(box, c.key, c.modifiers);
        int at = 0;
        for (QPushButton *b : buttons) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_EQ(!spies[size_t(at++)]->isEmpty(), b == c.pressed);
        }
    }
}

TEST(Conventions, TheWindowsOwnKeysAndItsControlsKeysComeBeforeTheCaptions)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *code = new QLineEdit(&window);
    auto *name = new QLineEdit(&window);
    auto *show = new QPushButton(QStringLiteral("Show - F5"), &window);
    auto *close = new QPushButton(QStringLiteral("Close - F9"), &window);
    for (QWidget *w : std::initializer_list<QWidget *>{code, name, show, close})
        layout->addWidget(w);
    int built = 0;
    int looked = 0;
    (new FormKeys(&window))->on(Qt::Key_F5, [&] { ++built; });
    onKey(code, Qt::Key_F9, [&] { ++looked; });
    window.show();
    QSignalSpy shows(show, &QPushButton::clicked);
    QSignalSpy closes(close, &QPushButton::clicked);

    // The window's own F5 handler runs, and Show - F5 is not pressed.
    QTest::keyClick(name, Qt::Key_F5);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(shows.isEmpty());
    // F9 is bound for code alone: in code it runs the lookup and leaves Close unpressed, while in
    // name the caption presses Close.
    QTest::keyClick(code, Qt::Key_F9);
    EXPECT_EQ(looked, 1);
    EXPECT_TRUE(closes.isEmpty());
    QTest::keyClick(name, Qt::Key_F9);
    EXPECT_FALSE(closes.isEmpty());
}

TEST(Conventions, EnterPressesTheFocusedButtonAtTheEndOfAChainAndOffIt)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *period = new QLineEdit(&window);
    auto *show = new QPushButton(QStringLiteral("Show - F5"), &window);
    auto *close = new QPushButton(QStringLiteral("Close - F9"), &window);
    for (QWidget *w : std::initializer_list<QWidget *>{period, show, close})
        layout->addWidget(w);
    // The chain ends at show; close is outside it.
    enterMovesAlong({period, show});
    window.show();
    // Made active and waited for before any focus moves, as the asserts on the focus below need.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy shows(show, &QPushButton::clicked);
    QSignalSpy closes(close, &QPushButton::clicked);

    period->setFocus();
    // Enter from period moves the focus to show without pressing it.
    QTest::keyClick(period, Qt::Key_Return);
    ASSERT_TRUE(show->hasFocus());
    EXPECT_TRUE(shows.isEmpty());
    // At the end of the chain, Enter presses the focused button.
    QTest::keyClick(show, Qt::Key_Return);
    EXPECT_FALSE(shows.isEmpty());
    close->setFocus();
    // Keypad Enter, on a button off the chain, presses it too.
    QTest::keyClick(close, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(closes.isEmpty());
}

TEST(Conventions, AKeyPressesTheButtonsOfTheWindowItIsTypedIn)
{
    QWidget main;
    auto *mainLayout = new QVBoxLayout(&main);
    auto *mainBox = new QLineEdit(&main);
    auto *mainClose = new QPushButton(QStringLiteral("Close - F9"), &main);
    auto *area = new QMdiArea(&main);
    mainLayout->addWidget(mainBox);
    mainLayout->addWidget(mainClose);
    mainLayout->addWidget(area);
    auto *child = new QWidget;
    auto *childLayout = new QVBoxLayout(child);
    auto *childBox = new QLineEdit(child);
    auto *childClose = new QPushButton(QStringLiteral("Close - F9"), child);
    childLayout->addWidget(childBox);
    childLayout->addWidget(childClose);
    // addSubWindow wraps child in a sub-window of area. Both windows carry a Close - F9 button, so
    // the key must pick by window.
    area->addSubWindow(child)->show();
    main.show();
    QSignalSpy mainCloses(mainClose, &QPushButton::clicked);
    QSignalSpy childCloses(childClose, &QPushButton::clicked);

    // F9 typed in the child presses only the child's Close; typed in the main window after the spy
    // is cleared, it presses only the main one.
    QTest::keyClick(childBox, Qt::Key_F9);
    EXPECT_FALSE(childCloses.isEmpty());
    EXPECT_TRUE(mainCloses.isEmpty());
    childCloses.clear();
    QTest::keyClick(mainBox, Qt::Key_F9);
    EXPECT_FALSE(mainCloses.isEmpty());
    EXPECT_TRUE(childCloses.isEmpty());
}

TEST(Conventions, EscUnloadsListAndReportWindows)
{
    // A local window class, shown and counted through Windows; listKeys gives it the list-window
    // keys with all three handlers left empty, yet Esc must still unload it.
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
    // Esc typed in its text box unloads the window, taking the open count from one to zero.
    QTest::keyClick(list->findChild<QLineEdit *>(), Qt::Key_Escape);
    EXPECT_EQ(Windows::openCount(), 0);
    // Deferred deletions are run before the test ends, so a window queued for deletion by the
    // unload is destroyed here and not left to a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Conventions, OneKeyOfOneControl)
{
    QLineEdit code;
    QLineEdit name;
    int lookups = 0;
    // Neither box is shown: the key events go straight to each widget, and only code's binding may
    // run.
    onKey(&code, Qt::Key_F1, [&] { ++lookups; });
    QTest::keyClick(&code, Qt::Key_F1);
    QTest::keyClick(&name, Qt::Key_F1);
    EXPECT_EQ(lookups, 1);
}

TEST(Conventions, EitherEnterKeyOfAControlRunsItsActionAndNoOtherKeyDoes)
{
    QLineEdit code;
    int entered = 0;
    onEnter(&code, [&] { ++entered; });
    QTest::keyClick(&code, Qt::Key_Return);
    QTest::keyClick(&code, Qt::Key_Enter, Qt::KeypadModifier);
    // A digit and a space are typed too: they must reach the text and not count as Enter, leaving
    // 2 runs and the text 7 followed by a space.
    QTest::keyClicks(&code, QStringLiteral("7 "));
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(code.text(), QStringLiteral("7 "));
}

TEST(Conventions, TheHourglassShowsForTheLengthOfAScope)
{
    EXPECT_FALSE(Hourglass::showing());
    {
        // Scoped: the wait cursor is shown while wait lives and gone once it leaves the block.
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
    // Only amount selects on focus; Enter from before moves into it along the chain.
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
        // Restored for each row, since the row before typed 325 over it.
        amount->setText(QStringLiteral("300"));
        before->setFocus();
        ASSERT_TRUE(before->hasFocus());
        c.focus();
        ASSERT_TRUE(amount->hasFocus());
        EXPECT_EQ(amount->selectedText(), QStringLiteral("300"));
        // Typed over the whole selection, 325 replaces 300; with the caret left at the end the
        // text would read 300325.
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
    // A first click, from another box, brings the focus and selects the whole text.
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(amount->hasSelectedText());
    // A second click, now that amount holds the focus, must clear the selection and place the
    // caret.
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(amount->width() - 4, 4));
    EXPECT_FALSE(amount->hasSelectedText());
}

// A control that holds the focus as it is disabled: the keys typed then, wherever the window
// system delivers them, still press the buttons their captions name, in a child window of the
// work area as in a window of its own.
TEST(Conventions, TheCaptionsKeysAnswerWhenTheControlWithTheFocusIsDisabled)
{
    struct Control
    {
        const char *kind;
        std::function<QWidget *(QWidget *)> make;
    };
    // Four kinds of control, each tried in a sub-window of a work area and as part of the main
    // window itself.
    const Control controls[] = {
        {"a text box", [](QWidget *w) -> QWidget * { return new QLineEdit(w); }},
        {"a time box", [](QWidget *w) -> QWidget * { return new TimeBox(w); }},
        {"a date box", [](QWidget *w) -> QWidget * { return new DateBox(w); }},
        {"a list box", [](QWidget *w) -> QWidget * {
             auto *list = new QComboBox(w);
             list->setEditable(true);
             return list;
         }},
    };
    for (const bool framed : {true, false}) {
        for (const Control &c : controls) {
            SCOPED_TRACE(std::string(c.kind) + (framed ? " in the work area" : " on its own"));
            QWidget main;
            QWidget *window = &main;
            QMdiArea *area = nullptr;
            // Framed: the controls go in a parentless widget that becomes a sub-window of area;
            // otherwise they sit straight on main.
            if (framed) {
                area = new QMdiArea(&main);
                (new QVBoxLayout(&main))->addWidget(area);
                window = new QWidget;
            }
            auto *layout = new QVBoxLayout(window);
            QWidget *control = c.make(window);
            auto *cancel = new QPushButton(QStringLiteral("Cancel - F8"), window);
            auto *close = new QPushButton(QStringLiteral("Close - F9"), window);
            for (QWidget *w : {control, static_cast<QWidget *>(cancel),
                               static_cast<QWidget *>(close)})
                layout->addWidget(w);
            // Cancel disables the focused control and itself, so the focus must move on; the test
            // expects it to land on close.
            QObject::connect(cancel, &QPushButton::clicked, [control, cancel] {
                control->setEnabled(false);
                cancel->setEnabled(false);
            });
            if (area)
                area->addSubWindow(window)->show();
            main.show();
            QApplication::setActiveWindow(&main);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
            control->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(control->hasFocus());
            QSignalSpy closes(close, &QPushButton::clicked);
            // Keys go to main's window handle, not to a chosen widget, so they take whatever route
            // the window system gives them once the control is disabled.
            QTest::keyClick(main.windowHandle(), Qt::Key_F8);
            ASSERT_FALSE(control->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), close);
            QTest::keyClick(main.windowHandle(), Qt::Key_F9);
            EXPECT_FALSE(closes.isEmpty());
        }
    }
}

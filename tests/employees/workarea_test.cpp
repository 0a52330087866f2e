#include "employees/ui/registration.h"
#include "platform/ui/datebox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "support/clerk.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/testdb.h"
#include "support/workarea.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>

namespace clerk = testsupport::clerk;
using platform::Answer;

namespace {

const QString kQuestion = QStringLiteral("Do You Want to Set the End Date. ");

// The clerk's work area: the employee list opened from the toolbar, an employee opened from
// it by a double click, his deductions edited on the last page of tabs.
class EmployeeWorkAreaTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        employeebuilders::addMasters();
        employeebuilders::addBloodGroup(QStringLiteral("BLD0001"), QStringLiteral("O+VE"));
        employees::ui::registerWindows();
    }

    // The list from the toolbar, shown with F5, and the sample employee opened from it.
    void openFromTheList()
    {
        employeebuilders::storeEmployee(employeebuilders::sampleEmployee());
        testsupport::workarea::clickToolbarButton(1);
        list = platform::Windows::find(QStringLiteral("frmEmployeeList2"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(clerk::activate(list));
        clerk::key(list, Qt::Key_F5);
        auto *sheet = list->findChild<platform::Sheet *>(QStringLiteral("FbookEmployee"));
        ASSERT_NE(sheet, nullptr);
        // Under the heading row, the first employee: his serial number, then his code.
        ASSERT_EQ(sheet->text(2, 2), QStringLiteral("E0009"));
        sheet->showRow(2);
        const QRect cell = sheet->cellRect(2, 2);
        QWidget *under = sheet->childAt(cell.center());
        ASSERT_NE(under, nullptr);
        clerk::doubleClick(under, under->mapFrom(sheet, cell.center()));
        form = platform::Windows::find(QStringLiteral("frmEmployee"));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(clerk::activate(form));
    }

    // Edit pressed on the page of the standing deductions, and the empty end date of the
    // first deduction clicked: the editor proposes a date a year ahead.
    void editTheFirstEndDate()
    {
        auto *tabs = control<QTabWidget>("SSTab1");
        clerk::click(tabs->tabBar(), tabs->tabBar()->tabRect(3).center());
        ASSERT_EQ(tabs->currentIndex(), 3);
        clerk::key(form, Qt::Key_F3);
        ASSERT_EQ(saveButton()->text(), QStringLiteral("Save - F5"));
        auto *grid = control<platform::FlexGrid>("GrDeductions");
        grid->settle();
        const QRect cell = grid->cellRect(1, 3);
        clerk::click(grid->viewport(), grid->viewport()->mapFrom(grid, cell.center()));
        auto *editor = control<platform::DateBox>("DtMove");
        ASSERT_TRUE(editor->hasFocus());
        ASSERT_EQ(editor->date(), QDate::currentDate().addMonths(12));
    }

    // The sample employee opened afresh from the list, the first end date being edited, and
    // the answer to the question the end date asks queued.
    void editTheEndDateAfresh(Answer answer)
    {
        employeebuilders::resetEmployees();
        ASSERT_NO_FATAL_FAILURE(openFromTheList());
        ASSERT_NO_FATAL_FAILURE(editTheFirstEndDate());
        prompts.shown.clear();
        prompts.answers = {answer};
    }

    template <class T = QWidget>
    T *control(const char *name) const
    {
        T *c = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QAbstractButton *saveButton() const { return control<QAbstractButton>("CmNew"); }
    QString storedEndDate() const
    {
        const auto rows = employeebuilders::rowsOf(QStringLiteral(
            "select emp_end_date as d from hr_emp_otherdeductions order by emp_ded_slno"));
        return rows.empty() ? QString() : QString::fromStdString(rows.front().at("d"));
    }

    // The program's top-level windows on the screen.
    static QWidgetList visibleWindows()
    {
        QWidgetList shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown << w;
        }
        return shown;
    }

    testsupport::PromptsDouble prompts;
    QWidget *list = nullptr;
    QWidget *form = nullptr;
};

} // namespace

// The end date's question, asked when the save reads the open editor, by F5 or by a click on
// Save: the save is made once it is answered, No leaving the end date empty and Yes storing the
// date proposed. The form the clerk worked in stays the active window of the work area, in
// front of the list, and takes the next key (F3 edits again).
TEST_F(EmployeeWorkAreaTest, TheEndDateQuestionSavesOnceAnsweredAndKeepsTheForm)
{
    const QString inAYear = QDate::currentDate().addMonths(12).toString(Qt::ISODate);
    const std::pair<const char *, std::function<void()>> saves[] = {
        {"F5", [this] { clerk::key(form, Qt::Key_F5); }},
        {"a click on Save", [this] { clerk::click(saveButton()); }},
    };
    const std::pair<Answer, QString> answers[] = {{Answer::No, QStringLiteral("NULL")},
                                                  {Answer::Yes, inAYear}};
    for (const auto &[how, save] : saves) {
        for (const auto &[answer, stored] : answers) {
            SCOPED_TRACE(std::string(how) + (answer == Answer::Yes ? ", Yes" : ", No"));
            ASSERT_NO_FATAL_FAILURE(editTheEndDateAfresh(answer));
            save();
            EXPECT_EQ(prompts.texts(), QStringList{kQuestion});
            EXPECT_EQ(saveButton()->text(), QStringLiteral("New - F2"));
            EXPECT_EQ(storedEndDate(), stored);
            EXPECT_EQ(testsupport::workarea::activeWindow(), form);
            EXPECT_FALSE(control("DtMove")->isVisible());
            clerk::key(form, Qt::Key_F3);
            EXPECT_EQ(saveButton()->text(), QStringLiteral("Save - F5"));
            clerk::key(form, Qt::Key_F8);
            EXPECT_EQ(testsupport::workarea::activeWindow(), form);
            clerk::key(form, Qt::Key_F9);
            EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmployee")), nullptr);
            clerk::key(list, Qt::Key_F9);
            EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmployeeList2")), nullptr);
        }
    }
}

// The clerk opens an employee from the list and his service book from the form (F7), drops the
// entry the book begins (F8) and closes the book (F9): the form he worked in before it comes
// forward, not the list opened first, and takes his keys (F9 closes the form in turn, and the
// list stays).
TEST_F(EmployeeWorkAreaTest, ClosingTheServiceBookBringsForwardTheFormWorkedInBefore)
{
    ASSERT_NO_FATAL_FAILURE(openFromTheList());
    clerk::key(form, Qt::Key_F7);
    QWidget *book = platform::Windows::find(QStringLiteral("frmEmpServiceHistory"));
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(testsupport::workarea::activeWindow(), book);
    clerk::key(book, Qt::Key_F8);
    clerk::key(book, Qt::Key_F9);
    EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmpServiceHistory")), nullptr);
    EXPECT_EQ(testsupport::workarea::activeWindow(), form);
    clerk::key(form, Qt::Key_F9);
    EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmployee")), nullptr);
    EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmployeeList2")), list);
}

// A right or a middle click on Save with the end date's editor open reads the editor, as any
// press that takes the focus from it does: the question is asked, and the press then goes on as
// the press it is, which clicks no button. Nothing is saved, whatever the answer, and the form
// goes on taking its keys.
TEST_F(EmployeeWorkAreaTest, AQuestionAskedByARightOrMiddleClickOnSaveSavesNothing)
{
    const std::pair<const char *, Qt::MouseButton> buttons[] = {{"right", Qt::RightButton},
                                                                {"middle", Qt::MiddleButton}};
    for (const auto &[name, button] : buttons) {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(std::string(name) + (answer == Answer::Yes ? ", Yes" : ", No"));
            ASSERT_NO_FATAL_FAILURE(editTheEndDateAfresh(answer));
            clerk::click(saveButton(), QPoint(-1, -1), button);
            EXPECT_EQ(prompts.texts(), QStringList{kQuestion});
            EXPECT_EQ(saveButton()->text(), QStringLiteral("Save - F5"));
            // No window of its own is left open where the clerk pressed: no menu, no popup.
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(visibleWindows(), QWidgetList{form->window()});
            EXPECT_EQ(storedEndDate(), QStringLiteral("NULL"));
            EXPECT_EQ(testsupport::workarea::activeWindow(), form);
            clerk::key(form, Qt::Key_F8);
            EXPECT_EQ(saveButton()->text(), QStringLiteral("New - F2"));
            EXPECT_EQ(storedEndDate(), QStringLiteral("NULL"));
            clerk::key(form, Qt::Key_F9);
            clerk::key(list, Qt::Key_F9);
            EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmployeeList2")), nullptr);
        }
    }
}

// The end date's question answered No keeps the date shown in the editor from the item; the
// same date picked in the calendar after it is asked about again, as it would be typed again,
// and Yes then stores it.
TEST_F(EmployeeWorkAreaTest, TheSameDatePickedInTheCalendarAfterANoIsAskedAboutAgain)
{
    const QDate inAYear = QDate::currentDate().addMonths(12);
    ASSERT_NO_FATAL_FAILURE(openFromTheList());
    ASSERT_NO_FATAL_FAILURE(editTheFirstEndDate());
    auto *editor = control<platform::DateBox>("DtMove");
    // F3 reads the window's boxes, and edits nothing while the form is being edited.
    prompts.shown.clear();
    prompts.answers = {Answer::No};
    clerk::key(form, Qt::Key_F3);
    ASSERT_EQ(prompts.texts(), QStringList{kQuestion});
    ASSERT_TRUE(editor->hasFocus());

    // The calendar opens on the date shown, and the clerk clicks it.
    clerk::key(form, Qt::Key_F4);
    QCalendarWidget *calendar = editor->calendarWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
    auto *days = calendar->findChild<QAbstractItemView *>();
    ASSERT_NE(days, nullptr);
    clerk::click(days->viewport(), days->visualRect(days->currentIndex()).center());
    ASSERT_FALSE(calendar->isVisible());
    EXPECT_EQ(editor->date(), inAYear);

    prompts.answers = {Answer::Yes};
    clerk::key(form, Qt::Key_F5);
    EXPECT_EQ(prompts.texts(), (QStringList{kQuestion, kQuestion}));
    EXPECT_EQ(saveButton()->text(), QStringLiteral("New - F2"));
    EXPECT_EQ(storedEndDate(), inAYear.toString(Qt::ISODate));
}

// A left press on Save held down while the question it asked is answered goes on as pressed:
// Save clicks when the clerk lets the button go over it, and not when he lets it go elsewhere.
TEST_F(EmployeeWorkAreaTest, ALeftPressHeldThroughTheQuestionClicksWhereItIsLetGo)
{
    const QString inAYear = QDate::currentDate().addMonths(12).toString(Qt::ISODate);
    const std::pair<const char *, bool> letGoes[] = {{"over Save", true}, {"beside it", false}};
    for (const auto &[where, overSave] : letGoes) {
        SCOPED_TRACE(where);
        ASSERT_NO_FATAL_FAILURE(editTheEndDateAfresh(Answer::Yes));
        clerk::pressAndHold(saveButton());
        EXPECT_EQ(prompts.texts(), QStringList{kQuestion});
        EXPECT_EQ(saveButton()->text(), QStringLiteral("Save - F5"));
        if (overSave)
            clerk::letGo(saveButton());
        else
            clerk::letGo(control("Lb"));
        EXPECT_EQ(saveButton()->text(),
                  overSave ? QStringLiteral("New - F2") : QStringLiteral("Save - F5"));
        EXPECT_EQ(storedEndDate(), overSave ? inAYear : QStringLiteral("NULL"));
        EXPECT_EQ(prompts.shown.size(), 1u) << prompts.lastText().toStdString();
        if (!overSave)
            clerk::key(form, Qt::Key_F8);
        clerk::key(form, Qt::Key_F9);
        clerk::key(list, Qt::Key_F9);
        EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmployeeList2")), nullptr);
    }
}

// The clerk presses Save with the end date's editor open and holds the button down while he
// answers the question with Enter (Yes, the default button), then lets Save go: it saves, every
// time, and the form goes on in view mode with the date proposed stored.
TEST_F(EmployeeWorkAreaTest, ALeftPressHeldThroughTheQuestionAnsweredWithEnterSavesEveryTime)
{
    const QString inAYear = QDate::currentDate().addMonths(12).toString(Qt::ISODate);
    prompts.defaultByEnter = true;
    for (int time = 1; time <= 20; ++time) {
        SCOPED_TRACE("time " + std::to_string(time));
        ASSERT_NO_FATAL_FAILURE(editTheEndDateAfresh(Answer::Yes));
        clerk::pressAndHold(saveButton());
        ASSERT_EQ(prompts.texts(), QStringList{kQuestion});
        clerk::letGo(saveButton());
        ASSERT_EQ(saveButton()->text(), QStringLiteral("New - F2"));
        ASSERT_EQ(storedEndDate(), inAYear);
        ASSERT_EQ(prompts.shown.size(), 1u) << prompts.lastText().toStdString();
        clerk::key(form, Qt::Key_F9);
        clerk::key(list, Qt::Key_F9);
        ASSERT_EQ(platform::Windows::find(QStringLiteral("frmEmployeeList2")), nullptr);
    }
}

// Between the answer and letting Save go, another program takes the keyboard for a moment (a
// window of its own comes up and goes): the press the clerk still holds is his all the same,
// and Save saves when he lets it go over it.
TEST_F(EmployeeWorkAreaTest, ALeftPressHeldWhileAnotherProgramHadTheKeyboardSavesWhenLetGo)
{
    const QString inAYear = QDate::currentDate().addMonths(12).toString(Qt::ISODate);
    prompts.defaultByEnter = true;
    ASSERT_NO_FATAL_FAILURE(editTheEndDateAfresh(Answer::Yes));
    clerk::pressAndHold(saveButton());
    ASSERT_EQ(prompts.texts(), QStringList{kQuestion});
    {
        const clerk::AnotherProgram other;
        ASSERT_TRUE(other.active());
    }
    ASSERT_TRUE(clerk::waitActive(form));
    clerk::letGo(saveButton());
    EXPECT_EQ(saveButton()->text(), QStringLiteral("New - F2"));
    EXPECT_EQ(storedEndDate(), inAYear);
    EXPECT_EQ(prompts.shown.size(), 1u) << prompts.lastText().toStdString();
}

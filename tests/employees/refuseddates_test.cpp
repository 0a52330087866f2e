#include "gridtest.h"
#include "support/typedsave.h"

#include "employees/ui/registration.h"

#include <QTabBar>

#include <functional>

using Rows = std::vector<std::map<std::string, std::string>>;

namespace {

// The employee windows' saves from a date box, each window started as far as the save.
class RefusedDateTest : public EmployeeGridTest
{
protected:
    void SetUp() override
    {
        EmployeeGridTest::SetUp();
        employees::ui::registerWindows();
    }

    // A stored employee in edit mode, one of his boxes changed so that a save would write.
    void editStoredEmployee()
    {
        open(storeEmployee(sampleEmployee()));
        press(Qt::Key_F3);
        box("TxAddress1")->setText(QStringLiteral("changed"));
    }

    // A stored employee born on `dob`, in edit mode; his serial.
    QString editEmployeeBorn(const QDate &dob)
    {
        resetEmployees();
        employees::EmployeeRecord employee = sampleEmployee();
        employee.dob = dob;
        const QString serial = storeEmployee(employee);
        open(serial);
        press(Qt::Key_F3);
        return serial;
    }

    // The service book of a stored employee as the form opens it, a comment typed.
    QWidget *serviceBook()
    {
        open(storeEmployee(sampleEmployee()));
        click("CmServiceBook");
        QWidget *book = platform::Windows::find(QStringLiteral("frmEmpServiceHistory"));
        EXPECT_NE(book, nullptr);
        if (!book)
            return nullptr;
        QApplication::setActiveWindow(book);
        EXPECT_TRUE(QTest::qWaitForWindowActive(book));
        book->findChild<QLineEdit *>(QStringLiteral("TxComment"))
            ->setText(QStringLiteral("transferred"));
        return book;
    }
};

} // namespace

// Every save that reads a date box, pressed from a button that takes no focus while the box
// shows a date that does not exist: nothing is written and the box refuses its text. A date
// typed over it that exists is then saved.
TEST_F(RefusedDateTest, ASaveWhileADateBoxShowsARefusedTextWritesNothing)
{
    struct Case
    {
        const char *name;
        std::function<QWidget *()> start; // the window, started as far as the save
        const char *box;
        const char *save;
        const char *written; // what the save writes
        Rows savedAfterAGoodDate; // what it writes once "10-02-2024" is typed; empty: not tried
    };
    const Case cases[] = {
        {"employee form, Save after Edit",
         [this] {
             editStoredEmployee();
             return m_window;
         },
         "DtDob", "CmNew", "select * from hr_employee", {}},
        {"employee form, the end date of a deduction",
         [this] {
             editStoredEmployee();
             control<QTabWidget>("SSTab1")->setCurrentIndex(3);
             clickCell(grid("GrDeductions"), 1, 2);
             enter(QStringLiteral("30"));
             return m_window;
         },
         "DtMove", "CmNew", "select * from hr_emp_otherdeductions", {}},
        {"employee form, Discontinue",
         [this] {
             open(storeEmployee(sampleEmployee()));
             click("CmDiscontinue"); // shows the exit date
             return m_window;
         },
         "DtExit", "CmDiscontinue", "select * from hr_employee", {}},
        {"service book, Save", [this] { return serviceBook(); }, "DtEntry", "CmNew",
         "select emp_comment,emp_date from hr_emp_ser_history",
         {{{"emp_comment", "TRANSFERRED"}, {"emp_date", "2024-02-10"}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetEmployees();
        QWidget *window = c.start();
        ASSERT_NE(window, nullptr);
        const auto written = [&] { return rowsOf(QString::fromLatin1(c.written)); };
        testsupport::expectDateRefusedThenSaved(window, c.box, c.save, prompts, written,
                                                c.savedAfterAGoodDate);
        closeWindow();
    }
}

// A date of birth refused by the save, then Cancel: the box shows the date stored before,
// never a date made of what was typed, and an edit saved after it stores that date again.
TEST_F(RefusedDateTest, CancelAfterARefusedDateOfBirthShowsTheStoredDateAgain)
{
    const QString serial = editEmployeeBorn(QDate(1993, 2, 17));
    auto *dob = control<platform::WholeTextBox>("DtDob");
    testsupport::typeOver(dob, QStringLiteral("31-02-1993"));
    press(Qt::Key_F5);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "31-02-1993 is not a valid date. Please type a date that "
                                   "exists.")});
    prompts.shown.clear();
    press(Qt::Key_F8);
    EXPECT_EQ(dob->text(), QDate(1993, 2, 17).toString(dob->displayFormat()));
    press(Qt::Key_F3);
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(employeeRow(serial)["emp_dob"], "1993-02-17");
}

// F3, a date of birth that does not exist typed, then a click on another page's tab: the
// date is refused there and then, its page stays in front with the focus in the box, and
// nothing waits on a hidden page until Save. A real date is taken by the same click.
TEST_F(RefusedDateTest, AClickOnAnotherTabReadsTheDateOfBirth)
{
    const QString serial = editEmployeeBorn(QDate(1993, 2, 17));
    auto *tabs = control<QTabWidget>("SSTab1");
    QTabBar *bar = tabs->tabBar();
    const int personal = 1;
    ASSERT_EQ(tabs->tabText(personal), QStringLiteral("Personal Details"));
    auto *dob = control<platform::DateBox>("DtDob");
    testsupport::typeOver(dob, QStringLiteral("31-02-1980"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(personal).center());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "31-02-1980 is not a valid date. Please type a date that "
                                   "exists.")});
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(dob->hasFocus());
    EXPECT_EQ(dob->text(), QStringLiteral("31-02-1980"));

    prompts.shown.clear();
    testsupport::typeOver(dob, QStringLiteral("17-02-1980"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(personal).center());
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(tabs->currentIndex(), personal);
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(employeeRow(serial)["emp_dob"], "1980-02-17");
}

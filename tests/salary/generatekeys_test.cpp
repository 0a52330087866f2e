#include "generatesalarytest.h"

#include "employees/ui/registration.h"
#include "inputs/ui/registration.h"
#include "platform/ui/conventions.h"
#include "platform/ui/windows.h"
#include "salary/ui/registration.h"
#include "shell/ui/frmListView.h"
#include "support/clerk.h"
#include "support/listlookup.h"
#include "support/user_builders.h"
#include "support/workarea.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <atomic>
#include <vector>

namespace clerk = testsupport::clerk;

namespace {

const salary::Period kMay{QDate(2026, 5, 1), QDate(2026, 5, 31),
                          QStringLiteral("01-May-2026 To 31-May-2026")};

// A key pressed with its modifiers.
struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The salary window and the other windows of the work area, opened as the clerk opens them,
// pressed with real keys and clicks.
class GenerateInTheWorkAreaTest : public GenerateSalaryWindowTest
{
protected:
    void SetUp() override
    {
        GenerateSalaryWindowTest::SetUp();
        salary::ui::registerWindows();
        inputs::ui::registerWindows();
        employees::ui::registerWindows();
    }

    // Administration, Generate Salary; the period typed into the window as the test sets it.
    QWidget *openGenerate(const salary::Period &period = kMay)
    {
        testsupport::workarea::chooseMenuItem(QStringLiteral("mnuGenerateSalary"));
        QWidget *w = platform::Windows::find(QStringLiteral("frmGenerateSalary"));
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        control<platform::DateBox>(*w, "DtFrom")->setDate(period.from);
        control<platform::DateBox>(*w, "DtTo")->setDate(period.to);
        EXPECT_TRUE(clerk::activate(w));
        return w;
    }

    // Calls `during` once, while the run or the deletion that `w` starts goes: at the first
    // step of its progress.
    void whileItGoes(QWidget &w, const std::function<void()> &during)
    {
        auto *bar = control<QProgressBar>(w, "PBar");
        auto *once = new QObject(bar);
        QObject::connect(bar, &QProgressBar::valueChanged, once, [once, during](int done) {
            if (done < 1)
                return;
            delete once;
            during();
        });
    }

    static int lines() { return testdb::count(QStringLiteral("hr0910.hr_emp_salary")); }

    // The two windows moved apart in the work area, as the clerk drags them: `left` to the
    // area's top left corner, `right` to its right edge.
    static void placeApart(QWidget *left, QWidget *right)
    {
        auto *leftFrame = qobject_cast<QMdiSubWindow *>(left->parentWidget());
        auto *rightFrame = qobject_cast<QMdiSubWindow *>(right->parentWidget());
        ASSERT_TRUE(leftFrame && rightFrame);
        leftFrame->move(0, 0);
        rightFrame->move(rightFrame->mdiArea()->viewport()->width() - rightFrame->width(), 0);
        ASSERT_FALSE(leftFrame->geometry().intersects(rightFrame->geometry()));
        clerk::settle();
    }
};

} // namespace

// A period refused with the date to type is typed again over the box the message put the
// clerk in, whose whole text stands selected, and the date typed is taken.
TEST_F(GenerateInTheWorkAreaTest, TheDateTheRefusalAsksForIsTypedOverTheBoxItPutsTheClerkIn)
{
    const testdb::ServerToday serverToday(QDate(2026, 12, 14));
    QWidget *w = openGenerate();
    ASSERT_NE(w, nullptr);
    auto *from = control<platform::DateBox>(*w, "DtFrom");
    auto *to = control<platform::DateBox>(*w, "DtTo");
    // The window opens with the clerk in From, its text selected for typing over.
    ASSERT_TRUE(from->hasFocus());
    ASSERT_EQ(from->selectedText(), from->text());
    clerk::type(w, QStringLiteral("31-10-2026"));
    clerk::key(w, Qt::Key_Tab);
    ASSERT_TRUE(to->hasFocus());
    clerk::type(w, QStringLiteral("01-12-2026"));
    clerk::key(w, Qt::Key_F5);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("The period 31-Oct-2026 To 01-Dec-2026 is longer than "
                                         "one month. Set To on or before 30-Nov-2026.")});
    EXPECT_EQ(snapshots(), 0);
    ASSERT_TRUE(to->hasFocus());
    EXPECT_EQ(to->selectedText(), to->text());

    clerk::type(w, QStringLiteral("30-11-2026"));
    EXPECT_EQ(to->text(), QStringLiteral("30-11-2026"));
    clerk::key(w, Qt::Key_Tab);
    EXPECT_EQ(to->date(), QDate(2026, 11, 30));
    EXPECT_EQ(prompts.shown.size(), 1u) << prompts.lastText().toStdString();
}

// While a run's deletion goes, the pointer shows the hourglass, and F5 and a click on the greyed
// Generate are dropped, never held: once the deletion ends, nothing runs the period it
// deleted, and F5 then runs it at once.
TEST_F(GenerateInTheWorkAreaTest, WhatTheClerkPressesDuringADeletionIsDropped)
{
    const testdb::ServerToday serverToday(QDate(2026, 5, 20));
    ASSERT_EQ(salarytest::runSalary(salarytest::runRequest(generatetest::kComp, kMay)).status,
              salary::RunOutcome::Status::Completed);
    ASSERT_GT(lines(), 0);
    QWidget *w = openGenerate();
    ASSERT_NE(w, nullptr);
    bool pressed = false;
    whileItGoes(*w, [&] {
        pressed = true;
        EXPECT_TRUE(platform::Hourglass::showing());
        EXPECT_FALSE(control<QPushButton>(*w, "CmGenerate")->isEnabled());
        clerk::keyMeanwhile(Qt::Key_F5);
        clerk::clickMeanwhile(control<QPushButton>(*w, "CmGenerate"));
    });
    clerk::click(control<QPushButton>(*w, "CmDelete"));
    ASSERT_TRUE(pressed);
    clerk::settle();
    EXPECT_EQ(lines(), 0);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(platform::Hourglass::showing());
    // Afterwards the keys act at once.
    EXPECT_TRUE(control<QPushButton>(*w, "CmGenerate")->isEnabled());
    clerk::key(w, Qt::Key_F5);
    EXPECT_GT(lines(), 0);
}

// While a run goes, what the clerk presses in another window of the work area is dropped: a
// click on Save and F5 of an additions entry that the month's entry refuses, a click into its
// employee box and F1 there open no message and no list, the main window's close box closes
// no window, and the run ends without waiting for anyone.
// Once it has ended and closed the month, a click brings the entry forward and F5 saves it.
TEST_F(GenerateInTheWorkAreaTest, WhatTheClerkPressesInAnotherWindowDuringARunIsDropped)
{
    const testdb::ServerToday serverToday(QDate(2026, 5, 20));
    db().exec(QStringLiteral("insert into hr0910.numbersetup (no_id,no_value) values "
                             "('EMPA_QX_TVM','AQXTVM0000001')"));
    db().exec(QStringLiteral("insert into hr0910.hr_otherallowance (unit_code,comp_code,"
                             "allowance_code,allowance_name,allowance_flag,allowance_sys_flag,"
                             "allowance_visible) values ('TVM','QX','OTH0000000092',"
                             "'WASHING ALLOWANCE',0,0,0)"));
    // The washing allowance Anil already has in May: until May's run closes the month, the
    // same entry again is refused.
    db().exec(QStringLiteral("insert into hr0910.hr_sal_additions (unit_code,comp_code,"
                             "sal_add_slno,sal_add_date,sal_add_emp_slno,sal_add_emp_code,"
                             "sal_add_code,sal_add_amount) values ('TVM','QX','AQXTVM0000000',"
                             "'2026-05-10',?,'0001','OTH0000000092',150)"),
              {generatetest::kE1});
    const auto entries = [] { return testdb::count(QStringLiteral("hr0910.hr_sal_additions")); };
    // Employees enough for the run to go in two slices: the clerk presses after the first.
    const int kEmployees = 160;
    for (int n = 3; n <= kEmployees; ++n) {
        addEmployee(QStringLiteral("EQXTVM%1").arg(n, 7, 10, QLatin1Char('0')),
                    QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')),
                    QStringLiteral("EMPLOYEE %1").arg(n), QStringLiteral("TVM"));
    }

    // Toolbar, Salary Addition: the day's list, and a new entry from it for 1 June, typed in
    // full.
    testsupport::workarea::clickToolbarButton(4);
    QWidget *list = platform::Windows::find(QStringLiteral("frmSalaryAdditionsList"));
    ASSERT_NE(list, nullptr);
    clerk::key(list, Qt::Key_F2);
    QWidget *entry = platform::Windows::find(QStringLiteral("frmAdditions"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(clerk::activate(entry));
    auto *employee = control<QLineEdit>(*entry, "TxEmpCode");
    ASSERT_TRUE(testsupport::lookUpWithF1(entry->window(), employee, QStringLiteral("ANIL")));
    ASSERT_TRUE(testsupport::lookUpWithF1(entry->window(),
                                          control<QLineEdit>(*entry, "TxAdditionCode"),
                                          QStringLiteral("WASH")));
    control<QLineEdit>(*entry, "TxAmount")->setText(QStringLiteral("150.00"));
    control<platform::DateBox>(*entry, "DtDate")->setDate(QDate(2026, 6, 1));

    QWidget *w = openGenerate();
    ASSERT_NE(w, nullptr);
    placeApart(entry, w);
    // A list that opened would wait for an answer: it is counted, and closed.
    int listsOpened = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *opened = qobject_cast<frmListView *>(QApplication::activeModalWidget())) {
            ++listsOpened;
            opened->close();
        }
    });
    closer.start(50);
    bool pressed = false;
    whileItGoes(*w, [&] {
        pressed = true;
        clerk::clickMeanwhile(control<QPushButton>(*entry, "CmNew"));
        clerk::clickMeanwhile(employee);
        clerk::keyMeanwhile(Qt::Key_F5);
        clerk::keyMeanwhile(Qt::Key_F1);
        clerk::closeBoxMeanwhile(w);
    });
    clerk::click(control<QPushButton>(*w, "CmGenerate"));
    ASSERT_TRUE(pressed);
    clerk::settle();
    EXPECT_EQ(listsOpened, 0);
    EXPECT_EQ(prompts.shown.size(), 0u) << prompts.lastText().toStdString();
    EXPECT_EQ(snapshots(), kEmployees);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(testsupport::workarea::activeWindow(), w);
    // The main window's close box closed nothing either: the entry is still there to save.
    ASSERT_EQ(platform::Windows::find(QStringLiteral("frmAdditions")), entry);

    // The run is over and May is closed: a click brings the entry forward, and F5 saves it.
    clerk::click(employee);
    clerk::key(entry, Qt::Key_F5);
    EXPECT_EQ(prompts.shown.size(), 0u) << prompts.lastText().toStdString();
    EXPECT_EQ(entries(), 2);
}

// Keys the clerk presses while a deletion waits on the database, its lines held by another
// workstation, so that the program takes no events at all until the deletion has ended, and that
// reach the program only then (an input method, or the window manager, held them on their way):
// read then, they act no more than keys pressed while the deletion showed its progress. F5 runs
// no salary, F9 closes no window, and Ctrl+Tab with letters types nothing into the Employee List.
TEST_F(GenerateInTheWorkAreaTest, WhatTheClerkPressesWhileADeletionWaitsOnTheDatabaseIsDropped)
{
    const testdb::ServerToday serverToday(QDate(2026, 5, 20));
    struct Case
    {
        const char *name;
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"F5", {{Qt::Key_F5}}},
        {"F9", {{Qt::Key_F9}}},
        {"Ctrl+Tab and typing", {{Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_Q}, {Qt::Key_Q}}},
    };
    // The program's connection, on which the deletion waits.
    const qlonglong program =
        db().singleValue(QStringLiteral("select connection_id()")).toLongLong();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::workarea::closeAll();
        // May generated afresh, whatever a case before left.
        ASSERT_TRUE(salarytest::deleteRun(generatetest::kComp, kMay, QDate(2026, 5, 20)).completed);
        ASSERT_EQ(salarytest::runSalary(salarytest::runRequest(generatetest::kComp, kMay)).status,
                  salary::RunOutcome::Status::Completed);
        // Toolbar, Employee Master: the Employee List, the clerk in its search box.
        testsupport::workarea::clickToolbarButton(1);
        QWidget *list = platform::Windows::find(QStringLiteral("frmEmployeeList2"));
        ASSERT_NE(list, nullptr);
        const QPointer<QLineEdit> search = control<QLineEdit>(*list, "TxSearch");
        clerk::click(search);
        QWidget *w = openGenerate();
        ASSERT_NE(w, nullptr);

        // The keys reach the program once the deletion has ended, as keys that an input method
        // or the window manager held on their way do.
        clerk::HeldKeys keys(c.keys.front().key, c.keys.front().modifiers);
        std::atomic<bool> held = false;
        std::atomic<bool> pressed = false;
        userbuilders::OtherWorkstation holder([&](platform::Db &other) {
            platform::Transaction holding(other);
            other.query(QStringLiteral("select emp_slno from hr0910.hr_emp_salary for update"));
            held = true;
            // The deletion has reached the lines: the program waits on the server.
            if (!userbuilders::waitForLockWait(other, program))
                return;
            for (const Key &k : c.keys)
                clerk::keyMeanwhile(k.key, k.modifiers);
            pressed = true;
            holding.commit();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.load(); }, 20000));
        clerk::click(control<QPushButton>(*w, "CmDelete"));
        holder.join();
        ASSERT_TRUE(pressed);
        ASSERT_EQ(holder.error(), QString());
        keys.letThrough();

        EXPECT_EQ(lines(), 0);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(platform::Windows::find(QStringLiteral("frmGenerateSalary")), w);
        EXPECT_EQ(testsupport::workarea::activeWindow(), w);
        ASSERT_FALSE(search.isNull());
        EXPECT_EQ(search->text(), QString());
    }
}

/*
 * Tests the fill-in-attendance window against the test database. SetUp registers the windows, sets
 * the session's company name and opens the window. Each test sets the period in the two DateBoxes,
 * presses CmUpdate and checks the prompts, the hr0910.hr_attendance row count, the caption, the
 * progress bar or the labels. open and close manage m_window, which child and its wrappers search.
 * A test that needs another load state changes the database or the server's date, then calls close
 * and open.
 */
#include "attendance/ui/frmUpdateAttendance.h"
#include "attendance/ui/registration.h"
#include "leavetest.h"
#include "platform/period.h"
#include "platform/ui/datebox.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace lt = leavetest;

namespace {

// The success prompt for a run ending on day 3 of the test month, shared by several tests.
const QString kUpdatedTo3March = QStringLiteral("Attendance Updated!   \nFilled up to 03-Mar-2026.");

class UpdateAttendanceTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        lt::addOrganisation();
        attendance::ui::registerWindows();
        // Set before open so that loading shows it in LbCompany.
        mdlTarvelo::session().CompName = QStringLiteral("QM COMPANY");
        open();
    }
    void TearDown() override { close(); }

    void open()
    {
        m_window = platform::Windows::show<frmUpdateAttendance>();
        QApplication::setActiveWindow(m_window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
    void close()
    {
        // Unloads every instance found by that name, not only m_window. Deferred deletes are then
        // flushed three times, so deletions posted while an earlier one runs also finish before
        // the next test.
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmUpdateAttendance")))
            platform::unloadWindow(w);
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T> T *child(const char *name) const
    {
        // Unlike the other fixture's control, a missing name gives nullptr with no failure
        // recorded; label then dereferences it.
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    platform::DateBox *picker(const char *name) const { return child<platform::DateBox>(name); }
    QString label(const char *name) const { return child<QLabel>(name)->text(); }
    void period(const QDate &from, const QDate &to)
    {
        picker("DtFrom")->setDate(from);
        picker("DtTo")->setDate(to);
    }
    // Each test reads its results straight after this click, so the run finishes within it.
    void update() { QTest::mouseClick(child<QAbstractButton>("CmUpdate"), Qt::LeftButton); }
    int rows() const { return testdb::count(QStringLiteral("hr0910.hr_attendance")); }

    frmUpdateAttendance *m_window = nullptr;
};

TEST_F(UpdateAttendanceTest, LoadProposesTheMonthAfterTheLatestRunAndShowsTheCompany)
{
    // The window SetUp opened is closed so that a fresh load sees the finalize row inserted below.
    close();
    db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                             "entry_date) values ('CRP','QM','SAL','2026-01-30')"));
    open();
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Update Attendance"));
    // The proposed period starts the day after the latest finalize entry: an entry on the 30th
    // gives a start on the 31st.
    EXPECT_EQ(picker("DtFrom")->date(), QDate(2026, 1, 31));
    // A whole month: February lacks the 31st.
    EXPECT_EQ(picker("DtTo")->date(), QDate(2026, 2, 28));
    EXPECT_EQ(child<QLineEdit>("TxPeriod")->text(),
              QStringLiteral("31-Jan-2026 To 28-Feb-2026"));
    EXPECT_EQ(label("LbCompany"), QStringLiteral("QM COMPANY"));
    EXPECT_EQ(label("LbPercentage"), QStringLiteral("0%"));
    EXPECT_EQ(child<QAbstractButton>("CmUpdate")->text(), QStringLiteral("Update Attendance - F5"));
    // The period text follows the pickers.
    period(lt::day(1), lt::day(31));
    EXPECT_EQ(child<QLineEdit>("TxPeriod")->text(),
              QStringLiteral("01-Mar-2026 To 31-Mar-2026"));
}

TEST_F(UpdateAttendanceTest, TheRunFillsTheCompanyAndShowsItsProgress)
{
    // Two employees over three days give the six rows checked below.
    period(lt::day(1), lt::day(3));
    QStringList captions;
    // Every caption change is collected so that the order can be checked: E0002 is processed
    // before E0001.
    QObject::connect(m_window, &QWidget::windowTitleChanged,
                     [&captions](const QString &caption) { captions << caption; });
    testsupport::PromptsDouble prompts;
    update();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, kUpdatedTo3March);
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
    EXPECT_EQ(rows(), 6);
    // The caption keeps naming the last employee done until the window closes.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Processing Attendence of E0002"),
                                     QStringLiteral("Processing Attendence of E0001")}));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Processing Attendence of E0001"));
    // The bar has one step per employee, so with two employees both its value and its maximum are
    // 2.
    EXPECT_EQ(child<QProgressBar>("PBar")->value(), 2);
    EXPECT_EQ(child<QProgressBar>("PBar")->maximum(), 2);
    EXPECT_EQ(label("LbPercentage"), QStringLiteral("100 %"));
}

TEST_F(UpdateAttendanceTest, TheRunTakesOneEmployeeChosenInTheLookup)
{
    period(lt::day(1), lt::day(3));
    QLineEdit *code = child<QLineEdit>("TxEmpCode");
    code->setFocus();
    // Choosing through the lookup fills the code and LbSerialNo. Only that employee's three days
    // are written, so the table then holds 3 rows in all.
    ASSERT_TRUE(testsupport::lookUpWithF1(m_window, code, QStringLiteral("BINDU")));
    EXPECT_EQ(code->text(), QStringLiteral("E0002"));
    EXPECT_EQ(label("LbSerialNo"), lt::kBindu);
    testsupport::PromptsDouble prompts;
    update();
    EXPECT_EQ(prompts.lastText(), kUpdatedTo3March);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"), QStringLiteral("emp_slno=?"),
                            {lt::kBindu}),
              3);
    EXPECT_EQ(rows(), 3);
}

TEST_F(UpdateAttendanceTest, ARunThatCannotStartWritesNothing)
{
    // messages lists the exact prompt texts in order; an empty list means the press showed no
    // prompt at all.
    struct Case
    {
        const char *name;
        QString typed;
        QString user;
        QString company;
        QDate from;
        QDate to;
        QStringList messages;
        const char *focus; // the box a refusal puts the focus on; nullptr for none
    };
    // Only the first and last cases are refused with a message. The user "18" case shows nothing,
    // and the company with no employees still shows the success prompt but writes no rows.
    const Case cases[] = {
        {"a code typed without the lookup", QStringLiteral("E0001"), QStringLiteral("1"),
         QStringLiteral("QM"), lt::day(1), lt::day(3),
         {QStringLiteral("Please Enter the Employee Code Correctly")}, "TxEmpCode"},
        {"a user without the right", QString(), QStringLiteral("18"), QStringLiteral("QM"),
         lt::day(1), lt::day(3), {}, nullptr},
        {"a company without employees", QString(), QStringLiteral("1"), QStringLiteral("QVR"),
         lt::day(1), lt::day(3), {kUpdatedTo3March}, nullptr},
        {"a period that ends before it starts", QString(), QStringLiteral("1"),
         QStringLiteral("QM"), QDate(2026, 12, 1), QDate(2025, 12, 31),
         {platform::kPeriodEndsBeforeItStarts}, "DtFrom"},
    };
    // All cases share one window. Each case overwrites the session's user and company, the typed
    // code and the period before pressing, so no setting carries over from the case before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mdlTarvelo::session().UserId = c.user;
        mdlTarvelo::session().CompCode = c.company;
        child<QLineEdit>("TxEmpCode")->setText(c.typed);
        period(c.from, c.to);
        testsupport::PromptsDouble prompts;
        update();
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Update Attendance"));
        // Only cases that name a focus box check the Critical icon, on the first prompt.
        if (c.focus) {
            EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
            EXPECT_TRUE(child<QWidget>(c.focus)->hasFocus());
        }
    }
}

// A default that started tomorrow would fill nothing: the run fills up to today.
TEST_F(UpdateAttendanceTest, WithoutASalaryRunTheProposedPeriodStartsOnTheServersTodayAndFillsIt)
{
    // A day gone by, so never the workstation's today.
    const QDate today(2025, 3, 10);
    // ServerToday fixes the server's date while it is in scope. The window is reopened so that
    // loading reads that date.
    const testdb::ServerToday serverToday(today);
    close();
    open();
    EXPECT_EQ(picker("DtFrom")->date(), today);
    // With no finalize entry, From is the server's today and To is the day before the same day a
    // month later: the 10th gives the 9th of the next month.
    EXPECT_EQ(picker("DtTo")->date(), QDate(2025, 4, 9));
    EXPECT_EQ(child<QLineEdit>("TxPeriod")->text(), QStringLiteral("10-Mar-2025 To 09-Apr-2025"));
    testsupport::PromptsDouble prompts;
    // The run fills only up to today, one row for each of the two employees, even though the
    // period reaches further.
    update();
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Attendance Updated!   \nFilled up to 10-Mar-2025.")});
    // ANIL and BINDU, QM's employees in service.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"), QStringLiteral("emp_date=?"),
                            {today}),
              2);
    EXPECT_EQ(rows(), 2);
}

TEST_F(UpdateAttendanceTest, AFailedStatementIsShownAndTheWindowStaysUsable)
{
    period(lt::day(1), lt::day(3));
    testsupport::PromptsDouble prompts;
    {
        // While failing is in scope, statements on hr_attendance fail. Its end restores them
        // before the second press.
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_attendance"));
        update();
    }
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("forced failure")));
    // After the failure, CmUpdate is enabled again and a second run writes all six rows.
    EXPECT_TRUE(child<QAbstractButton>("CmUpdate")->isEnabled());
    update();
    EXPECT_EQ(prompts.lastText(), kUpdatedTo3March);
    EXPECT_EQ(rows(), 6);
}

TEST_F(UpdateAttendanceTest, ACloseQueuedDuringTheRunWaitsForItsEnd)
{
    period(lt::day(1), lt::day(3));
    testsupport::PromptsDouble prompts;
    // The QPointer turns null once the window is deleted, which is how the test detects a
    // deletion.
    QPointer<frmUpdateAttendance> window = m_window;
    // Queued, the unload runs from the event loop, not at once, and is posted before the click
    // starts the run.
    QMetaObject::invokeMethod(
        window.data(), [window] { platform::unloadWindow(window); }, Qt::QueuedConnection);
    update();
    // Flushing deferred deletes here must leave the window alive: the queued close has to wait for
    // the run to end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window) << "the window was deleted under its run";
    EXPECT_EQ(prompts.texts(), QStringList{kUpdatedTo3March});
    EXPECT_EQ(rows(), 6);
    EXPECT_TRUE(child<QAbstractButton>("CmClose")->isEnabled());
    // With no run in progress, the same unload now deletes the window, so the QPointer becomes
    // null.
    platform::unloadWindow(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

} // namespace

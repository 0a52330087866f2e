/*
 * Exercises the leave master window. New takes the next code from the counter and clears the
 * boxes, Save checks employee, type and period before asking to confirm, and entries handed over
 * through openLeaveEntry open in view mode. The helpers look up the registered window by name on
 * each call, and closeWindow unloads every instance and flushes deferred deletes.
 * LeaveEditWindowTest stores entries through LeaveStore so Edit and Cancel Leave act on real
 * attendance rows, and compares whole table snapshots to show that refused or failed actions
 * change nothing. PromptsDouble records each prompt and supplies queued answers to questions.
 */
#include "attendance/ui/frmLeaveMaster.h"
#include "attendance/ui/registration.h"
#include "leavetest.h"
#include "masters/ui/recordbuttons.h"
#include "platform/period.h"
#include "platform/ui/datebox.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using platform::Answer;
using platform::Icon;
namespace lt = leavetest;

namespace {

class LeaveMasterTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        lt::addOrganisation();
        attendance::ui::registerWindows();
    }
    void TearDown() override { closeWindow(); }

    frmLeaveMaster *openNew()
    {
        // Every call starts from a freshly shown window; CmNew_Click is called directly, which
        // puts it into entry mode.
        closeWindow();
        m_window = platform::Windows::show<frmLeaveMaster>();
        activate();
        m_window->CmNew_Click();
        return m_window;
    }
    void activate()
    {
        QApplication::setActiveWindow(m_window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
    void closeWindow()
    {
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmLeaveMaster")))
            platform::unloadWindow(w);
        m_window = nullptr;
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmLeaveMaster *shown() const
    {
        return qobject_cast<frmLeaveMaster *>(
            platform::Windows::find(QStringLiteral("frmLeaveMaster")));
    }

    QLineEdit *box(const char *name) const
    {
        auto *b = shown()->findChild<QLineEdit *>(QString::fromLatin1(name));
        // A missing box is reported with its name; EXPECT is used because ASSERT cannot be used in
        // a helper that returns a value.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    platform::DateBox *picker(const char *name) const
    {
        return shown()->findChild<platform::DateBox *>(QString::fromLatin1(name));
    }
    QAbstractButton *button(const char *name) const
    {
        return shown()->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    QLabel *status() const { return shown()->findChild<QLabel *>(QStringLiteral("LbStatus")); }
    // Entry mode shows only as the save caption on CmNew.
    bool entering() const { return button("CmNew")->text() == masters::ui::kSaveCaption; }
    void clickSave() { QTest::mouseClick(button("CmNew"), Qt::LeftButton); }

    // Anil and casual leave from their lookups, over the given days.
    void fillAnil(const QDate &from, const QDate &to)
    {
        // ASSERT failures here only return from this helper, but gtest still marks the test
        // failed. The employee is chosen by F1 from part of a name, and the type by F1 filtered on
        // CASUAL.
        box("TxEmpCode")->setFocus();
        QTest::keyClicks(box("TxEmpCode"), QStringLiteral("anil"));
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), QString()));
        ASSERT_EQ(box("TxName")->text(), QStringLiteral("ANIL KUMAR"));
        box("TxLeaveType")->setFocus();
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxLeaveType"),
                                              QStringLiteral("CASUAL")));
        picker("DtFrom")->setDate(from);
        picker("DtTo")->setDate(to);
    }

    frmLeaveMaster *m_window = nullptr;
};

TEST_F(LeaveMasterTest, NewShowsTheNextCodeAndAClearedWindow)
{
    // A balance of 10 casual days is stored, yet both balance boxes must read 0, since New chooses
    // no employee.
    lt::setBalances(lt::kAnil, 10, 30);
    mdlTarvelo::session().PassCode.clear();
    testsupport::PromptsDouble prompts;
    openNew();
    EXPECT_TRUE(entering());
    EXPECT_EQ(shown()->windowTitle(), QStringLiteral("Leave"));
    EXPECT_EQ(box("LbCode")->text(), QStringLiteral("LVQM000001"));
    for (const char *name : {"TxEmpCode", "LbSerialNo", "TxName", "TxDept", "TxUnit",
                             "TxCompany", "TxLeaveType"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    EXPECT_EQ(box("TxCasual")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("TxEarned")->text(), QStringLiteral("0"));
    for (const char *name : {"DtEntry", "DtFrom", "DtTo"})
        EXPECT_EQ(picker(name)->date(), QDate::currentDate()) << name;
    EXPECT_FALSE(status()->isVisible());
    EXPECT_TRUE(box("TxEmpCode")->hasFocus());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(LeaveMasterTest, SaveChecksCodeNameAndTypeInOrderAndWritesNothing)
{
    struct Case
    {
        const char *name;
        QString code;
        bool lookUp;
        QString message;
        Icon icon;
        const char *focus;
    };
    // Save checks in this order and stops at the first failure. An empty code is Critical. A typed
    // code that was never looked up is Information. A chosen employee with no type is Critical and
    // moves focus to TxLeaveType. No case writes an hr_leave row.
    const Case cases[] = {
        {"no code", QString(), false, frmLeaveMaster::kEmployeeMissing, Icon::Critical,
         "TxEmpCode"},
        {"code typed, no lookup", QStringLiteral("E0001"), false,
         frmLeaveMaster::kEmployeeNotChosen, Icon::Information, "TxEmpCode"},
        {"no type", QStringLiteral("anil"), true, frmLeaveMaster::kTypeMissing, Icon::Critical,
         "TxLeaveType"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openNew();
        testsupport::PromptsDouble prompts;
        box("TxEmpCode")->setFocus();
        QTest::keyClicks(box("TxEmpCode"), c.code);
        if (c.lookUp) {
            ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), QString()));
        }
        clickSave();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, c.message);
        EXPECT_EQ(prompts.shown[0].icon, c.icon);
        EXPECT_TRUE(box(c.focus)->hasFocus());
        EXPECT_TRUE(entering());
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), 0);
    }
}

TEST_F(LeaveMasterTest, YesSavesTheLeaveAndNoKeepsTheEntryOpen)
{
    struct Case
    {
        const char *name;
        Answer answer;
        int entries;
    };
    // No runs before Yes; each case reopens the window, so the entry kept open by No does not
    // carry into the Yes case.
    const Case cases[] = {{"No", Answer::No, 0}, {"Yes", Answer::Yes, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openNew();
        fillAnil(lt::day(2), lt::day(3));
        testsupport::PromptsDouble prompts;
        prompts.answers = {c.answer};
        clickSave();
        ASSERT_FALSE(prompts.shown.empty());
        // The default QLocale is used here as in the window, so the expected question matches
        // under any workstation locale.
        const QLocale locale;
        EXPECT_EQ(prompts.shown[0].text,
                  QStringLiteral("Do you Want Set ")
                      + locale.toString(lt::day(2), QLocale::ShortFormat) + QStringLiteral(" to ")
                      + locale.toString(lt::day(3), QLocale::ShortFormat)
                      + QStringLiteral(" as CASUAL LEAVE?."));
        EXPECT_EQ(prompts.shown[0].icon, Icon::Question);
        EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(prompts.shown[0].title, shell::organisationName());
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), c.entries);
        // No leaves entry mode and the typed name in place. Yes saves and then reports
        // kLeaveUpdated.
        EXPECT_EQ(entering(), c.answer == Answer::No);
        if (c.answer == Answer::No) {
            EXPECT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(box("TxName")->text(), QStringLiteral("ANIL KUMAR"));
            continue;
        }
        EXPECT_EQ(prompts.lastText(), frmLeaveMaster::kLeaveUpdated);
        EXPECT_EQ(lt::rowTypes(QStringLiteral("LVQM000001"), lt::kAnil),
                  QStringList(2, attendance::kCasualLeave));
        // Two days taken from the seeded casual balance of 10 leave 8; the other balance stays 30.
        EXPECT_EQ(attendancebuilders::balancesOf(lt::kAnil), (attendance::Balances{8, 30}));
        EXPECT_TRUE(box("TxEmpCode")->text().isEmpty());
        // After the save, the code box is emptied and disabled.
        EXPECT_FALSE(box("TxEmpCode")->isEnabled());
    }
}

TEST_F(LeaveMasterTest, TheEmployeeLookupFillsTheBoxesAndThePostingTags)
{
    openNew();
    box("TxEmpCode")->setFocus();
    // The search text contains a quote and must still find the employee.
    QTest::keyClicks(box("TxEmpCode"), QStringLiteral("o'brien"));
    ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), QString()));
    EXPECT_EQ(box("TxName")->text(), QStringLiteral("BINDU O'BRIEN"));
    EXPECT_EQ(box("LbSerialNo")->text(), lt::kBindu);
    EXPECT_EQ(box("TxCasual")->text(), QStringLiteral("5"));
    EXPECT_EQ(box("TxUnit")->text(), QStringLiteral("CITY OFFICE"));
    // Unit and company boxes show names in their text and keep the codes in their Tag property.
    EXPECT_EQ(box("TxUnit")->property("Tag").toString(), QStringLiteral("CRP"));
    EXPECT_EQ(box("TxCompany")->property("Tag").toString(), QStringLiteral("QM"));
    // Enter moves on only once a name is shown; typing drops the employee, not the balances.
    QTest::keyClick(box("TxEmpCode"), Qt::Key_Return);
    EXPECT_TRUE(box("TxLeaveType")->hasFocus());
    box("TxEmpCode")->setFocus();
    // Typing into the code drops the chosen name and serial, but the balance boxes keep what the
    // lookup filled in.
    QTest::keyClicks(box("TxEmpCode"), QStringLiteral("X"));
    EXPECT_TRUE(box("TxName")->text().isEmpty());
    EXPECT_TRUE(box("LbSerialNo")->text().isEmpty());
    EXPECT_EQ(box("TxCasual")->text(), QStringLiteral("5"));
    QTest::keyClick(box("TxEmpCode"), Qt::Key_Return);
    EXPECT_TRUE(box("TxEmpCode")->hasFocus());
    // A search that finds nobody leaves every box as it was.
    EXPECT_FALSE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), QString()));
    EXPECT_EQ(box("TxEmpCode")->text(), QStringLiteral("X"));
}

// The columns of a box that hold ink (a dark pixel), inside its frame.
int inkColumns(QLineEdit *box)
{
    // The grab is inset 3 pixels on each side to skip the frame. A column counts as ink when any
    // of its pixels has gray below 128, so text that is scrolled or clipped shows fewer ink
    // columns than the same text drawn whole.
    const QImage image = box->grab(box->rect().adjusted(3, 3, -3, -3)).toImage();
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        columns += ink ? 1 : 0;
    }
    return columns;
}

// The names the lookup puts into the posting boxes read whole, from their first letter, as
// they would in a box with room to spare.
TEST_F(LeaveMasterTest, ThePostingBoxesShowTheirNamesWhole)
{
    // Longer names for the unit and company, so that a box too narrow or scrolled would cut them.
    db().exec(QStringLiteral("update tarvelo.unitmaster set unit_name=? where unit_code='TVM'"),
              {QStringLiteral("TAMVERA (HEAD OFFICE)")});
    db().exec(QStringLiteral("update tarvelo.acc_companymaster set comp_name=? where "
                             "comp_code='QM'"),
              {QStringLiteral("QUILMARK MEDIA LTD")});
    openNew();
    box("TxEmpCode")->setFocus();
    QTest::keyClicks(box("TxEmpCode"), QStringLiteral("anil"));
    ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), QString()));
    ASSERT_EQ(box("TxUnit")->text(), QStringLiteral("TAMVERA (HEAD OFFICE)"));
    for (const char *name : {"TxUnit", "TxCompany", "TxDept", "TxDesignation"}) {
        SCOPED_TRACE(name);
        QLineEdit *shownBox = box(name);
        ASSERT_FALSE(shownBox->text().isEmpty());
        // A read-only twin with 100 pixels to spare and its cursor at the start draws the text
        // whole; matching ink counts mean the real box shows it from its first letter.
        QLineEdit roomy(shownBox->text(), shownBox->parentWidget());
        roomy.setReadOnly(true);
        roomy.resize(shownBox->fontMetrics().horizontalAdvance(shownBox->text()) + 100,
                     shownBox->height());
        roomy.setCursorPosition(0);
        roomy.show();
        EXPECT_EQ(inkColumns(shownBox), inkColumns(&roomy));
    }
}

TEST_F(LeaveMasterTest, AFailedSaveShowsTheServersTextAndKeepsTheEntry)
{
    openNew();
    fillAnil(lt::day(2), lt::day(3));
    testsupport::PromptsDouble prompts;
    {
        // While failing is in scope, statements on hr_attendance fail; the block closes before the
        // checks, so the database is back to normal for them.
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_attendance"));
        clickSave();
    }
    // The first prompt is the confirmation and the second the server's error, shown without an
    // icon.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_TRUE(prompts.shown[1].text.contains(QStringLiteral("forced failure")));
    EXPECT_EQ(prompts.shown[1].icon, Icon::None);
    EXPECT_TRUE(entering());
    EXPECT_EQ(box("TxName")->text(), QStringLiteral("ANIL KUMAR"));
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), 0);
    // The counter still reads LVQM000001, so the failed save used up no code.
    EXPECT_EQ(lt::leaveCounter(), QStringLiteral("LVQM000001"));
}

TEST_F(LeaveMasterTest, WithoutTheCounterRowNewWarnsAndSaveStoresNothing)
{
    // Without the counter row, New can give no code: it warns once and leaves LbCode empty.
    db().exec(QStringLiteral("delete from numbersetup where no_id='LEAVE_QM_SLNO'"));
    testsupport::PromptsDouble prompts;
    openNew();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, mdlTarvelo::kNumberSetupMissing);
    EXPECT_TRUE(box("LbCode")->text().isEmpty());
    fillAnil(lt::day(2), lt::day(3));
    clickSave();
    // Save warns again and writes neither the entry nor any attendance rows.
    EXPECT_EQ(prompts.lastText(), mdlTarvelo::kNumberSetupMissing);
    EXPECT_TRUE(entering());
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance")), 0);
}

TEST_F(LeaveMasterTest, AHandedOverEntryIsShownInViewModeWhetherOrNotTheWindowIsOpen)
{
    // Two entries share code LV000007, one for each serial; only the second is cancelled.
    // lt::entry dates them day 1.
    for (const QString &serial : {lt::kAnil, lt::kNeena}) {
        const auto e = lt::entry(serial, attendance::kCasualLeave, lt::day(2), lt::day(3));
        db().exec(QStringLiteral("insert into hr_leave (unit_code,comp_code,leave_code,"
                                 "leave_entry_date,leave_emp_code,leave_emp_slno,leave_type,"
                                 "leave_from,leave_to,leave_cancel_flag) values "
                                 "('TVM',?,'LV000007',?,?,?,?,?,?,?)"),
                  {e.compCode, e.entryDate, e.employeeCode, serial, e.type, e.from, e.to,
                   serial == lt::kNeena ? 1 : 0});
    }
    closeWindow();
    struct Case
    {
        const char *name;
        QString serial;
        QString employee;
        QString company;
        bool cancelled;
    };
    // The first case hands over with no window open. The second runs with the window left open by
    // the first, so the shown entry must be replaced in place.
    const Case cases[] = {
        {"window closed", lt::kAnil, QStringLiteral("ANIL KUMAR"), QStringLiteral("QM DAILY"),
         false},
        {"window open", lt::kNeena, QStringLiteral("NEENA"), QStringLiteral("QN WEEKLY"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openLeaveEntry(QStringLiteral("LV000007"), c.serial);
        m_window = shown();
        ASSERT_NE(m_window, nullptr);
        EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
        EXPECT_FALSE(entering());
        EXPECT_FALSE(box("TxEmpCode")->isEnabled());
        EXPECT_EQ(box("LbCode")->text(), QStringLiteral("LV000007"));
        EXPECT_EQ(box("TxName")->text(), c.employee);
        EXPECT_EQ(box("TxCompany")->text(), c.company);
        EXPECT_EQ(picker("DtEntry")->date(), lt::day(1));
        EXPECT_EQ(box("TxLeaveType")->text(), attendance::kCasualLeave);
        EXPECT_EQ(picker("DtFrom")->date(), lt::day(2));
        EXPECT_EQ(status()->isVisibleTo(m_window), c.cancelled);
        // The label always holds kCancelled; only whether it is shown depends on the entry.
        EXPECT_EQ(status()->text(), frmLeaveMaster::kCancelled);
    }
    // New hides the status of the cancelled entry viewed before.
    m_window->CmNew_Click();
    // After viewing the cancelled entry, New must hide its status again.
    EXPECT_FALSE(status()->isVisibleTo(m_window));
}

TEST_F(LeaveMasterTest, TheRemarksTypedAreStoredAndShownWhenTheEntryIsOpenedAgain)
{
    openNew();
    fillAnil(lt::day(2), lt::day(3));
    box("TxRemarks")->setFocus();
    QTest::keyClicks(box("TxRemarks"), QStringLiteral("Sister's wedding"));
    testsupport::PromptsDouble prompts;
    clickSave();
    ASSERT_EQ(prompts.lastText(), frmLeaveMaster::kLeaveUpdated);
    closeWindow();
    // The entry is reopened through the hand-over, so the remarks come back from the stored row
    // and not from the box.
    openLeaveEntry(QStringLiteral("LVQM000001"), lt::kAnil);
    m_window = shown();
    activate();
    EXPECT_EQ(box("TxRemarks")->text(), QStringLiteral("Sister's wedding"));

    // The edit stores the box too.
    QTest::mouseClick(button("CmEdit"), Qt::LeftButton);
    // selectAll lets the typed text replace the stored remarks rather than add to them.
    box("TxRemarks")->selectAll();
    QTest::keyClicks(box("TxRemarks"), QStringLiteral("Wedding"));
    clickSave();
    // Saving an edit leaves entry mode.
    EXPECT_FALSE(entering());
    closeWindow();
    openLeaveEntry(QStringLiteral("LVQM000001"), lt::kAnil);
    m_window = shown();
    EXPECT_EQ(box("TxRemarks")->text(), QStringLiteral("Wedding"));
    // A new entry starts with its own remarks, not those of the entry viewed before.
    m_window->CmNew_Click();
    // New clears the remarks of the entry viewed before.
    EXPECT_TRUE(box("TxRemarks")->text().isEmpty());
}

TEST_F(LeaveMasterTest, TheRemarksBoxCountsEmojiAsTheColumnDoesAndTheSaveStoresThemWhole)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    openNew();
    fillAnil(lt::day(2), lt::day(3));
    box("TxRemarks")->setFocus();
    // Each emoji lies outside the Basic Multilingual Plane and takes two UTF-16 units, so 128 of
    // them fill 256 QString units. Pasting keeps all 128 only if the box counts code points, as
    // the column does.
    QApplication::clipboard()->setText(emoji.repeated(128));
    QTest::keyClick(box("TxRemarks"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box("TxRemarks")->text(), emoji.repeated(128));
    testsupport::PromptsDouble prompts;
    clickSave();
    ASSERT_EQ(prompts.lastText(), frmLeaveMaster::kLeaveUpdated);
    // The column must return every emoji intact.
    EXPECT_EQ(db().singleValue(QStringLiteral("select leave_remarks from hr_leave")),
              emoji.repeated(128));
}

// A server lists a column only to an account with rights on it: the window opens all the
// same, its boxes taking any length; the store refuses the save.
TEST_F(LeaveMasterTest, TheWindowOpensForAnAccountThatMayNotSeeItsColumns)
{
    // The account has rights only on hr_sal_deductions, and the shared connection uses it while
    // shared is in scope.
    testdb::OneTableAccount clerk(QStringLiteral("hr0910.hr_sal_deductions"));
    const testdb::SharedConnectionAs shared(clerk.params());
    testsupport::PromptsDouble prompts;
    m_window = platform::Windows::show<frmLeaveMaster>();
    ASSERT_NE(shown(), nullptr);
    // A limit of 0 lets the box take any length, yet the box still records the column it is stored
    // in.
    EXPECT_EQ(platform::characterLimit(box("TxRemarks")), 0);
    EXPECT_EQ(platform::storedIn(box("TxRemarks")), QStringLiteral("hr_leave.leave_remarks"));
    // Closed while the restricted account is still the shared connection, before the guards
    // restore it.
    closeWindow();
}

// Edit and Cancel Leave on entries stored through the store, as a new leave leaves them.
class LeaveEditWindowTest : public LeaveMasterTest
{
public:
    // Anil's casual leave on the 2nd and 3rd (his balance 10 becomes 8), shown from the list.
    QString openStored(int cancelled = 0)
    {
        // Stored with balances 10 and 30, so the two days leave a casual balance of 8. A
        // cancellation reuses the code the insert returned. The entry is then reopened through the
        // hand-over, so the window shows it in view mode.
        attendance::LeaveStore store(db(), mdlTarvelo::session());
        attendance::Balances balances{10, 30};
        const auto saved = store.insert(
            lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(2), lt::day(3)), balances)
                               .result;
        EXPECT_TRUE(saved.saved());
        if (cancelled) {
            auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(2), lt::day(3));
            e.code = saved.code;
            EXPECT_TRUE(store.cancel(e).saved());
        }
        closeWindow();
        openLeaveEntry(saved.code, lt::kAnil);
        m_window = shown();
        activate();
        return saved.code;
    }
    // The leave tables and Anil's balances as they stand before openStored.
    void resetLeave()
    {
        // The counter is reset along with the leave tables, so each loop round draws the same
        // codes and starts from the same balance.
        testdb::reset({QStringLiteral("hr0910.hr_attendance"), QStringLiteral("hr0910.hr_leave"),
                       QStringLiteral("hr0910.numbersetup")});
        lt::setBalances(lt::kAnil, 10, 30);
    }
    // The stored entry shown, then put in edit mode, or a new entry of Anil typed over it.
    struct Typing
    {
        const char *name;
        bool edit;
    };
    // Each test that loops over kTyping runs once in each mode.
    static constexpr Typing kTyping[] = {{"new entry", false}, {"edit", true}};
    void startTyping(bool edit)
    {
        openStored();
        if (edit) {
            QTest::mouseClick(button("CmEdit"), Qt::LeftButton);
            return;
        }
        m_window->CmNew_Click();
        // Days 9 and 10 stay clear of the stored entry's days 2 and 3.
        fillAnil(lt::day(9), lt::day(10));
    }
    // Every row in one order: a day holds a row per attendance row, entry and employee.
    std::vector<std::map<std::string, std::string>> stored() const
    {
        // The three tables are crossed with no join condition, so a change to any row in any of
        // them alters the snapshot. The ORDER BY makes two snapshots compare equal when nothing
        // changed.
        return employeebuilders::rowsOf(QStringLiteral(
            "select a.*,l.leave_type,l.leave_from,l.leave_to,l.leave_cancel_flag,"
            "e.emp_casual_leave from hr_attendance a, hr_leave l, hr_employee e order by "
            "a.emp_date,a.att_row,l.comp_code,l.leave_code,e.emp_slno"));
    }
};

TEST_F(LeaveEditWindowTest, EditOpensTheTypeAndPeriodAndItsSaveAsksNothing)
{
    const QString code = openStored();
    testsupport::PromptsDouble prompts;
    QTest::mouseClick(button("CmEdit"), Qt::LeftButton);
    // Edit opens only the type and the period; the employee boxes and entry date stay locked, and
    // CmCancel is disabled.
    EXPECT_TRUE(m_window->editFlag());
    EXPECT_TRUE(entering());
    for (const char *name : {"TxLeaveType", "TxLeaveTypeName"})
        EXPECT_TRUE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(picker("DtFrom")->isEnabled());
    EXPECT_TRUE(picker("DtTo")->isEnabled());
    for (const char *name : {"TxEmpCode", "TxName", "LbSerialNo"})
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_FALSE(picker("DtEntry")->isEnabled());
    EXPECT_TRUE(button("CmEdit")->isEnabled());
    EXPECT_TRUE(button("CmClose")->isEnabled());
    EXPECT_FALSE(button("CmCancel")->isEnabled());
    EXPECT_TRUE(box("TxLeaveType")->hasFocus());

    // Extending the leave to day 4 stores three rows and lowers the loaded balance of 10 to 7,
    // with no question asked.
    picker("DtTo")->setDate(lt::day(4));
    clickSave();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(entering());
    EXPECT_FALSE(m_window->editFlag());
    EXPECT_EQ(lt::rowTypes(code, lt::kAnil), QStringList(3, attendance::kCasualLeave));
    EXPECT_EQ(box("TxCasual")->text(), QStringLiteral("7"));
}

TEST_F(LeaveEditWindowTest, APeriodEndingBeforeItBeginsIsRefusedBeforeAnythingIsAsked)
{
    for (const Typing &t : kTyping) {
        SCOPED_TRACE(t.name);
        resetLeave();
        startTyping(t.edit);
        picker("DtFrom")->setDate(QDate(2026, 12, 10));
        picker("DtTo")->setDate(QDate(2026, 12, 5));
        const auto before = stored();
        const QString counterBefore = lt::leaveCounter();
        testsupport::PromptsDouble prompts;
        clickSave();
        ASSERT_EQ(prompts.shown.size(), 1u);
        // The refusal comes before the confirmation, so it is the only prompt; the snapshot and
        // counter prove nothing was stored or drawn.
        EXPECT_EQ(prompts.shown[0].text, platform::kPeriodEndsBeforeItStarts);
        EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
        // As every window that takes a period answers it: From is the date to mend.
        EXPECT_TRUE(picker("DtFrom")->hasFocus());
        EXPECT_TRUE(entering());
        EXPECT_EQ(m_window->editFlag(), t.edit);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), 1);
        EXPECT_EQ(lt::leaveCounter(), counterBefore);
    }
}

// A list hands an entry over while the window holds a new entry or an edit: what is being
// typed stays, with its mode and its code; the window only comes to the front.
TEST_F(LeaveEditWindowTest, AnEntryHandedOverWhileOneIsTypedLeavesItAsItIs)
{
    for (const Typing &t : kTyping) {
        SCOPED_TRACE(t.name);
        resetLeave();
        // A second stored entry, for another employee, is ready to be handed over as a list would
        // hand it.
        db().exec(QStringLiteral("insert into hr_leave (unit_code,comp_code,leave_code,"
                                 "leave_entry_date,leave_emp_code,leave_emp_slno,leave_type,"
                                 "leave_from,leave_to) values ('TVM','QM','LVQM000050',?,?,?,?,?,?)"),
                  {lt::day(1), lt::codeOf(lt::kBindu), lt::kBindu, attendance::kCasualLeave,
                   lt::day(20), lt::day(21)});
        startTyping(t.edit);
        box("TxRemarks")->setFocus();
        QTest::keyClicks(box("TxRemarks"), QStringLiteral("Typed before the hand-over"));
        const QString code = box("LbCode")->text();
        ASSERT_FALSE(code.isEmpty());
        // PassCode is set as the list sets it before a hand-over; the busy window must clear it
        // without loading the entry.
        mdlTarvelo::session().PassCode = QStringLiteral("LVQM000050");
        testsupport::PromptsDouble prompts;
        openLeaveEntry(QStringLiteral("LVQM000050"), lt::kBindu);
        EXPECT_EQ(shown(), m_window);
        EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_TRUE(entering());
        EXPECT_EQ(m_window->editFlag(), t.edit);
        // The window keeps the code of what was being typed, not the handed-over one.
        EXPECT_EQ(box("LbCode")->text(), code);
        EXPECT_EQ(box("TxRemarks")->text(), QStringLiteral("Typed before the hand-over"));
        EXPECT_EQ(box("TxName")->text(), QStringLiteral("ANIL KUMAR"));
    }
}

TEST_F(LeaveEditWindowTest, EditAndCancelLeaveRefuseAnUnsavedOrACancelledEntry)
{
    struct Case
    {
        const char *name;
        int cancelled;
        bool unsaved;
        QString message;
        Icon icon;
    };
    // An unsaved entry gets kSelectSaved as Information; a cancelled entry gets kAlreadyCancelled
    // as Critical. Both buttons refuse alike.
    const Case cases[] = {
        {"unsaved new entry", 0, true, frmLeaveMaster::kSelectSaved, Icon::Information},
        {"cancelled entry", 1, false, frmLeaveMaster::kAlreadyCancelled, Icon::Critical},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetLeave();
        openStored(c.cancelled);
        if (c.unsaved) {
            m_window->CmNew_Click();
            fillAnil(lt::day(9), lt::day(10));
            // Cancel discards the typed entry, leaving the window with no saved entry to act on.
            m_window->CmCancel_Click();
        }
        const auto before = stored();
        for (const char *name : {"CmEdit", "CmCancelLeave"}) {
            SCOPED_TRACE(name);
            testsupport::PromptsDouble prompts;
            QTest::mouseClick(button(name), Qt::LeftButton);
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].text, c.message);
            EXPECT_EQ(prompts.shown[0].icon, c.icon);
            EXPECT_FALSE(entering());
            EXPECT_FALSE(m_window->editFlag());
            // The snapshot is unchanged after each refusal.
            EXPECT_EQ(stored(), before);
        }
    }
}

TEST_F(LeaveEditWindowTest, CancelLeaveGivesTheDaysBackAndShowsTheStatus)
{
    const QString code = openStored();
    testsupport::PromptsDouble prompts;
    QTest::mouseClick(button("CmCancelLeave"), Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, frmLeaveMaster::kLeaveCancelled);
    EXPECT_EQ(prompts.shown[0].icon, Icon::Information);
    EXPECT_FALSE(status()->isHidden());
    EXPECT_FALSE(entering());
    // The stored balance returns to 10, while the box keeps the 8 it loaded.
    EXPECT_EQ(attendancebuilders::balancesOf(lt::kAnil), (attendance::Balances{10, 30}));
    EXPECT_EQ(box("TxCasual")->text(), QStringLiteral("8")); // as loaded
    // Both attendance rows of the entry are flagged cancelled.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                            QStringLiteral("emp_leave_code=? and emp_cancel_flag=1"), {code}),
              2);
}

TEST_F(LeaveEditWindowTest, AFailedEditOrCancellationShowsTheServersTextAndKeepsTheMode)
{
    openStored();
    const auto before = stored();
    {
        testsupport::PromptsDouble prompts;
        // All hr_attendance statements fail during the edit's save. The failure is shown as
        // Information, and the window stays in edit mode with its loaded balance.
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_attendance"));
        QTest::mouseClick(button("CmEdit"), Qt::LeftButton);
        picker("DtTo")->setDate(lt::day(4));
        clickSave();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("forced failure")));
        EXPECT_EQ(prompts.shown[0].icon, Icon::Information);
        EXPECT_TRUE(entering());
        EXPECT_TRUE(m_window->editFlag());
        EXPECT_EQ(box("TxCasual")->text(), QStringLiteral("8"));
    }
    EXPECT_EQ(stored(), before);
    closeWindow();
    // The code is read from the snapshot's first row, which openStored guarantees exists.
    openLeaveEntry(QString::fromStdString(before.front().at("emp_leave_code")), lt::kAnil);
    m_window = shown();
    {
        testsupport::PromptsDouble prompts;
        // Only update statements fail here. The cancellation's failure is shown without an icon,
        // and the status stays hidden.
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_attendance"),
                                          QStringLiteral("update"));
        QTest::mouseClick(button("CmCancelLeave"), Qt::LeftButton);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("forced failure")));
        EXPECT_EQ(prompts.shown[0].icon, Icon::None);
        EXPECT_TRUE(status()->isHidden());
        EXPECT_FALSE(entering());
    }
    EXPECT_EQ(stored(), before);
}

} // namespace

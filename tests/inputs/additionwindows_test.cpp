/*
 * Runs the salary additions window and the bonus and festival allowance window through the same
 * scenarios. Each test loops over the two Member rows, so every check runs once per window against
 * that window's captions, heads, messages and serial counter. The fixture seeds one holiday and
 * the additions finalization days before each test. Each test then opens the window, clicks its
 * buttons and types into its boxes. It checks the prompts shown, the focused widget, whether the
 * window is still entering, the rows in the window's table and the serial counter. Where the two
 * windows differ, the Member's bonus flag picks the expected outcome.
 */
#include "entrywindowtest.h"
#include "inputs/ui/entrywindow.h"
#include "inputs/ui/frmAdditions.h"
#include "inputs/ui/frmBonusFA.h"
#include "shell/procedures.h"

#include <QLabel>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <functional>

namespace it = inputstest;
using platform::Icon;

namespace {

// The addition and bonus windows, with what the tests need to know of each.
struct Member
{
    QString window;
    // Held by reference, so it binds to inputs::kAdditions or inputs::kBonus itself; entries and
    // column take the table and column names from its columns.
    const inputs::PayEntryKind &kind;
    QString caption;
    QString heading;
    QString head;       // chosen from the lookup by `headSearch`
    // Search text typed into the F1 lookup of the head box; the lookup must then fill the box with
    // head.
    QString headSearch;
    QString otherHead;  // by `otherSearch`
    QString otherSearch;
    // Text of the critical prompt that Save shows when no head is chosen.
    QString headMissing;
    // Id of the numbersetup row that holds the next serial; the tests compare its value with
    // firstSerial before a save and with the next serial after one.
    QString counter;
    QString firstSerial;
    // True for the bonus window, which has no remarks box, starts new entries on kBonusDay and
    // ignores Edit when no serial is shown.
    bool bonus;
};

// The table is a function-local static, so it is built on the first call from inside a test.
// Copying the message constants of other files then does not depend on the order in which globals
// of different files are initialized.
const std::vector<Member> &members()
{
    static const std::vector<Member> all = {
        {QStringLiteral("frmAdditions"), inputs::kAdditions, QStringLiteral("Salary Additions"),
         QStringLiteral("Salary Additions"), it::kAdditionHead, QStringLiteral("WASH"),
         QStringLiteral("OTH0000000041"), QStringLiteral("BONUS"),
         frmAdditions::kAdditionMissing, QStringLiteral("EMPA_QM_TVM"),
         QStringLiteral("AQMTVM0000001"), false},
        {QStringLiteral("frmBonusFA"), inputs::kBonus,
         QStringLiteral("Bonus + Festival Allowance"),
         QStringLiteral("Bonus & Festival Allowance"), QStringLiteral("OTH0000000041"),
         QStringLiteral("BONUS"), QStringLiteral("OTH0000000042"), QStringLiteral("FEST"),
         frmBonusFA::kTypeMissing, QStringLiteral("EMPB_QM_TVM"),
         QStringLiteral("BQMTVM0000001"), true},
    };
    return all;
}

// The additions of TVM were last finalized on Friday 29 May 2026; Saturday is a holiday.
const QDate kLastAdditionsDay(2026, 5, 29);
// The first open day after kLastAdditionsDay: the day after it is the holiday that SetUp inserts,
// so the bonus starts two days after the last additions day.
const QDate kBonusDay(2026, 5, 31);

class AdditionWindowTest : public EntryWindowFixture
{
public:
    // Each test starts with exactly one holiday and two ADD finalization rows. The CRP row lies
    // twenty days after the TVM row, and the expected kBonusDay follows the TVM row, not the later
    // CRP one.
    void SetUp() override
    {
        EntryWindowFixture::SetUp();
        // Emptying the table first leaves the inserted day as the only holiday, whatever the base
        // fixture put there.
        db().exec(QStringLiteral("delete from hr0910.hr_holiday_master"));
        db().exec(QStringLiteral("insert into hr0910.hr_holiday_master (comp_code,holiday_code,"
                                 "holiday_date) values ('QN','H1','2026-05-30')"));
        // The two placeholders take the bound list in order: the TVM row gets kLastAdditionsDay
        // and the CRP row gets the day twenty days later.
        db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                                 "entry_date) values ('TVM','QM','ADD',?),('CRP','QM','ADD',?)"),
                  {kLastAdditionsDay, kLastAdditionsDay.addDays(20)});
    }

    void startAnilEntry(const Member &m)
    {
        // Passes this window's head box to the base helper, which chooses Anil and looks the head
        // up with the Member's search text.
        EntryWindowFixture::startAnilEntry("TxAdditionCode", m.headSearch);
    }
    int entries(const Member &m)
    {
        // Counts every row of the window's table. The checks for 0 or 1 therefore need the table
        // to hold no rows before the test stores one.
        return testdb::count(QStringLiteral("hr0910.") + m.kind.columns.table);
    }
    QString column(const Member &m, const QString &serial, const QString &name)
    {
        // When no row has the serial, the result compares equal to an empty QString; the
        // cancelled-entry test relies on this.
        return it::columnOfKind(m.kind, serial, name);
    }
};

// A new entry starts on the day given to SetForm for additions, but on kBonusDay for the bonus.
// Save stores the date, the amount, the employee and, for additions, the remarks, then moves the
// counter to the next serial.
TEST_F(AdditionWindowTest, NewStartsOnItsDayAndSaveStoresTheChosenEntry)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        open(m.window);
        EXPECT_EQ(m_window->windowTitle(), m.caption);
        EXPECT_EQ(m_window->findChild<QLabel *>(QStringLiteral("Label3"))->text(), m.heading);
        EXPECT_EQ(m_window->findChild<QLineEdit *>(QStringLiteral("TxRemarks")) != nullptr,
                  !m.bonus);
        // The list's day; the bonus starts after the last finalized additions day instead.
        QMetaObject::invokeMethod(m_window, "SetForm", Qt::DirectConnection,
                                  Q_ARG(QDate, QDate(2026, 6, 15)));
        EXPECT_TRUE(entering());
        EXPECT_EQ(datePicker()->date(), m.bonus ? kBonusDay : QDate(2026, 6, 15));
        EXPECT_EQ(box("LbSerialNo")->text(), m.firstSerial);
        // A new entry puts focus in the employee box first.
        EXPECT_EQ(QApplication::focusWidget(), box("TxEmpCode"));
        chooseAnil();
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxAdditionCode"), m.headSearch));
        EXPECT_EQ(box("TxAdditionCode")->text(), m.head);
        // After the head lookup fills the box, the session's HelpValue[1] must be left empty.
        EXPECT_TRUE(mdlTarvelo::session().HelpValue[1].isEmpty());
        type("TxAmount", QStringLiteral("250.75"));
        if (!m.bonus)
            type("TxRemarks", QStringLiteral("O'Brien \"x\""));
        // While an entry is being made, CmNew acts as Save; a save without any prompt ends
        // entering.
        click("CmNew");
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(entering());
        EXPECT_EQ(entries(m), 1);
        const inputs::PayEntryColumns &k = m.kind.columns;
        EXPECT_EQ(column(m, m.firstSerial, k.date),
                  (m.bonus ? kBonusDay : QDate(2026, 6, 15)).toString(Qt::ISODate));
        EXPECT_EQ(column(m, m.firstSerial, k.amount), "250.75");
        EXPECT_EQ(column(m, m.firstSerial, k.employeeSerial), it::kAnil);
        if (!m.bonus) {
            EXPECT_EQ(column(m, m.firstSerial, k.remarks), "O'Brien \"x\"");
        }
        // One save moves the counter from the serial it used to the serial that IncrementCode
        // gives for it.
        EXPECT_EQ(it::counterOf(m.counter), mdlTarvelo::IncrementCode(m.firstSerial));
    }
}

// Each case fills the entry only partly and clicks Save. A refusal must show one critical prompt,
// put focus on the box at fault, keep entering, store nothing and leave the counter alone. Each
// case fills every box checked before the one it leaves wrong, so the case order follows the
// window's order of checks.
TEST_F(AdditionWindowTest, SaveRefusesAnEntryThatIsNotWholeInThePartsOrder)
{
    struct Case
    {
        const char *what;
        std::function<void(AdditionWindowTest &, const Member &)> fill;
        std::function<QString(const Member &)> message; // "" when the entry is stored
        // Object name of the box that must have focus after the refusal.
        const char *focus;
    };
    const Case cases[] = {
        {"no employee", [](AdditionWindowTest &, const Member &) {},
         [](const Member &) { return inputs::ui::EntryWindow::kEmployeeMissing; }, "TxEmpCode"},
        {"no head", [](AdditionWindowTest &t, const Member &) { t.chooseAnil(); },
         [](const Member &m) { return m.headMissing; }, "TxAdditionCode"},
        {"amount 0",
         [](AdditionWindowTest &t, const Member &m) {
             t.chooseAnil();
             ASSERT_TRUE(
                 testsupport::lookUpWithF1(t.m_window, t.box("TxAdditionCode"), m.headSearch));
             // Only the bonus window refuses a zero amount. For additions the message below is
             // empty, so the loop expects the entry to be stored.
             t.type("TxAmount", QStringLiteral("0.00"));
         },
         [](const Member &m) { return m.bonus ? frmBonusFA::kAmountMissing : QString(); },
         "TxAmount"},
        {"employee code typed without the lookup",
         [](AdditionWindowTest &t, const Member &m) {
             // Typing the code skips the lookup. No employee counts as chosen even though the box
             // holds a code, and the refusal names that rather than a missing employee.
             t.type("TxEmpCode", QStringLiteral("E0001"));
             ASSERT_TRUE(
                 testsupport::lookUpWithF1(t.m_window, t.box("TxAdditionCode"), m.headSearch));
             t.type("TxAmount", QStringLiteral("10"));
         },
         [](const Member &) { return inputs::ui::EntryWindow::kEmployeeNotChosen; },
         "TxEmpCode"},
        {"head typed that the lookup does not offer",
         [](AdditionWindowTest &t, const Member &) {
             t.chooseAnil();
             // The voucher head exists but the additions lookup does not offer it, so typing it is
             // refused; both windows show the additions window's message.
             t.type("TxAdditionCode", it::kVoucherHead);
             t.type("TxAmount", QStringLiteral("10"));
         },
         [](const Member &) { return frmAdditions::kNoListedAdditionType; }, "TxAdditionCode"},
    };
    for (const Member &m : members()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(m.window.toStdString() + ": " + c.what);
            // Each case starts from an empty table and from the counter reset to the first serial,
            // so the row and counter checks see only this case.
            db().exec(QStringLiteral("delete from hr0910.%1").arg(m.kind.columns.table));
            db().exec(QStringLiteral("update hr0910.numbersetup set no_value=? where no_id=?"),
                      {m.firstSerial, m.counter});
            open(m.window);
            prompts.shown.clear();
            // The first click starts a new entry; the second click, after c.fill, tries to save
            // it.
            click("CmNew");
            c.fill(*this, m);
            click("CmNew");
            const QString message = c.message(m);
            // An empty message marks a case that must be stored, so none of the refusal checks
            // apply.
            if (message.isEmpty()) {
                EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
                EXPECT_EQ(entries(m), 1);
                continue;
            }
            // Exactly one prompt: the first failing check stops Save before any other check runs.
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.lastText(), message);
            EXPECT_EQ(prompts.shown.back().icon, Icon::Critical);
            EXPECT_EQ(QApplication::focusWidget(), box(c.focus));
            EXPECT_TRUE(entering());
            EXPECT_EQ(entries(m), 0);
            // The serial is taken only by a save that succeeds.
            EXPECT_EQ(it::counterOf(m.counter), m.firstSerial);
        }
    }
}

// Two failures in turn. First, an entry with the same employee and head as a stored one, even of
// another unit and day, gets an information prompt and focus on the employee box. Second, a save
// whose statements are forced to fail shows the database error text. Both leave the window
// entering, store nothing and keep the counter.
TEST_F(AdditionWindowTest, ADuplicateOrAFailedSaveKeepsTheEntryAndWritesNothing)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        it::addEntryOf(m.kind, QStringLiteral("OLD1"), QStringLiteral("CRP"),
                       QStringLiteral("QM"), QDate(2026, 5, 1), it::kAnil, m.head);
        open(m.window);
        startAnilEntry(m);
        // Focus is moved off the employee box, so the focus check after the prompt shows that the
        // refusal moved it back.
        box("TxAmount")->setFocus();
        prompts.shown.clear();
        click("CmNew");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), frmAdditions::kSameEntry);
        EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
        EXPECT_EQ(QApplication::focusWidget(), box("TxEmpCode"));
        EXPECT_TRUE(entering());
        EXPECT_EQ(entries(m), 1);

        // With the duplicate removed, the only thing that can stop the next save is the forced
        // failure.
        db().exec(QStringLiteral("delete from hr0910.%1").arg(m.kind.columns.table));
        prompts.shown.clear();
        {
            // The block limits failing to the one click; the prompt checked below must carry its
            // forced failure text.
            testdb::FailingStatements failing(QStringLiteral("hr0910.") + m.kind.columns.table);
            click("CmNew");
        }
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_NE(prompts.lastText().indexOf(QStringLiteral("forced failure")), -1);
        EXPECT_TRUE(entering());
        // The employee chosen before the failed save is still in its box, so the clerk can retry
        // without choosing again.
        EXPECT_EQ(box("TxSlNo")->text(), it::kAnil);
        EXPECT_EQ(entries(m), 0);
        EXPECT_EQ(it::counterOf(m.counter), m.firstSerial);
    }
}

// With no serial shown, Edit is ignored by the bonus window but starts an entry in the addition
// window. A new entry cancelled before Save stores nothing, so editing after it finds no row, and
// Save reports that nothing was saved.
TEST_F(AdditionWindowTest, EditOfAnEmptyWindowOrOfACancelledNewEntrySavesNothing)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        open(m.window);
        // No serial shown: the bonus window ignores Edit, the addition window starts it.
        click("CmEdit");
        EXPECT_EQ(entering(), !m.bonus);
        click("CmCancel");

        startAnilEntry(m);
        // The serial the cancelled entry showed; no row with it may exist afterwards.
        const QString shown = box("LbSerialNo")->text();
        click("CmCancel");
        click("CmEdit");
        EXPECT_TRUE(entering());
        prompts.shown.clear();
        click("CmNew");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), masters::ui::kNothingSaved);
        // An edit here reaches the entries of every unit: the words name none.
        EXPECT_FALSE(prompts.lastText().contains(QStringLiteral("unit")));
        EXPECT_TRUE(entering());
        // An empty result means no row has that serial.
        EXPECT_EQ(column(m, shown, m.kind.columns.serial), QString());
        EXPECT_EQ(entries(m), 0);
    }
}

// An entry of unit CRP, opened by its serial, can be edited. The date picker stays disabled, and
// only the bonus window enables the head. Save changes the employee, the amount, and the remarks
// or the head, while the stored date and unit stay as they were.
TEST_F(AdditionWindowTest, AnEditOfAnEntryOfAnyUnitWritesWhatTheWindowChanges)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        it::addEntryOf(m.kind, QStringLiteral("CRP1"), QStringLiteral("CRP"),
                       QStringLiteral("QM"), QDate(2026, 5, 1), it::kBindu, m.head);
        open(m.window, QStringLiteral("CRP1"));
        EXPECT_EQ(box("LbSerialNo")->text(), QStringLiteral("CRP1"));
        EXPECT_EQ(box("TxAmount")->text(), QStringLiteral("100.00"));
        click("CmEdit");
        EXPECT_FALSE(datePicker()->isEnabled());
        // The addition's edit never stores a head, so it offers none to change.
        EXPECT_EQ(box("TxAdditionCode")->isEnabled(), m.bonus);
        EXPECT_EQ(box("TxAddition")->isEnabled(), m.bonus);
        // The employee is replaced: Bindu's entry is moved to Anil.
        box("TxEmpCode")->clear();
        chooseAnil();
        if (m.bonus)
            ASSERT_TRUE(
                testsupport::lookUpWithF1(m_window, box("TxAdditionCode"), m.otherSearch));
        else
            type("TxRemarks", QStringLiteral("O'Brien \"x\""));
        type("TxAmount", QStringLiteral("40"));
        click("CmNew");
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(entering());
        const inputs::PayEntryColumns &k = m.kind.columns;
        EXPECT_EQ(column(m, "CRP1", k.employeeSerial), it::kAnil);
        EXPECT_EQ(column(m, "CRP1", k.employeeCode), "E0001");
        EXPECT_EQ(column(m, "CRP1", k.amount), "40");
        // Additions keep their stored head; the bonus takes the head chosen by otherSearch.
        EXPECT_EQ(column(m, "CRP1", k.head), m.bonus ? m.otherHead : m.head);
        if (!m.bonus) {
            EXPECT_EQ(column(m, "CRP1", k.remarks), "O'Brien \"x\"");
        }
        // The date and unit still come from the stored row; the edit does not touch them.
        EXPECT_EQ(column(m, "CRP1", k.date), "2026-05-01");
        EXPECT_EQ(column(m, "CRP1", QStringLiteral("unit_code")), "CRP");
        // The picker stays disabled, also for the next new entry.
        click("CmNew");
        EXPECT_FALSE(datePicker()->isEnabled());
        // The head is enabled again for the new entry, even though the picker is not.
        EXPECT_TRUE(box("TxAdditionCode")->isEnabled());
        closeWindow();
    }
}

// openEntry on a window that is already open reuses it and loads the second serial, including a
// voucher head that the additions lookup would not offer. An edit there saves the new amount and
// keeps that head.
TEST_F(AdditionWindowTest, AVoucherPaymentHandedToTheAdditionWindowIsChangedThere)
{
    const Member &m = members().at(0);
    it::addEntryOf(m.kind, QStringLiteral("V1"), QStringLiteral("TVM"), QStringLiteral("QM"),
                   QDate(2026, 5, 1), it::kAnil, it::kVoucherHead);
    it::addEntryOf(m.kind, QStringLiteral("A1"), QStringLiteral("TVM"), QStringLiteral("QM"),
                   QDate(2026, 5, 2), it::kBindu, m.head, 30);
    inputs::ui::openEntry(m.window, QStringLiteral("A1"));
    m_window = platform::Windows::find(m.window);
    ASSERT_NE(m_window, nullptr);
    EXPECT_EQ(box("TxSlNo")->text(), it::kBindu);
    // Handed over while the window is open.
    inputs::ui::openEntry(m.window, QStringLiteral("V1"));
    // The same window object is returned, not a second window.
    EXPECT_EQ(platform::Windows::find(m.window), m_window);
    EXPECT_EQ(box("LbSerialNo")->text(), QStringLiteral("V1"));
    EXPECT_EQ(box("TxAdditionCode")->text(), it::kVoucherHead);
    EXPECT_EQ(box("TxAddition")->text(), QStringLiteral("HONORARIUM"));
    // The session's PassCode must be empty after the hand-over.
    EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
    activate();
    click("CmEdit");
    type("TxAmount", QStringLiteral("55"));
    click("CmNew");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(column(m, "V1", m.kind.columns.amount), "55");
    EXPECT_EQ(column(m, "V1", m.kind.columns.head), it::kVoucherHead);
}

// Moving bonus B1 to the festival head is refused when Anil already holds a festival entry dated
// on or after the latest run of any company. The latest run here is QN's, even though QM's own run
// is months older. A festival entry dated before that run lets the edit through.
TEST_F(AdditionWindowTest, ABonusMovedToAHeadTheEmployeeHoldsSinceTheLatestRunIsRefused)
{
    const Member &m = members().at(1);
    ASSERT_TRUE(m.bonus);
    // QM's own run is long past; QN's run on 30 June is the latest of any company.
    it::addMarker(QStringLiteral("TVM"), QStringLiteral("QM"), QDate(2026, 1, 31));
    it::addMarker(QStringLiteral("CRP"), QStringLiteral("QN"), QDate(2026, 6, 30));
    const struct
    {
        const char *what;
        QDate festivalDay; // of Anil's festival allowance
        bool refused;
    } cases[] = {
        {"festival allowance on the latest run's day", QDate(2026, 6, 30), true},
        {"festival allowance after it", QDate(2026, 7, 3), true},
        {"festival allowance before it", QDate(2026, 6, 29), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Bonus rows from earlier cases are removed, so each case starts with only B1 and its own
        // F1.
        db().exec(QStringLiteral("delete from hr0910.hr_emp_bonus"));
        it::addEntryOf(m.kind, QStringLiteral("B1"), QStringLiteral("TVM"), QStringLiteral("QM"),
                       QDate(2026, 7, 1), it::kAnil, m.head);
        it::addEntryOf(m.kind, QStringLiteral("F1"), QStringLiteral("TVM"), QStringLiteral("QM"),
                       c.festivalDay, it::kAnil, m.otherHead);
        open(m.window, QStringLiteral("B1"));
        click("CmEdit");
        // The edit tries to move B1 from the bonus head to the festival head.
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxAdditionCode"), m.otherSearch));
        ASSERT_EQ(box("TxAdditionCode")->text(), m.otherHead);
        prompts.shown.clear();
        click("CmNew");
        if (c.refused) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.lastText(),
                      QStringLiteral("Entry For this Employee Already Exists.   "));
            EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
            EXPECT_TRUE(entering());
        } else {
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
            EXPECT_FALSE(entering());
        }
        // A refusal leaves B1 on the bonus head; an accepted edit stores the festival head.
        EXPECT_EQ(column(m, "B1", m.kind.columns.head), c.refused ? m.head : m.otherHead);
    }
}

// Return moves focus from the head box through remarks (additions only) and the amount to the Save
// button, without saving anything.
TEST_F(AdditionWindowTest, EnterLeadsFromTheHeadToSave)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        open(m.window);
        startAnilEntry(m);
        box("TxAdditionCode")->setFocus();
        // The expected focus order after each Return; the bonus window has no remarks box, so its
        // chain holds only the amount.
        QList<const char *> chain;
        if (!m.bonus)
            chain << "TxRemarks";
        chain << "TxAmount";
        for (const char *next : chain) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), box(next));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), button("CmNew"));
        // A Return on the amount only focuses Save; no row is written.
        EXPECT_EQ(entries(m), 0);
    }
}

} // namespace

/*
 * Window tests for the deductions and voucher-payment entry windows, each run over both windows
 * through the Member table. That table pairs an inputs-test Kind with the window's box names,
 * lookup text and the messages it shows. EntryWindowFixture supplies the window handling used
 * throughout: open, click, type, box, choose, prompts and entering. Database state is checked
 * through the it:: helpers. "CmNew" starts a new entry in view mode and saves while an entry is
 * being typed, so most tests click it twice. The tests cover saving, remarks width, refusals of
 * incomplete entries, duplicates and failed inserts, edits inside and outside the unit, entries
 * handed to an open window, SetForm, the report shortcut, a missing counter row and keyboard
 * movement.
 */
#include "entrywindowtest.h"
#include "inputs/ui/entrywindow.h"
#include "inputs/ui/frmDeductions.h"
#include "inputs/ui/frmVoucherPayment.h"
#include "platform/ui/textlimit.h"
#include "shell/procedures.h"
#include "shell/ui/procedures_ui.h"

#include <QMetaObject>

#include <gtest/gtest.h>

namespace it = inputstest;
using platform::Icon;

namespace {

// What the window tests need to know of each member besides its kind.
struct Member
{
    // Held by reference to an element of it::kinds(), which must outlive the static table.
    const it::Kind &kind;
    QString window;
    const char *headBox;
    const char *headNameBox;
    QString headSearch; // the start of the head's name in its lookup
    QString headMissing;
    // Shown when a typed head code is not one the window's lookup offers.
    QString headNotOfKind;
    QString insertDuplicate;
    // Only the voucher window moves focus to the employee code after a duplicate.
    bool duplicateFocusesEmployee;
    // Deductions clear the head name as soon as the head code is edited; the voucher window keeps
    // it until the code is empty.
    bool typingClearsHeadName;
};

const std::vector<Member> &members()
{
    // Built once; the first two kinds from it::kinds() must be deductions and voucher payments, in
    // that order.
    static const std::vector<Member> all = {
        {it::kinds().at(0), QStringLiteral("frmDeductions"), "TxDeductionCode", "TxDeduction",
         QStringLiteral("LIC"), frmDeductions::kDeductionMissing,
         frmDeductions::kNotADeductionHead, frmDeductions::kDuplicate, false, true},
        {it::kinds().at(1), QStringLiteral("frmVoucherPayment"), "TxAdditionCode", "TxAddition",
         QStringLiteral("HON"), frmVoucherPayment::kAdditionMissing,
         frmVoucherPayment::kNoListedAdditionType, frmVoucherPayment::kSameEntry, true, false},
    };
    return all;
}

class EntryWindowTest : public EntryWindowFixture
{
public:
    void startAnilEntry(const Member &m)
    {
        // Passes this member's head box and lookup text to the fixture, which starts the entry and
        // fills it for kAnil.
        EntryWindowFixture::startAnilEntry(m.headBox, m.headSearch);
    }
};

TEST_F(EntryWindowTest, NewShowsTheSerialAndSaveStoresTheChosenEmployeeAndHead)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        open(m.window);
        // A freshly opened window is in view mode, with the employee code locked.
        EXPECT_FALSE(entering());
        EXPECT_FALSE(box("TxEmpCode")->isEnabled());
        const auto buttonsEnabled = [this] {
            return std::vector<bool>{button("CmEdit")->isEnabled(),
                                     button("CmCancel")->isEnabled(),
                                     button("CmClose")->isEnabled()};
        };
        // View mode offers Edit and Close; entering swaps these to Cancel only, as the next check
        // shows.
        EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{true, false, true}));
        startAnilEntry(m);
        EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{false, true, false}));
        // The next serial from the kind's counter is shown before anything is saved.
        EXPECT_EQ(box("LbSerialNo")->text(), m.kind.firstSerial);
        EXPECT_EQ(box("TxName")->text(), QStringLiteral("ANIL KUMAR"));
        EXPECT_EQ(box("TxCompany")->text(), QStringLiteral("QM DAILY"));
        EXPECT_EQ(box(m.headBox)->text(), m.kind.head);
        EXPECT_FALSE(box(m.headNameBox)->text().isEmpty());
        EXPECT_TRUE(mdlTarvelo::session().HelpValue[1].isEmpty());
        // Quotes of both kinds must be stored verbatim.
        type("TxRemarks", QStringLiteral("O'Brien \"x\""));
        click("CmNew");
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(entering());
        EXPECT_FALSE(box("TxAmount")->isEnabled());
        EXPECT_EQ(it::entries(m.kind), 1);
        const QString serial = m.kind.firstSerial;
        EXPECT_EQ(it::columnOf(m.kind, serial, m.kind.prefix + "remarks"),
                  QStringLiteral("O'Brien \"x\""));
        // The amount the fixture's startAnilEntry entered, as stored text.
        EXPECT_EQ(it::columnOf(m.kind, serial, m.kind.prefix + "amount"), "250.75");
        EXPECT_EQ(it::columnOf(m.kind, serial, m.kind.prefix + "emp_slno"), it::kAnil);
        // A save moves the counter on to the serial after the one used.
        EXPECT_EQ(it::counterOf(m.kind.counter), mdlTarvelo::IncrementCode(serial));
    }
}

TEST_F(EntryWindowTest, RemarksTakeAsManyCharactersAsTheirColumnHoldsAndAreStoredWhole)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        open(m.window);
        // The column width is read from the server, and the box's limit must match it exactly.
        const int width = testdb::serverColumnWidth(m.kind.table + QLatin1Char('.') + m.kind.prefix
                                                    + QStringLiteral("remarks"));
        ASSERT_GT(width, 0);
        EXPECT_EQ(platform::characterLimit(box("TxRemarks")), width);
        startAnilEntry(m);
        QString text;
        // width + 20 letters cycling A to Z; with a width of 255 that is 275 characters typed, and
        // only the first 255 stored.
        for (int i = 0; i < width + 20; ++i)
            text += QLatin1Char(char('A' + i % 26));
        // setText bypasses typing, so the stored text shows the save itself keeps only the first
        // `width` characters.
        box("TxRemarks")->setText(text);
        click("CmNew");
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(it::columnOf(m.kind, m.kind.firstSerial, m.kind.prefix + "remarks"),
                  text.left(width));
    }
}

TEST_F(EntryWindowTest, SaveRefusesAnEntryThatIsNotWhole)
{
    // `fill` puts a freshly started entry into the incomplete state; `message` and `focus` are the
    // prompt and the box that must receive focus.
    struct Case
    {
        const char *what;
        std::function<void(EntryWindowTest &, const Member &)> fill;
        std::function<QString(const Member &)> message;
        std::function<const char *(const Member &)> focus;
    };
    const Case cases[] = {
        {"no employee",
         [](EntryWindowTest &, const Member &) {},
         [](const Member &) { return inputs::ui::EntryWindow::kEmployeeMissing; },
         [](const Member &) { return "TxEmpCode"; }},
        {"no head", [](EntryWindowTest &t, const Member &) { t.chooseAnil(); },
         [](const Member &m) { return m.headMissing; },
         [](const Member &m) { return m.headBox; }},
        {"employee code typed without the lookup",
         [](EntryWindowTest &t, const Member &m) {
             // A typed code without the lookup names no chosen employee, even though the head is
             // picked properly.
             t.type("TxEmpCode", QStringLiteral("E0001"));
             ASSERT_TRUE(testsupport::lookUpWithF1(t.m_window, t.box(m.headBox), m.headSearch));
         },
         [](const Member &) { return inputs::ui::EntryWindow::kEmployeeNotChosen; },
         [](const Member &) { return "TxEmpCode"; }},
        {"head typed that the lookup does not offer",
         [](EntryWindowTest &t, const Member &m) {
             t.chooseAnil();
             // An additions head code, typed rather than picked, which neither window's lookup
             // offers.
             t.type(m.headBox, it::kAdditionHead);
         },
         [](const Member &m) { return m.headNotOfKind; },
         [](const Member &m) { return m.headBox; }},
    };
    for (const Member &m : members()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(m.window.toStdString() + ": " + c.what);
            open(m.window);
            prompts.shown.clear();
            // The first click starts the entry; the second, after fill, is the Save that must be
            // refused.
            click("CmNew");
            c.fill(*this, m);
            click("CmNew");
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.lastText(), c.message(m));
            EXPECT_EQ(prompts.shown.back().icon, Icon::Critical);
            EXPECT_EQ(QApplication::focusWidget(), box(c.focus(m)));
            EXPECT_TRUE(entering());
            // A refusal writes no row and does not move the counter.
            EXPECT_EQ(it::entries(m.kind), 0);
            EXPECT_EQ(it::counterOf(m.kind.counter), m.kind.firstSerial);
        }
    }
}

TEST_F(EntryWindowTest, ADuplicateOrAFailedSaveKeepsTheEntryAndWritesNothing)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        // An existing entry for the same employee and head, even one from unit CRP, makes this
        // window's save a duplicate.
        it::addEntry(m.kind, QStringLiteral("OLD1"), QStringLiteral("CRP"), QStringLiteral("QM"),
                     QDate(2026, 5, 1), it::kAnil, m.kind.head);
        open(m.window);
        startAnilEntry(m);
        // Focus is moved away first, so the focus check for the voucher window proves the save
        // moved it back to the employee code.
        box("TxRemarks")->setFocus();
        prompts.shown.clear();
        click("CmNew");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), m.insertDuplicate);
        EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
        if (m.duplicateFocusesEmployee) {
            EXPECT_EQ(QApplication::focusWidget(), box("TxEmpCode"));
        }
        EXPECT_TRUE(entering());
        EXPECT_EQ(it::entries(m.kind), 1);

        // Emptying the table removes the duplicate, so the next save fails only because inserts
        // are refused.
        db().exec(QStringLiteral("delete from %1").arg(m.kind.table));
        it::refuseInserts(m.kind);
        prompts.shown.clear();
        click("CmNew");
        // Inserts are allowed again right after the click, before any ASSERT can end the test and
        // leave them refused.
        it::allowInserts();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_NE(prompts.lastText().indexOf(QStringLiteral("entry refused by the test")), -1);
        EXPECT_TRUE(entering());
        // The typed entry stays on screen with its employee after the failure.
        EXPECT_EQ(box("TxSlNo")->text(), it::kAnil);
        EXPECT_EQ(it::entries(m.kind), 0);
        EXPECT_EQ(it::counterOf(m.kind.counter), m.kind.firstSerial);
    }
}

TEST_F(EntryWindowTest, AnEditThatMatchesNoEntryOfThisUnitSaysNothingWasSaved)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        // An entry of unit CRP; this window's session is another unit.
        it::addEntry(m.kind, QStringLiteral("CRP1"), QStringLiteral("CRP"), QStringLiteral("QM"),
                     QDate(2026, 5, 1), it::kAnil, m.kind.head);

        // An entry of another unit, handed over by a list.
        open(m.window, QStringLiteral("CRP1"));
        EXPECT_EQ(box("LbSerialNo")->text(), QStringLiteral("CRP1"));
        click("CmEdit");
        // In edit mode the date cannot be changed.
        EXPECT_FALSE(datePicker()->isEnabled());
        type("TxAmount", QStringLiteral("999"));
        prompts.shown.clear();
        click("CmNew");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), inputs::ui::EntryWindow::kNothingSavedInUnit);
        EXPECT_TRUE(entering());
        // The unit mismatch left the stored amount at the seeded 100.
        EXPECT_EQ(it::columnOf(m.kind, "CRP1", m.kind.prefix + "amount"), "100");

        // A new entry cancelled, then edited.
        click("CmCancel");
        // A serial shown for a cancelled new entry never reaches the table, so an edit of it also
        // matches nothing.
        startAnilEntry(m);
        const QString shown = box("LbSerialNo")->text();
        click("CmCancel");
        click("CmEdit");
        prompts.shown.clear();
        click("CmNew");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), inputs::ui::EntryWindow::kNothingSavedInUnit);
        // An empty QString means no row carries the shown serial.
        EXPECT_EQ(it::columnOf(m.kind, shown, m.kind.serialColumn), QString());
        EXPECT_EQ(it::entries(m.kind), 1);
    }
}

TEST_F(EntryWindowTest, AnEditOfAnEntryOfThisUnitChangesItInPlace)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        // An entry of this unit, first held by kBindu.
        it::addEntry(m.kind, QStringLiteral("TVM1"), QStringLiteral("TVM"), QStringLiteral("QM"),
                     QDate(2026, 5, 1), it::kBindu, m.kind.head);
        open(m.window, QStringLiteral("TVM1"));
        EXPECT_EQ(box("TxAmount")->text(), QStringLiteral("100.00"));
        EXPECT_EQ(datePicker()->date(), QDate(2026, 5, 1));
        click("CmEdit");
        box("TxEmpCode")->clear();
        chooseAnil();
        type("TxAmount", QStringLiteral("40"));
        click("CmNew");
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(entering());
        EXPECT_EQ(it::columnOf(m.kind, "TVM1", m.kind.prefix + "emp_slno"), it::kAnil);
        EXPECT_EQ(it::columnOf(m.kind, "TVM1", m.kind.prefix + "amount"), "40");
        // An edit reuses the entry's serial, so the counter does not move.
        EXPECT_EQ(it::counterOf(m.kind.counter), m.kind.firstSerial);
        closeWindow();
    }
}

TEST_F(EntryWindowTest, AnEntryHandedToAnOpenWindowIsShownInViewMode)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        // Amounts 10 and 20, so the window visibly shows the second entry after the switch.
        it::addEntry(m.kind, QStringLiteral("E1"), QStringLiteral("TVM"), QStringLiteral("QM"),
                     QDate(2026, 5, 1), it::kAnil, m.kind.head, 10);
        it::addEntry(m.kind, QStringLiteral("E2"), QStringLiteral("TVM"), QStringLiteral("QM"),
                     QDate(2026, 5, 3), it::kBindu, m.kind.head, 20);
        // openEntry opens the window itself; the fixture's m_window is set from the window
        // registry.
        inputs::ui::openEntry(m.window, QStringLiteral("E1"));
        m_window = platform::Windows::find(m.window);
        ASSERT_NE(m_window, nullptr);
        EXPECT_EQ(box("LbSerialNo")->text(), QStringLiteral("E1"));
        EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());

        inputs::ui::openEntry(m.window, QStringLiteral("E2"));
        // A second openEntry reuses the same window rather than opening another.
        EXPECT_EQ(platform::Windows::find(m.window), m_window);
        EXPECT_EQ(box("LbSerialNo")->text(), QStringLiteral("E2"));
        EXPECT_EQ(box("TxSlNo")->text(), it::kBindu);
        EXPECT_EQ(box("TxAmount")->text(), QStringLiteral("20.00"));
        EXPECT_EQ(datePicker()->date(), QDate(2026, 5, 3));
        EXPECT_FALSE(entering());
        EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());

        // A serial that names no entry of the kind leaves nothing of the last one shown.
        inputs::ui::openEntry(m.window, QStringLiteral("NOSUCH"));
        EXPECT_TRUE(box("LbSerialNo")->text().isEmpty());
        EXPECT_TRUE(box("TxSlNo")->text().isEmpty());

        // An entry being typed is kept.
        activate();
        click("CmNew");
        chooseAnil();
        inputs::ui::openEntry(m.window, QStringLiteral("E2"));
        EXPECT_TRUE(entering());
        EXPECT_EQ(box("TxSlNo")->text(), it::kAnil);
        EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
        closeWindow();
    }
}

TEST_F(EntryWindowTest, SetFormStartsANewEntryOnTheDay)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        open(m.window);
        // Called by name through Qt's meta-object system, so SetForm must be invokable; the direct
        // connection runs it before the next check.
        QMetaObject::invokeMethod(m_window, "SetForm", Qt::DirectConnection,
                                  Q_ARG(QDate, QDate(2026, 6, 15)));
        EXPECT_TRUE(entering());
        EXPECT_EQ(datePicker()->date(), QDate(2026, 6, 15));
        EXPECT_EQ(box("LbSerialNo")->text(), m.kind.firstSerial);
        EXPECT_EQ(QApplication::focusWidget(), box("TxEmpCode"));
    }
}

TEST_F(EntryWindowTest, TheReportsF2OpensANewDeduction)
{
    // Opens the deductions window by itself, already in a new entry.
    mdlTarvelo::ShowNewDeduction();
    m_window = platform::Windows::find(QStringLiteral("frmDeductions"));
    ASSERT_NE(m_window, nullptr);
    EXPECT_TRUE(entering());
    EXPECT_EQ(box("LbSerialNo")->text(), it::kinds().at(0).firstSerial);
}

TEST_F(EntryWindowTest, NewWithoutACounterRowShowsTheMessageAndSaveStoresNothing)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        // Without the kind's counter row no serial can be issued.
        db().exec(QStringLiteral("delete from hr0910.numbersetup where no_id=?"),
                  {m.kind.counter});
        open(m.window);
        prompts.shown.clear();
        startAnilEntry(m);
        // The message is the first prompt, shown while the entry starts, and no serial is shown.
        ASSERT_FALSE(prompts.shown.empty());
        EXPECT_EQ(prompts.shown.front().text, mdlTarvelo::kNumberSetupMissing);
        EXPECT_TRUE(box("LbSerialNo")->text().isEmpty());
        prompts.shown.clear();
        click("CmNew");
        // Save repeats the message and stores nothing.
        EXPECT_EQ(prompts.lastText(), mdlTarvelo::kNumberSetupMissing);
        EXPECT_TRUE(entering());
        EXPECT_EQ(it::entries(m.kind), 0);
    }
}

TEST_F(EntryWindowTest, KeysMoveAlongTheEntryAndClearWhatNoLongerHolds)
{
    for (const Member &m : members()) {
        SCOPED_TRACE(m.window.toStdString());
        open(m.window);
        click("CmNew");
        // Enter in the code box waits for an employee.
        box("TxEmpCode")->setFocus();
        // With no employee chosen, Enter leaves focus in the code box.
        QTest::keyClick(box("TxEmpCode"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), box("TxEmpCode"));
        chooseAnil();
        box("TxEmpCode")->setFocus();
        QTest::keyClick(box("TxEmpCode"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), box(m.headBox));
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box(m.headBox), m.headSearch));
        box(m.headBox)->setFocus();
        // From the head, each Enter moves along: remarks, then amount.
        for (const char *next : {"TxRemarks", "TxAmount"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), box(next));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), button("CmNew"));
        // The last Enter only moves focus to the save button.
        EXPECT_EQ(it::entries(m.kind), 0); // Enter reaches Save; it does not press it

        // Typing in the head code: the deduction forgets the name, the voucher keeps it.
        QTest::keyClick(box(m.headBox), Qt::Key_End);
        // One character removed from the head code shows whether the window clears the head name
        // at once.
        QTest::keyClick(box(m.headBox), Qt::Key_Backspace);
        EXPECT_EQ(box(m.headNameBox)->text().isEmpty(), m.typingClearsHeadName);
        // With the code empty, both windows have cleared the name.
        QTest::keyClick(box(m.headBox), Qt::Key_Delete);
        EXPECT_TRUE(box(m.headBox)->text().isEmpty());
        EXPECT_TRUE(box(m.headNameBox)->text().isEmpty());

        // A changed employee code drops the employee shown.
        QTest::keyClicks(box("TxEmpCode"), QStringLiteral("X"));
        for (const char *name : {"TxSlNo", "TxName", "TxDept", "TxDesignation", "TxUnit",
                                 "TxCompany"})
            EXPECT_TRUE(box(name)->text().isEmpty()) << name;

        // A box takes no more than its column stores.
        type("TxRemarks", QString(300, QLatin1Char('r')));
        // 300 characters typed, 255 kept.
        EXPECT_EQ(box("TxRemarks")->text().size(), 255);

        // The amount takes no minus and at most two decimals.
        type("TxAmount", QStringLiteral("-12.345"));
        // The minus sign is dropped, and the third decimal is not accepted, so "-12.345" becomes
        // "12.34".
        EXPECT_EQ(box("TxAmount")->text(), QStringLiteral("12.34"));
    }
}

} // namespace

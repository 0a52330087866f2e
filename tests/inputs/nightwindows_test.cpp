/*
 * Tests of the night-allowance entry window, its list window and the voucher-payment list, all
 * driven through their widgets with the InputsWindowTest helpers. Each test writes rows straight
 * into the tables with the nighttest and inputstest helpers, opens a window by its name, and then
 * presses keys and buttons. It then checks the box texts, the focus, the prompts the prompts
 * double recorded, and the columns left in hr_night_allowance. Cases that switch users call
 * closeAll and then useSession before they reopen, so each case reads a freshly opened window.
 * Cases that cancel an entry make it live again with liveAgain before the next case runs.
 */
#include "employees/sheetclicks.h"
#include "inputs/ui/frmNightAllowance.h"
#include "inputs/ui/frmNightAllowanceList.h"
#include "inputs/ui/frmVoucherPaymentList.h"
#include "inputs/ui/registration.h"
#include "inputswindowtest.h"
#include "masters/ui/recordbuttons.h"
#include "nighttest.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace it = inputstest;
namespace nt = nighttest;
using platform::Icon;

namespace {

// The one day every seeded entry is dated. The list fixture shows it in the From box, and the edit
// and New tests compare against it.
const QDate kDay(2026, 6, 12);

using NightWindowTest = InputsWindowTest;

// --- the entry window
// -----------------------------------------------------------------

TEST_F(NightWindowTest, NewSaveStoresTheEntryAndShowsItWithItsPresentDays)
{
    // Five attendance days, one on each of the five days before today, so the Present box reads 5
    // once Anil is chosen.
    for (int d = 1; d <= 5; ++d)
        employeebuilders::addAttendance(it::kAnil, QDate::currentDate().addDays(-d));
    open(QStringLiteral("frmNightAllowance"));
    // Before New, the maximum reads 27 and the days box stays disabled until an entry is started.
    EXPECT_EQ(box("TxMaxDays")->text(), QStringLiteral("27"));
    EXPECT_FALSE(box("TxDays")->isEnabled());
    click("CmNew");
    EXPECT_TRUE(entering());
    // New shows the next serial of the seeded counter before any row exists.
    EXPECT_EQ(box("LbSerialNo")->text(), nt::kFirstSerial);
    choose(QStringLiteral("ANIL"));
    EXPECT_EQ(box("TxName")->text(), QStringLiteral("ANIL KUMAR"));
    EXPECT_EQ(box("TxPresent")->text(), QStringLiteral("5"));
    EXPECT_EQ(box("TxEmpType")->text(), QString());
    // After the lookup the focus stays on the code box, and Enter there passes it to the days box.
    EXPECT_EQ(QApplication::focusWidget(), box("TxEmpCode"));
    QTest::keyClick(box("TxEmpCode"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("TxDays"));

    // Typed in order: 6 is above the 5 present days, 0 asks for days, and 5 is accepted.
    const struct
    {
        QString nights;
        QString message; // empty: the focus goes on to New/Save
    } enters[] = {{"6", frmNightAllowance::kAbovePresent},
                  {"0", frmNightAllowance::kEnterDays},
                  {"5", QString()}};
    for (const auto &e : enters) {
        SCOPED_TRACE(e.nights.toStdString());
        // Cleared for each value, so the size check counts only the prompt this Enter raised.
        prompts.shown.clear();
        type("TxDays", e.nights);
        QTest::keyClick(box("TxDays"), Qt::Key_Return);
        if (e.message.isEmpty()) {
            EXPECT_TRUE(prompts.shown.empty());
            EXPECT_EQ(QApplication::focusWidget(), control<QAbstractButton>("CmNew"));
        } else {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.lastText(), e.message);
            EXPECT_EQ(prompts.shown.back().icon, Icon::Critical);
            EXPECT_EQ(QApplication::focusWidget(), box("TxDays"));
        }
    }
    // While an entry is being made, CmNew acts as Save. The stored ns_days and the boxes left
    // after the save all read 5.
    click("CmNew");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(entering());
    EXPECT_EQ(nt::nightColumn(nt::kFirstSerial, QStringLiteral("ns_days")), "5");
    EXPECT_EQ(box("TxPresent")->text(), QStringLiteral("5"));
    EXPECT_EQ(box("TxDays")->text(), QStringLiteral("5"));
}

// Each case sets up one failing save and shows which check fires first. With no employee, 28
// nights still give kEmployeeMissing, so the employee check comes before the count check. 28 is
// one above the 27 maximum and gives kTooMany with the maximum appended. 0 gives kNoNights. A code
// typed without the lookup gives kEmployeeNotChosen.
TEST_F(NightWindowTest, SaveRefusesInTheOrderOfItsChecks)
{
    const struct
    {
        const char *what;
        bool chooseAnil;
        QString typedCode;
        QString nights;
        QString message;
        const char *focus;
    } cases[] = {
        {"no employee", false, QString(), "28", frmNightAllowance::kEmployeeMissing, "TxEmpCode"},
        {"28 nights", true, QString(), "28", frmNightAllowance::kTooMany + "27", "TxDays"},
        {"0 nights", true, QString(), "0", frmNightAllowance::kNoNights, "TxDays"},
        {"code typed without the lookup", false, "E0001", "3",
         frmNightAllowance::kEmployeeNotChosen, "TxEmpCode"},
    };
    open(QStringLiteral("frmNightAllowance"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses the one open window, starting a new entry on it.
        startEntryOf(c.chooseAnil, c.typedCode);
        type("TxDays", c.nights);
        expectSaveRefused(c.message, Icon::Critical, c.focus);
        // A refused save stores nothing, so the count stays zero across all the cases.
        EXPECT_EQ(nt::nightEntries(), 0);
    }
}

// Anil becomes scale-paid with an empty class, and Bindu becomes scale-paid with CLS0001.
TEST_F(NightWindowTest, AScalePaidEmployeeWithoutAClassCannotBeChosen)
{
    nt::makeScalePaid(it::kAnil, false);
    nt::makeScalePaid(it::kBindu, true);
    open(QStringLiteral("frmNightAllowance"));
    click("CmNew");
    choose(QStringLiteral("ANIL"));
    // Choosing Anil is refused with kNoClass.
    EXPECT_EQ(prompts.lastText(), frmNightAllowance::kNoClass);
    EXPECT_EQ(prompts.shown.back().icon, Icon::Critical);
    // The refusal empties each box the lookup would have filled.
    for (const char *name : {"TxEmpCode", "TxName", "TxSlNo", "TxClass", "TxEmpType", "TxUnit"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;

    prompts.shown.clear();
    // Bindu has a class, so the lookup passes and fills the class, type and unit.
    choose(QStringLiteral("BINDU"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(box("TxClass")->text(), QStringLiteral("CLASS A"));
    EXPECT_EQ(box("TxEmpType")->text(), QStringLiteral("PERMANENT"));
    EXPECT_EQ(box("TxUnit")->text().isEmpty(), false);
}

// The entry NQMTVM0000005 holds 3 nights. User 16 is refused the edit with kNoEdit, and user 1 may
// edit it.
TEST_F(NightWindowTest, OnlyUserOneEditsAndTheEditStoresTheDate)
{
    nt::addNightEntry(QStringLiteral("NQMTVM0000005"), it::kAnil, kDay, 3);
    const struct
    {
        const char *user;
        bool allowed;
    } cases[] = {{"16", false}, {"1", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        // Each user's case opens the window afresh under its own session.
        closeAll();
        prompts.shown.clear();
        employeebuilders::useSession(QStringLiteral("QM"), QStringLiteral("TVM"),
                                     QString::fromLatin1(c.user));
        open(QStringLiteral("frmNightAllowance"), QStringLiteral("NQMTVM0000005"));
        EXPECT_EQ(box("TxDays")->text(), QStringLiteral("3"));
        click("CmEdit");
        EXPECT_EQ(entering(), c.allowed);
        if (!c.allowed) {
            EXPECT_EQ(prompts.lastText(), frmNightAllowance::kNoEdit);
            EXPECT_EQ(prompts.shown.back().icon, Icon::Critical);
            continue;
        }
        // In edit mode the date box is enabled, so the entry date can be moved.
        EXPECT_TRUE(control<platform::DateBox>("DtDate")->isEnabled());
        control<platform::DateBox>("DtDate")->setDate(kDay.addDays(3));
        type("TxDays", QStringLiteral("8"));
        click("CmNew");
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(entering());
    }
    // Only user 1's save changed the row: ns_days is 8 and the date is kDay plus three, 2026-06-12
    // + 3 = 2026-06-15.
    EXPECT_EQ(nt::nightColumn(QStringLiteral("NQMTVM0000005"), QStringLiteral("ns_days")), "8");
    EXPECT_EQ(nt::nightColumn(QStringLiteral("NQMTVM0000005"), QStringLiteral("ns_entry_date")),
              "2026-06-15");
}

// --- the night-allowance list
// ---------------------------------------------------------

class NightListTest : public NightWindowTest
{
public:
    // Four entries on kDay. Anil in TVM has 4 nights, live. Bindu in CRP has 6, live. Anil's
    // NQMTVM0000001 has 2 and cancel_flag 1. An entry of company QN has 5. With a QM session, F5
    // lists only the two live QM entries.
    void SetUp() override
    {
        NightWindowTest::SetUp();
        nt::addNightEntry(QStringLiteral("NQMTVM0000002"), it::kAnil, kDay, 4);
        nt::addNightEntry(QStringLiteral("NQMCRP0000001"), it::kBindu, kDay, 6, 0,
                          QStringLiteral("QM"), QStringLiteral("CRP"), QStringLiteral("E0002"));
        nt::addNightEntry(QStringLiteral("NQMTVM0000001"), it::kAnil, kDay, 2, 1);
        nt::addNightEntry(QStringLiteral("NQNTVM0000001"), it::kOther, kDay, 5, 0,
                          QStringLiteral("QN"), QStringLiteral("TVM"), QStringLiteral("E0004"));
    }
    void openList()
    {
        // The list opens on a day worked out from the markers, so the From box is moved to kDay
        // afterwards.
        InputsWindowTest::openList(QStringLiteral("frmNightAllowanceList"), "FbNightAllowance");
        showDay(kDay);
    }
    // The serial column of every row, headings included, as the list shows it.
    QStringList serials() const { return listColumn(frmNightAllowanceList::kSerialColumn); }
    void showDay(const QDate &day) { control<platform::DateBox>("DtFrom")->setDate(day); }
    // An entry a case before cancelled, listed again.
    void liveAgain(const QString &serial)
    {
        // Clears cancel_flag, so NQMTVM0000002 is listed again at row 3 for the next case.
        db().exec(QStringLiteral("update hr0910.hr_night_allowance set cancel_flag=0 where "
                                 "ns_slno=?"),
                  {serial});
    }
};

// An NA marker for TVM on 2026-06-05 and a holiday on 06-06. The From box opens on 06-07, so the
// holiday after the marker is passed over. Nothing is listed until F5, so only the headings row
// exists.
TEST_F(NightListTest, TheListOpensEmptyOnTheDayAfterTheLatestMarker)
{
    nt::addMarker(QStringLiteral("NA"), QStringLiteral("TVM"), QStringLiteral("QM"),
                  QDate(2026, 6, 5));
    nt::addHoliday(QDate(2026, 6, 6));
    open(QStringLiteral("frmNightAllowanceList"));
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), QDate(2026, 6, 7));
    platform::Sheet *s = sheet("FbNightAllowance");
    EXPECT_EQ(s->worksheet().maxRows(), 1);
    EXPECT_EQ(s->text(1, 5), QStringLiteral("Employee Name"));
    EXPECT_EQ(m_window->windowTitle(), frmNightAllowanceList::kCaption);
}

TEST_F(NightListTest, F5ListsTheCompanysEntriesAndTheEmployeeFilterNarrowsThem)
{
    openList();
    f5();
    // The cancelled entry and the QN company's entry are both left out. Row 2 is the CRP entry.
    // Row 3's first column reads 2, numbering the rows below the headings.
    EXPECT_EQ(serials(), (QStringList{"NQMCRP0000001", "NQMTVM0000002"}));
    EXPECT_EQ(m_sheet->text(2, 3), QStringLiteral("CRP"));
    EXPECT_EQ(m_sheet->text(3, 1), QStringLiteral("2"));

    choose(QStringLiteral("ANIL"));
    EXPECT_EQ(box("TxName")->text(), QStringLiteral("ANIL KUMAR"));
    // Enter on the chosen code applies the filter, leaving Anil's one live entry.
    enterIn("TxEmpCode");
    EXPECT_EQ(serials(), QStringList{"NQMTVM0000002"});

    // Typing over the code drops the choice; Enter then does nothing, and F5 refuses a code
    // that names nobody, the list as it was.
    type("TxEmpCode", QStringLiteral("E9"));
    EXPECT_TRUE(box("TxName")->text().isEmpty());
    EXPECT_TRUE(static_cast<frmNightAllowanceList *>(m_list)->employeeFilter().isEmpty());
    enterIn("TxEmpCode");
    EXPECT_TRUE(prompts.shown.empty());
    f5();
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("There is no employee \"E9\". Choose one with F1, or "
                                         "empty the box for every employee.")});
    EXPECT_EQ(serials(), QStringList{"NQMTVM0000002"});

    // Emptying the box lets the next F5 list every employee's entries again.
    box("TxEmpCode")->selectAll();
    QTest::keyClick(box("TxEmpCode"), Qt::Key_Delete);
    f5();
    EXPECT_EQ(serials(), (QStringList{"NQMCRP0000001", "NQMTVM0000002"}));
}

// A SAL marker of CRP on kDay. User 16 gets kSalaryGenerated at once, with no question, and the
// row stays live. User 1 is asked kConfirmCancel: No keeps the row, and Yes cancels it and then
// shows kCancelled.
TEST_F(NightListTest, DeleteCancelsTheEntryUnlessTheSalaryOfThePeriodIsGenerated)
{
    nt::addMarker(QStringLiteral("SAL"), QStringLiteral("CRP"), QStringLiteral("QM"), kDay);
    const struct
    {
        const char *user;
        platform::Answer answer;
        QStringList messages;
        QString flag;
    } cases[] = {
        {"16", platform::Answer::Yes, {frmNightAllowanceList::kSalaryGenerated}, "0"},
        {"1", platform::Answer::No, {frmNightAllowanceList::kConfirmCancel}, "0"},
        {"1",
         platform::Answer::Yes,
         {frmNightAllowanceList::kConfirmCancel, frmNightAllowanceList::kCancelled},
         "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.user) + (c.answer == platform::Answer::Yes ? " yes" : " no"));
        closeAll();
        employeebuilders::useSession(QStringLiteral("QM"), QStringLiteral("TVM"),
                                     QString::fromLatin1(c.user));
        openList();
        f5();
        // Row 3 holds NQMTVM0000002 after F5, and column 2 lies inside the row.
        m_sheet->setCurrentCell(3, 2);
        prompts.shown.clear();
        prompts.answers = {c.answer};
        click("CmDelete");
        EXPECT_EQ(prompts.texts(), c.messages);
        // Every prompt in these cases uses the Information icon.
        for (const auto &shown : prompts.shown)
            EXPECT_EQ(shown.icon, Icon::Information);
        EXPECT_EQ(nt::nightColumn(QStringLiteral("NQMTVM0000002"), QStringLiteral("cancel_flag")),
                  c.flag);
        // A cancelled entry drops out of the refilled list, leaving one row.
        EXPECT_EQ(serials().size(), c.flag == "1" ? 1 : 2);
    }
}

// The entry cancelled is one of those listed: the day of the last fill that wrote the rows
// decides whether the salary is run already, not the day the From box shows since, nor the
// day of a fill that failed. Each way of listing leaves the day's entries on the sheet and
// the box on another day.
TEST_F(NightListTest, DeleteJudgesTheSalaryMarkerByTheDayOfTheLastFillThatWroteTheRows)
{
    // Each case has user 16 list kDay in some way and then delete NQMTVM0000002.
    const QDate nextDay = kDay.addDays(1);
    const struct
    {
        const char *name;
        QDate marker; // a "SAL" marker of QM/TVM
        std::function<void(NightListTest &)> listTheDay;
        QStringList messages;
        QString flag;
    } cases[] = {
        {"F5, then the box moved to the next day", kDay,
         [&](auto &t) {
             t.f5();
             t.showDay(nextDay);
         },
         {frmNightAllowanceList::kSalaryGenerated}, "0"},
        {"F5, then the box moved back onto a marked day", kDay.addDays(-1),
         [&](auto &t) {
             t.f5();
             t.showDay(kDay.addDays(-1));
         },
         {frmNightAllowanceList::kConfirmCancel, frmNightAllowanceList::kCancelled}, "1"},
        {"F5, then an F5 for the next day that found no table", kDay,
         [&](auto &t) {
             t.f5();
             t.showDay(nextDay);
             t.fillWithoutTable(t.m_list, QStringLiteral("hr0910.hr_night_allowance"));
         },
         {frmNightAllowanceList::kSalaryGenerated}, "0"},
        {"F5, then an F5 for the next day that lost the connection", kDay,
         [&](auto &t) {
             t.f5();
             t.showDay(nextDay);
             testdb::killSharedSession();
             t.f5();
             ASSERT_EQ(t.prompts.shown.size(), 1u);
             EXPECT_TRUE(t.prompts.lastText().startsWith(
                 QStringLiteral("The connection to the database was lost.")));
         },
         {frmNightAllowanceList::kSalaryGenerated}, "0"},
        {"F5 for the next day, then a Delete on the headings with the box on the day", kDay,
         [&](auto &t) {
             t.showDay(nextDay);
             t.f5();
             t.showDay(kDay);
             t.m_sheet->setCurrentCell(1, 2);
             t.click("CmDelete");
             t.showDay(nextDay);
         },
         {frmNightAllowanceList::kSalaryGenerated}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties hr_finalize, so only this case's SAL marker is present.
        testdb::reset({QStringLiteral("hr0910.hr_finalize")});
        nt::addMarker(QStringLiteral("SAL"), QStringLiteral("TVM"), QStringLiteral("QM"), c.marker);
        liveAgain(QStringLiteral("NQMTVM0000002"));
        closeAll();
        employeebuilders::useSession(QStringLiteral("QM"), QStringLiteral("TVM"),
                                     QStringLiteral("16"));
        openList();
        prompts.shown.clear();
        c.listTheDay(*this);
        // Guards that the listing left the entry on row 3, and prints the prompts if it did not.
        ASSERT_EQ(m_sheet->text(3, frmNightAllowanceList::kSerialColumn),
                  QStringLiteral("NQMTVM0000002"))
            << prompts.texts().join(QLatin1Char('|')).toStdString();
        m_sheet->setCurrentCell(3, 2);
        prompts.shown.clear();
        prompts.answers = {platform::Answer::Yes};
        click("CmDelete");
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(nt::nightColumn(QStringLiteral("NQMTVM0000002"), QStringLiteral("cancel_flag")),
                  c.flag);
    }
}

// Whatever the answer, the list is filled again for what the boxes show, and a text that
// names no employee refuses the Delete before anything is cancelled.
TEST_F(NightListTest, AfterADeleteTheListShowsTheEntriesOfTheDayAndEmployeeTheBoxesShow)
{
    // Two entries of Anil and Bindu thirty days before kDay, so a refill for that day can be told
    // apart from the kDay rows.
    const QDate earlier = kDay.addDays(-30);
    nt::addNightEntry(QStringLiteral("NQMTVM0000003"), it::kAnil, earlier, 3);
    nt::addNightEntry(QStringLiteral("NQMCRP0000002"), it::kBindu, earlier, 1, 0,
                      QStringLiteral("QM"), QStringLiteral("CRP"), QStringLiteral("E0002"));
    const struct
    {
        const char *name;
        std::function<void(NightListTest &)> listThenEdit;
        int row; // the row of NQMTVM0000002
        platform::Answer answer;
        QStringList messages;
        QString flag;
        QStringList listed;
    } cases[] = {
        {"every employee listed, then an earlier day shown; Yes",
         [&](auto &t) {
             t.f5();
             t.showDay(earlier);
         },
         3, platform::Answer::Yes,
         {frmNightAllowanceList::kConfirmCancel, frmNightAllowanceList::kCancelled}, "1",
         {"NQMCRP0000002", "NQMTVM0000003"}},
        {"one employee listed, then the box emptied and an earlier day shown; Yes",
         [&](auto &t) {
             t.choose(QStringLiteral("ANIL"));
             t.f5();
             t.box("TxEmpCode")->selectAll();
             QTest::keyClick(t.box("TxEmpCode"), Qt::Key_Delete);
             t.showDay(earlier);
         },
         2, platform::Answer::Yes,
         {frmNightAllowanceList::kConfirmCancel, frmNightAllowanceList::kCancelled}, "1",
         {"NQMCRP0000002", "NQMTVM0000003"}},
        {"every employee listed, then Bindu chosen; No",
         [](auto &t) {
             t.f5();
             t.choose(QStringLiteral("BINDU"));
         },
         3, platform::Answer::No, {frmNightAllowanceList::kConfirmCancel}, "0",
         {"NQMCRP0000001"}},
        {"every employee listed, then a code typed that names nobody",
         [](auto &t) {
             t.f5();
             t.type("TxEmpCode", QStringLiteral("E9"));
         },
         3, platform::Answer::Yes,
         {QStringLiteral("There is no employee \"E9\". Choose one with F1, or empty the box "
                         "for every employee.")},
         "0", {"NQMCRP0000001", "NQMTVM0000002"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Cases 1 and 2 cancel the entry, so it is made live again each time.
        liveAgain(QStringLiteral("NQMTVM0000002"));
        closeAll();
        openList();
        c.listThenEdit(*this);
        ASSERT_EQ(m_sheet->text(c.row, frmNightAllowanceList::kSerialColumn),
                  QStringLiteral("NQMTVM0000002"));
        m_sheet->setCurrentCell(c.row, 2);
        prompts.shown.clear();
        prompts.answers = {c.answer};
        click("CmDelete");
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(nt::nightColumn(QStringLiteral("NQMTVM0000002"), QStringLiteral("cancel_flag")),
                  c.flag);
        EXPECT_EQ(serials(), c.listed);
    }
}

// Row 1 holds the headings. Deleting there shows nothing, and only the seeded cancelled entry has
// cancel_flag 1.
TEST_F(NightListTest, DeleteOnTheHeadingsCancelsNothing)
{
    openList();
    f5();
    m_sheet->setCurrentCell(1, 2);
    click("CmDelete");
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(nt::nightEntries(QStringLiteral("cancel_flag=1")), 1);
}

TEST_F(NightListTest, ADoubleClickShowsTheEntryInViewModeWhetherOrNotTheWindowIsOpen)
{
    openList();
    f5();
    // Rows 3 and 2 each open the entry window on their serial and employee name. The last argument
    // names row 1, the headings.
    expectDoubleClicksShow(m_list, m_sheet, QStringLiteral("frmNightAllowance"),
                           {{3, QStringLiteral("NQMTVM0000002"), QStringLiteral("ANIL KUMAR")},
                            {2, QStringLiteral("NQMCRP0000001"), QStringLiteral("BINDU RAJ")}},
                           {1});
}

// F2 on the list opens the entry window already in entering mode (its button reads Save), dated on
// the list's day and showing the first serial.
TEST_F(NightListTest, NewStartsAnEntryOnTheListsDay)
{
    openList();
    QTest::keyClick(m_list, Qt::Key_F2);
    QWidget *entry = platform::Windows::find(QStringLiteral("frmNightAllowance"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(control<platform::DateBox>("DtDate", entry)->date(), kDay);
    EXPECT_EQ(control<QAbstractButton>("CmNew", entry)->text(), masters::ui::kSaveCaption);
    EXPECT_EQ(control("LbSerialNo", entry)->text(), nt::kFirstSerial);
}

TEST_F(NightListTest, ExportWritesTheWholeSheetWithoutAMessageAndNoWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("night.xls"));
    openList();
    f5();
    // The save dialog double returns this path once.
    prompts.savePaths = {path};
    click("CmExport");
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_TRUE(
        prompts.saveRequests.front().fileName.contains(QStringLiteral("Night Allowance List TVM")));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    ASSERT_TRUE(QFileInfo::exists(path));
    const qint64 size = QFileInfo(path).size();
    EXPECT_GT(size, 0);

    // Cutting the file to 10 bytes shows whether a later export rewrote it.
    QFile::resize(path, 10);
    prompts.savePaths = {path};
    // Answering No to the question this export asks leaves the file at 10 bytes.
    prompts.answers = {platform::Answer::No};
    click("CmExport");
    EXPECT_EQ(QFileInfo(path).size(), 10);
    // A save dialog closed without a path also writes nothing.
    prompts.savePaths = {std::nullopt};
    click("CmExport");
    EXPECT_EQ(QFileInfo(path).size(), 10);
}

TEST_F(NightListTest, AFailedFillIsReportedAndTheWindowGoesOn)
{
    openList();
    // One fill fails for lack of the table. The next F5 still lists both live entries.
    fillWithoutTable(m_list, QStringLiteral("hr0910.hr_night_allowance"));
    f5();
    EXPECT_EQ(serials().size(), 2);
}

// The server restarted while the clerk read the list (its session ended): his next F5 lists the
// entries, with no word of a lost connection.
TEST_F(NightListTest, AnF5AfterTheServerEndedTheIdleSessionLists)
{
    openList();
    testdb::killSharedSession();
    // The F5 comes more than a second after the session was ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    f5();
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(serials(), (QStringList{"NQMCRP0000001", "NQMTVM0000002"}));
}

// --- the voucher-payment list
// ---------------------------------------------------------

TEST_F(NightWindowTest, TheVoucherListShowsTheAdditionsAndStartsAVoucherPayment)
{
    // The entry kind at index 1 is used to add a voucher-head entry of 1500 for Anil.
    const it::Kind &vouchers = it::kinds().at(1);
    it::addEntry(vouchers, QStringLiteral("AQMTVM0000002"), QStringLiteral("TVM"),
                 QStringLiteral("QM"), kDay, it::kAnil, it::kVoucherHead, 1500);
    // An ADD marker on the day before kDay makes the From box open on kDay.
    nt::addMarker(QStringLiteral("ADD"), QStringLiteral("TVM"), QStringLiteral("QM"),
                  kDay.addDays(-1));
    open(QStringLiteral("frmVoucherPaymentList"));
    QWidget *list = m_window;
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), kDay);
    platform::Sheet *s = sheet("FbookClient");
    QTest::keyClick(list, Qt::Key_F5);
    EXPECT_EQ(s->text(2, 1), QStringLiteral("AQMTVM0000002"));
    // The amount is shown with two decimals, and both it and its heading are aligned right.
    EXPECT_EQ(s->text(2, 5), QStringLiteral("1500.00"));
    EXPECT_EQ(s->worksheet().format(2, 5).hAlign, platform::HAlign::Right);
    EXPECT_EQ(s->worksheet().format(1, 5).hAlign, platform::HAlign::Right);

    // F2 opens the voucher-payment window, dated on the list's day and in Save mode.
    QTest::keyClick(list, Qt::Key_F2);
    QWidget *entry = platform::Windows::find(QStringLiteral("frmVoucherPayment"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(control<platform::DateBox>("DtDate", entry)->date(), kDay);
    EXPECT_EQ(control<QAbstractButton>("CmNew", entry)->text(), masters::ui::kSaveCaption);
}

TEST_F(NightWindowTest, TheVoucherListHandsAnAdditionToTheAdditionEntry)
{
    const it::Kind &vouchers = it::kinds().at(1);
    // Row 2 is a voucher-head entry and row 3 an ordinary addition-head entry, both on kDay.
    it::addEntry(vouchers, QStringLiteral("AQMTVM0000002"), QStringLiteral("TVM"),
                 QStringLiteral("QM"), kDay, it::kAnil, it::kVoucherHead, 1500);
    it::addEntry(vouchers, QStringLiteral("AQMTVM0000003"), QStringLiteral("TVM"),
                 QStringLiteral("QM"), kDay, it::kBindu, it::kAdditionHead, 75);
    open(QStringLiteral("frmVoucherPaymentList"));
    QWidget *list = m_window;
    control<platform::DateBox>("DtFrom")->setDate(kDay);
    platform::Sheet *s = sheet("FbookClient");
    QTest::keyClick(list, Qt::Key_F5);
    // A voucher payment and an ordinary addition; the second finds the window open.
    for (const int row : {2, 3}) {
        SCOPED_TRACE(row);
        employeestest::doubleClickCell(s, row, 3);
        QWidget *entry = platform::Windows::find(QStringLiteral("frmAdditions"));
        ASSERT_NE(entry, nullptr);
        // Either row opens frmAdditions on that row's serial in view mode, with the New caption,
        // and leaves the session's PassCode empty.
        EXPECT_EQ(control("LbSerialNo", entry)->text(), s->text(row, 1));
        EXPECT_EQ(control<QAbstractButton>("CmNew", entry)->text(), masters::ui::kNewCaption);
        EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
        // The list is activated again, so the next double-click starts from it.
        activate(list);
    }
    // The additions window is unloaded so it does not stay open into later tests.
    platform::unloadWindow(platform::Windows::find(QStringLiteral("frmAdditions")));
}

} // namespace

/*
 * Drives the leave list window through the window registry against a test database seeded with
 * four leave entries. F5 and Search fill a sheet whose hidden code column identifies each row. F1
 * looks up an employee. A double-click, New or F2 hands work over to the leave master window, and
 * Export writes an .xls that is read back. Every test starts from open(), which sets the period to
 * days 1 to 15, so the entry dated day 20 falls outside it. The last test calls leaveList directly
 * to show that the employee code is bound rather than pasted into SQL.
 */
#include "attendance/leavelist.h"
#include "attendance/ui/frmLeaveList.h"
#include "attendance/ui/frmLeaveMaster.h"
#include "attendance/ui/registration.h"
#include "leavetest.h"
#include "masters/ui/recordbuttons.h"
#include "platform/period.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/pinnedlocale.h"
#include "support/xlsreadback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lt = leavetest;

namespace {

// An entry written straight into the table, dated `entered`.
void addEntry(const QString &code, const QString &serial, const QDate &entered,
              const QString &type = attendance::kCasualLeave, int cancelled = 0)
{
    // Leave runs from the day after entry to two days after, so an entry dated day 10 covers days
    // 11 and 12.
    const auto e = lt::entry(serial, type, entered.addDays(1), entered.addDays(2));
    // Only the hr_leave row is inserted, with the unit fixed to 'TVM' and cancelled written to
    // leave_cancel_flag.
    platform::Db::shared().exec(
        QStringLiteral("insert into hr_leave (unit_code,comp_code,leave_code,leave_entry_date,"
                       "leave_emp_code,leave_emp_slno,leave_type,leave_from,leave_to,"
                       "leave_cancel_flag) values ('TVM',?,?,?,?,?,?,?,?,?)"),
        {e.compCode, code, entered, e.employeeCode, serial, type, e.from, e.to, cancelled});
}

class LeaveListTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        lt::addOrganisation();
        attendance::ui::registerWindows();
        // Three entries fall within days 1 to 15, under two code series (LVQM and LVQN) and with
        // one of them cancelled; the fourth, dated day 20, only appears when a period reaches day
        // 20.
        addEntry(QStringLiteral("LVQM000001"), lt::kAnil, lt::day(10));
        addEntry(QStringLiteral("LVQM000002"), lt::kBindu, lt::day(11),
                 attendance::kHalfDayCasualLeave, 1);
        addEntry(QStringLiteral("LVQN000001"), lt::kNeena, lt::day(12));
        addEntry(QStringLiteral("LVQM000003"), lt::kAnil, lt::day(20)); // after the period
        open();
    }
    void TearDown() override { closeAll(); }

    void open()
    {
        m_list = platform::Windows::show<frmLeaveList>();
        // key() sends its clicks to m_list, so the test waits until that window is active before
        // any shortcut is pressed.
        QApplication::setActiveWindow(m_list);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_list));
        picker("DtFrom")->setDate(lt::day(1));
        picker("DtTo")->setDate(lt::day(15));
    }
    void closeAll()
    {
        // Master windows are unloaded before lists, and each while loop repeats until no instance
        // under that name is registered, since a test may have opened a master window from the
        // list.
        for (const char *name : {"frmLeaveMaster", "frmLeaveList"}) {
            while (QWidget *w = platform::Windows::find(QString::fromLatin1(name)))
                platform::unloadWindow(w);
        }
        // Several passes, because deleting one widget can post further deferred deletions that a
        // single pass would leave pending into the next test.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    platform::DateBox *picker(const char *name) const
    {
        return m_list->findChild<platform::DateBox *>(QString::fromLatin1(name));
    }
    QLineEdit *codeBox() const { return m_list->findChild<QLineEdit *>(QStringLiteral("TxEmpCode")); }
    platform::Sheet *sheet() const
    {
        return m_list->findChild<platform::Sheet *>(QStringLiteral("FbLeave"));
    }
    QAbstractButton *button(const char *name) const
    {
        return m_list->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    void key(int k) { QTest::keyClick(m_list, Qt::Key(k)); }
    // The hidden leave codes of the listed rows.
    QStringList listed() const
    {
        QStringList codes;
        // Row 1 holds the headings, so rows are read from 2 up to maxRows; a sheet with only
        // headings gives an empty list.
        for (int r = 2; r <= sheet()->worksheet().maxRows(); ++r)
            codes << sheet()->text(r, attendance::kListCodeColumn);
        return codes;
    }
    frmLeaveMaster *master() const
    {
        return qobject_cast<frmLeaveMaster *>(
            platform::Windows::find(QStringLiteral("frmLeaveMaster")));
    }

    frmLeaveList *m_list = nullptr;
};

TEST_F(LeaveListTest, LoadShowsTheHeadingsAndTodayAndListsNothing)
{
    // Discards the window open() prepared, so a freshly loaded one is seen with its own defaults:
    // both dates today and no rows under the headings.
    closeAll();
    m_list = platform::Windows::show<frmLeaveList>();
    EXPECT_EQ(m_list->windowTitle(), QStringLiteral("Leave List"));
    EXPECT_EQ(picker("DtFrom")->date(), QDate::currentDate());
    EXPECT_EQ(picker("DtTo")->date(), QDate::currentDate());
    QStringList headings;
    for (int c = 1; c <= 10; ++c)
        headings << sheet()->text(1, c);
    EXPECT_EQ(headings, (QStringList{"Sl No", "Date", "Unit", "Emp Code", "Employee Name",
                                     "Description", "Period", "Sl No", "Leave Code", "Status"}));
    EXPECT_EQ(sheet()->worksheet().maxRows(), 1);
}

TEST_F(LeaveListTest, TheListShowsTheEntriesOfThePeriodOfEveryCompany)
{
    struct Case
    {
        const char *name;
        QDate from;
        QDate to;
        QString code;
        bool search;
        QStringList codes;
        QStringList messages;
    };
    // Cases run in order and share the window, so the last one, refused, expects exactly the rows
    // left by the case before it. F5 lists the period whatever the code box holds. Search filters
    // on the code with its blanks trimmed, so a code of only blanks finds nothing. The period
    // matches entry dates: with days 11 to 12, the day-10 entry is left out although its leave
    // days fall inside.
    const Case cases[] = {
        {"F5, every company", lt::day(1), lt::day(15), QString(), false,
         {"LVQM000001", "LVQM000002", "LVQN000001"}, {}},
        {"F5 with a code in the box", lt::day(1), lt::day(15), QStringLiteral("E0001"), false,
         {"LVQM000001", "LVQM000002", "LVQN000001"}, {}},
        {"Search with the code", lt::day(1), lt::day(31), QStringLiteral(" E0001 "), true,
         {"LVQM000001", "LVQM000003"}, {}},
        {"Search with blanks", lt::day(1), lt::day(31), QStringLiteral("   "), true, {}, {}},
        // Its leave days fall on the 11th and 12th, its entry date does not.
        {"entry date outside, leave days inside", lt::day(11), lt::day(12), QString(), false,
         {"LVQM000002", "LVQN000001"}, {}},
        // Refused: the list stays as it was.
        {"From after To", lt::day(15), lt::day(1), QString(), false,
         {"LVQM000002", "LVQN000001"}, {platform::kPeriodEndsBeforeItStarts}},
    };
    testsupport::PromptsDouble prompts;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        picker("DtFrom")->setDate(c.from);
        picker("DtTo")->setDate(c.to);
        codeBox()->setText(c.code);
        // The prompts double lives across all cases, so its record is cleared per case, leaving
        // each case to check only the messages its own action raised.
        prompts.shown.clear();
        if (c.search)
            QTest::mouseClick(button("CmSearch"), Qt::LeftButton);
        else
            key(Qt::Key_F5);
        EXPECT_EQ(listed(), c.codes);
        EXPECT_EQ(prompts.texts(), c.messages);
    }
}

TEST_F(LeaveListTest, F1ChoosesAnEmployeeWhoseLabelsGoWhenTheCodeChanges)
{
    const auto label = [this](const char *name) {
        return m_list->findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    codeBox()->setFocus();
    QTest::keyClicks(codeBox(), QStringLiteral("anil"));
    // The code box holds part of a name when F1 is pressed, and the lookup must replace it with
    // the employee code and fill the labels.
    ASSERT_TRUE(testsupport::lookUpWithF1(m_list, codeBox(), QString()));
    EXPECT_EQ(codeBox()->text(), QStringLiteral("E0001"));
    EXPECT_EQ(label("LbName"), QStringLiteral("ANIL KUMAR"));
    EXPECT_EQ(label("LbSerialNo"), lt::kAnil);
    QTest::mouseClick(button("CmSearch"), Qt::LeftButton);
    // The period is still days 1 to 15 from open(), so this employee's entry dated day 20 is left
    // out.
    EXPECT_EQ(listed(), QStringList{"LVQM000001"});

    // Any edit of the code, here removing its last character, must clear every label the lookup
    // filled.
    QTest::keyClick(codeBox(), Qt::Key_End);
    QTest::keyClick(codeBox(), Qt::Key_Backspace);
    EXPECT_EQ(codeBox()->text(), QStringLiteral("E000"));
    for (const char *name : {"LbName", "LbDept", "LbDesig", "LbUnit", "LbCompany", "LbSerialNo"})
        EXPECT_TRUE(label(name).isEmpty()) << name;
}

TEST_F(LeaveListTest, ARowShowsTheEntryAndItsStatusWithTheDatesInTheWorkstationsShortDate)
{
    // rows[i] holds the expected texts under the i-th locale eachLocale pins: day-first with a
    // four-digit year, then month-first with a two-digit year. Status is blank unless the entry is
    // cancelled, and columns 8 and 9 carry the serial and the leave code.
    const QStringList rows[][2] = {
        {{"1", "10/03/2026", "TVM", "E0001", "ANIL KUMAR", "CASUAL LEAVE",
          "11/03/2026 To 12/03/2026", lt::kAnil, "LVQM000001", ""},
         {"2", "11/03/2026", "CRP", "E0002", "BINDU O'BRIEN", "HALF DAY CASUAL LEAVE",
          "12/03/2026 To 13/03/2026", lt::kBindu, "LVQM000002", "Cancelled"}},
        {{"1", "3/10/26", "TVM", "E0001", "ANIL KUMAR", "CASUAL LEAVE", "3/11/26 To 3/12/26",
          lt::kAnil, "LVQM000001", ""},
         {"2", "3/11/26", "CRP", "E0002", "BINDU O'BRIEN", "HALF DAY CASUAL LEAVE",
          "3/12/26 To 3/13/26", lt::kBindu, "LVQM000002", "Cancelled"}},
    };
    testsupport::eachLocale([&](size_t i) {
        key(Qt::Key_F5);
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(r);
            QStringList texts;
            for (int col = 1; col <= 10; ++col)
                texts << sheet()->text(r + 2, col);
            EXPECT_EQ(texts, rows[i][r]);
        }
    });
}

TEST_F(LeaveListTest, AFailedQueryIsShownAndTheOldRowsStay)
{
    key(Qt::Key_F5);
    testsupport::PromptsDouble prompts;
    // Renaming the master table makes the next query fail. It is renamed back before any ASSERT
    // can end the test early, so later tests find the table in place.
    db().exec(QStringLiteral("rename table hr0910.hr_leavemaster to hr0910.hr_leavemaster_gone"));
    key(Qt::Key_F5);
    db().exec(QStringLiteral("rename table hr0910.hr_leavemaster_gone to hr0910.hr_leavemaster"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("hr_leavemaster")));
    // The three rows from the first F5 remain on the sheet.
    EXPECT_EQ(listed().size(), 3);
}

TEST_F(LeaveListTest, ADoubleClickedEntryOpensInTheLeaveWindowInViewMode)
{
    key(Qt::Key_F5);
    struct Case
    {
        const char *name;
        int row;
        QString code;
        QString employee;
        bool cancelled;
    };
    const Case cases[] = {
        {"window closed", 2, QStringLiteral("LVQM000001"), QStringLiteral("ANIL KUMAR"), false},
        {"window open, cancelled entry", 3, QStringLiteral("LVQM000002"),
         QStringLiteral("BINDU O'BRIEN"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The signal is emitted directly; row 2 is the first data row. The second case runs with
        // the master window still open from the first, so that window must load the new entry in
        // place.
        Q_EMIT sheet()->dblClicked(c.row, 5);
        ASSERT_NE(master(), nullptr);
        auto *code = master()->findChild<QLineEdit *>(QStringLiteral("LbCode"));
        EXPECT_EQ(code->text(), c.code);
        EXPECT_EQ(master()->findChild<QLineEdit *>(QStringLiteral("TxName"))->text(), c.employee);
        EXPECT_EQ(master()->findChild<QAbstractButton *>(QStringLiteral("CmNew"))->text(),
                  masters::ui::kNewCaption);
        EXPECT_EQ(!master()->findChild<QWidget *>(QStringLiteral("LbStatus"))->isHidden(),
                  c.cancelled);
        // After the hand-over, the session's PassCode is left empty.
        EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
    }
    // The heading row opens nothing.
    platform::unloadWindow(master());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Row 1 is the heading row.
    Q_EMIT sheet()->dblClicked(1, 5);
    EXPECT_EQ(master(), nullptr);
}

TEST_F(LeaveListTest, NewAndF2StartANewLeave)
{
    // 0 stands for clicking the New button; any other value is a key pressed on the list.
    for (int k : {0, int(Qt::Key_F2)}) {
        SCOPED_TRACE(k);
        // Each round starts without a master window, so the F2 round cannot pass on the window the
        // click opened.
        closeAll();
        open();
        if (k == 0)
            QTest::mouseClick(button("CmNew"), Qt::LeftButton);
        else
            key(k);
        ASSERT_NE(master(), nullptr);
        EXPECT_EQ(master()->findChild<QAbstractButton *>(QStringLiteral("CmNew"))->text(),
                  masters::ui::kSaveCaption);
        // The new code is LVQM000001 even though setup stored an entry under it, so the code comes
        // from the counter, which direct inserts leave untouched.
        EXPECT_EQ(master()->findChild<QLineEdit *>(QStringLiteral("LbCode"))->text(),
                  QStringLiteral("LVQM000001"));
    }
}

TEST_F(LeaveListTest, TheExportWritesTheListWithoutAMessageAndNoOrCancelWriteNothing)
{
    key(Qt::Key_F5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Leave List TVM.xls"));
    testsupport::PromptsDouble prompts;
    // savePaths answers the save dialogs in turn. The suggested name is checked below, and the
    // export must finish without any message.
    prompts.savePaths = {path};
    QTest::mouseClick(button("CmExport"), Qt::LeftButton);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Leave List TVM"));
    EXPECT_TRUE(prompts.shown.empty());
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_FALSE(book.isEmpty()) << error.toStdString();
    const QJsonObject first = book.value(QStringLiteral("sheets")).toArray().at(0).toObject();
    QStringList headings;
    for (int c = 1; c <= 10; ++c)
        headings << xlsreadback::cell(first, 1, c).value(QStringLiteral("v")).toString();
    EXPECT_EQ(headings, (QStringList{"Sl No", "Date", "Unit", "Emp Code", "Employee Name",
                                     "Description", "Period", "Sl No", "Leave Code", "Status"}));
    // Row 4 is the third data row, whose leave code is in column 9.
    EXPECT_EQ(xlsreadback::cell(first, 4, 9).value(QStringLiteral("v")).toString(),
              QStringLiteral("LVQN000001"));

    // Over the same file: No to the question, then Cancel in the dialog.
    const QByteArray written = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // A shorter list, so a file written again would differ.
    picker("DtTo")->setDate(lt::day(10));
    key(Qt::Key_F5);
    // First export: the existing path is chosen and the overwrite question is answered No. Second
    // export: the dialog is cancelled.
    prompts.savePaths = {path, std::nullopt};
    prompts.answers = {platform::Answer::No};
    QTest::mouseClick(button("CmExport"), Qt::LeftButton);
    QTest::mouseClick(button("CmExport"), Qt::LeftButton);
    // Only the overwrite question appears; neither refusal reports anything.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure you want to overwrite")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The list now has one row, so an unchanged file proves that neither refusal rewrote it.
    EXPECT_EQ(f.readAll(), written);
}

TEST_F(LeaveListTest, TheQueryBindsTheCodeItIsGiven)
{
    // Were this text pasted into the SQL, its quotes would make the condition true for every row;
    // bound as a value, it matches no employee code, so no rows come back.
    const auto rows = attendance::leaveList(db(), lt::day(1), lt::day(31),
                                            QStringLiteral("E0001' or '1'='1"));
    EXPECT_TRUE(rows.empty());
}

} // namespace

/*
 * Each case in the one test starts from closed windows, reset hr0910 tables and reset balances for
 * lt::kAnil, then opens an attendance window and leaves one of its date boxes showing a text it
 * refuses. It then hands that box, the window's button, the prompts double and a result function
 * to testsupport::expectRefusedPress. The helpers share m_window: open and activate set it, and
 * control, box, period and listed search it, so a helper works only after its window was
 * activated. written snapshots database rows and listed snapshots a sheet. A closing part shows
 * that a date typed in full in the fill-in window does run.
 */
#include "attendance/ui/frmLeaveMaster.h"
#include "attendance/ui/registration.h"
#include "leavetest.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/typedsave.h"
#include "support/windowclosing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace lt = leavetest;

namespace {

// The attendance windows that write or list from their date boxes, pressed while a box
// shows a date it refused.
class TypedDatesTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        lt::addOrganisation();
        attendance::ui::registerWindows();
    }
    // Unloading every window here keeps windows from one test out of the next.
    void TearDown() override { closeAll(); }

    static void closeAll() { testsupport::unloadAllWindows(); }
    void activate(QWidget *window)
    {
        m_window = window;
        QApplication::setActiveWindow(window);
        // Focus and typed keys reach only the active window, so the wait matters; a failure is
        // recorded but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void open(const char *name)
    {
        activate(platform::Windows::showByName(QString::fromLatin1(name)));
    }
    template <class T>
    T *control(const char *name) const
    {
        // A missing control records a failure that names it and still returns nullptr.
        auto *c = m_window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    void period(const QDate &from, const QDate &to)
    {
        control<platform::DateBox>("DtFrom")->setDate(from);
        control<platform::DateBox>("DtTo")->setDate(to);
    }

    // Anil's casual leave of the 2nd and 3rd, stored as a saved entry leaves it.
    QString storeLeave()
    {
        // The leave is written through LeaveStore directly, without a window, with the same 10 and
        // 30 balances the test sets with lt::setBalances; the returned code is what editLeave
        // passes to openLeaveEntry.
        attendance::LeaveStore store(db(), mdlTarvelo::session());
        attendance::Balances balances{10, 30};
        const auto saved =
            store.insert(lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(2), lt::day(3)),
                         balances)
                .result;
        // A refused insert is reported here, but its code is still returned.
        EXPECT_TRUE(saved.saved());
        return saved.code;
    }
    // A new leave of Anil, casual, over the 9th and 10th, ready to save.
    void startLeave()
    {
        open("frmLeaveMaster");
        // The ASSERTs below are fatal only to this helper: on failure it returns early and the
        // calling case goes on.
        QTest::mouseClick(control<QAbstractButton>("CmNew"), Qt::LeftButton);
        box("TxEmpCode")->setFocus();
        QTest::keyClicks(box("TxEmpCode"), QStringLiteral("anil"));
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), QString()));
        box("TxLeaveType")->setFocus();
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxLeaveType"),
                                              QStringLiteral("CASUAL")));
        period(lt::day(9), lt::day(10));
    }
    // The stored leave shown and opened for an edit.
    void editLeave()
    {
        // openLeaveEntry shows the leave window itself, so the window is found by name and
        // activated before CmEdit is pressed.
        openLeaveEntry(storeLeave(), lt::kAnil);
        activate(platform::Windows::find(QStringLiteral("frmLeaveMaster")));
        QTest::mouseClick(control<QAbstractButton>("CmEdit"), Qt::LeftButton);
    }
    void openList(const char *name)
    {
        open(name);
        period(lt::day(1), lt::day(31));
    }

    // What a save or a run writes: the leave entries, the attendance rows, the counters and
    // the balances.
    static std::vector<std::string> written()
    {
        // Each row of the four queries becomes one string of "column=value;" pairs, so a row with
        // no_id and no_value reads like "no_id=X;no_value=5;". Sorting the strings makes the
        // snapshot independent of the order the queries return rows in.
        std::vector<std::string> rows;
        for (const char *sql :
             {"select * from hr0910.hr_leave", "select * from hr0910.hr_attendance",
              "select no_id,no_value from hr0910.numbersetup",
              "select emp_slno,emp_casual_leave,emp_earned_leave from hr0910.hr_employee"}) {
            for (const auto &row : employeebuilders::rowsOf(QString::fromLatin1(sql))) {
                std::string line;
                for (const auto &[column, value] : row)
                    line += column + '=' + value + ';';
                rows.push_back(line);
            }
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // What a list shows: the texts of its sheet.
    std::vector<std::string> listed(const char *sheet) const
    {
        // Cells are read row by row from 1, which is the sheet's first index; a sheet of 2 rows
        // and 3 columns yields 6 texts, row 1's three first.
        const platform::Worksheet &ws = control<platform::Sheet>(sheet)->worksheet();
        std::vector<std::string> texts;
        for (int r = 1; r <= ws.maxRows(); ++r) {
            for (int c = 1; c <= ws.maxCols(); ++c)
                texts.push_back(ws.text(r, c).toStdString());
        }
        return texts;
    }

    // Records the prompts the windows show; the closing part reads it through shown and lastText.
    testsupport::PromptsDouble prompts;
    QWidget *m_window = nullptr;
};

} // namespace

// The press reaches the window while the box shows a date it refused, and the box's date is
// the last one it took: nothing is written or listed, and the box refuses its text. A date
// typed in full then saves.
TEST_F(TypedDatesTest, APressWhileADateBoxShowsARefusedDateWritesNothing)
{
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        const char *box;
        const char *button;
        // What the press would change.
        std::function<std::vector<std::string>()> result;
    };
    // The returned function reads the sheet each time it is called, not once, so it captures the
    // fixture and the sheet's name.
    const auto sheetOf = [this](const char *sheet) {
        return [this, sheet] { return listed(sheet); };
    };
    const Case cases[] = {
        {"new leave, entry date", [this] { startLeave(); }, "DtEntry", "CmNew", written},
        {"new leave, from", [this] { startLeave(); }, "DtFrom", "CmNew", written},
        {"leave edit, to", [this] { editLeave(); }, "DtTo", "CmNew", written},
        {"fill-in run, from", [this] { open("frmUpdateAttendance"); }, "DtFrom", "CmUpdate",
         written},
        {"fill-in run, to", [this] { open("frmUpdateAttendance"); }, "DtTo", "CmUpdate",
         written},
        {"leave list",
         [this] {
             // A stored leave gives the list something it could show, so an empty result proves
             // the press listed nothing.
             storeLeave();
             openList("frmLeaveList");
         },
         "DtTo", "CmSearch", sheetOf("FbLeave")},
        {"attendance register", [this] { openList("frmAttendenceList"); }, "DtTo", "Command1",
         sheetOf("FBAttendence")},
        {"day-by-day report", [this] { openList("frmMissingList"); }, "DtFrom", "CmShow",
         sheetOf("FbEmployee")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Closing, resetting the three tables and the balances before each case keeps one case's
        // writes out of the next case's result.
        closeAll();
        testdb::reset({QStringLiteral("hr0910.hr_attendance"), QStringLiteral("hr0910.hr_leave"),
                       QStringLiteral("hr0910.numbersetup")});
        lt::setBalances(lt::kAnil, 10, 30);
        c.prepare();
        testsupport::expectRefusedPress(control<platform::WholeTextBox>(c.box),
                                        control<QAbstractButton>(c.button),
                                        QStringLiteral("31022026"), prompts, c.result,
                                        QStringLiteral("31022026"));
    }

    closeAll();
    open("frmUpdateAttendance");
    control<platform::DateBox>("DtFrom")->setDate(lt::day(1));
    auto *to = control<platform::DateBox>("DtTo");
    testsupport::typeOver(to, QStringLiteral("03032026"));
    // Clearing the prompts leaves only the run's own prompt to count.
    prompts.shown.clear();
    testsupport::clickWithoutFocus(control<QAbstractButton>("CmUpdate"));
    // Exactly one prompt is expected; on failure every recorded text is shown, joined by " | ".
    ASSERT_EQ(prompts.shown.size(), 1u) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.lastText().toStdString(),
              "Attendance Updated!   \nFilled up to 03-Mar-2026.");
    // The run from day 1 to the typed date gives three distinct days, so the typed date, not the
    // box's earlier one, set the end.
    std::vector<std::string> days;
    for (const auto &row : employeebuilders::rowsOf(
             QStringLiteral("select distinct emp_date from hr0910.hr_attendance order by 1")))
        days.push_back(row.at("emp_date"));
    EXPECT_EQ(days, (std::vector<std::string>{"2026-03-01", "2026-03-02", "2026-03-03"}));
}

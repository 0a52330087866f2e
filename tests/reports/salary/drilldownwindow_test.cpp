/*
 * Tests the salary split-up drill-down window: opening it by name, handing it a selection through
 * GetValues, reading its FbSalary sheet, and reaching it by double-clicking cells of the employee
 * head-count summary. The fixture seeds three staff, each with a kBasic line, and one register
 * number for kAnil. It also registers the salary windows and a plain widget under kEmployeeForm,
 * so that opening an employee shows up as a window that find can see. Tests look the live window
 * up by object name each time. TearDown unloads every window the tests can open and flushes
 * deferred deletes, so no window outlives its test. Prompts go to a double, and most tests expect
 * it to stay empty.
 */
#include "reports/salary/ui/frmrptSalarySplitup.h"

#include "splitupbuilders.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "reports/employees/ui/registration.h"
#include "reports/salary/ui/registration.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace splituptest;
using reports::employees::SplitUpHandOver;
using reports::salary::DrillDownBuild;

namespace {

const QString kBasic = QStringLiteral("OTH0000000001");
const QString kWindow = QStringLiteral("frmrptSalarySplitup");
const QString kEmployeeForm = QStringLiteral("frmEmployee");

const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL"), QStringLiteral("0001")};
const Staff kBeena{QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("0002"),
                   QStringLiteral("CRP")};
// Posted in a unit user 25 may not enter.
const Staff kFarook{QStringLiteral("S0004"), QStringLiteral("FAROOK"), QStringLiteral("0004"),
                    QStringLiteral("NRT")};

frmrptSalarySplitup *drillDown()
{
    // qobject_cast gives null both when no window of that name is open and when the widget found
    // is not a frmrptSalarySplitup, so callers assert on the result before using it.
    return qobject_cast<frmrptSalarySplitup *>(platform::Windows::find(kWindow));
}

void unloadAll(const QStringList &names)
{
    // The inner loop keeps unloading while find still returns a widget of that name, so more than
    // one open copy is cleared too.
    for (const QString &name : names)
        while (QWidget *w = platform::Windows::find(name))
            platform::unloadWindow(w);
    // Each round delivers the DeferredDelete events queued so far; repeating covers deletions
    // queued while earlier ones ran, so a later find no longer returns a window that is only
    // scheduled to go.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A number of the register rows the head count counts, or of `provider` and `service`.
void addNumber(const QString &number, const QString &serial,
               const QString &provider = QStringLiteral("PSPTVM0000002"),
               const QString &service = QStringLiteral("PSRTVM0000001"), int flag = 0)
{
    // tel_status is always written as 0, so numbers added by one test differ only in number,
    // serial, provider, service and flag.
    testdb::connect().exec(
        QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no,tel_sub_code,"
                       "tel_provider_code,tel_service_code,tel_status,tel_flag) values "
                       "(?,?,?,?,0,?)"),
        {number, serial, provider, service, flag});
}

// Reads column 2 from row 5 to the last row and keeps only non-empty cells, giving the serials in
// sheet order; the double-click test, for example, expects kBeena's serial at row 7.
QStringList serials(const platform::Worksheet &sheet)
{
    QStringList found;
    for (int r = 5; r <= sheet.lastRow(); ++r) {
        if (!sheet.text(r, 2).isEmpty())
            found << sheet.text(r, 2);
    }
    return found;
}

} // namespace

class DrillDownWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Only the register-number table is reset, so the numbers a test adds are the only ones
        // beside the one SetUp adds for kAnil.
        testdb::reset({QStringLiteral("tarvelo.acc_telnomaster")});
        // The session user is set before any window opens because the units this user may enter
        // decide who is listed: kFarook has a line too, yet no expected list includes S0004.
        mdlTarvelo::session().UserId = kUser;
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena, kFarook}) {
            insertStaff(s);
            insertSnapshot(s);
            insertLine(s, kBasic, 1000.50, 0);
        }
        // kAnil is the only staff member given a number, which is why the Cug case lists S0001
        // alone.
        addNumber(QStringLiteral("9400000001"), kAnil.serial);
        reports::salary::ui::registerWindows();
        // The factory returns a bare QWidget named kEmployeeForm; the double-click test only
        // checks that such a window appears.
        platform::Windows::registerFactory(kEmployeeForm, [] {
            auto *form = new QWidget;
            form->setObjectName(kEmployeeForm);
            return form;
        });
    }

    void TearDown() override
    {
        // frmrptEmployeeSummaryList is unloaded here as well, because buildSummary opens it and
        // leaves it open.
        unloadAll({kWindow, kEmployeeForm, QStringLiteral("frmrptEmployeeSummaryList")});
        DbTest::TearDown();
    }

    // Units, active flag and dates are fixed; period and mode choose the build. In the first test
    // a non-empty period gives ForPeriod, an empty period with mode 1 gives ByStatus, and mode 0
    // gives Cug.
    static SplitUpHandOver handOver(const QString &period, int mode)
    {
        SplitUpHandOver h;
        h.units = {QStringLiteral("TVM"), QStringLiteral("CRP")};
        h.mode = mode;
        h.active = true;
        h.period = period;
        h.from = kFrom;
        h.to = kTo;
        return h;
    }

    frmrptSalarySplitup *open()
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void; callers assert on the returned pointer.
        auto *w = qobject_cast<frmrptSalarySplitup *>(platform::Windows::showByName(kWindow));
        EXPECT_NE(w, nullptr);
        return w;
    }

    template<class T>
    static T *control(QWidget *w, const char *name)
    {
        // findChild searches all descendants by object name. A missing control fails with its name
        // streamed into the message.
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    static const platform::Worksheet &sheet(QWidget *w)
    {
        return control<platform::Sheet>(w, "FbSalary")->worksheet();
    }

    // The head-count summary built with its options as they open, the CUG kind when
    // asked for; its sheet.
    platform::Sheet *buildSummary(bool cug)
    {
        // The employee report windows are registered only when a summary is built, not in SetUp.
        reports::employees::ui::registerWindows();
        QWidget *summary =
            platform::Windows::showByName(QStringLiteral("frmrptEmployeeSummaryList"));
        EXPECT_NE(summary, nullptr);
        // The summary is made active and waited on, so that the F5 key click is handled as it
        // would be in the focused window.
        QApplication::setActiveWindow(summary);
        EXPECT_TRUE(QTest::qWaitForWindowActive(summary));
        // The CUG radio button is clicked before F5, so the build that follows is of the CUG kind.
        if (cug)
            QTest::mouseClick(control<QRadioButton>(summary, "ChkWithCUG"), Qt::LeftButton);
        QTest::keyClick(summary, Qt::Key_F5);
        prompts.shown.clear(); // the summary's own "completed"
        return control<platform::Sheet>(summary, "FbookEmployee");
    }

    // The summary's row whose column 2 reads `text`; 0 when none does.
    static int summaryRow(const platform::Worksheet &counts, const QString &text)
    {
        // Scans from row 1 and returns the first match, so a unit code that also appears higher up
        // would win.
        for (int r = 1; r <= counts.lastRow(); ++r) {
            if (counts.text(r, 2) == text)
                return r;
        }
        return 0;
    }

    testsupport::PromptsDouble prompts;
};

TEST_F(DrillDownWindowTest, GetValuesPicksTheBuilderAndLaysTheSheetOut)
{
    const QString period = QStringLiteral("01-Apr-2026 To 30-Apr-2026");
    // Each case pins one DrillDownBuild together with what marks its sheet: column 9 of the head
    // row reads BASIC for ForPeriod, is empty for ByStatus and reads CUG No for Cug.
    struct Case
    {
        const char *name;
        QString period;
        int mode;
        DrillDownBuild build;
        QString ninth;
        QStringList listed;
    };
    const Case cases[] = {
        {"a period", period, 1, DrillDownBuild::ForPeriod, QStringLiteral("BASIC"),
         {"S0001", "S0002"}},
        {"no period, the split-up", QString(), 1, DrillDownBuild::ByStatus, QString(),
         {"S0001", "S0002"}},
        {"no period, the mobile numbers", QString(), 0, DrillDownBuild::Cug,
         QStringLiteral("CUG No"), {"S0001"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmrptSalarySplitup *w = open();
        ASSERT_NE(w, nullptr);
        w->GetValues(handOver(c.period, c.mode));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->currentBuild(), c.build);
        EXPECT_EQ(control<QLineEdit>(w, "TxPeriod")->text(), c.period);
        EXPECT_EQ(sheet(w).text(3, 9), c.ninth);
        EXPECT_EQ(serials(sheet(w)), c.listed);
        // Any prompt text fails the case, and the texts are printed joined by | to show what was
        // said.
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QStringLiteral("|")).toStdString();
    }
    // "Detailed Report" shows every pay-head column of the next Show.
    frmrptSalarySplitup *w = drillDown();
    w->GetValues(handOver(period, 1));
    // Counts pay-head columns from 9 to the last whose width is zero. The plain view hides some of
    // them, and the detailed view is expected to hide none.
    const auto hiddenHeads = [&] {
        int hidden = 0;
        for (int col = 9; col <= sheet(w).maxCols(); ++col)
            hidden += sheet(w).colWidthTwips(col) == 0 ? 1 : 0;
        return hidden;
    };
    EXPECT_GT(hiddenHeads(), 0);
    control<QCheckBox>(w, "ChDetails")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(w, "CmShow"), Qt::LeftButton);
    EXPECT_EQ(hiddenHeads(), 0);
    // The detailed view keeps the same two employees; only the columns change.
    EXPECT_EQ(serials(sheet(w)), (QStringList{"S0001", "S0002"}));
}

TEST_F(DrillDownWindowTest, ADoubleClickOnAnEmployeeRowOpensThatEmployee)
{
    frmrptSalarySplitup *w = open();
    w->GetValues(handOver(QString(), 1));
    auto *fb = control<platform::Sheet>(w, "FbSalary");
    // PassCode is cleared first, so that it staying empty proves the next two clicks on
    // non-employee cells opened no employee.
    mdlTarvelo::session().PassCode.clear();
    Q_EMIT fb->dblClicked(3, 2); // the head row: "Emp SlNo" names nobody
    Q_EMIT fb->dblClicked(4, 1); // a unit heading
    EXPECT_EQ(platform::Windows::find(kEmployeeForm), nullptr);
    EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
    // Asserted first so the click at row 7 is known to land on kBeena's row; column 6 shows that
    // any cell of an employee row works, not only the serial.
    ASSERT_EQ(sheet(w).text(7, 2), kBeena.serial);
    Q_EMIT fb->dblClicked(7, 6);
    EXPECT_NE(platform::Windows::find(kEmployeeForm), nullptr);
    // PassCode carries the clicked row's serial, here S0002, to the employee form.
    EXPECT_EQ(mdlTarvelo::session().PassCode, kBeena.serial);
}

TEST_F(DrillDownWindowTest, AClosedWindowComesBackFresh)
{
    frmrptSalarySplitup *w = open();
    w->GetValues(handOver(QString(), 0));
    // The details tick and a hand-over with two units are set before closing, so the blank state
    // after reopening shows none of them survived.
    control<QCheckBox>(w, "ChDetails")->setChecked(true);
    QTest::mouseClick(control<QPushButton>(w, "CmClose"), Qt::LeftButton);
    // Flushing deferred deletes lets the closed window actually go, so drillDown can return null.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(drillDown(), nullptr);
    frmrptSalarySplitup *again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(control<QCheckBox>(again, "ChDetails")->isChecked());
    EXPECT_TRUE(again->storedSelection().units.isEmpty());
    EXPECT_TRUE(control<QLineEdit>(again, "TxPeriod")->text().isEmpty());
}

TEST_F(DrillDownWindowTest, TheHeadCountSummarysDoubleClickOpensTheDrillDown)
{
    platform::Sheet *fb = buildSummary(false);
    ASSERT_NE(fb, nullptr);
    const platform::Worksheet &counts = fb->worksheet();
    // Rows are found by their column-2 text rather than fixed numbers, so the summary's layout may
    // move without breaking the cases.
    const int unitRow = summaryRow(counts, QStringLiteral("TVM"));
    const int totalRow = summaryRow(counts, QStringLiteral("Total"));
    ASSERT_GT(unitRow, 0);
    ASSERT_GT(totalRow, 0);
    struct Case
    {
        const char *name;
        int row;
        QStringList units;
        QStringList listed;
    };
    // A unit's row narrows the drill-down to that unit, while the total row passes on all of the
    // user's units.
    const Case cases[] = {
        {"a unit's figure", unitRow, {"TVM"}, {"S0001"}},
        // The user may not enter NRT: its employee stays out of the total's drill-down.
        {"the total row", totalRow, {"TVM", "CRP"}, {"S0001", "S0002"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Q_EMIT fb->dblClicked(c.row, 3);
        frmrptSalarySplitup *w = drillDown();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->storedSelection().units, c.units);
        // The summary was built without CUG, so each drill-down is a ByStatus build.
        EXPECT_EQ(w->currentBuild(), DrillDownBuild::ByStatus);
        EXPECT_EQ(serials(sheet(w)), c.listed);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QStringLiteral("|")).toStdString();
}

TEST_F(DrillDownWindowTest, ACugFigureDrillsDownToExactlyTheEmployeesItCounts)
{
    // Anil holds a second CUG number: he counts once and is listed once.
    addNumber(QStringLiteral("9400000002"), kAnil.serial);
    // Beena's number is flagged: counted and listed all the same.
    addNumber(QStringLiteral("9400000003"), kBeena.serial, QStringLiteral("PSPTVM0000002"),
              QStringLiteral("PSRTVM0000001"), 1);
    // Chitra's only number is of the mobile-number list's provider and of another service.
    const Staff chitra{QStringLiteral("S0005"), QStringLiteral("CHITRA"), QStringLiteral("0005")};
    insertStaff(chitra);
    addNumber(QStringLiteral("9400000004"), chitra.serial, QStringLiteral("PSPTVM0000012"),
              QStringLiteral("PSRTVM0000009"));
    Staff deepa{QStringLiteral("S0006"), QStringLiteral("DEEPA"), QStringLiteral("0006")};
    deepa.dept = QStringLiteral("D2");
    insertStaff(deepa);
    addNumber(QStringLiteral("9400000005"), deepa.serial);
    // Farook's unit is not the user's: no figure of his reaches the drill-down.
    addNumber(QStringLiteral("9400000006"), kFarook.serial);

    platform::Sheet *fb = buildSummary(true);
    ASSERT_NE(fb, nullptr);
    const platform::Worksheet &counts = fb->worksheet();
    const int tvm = summaryRow(counts, QStringLiteral("TVM"));
    const int crp = summaryRow(counts, QStringLiteral("CRP"));
    const int total = summaryRow(counts, QStringLiteral("Total"));
    ASSERT_GT(tvm, 0);
    ASSERT_GT(crp, 0);
    ASSERT_GT(total, 0);
    // Columns: 3 ACCOUNTS (D1), 4 PRESS (D2), 5 Total.
    ASSERT_EQ(counts.text(6, 5), QStringLiteral("Total"));
    struct Case
    {
        const char *name;
        int row;
        int col;
        QStringList listed;
    };
    // Chitra appears in no case, since her only number is of another provider and service. The
    // grand total of 3 is S0001, S0006 and S0002: Anil once despite two numbers, and Beena despite
    // the flag.
    const Case cases[] = {
        {"a unit's department", tvm, 3, {"S0001"}},
        {"another department", tvm, 4, {"S0006"}},
        {"a unit's total", tvm, 5, {"S0001", "S0006"}},
        {"a flagged number", crp, 3, {"S0002"}},
        {"the total row", total, 3, {"S0001", "S0002"}},
        {"the grand total", total, 5, {"S0001", "S0006", "S0002"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Q_EMIT fb->dblClicked(c.row, c.col);
        frmrptSalarySplitup *w = drillDown();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->currentBuild(), DrillDownBuild::Cug);
        const QStringList listed = serials(sheet(w));
        EXPECT_EQ(listed, c.listed);
        // The figure clicked must equal the number of employees listed, for example 3 for the
        // grand total against three serials.
        EXPECT_EQ(counts.number(c.row, c.col), double(listed.size()));
    }
    EXPECT_TRUE(prompts.texts().isEmpty())
        << prompts.texts().join(QStringLiteral("|")).toStdString();
}

TEST_F(DrillDownWindowTest, TheCugReportOfTheTotalRowNamesNoUnitAlsoForAUserOfOneUnit)
{
    // With the CRP access row gone, the user can enter TVM only.
    testdb::connect().exec(QStringLiteral("delete from tarvelo.unitaccess where user_id=? and "
                                          "unit_code='CRP'"),
                           {kUser});
    platform::Sheet *fb = buildSummary(true);
    ASSERT_NE(fb, nullptr);
    const platform::Worksheet &counts = fb->worksheet();
    struct Case
    {
        const char *name;
        int row;
        QString title;
    };
    // Both rows store the same single unit, TVM, but only the unit's row names it in the title;
    // the total row's title keeps empty brackets.
    const Case cases[] = {
        {"the unit's row", summaryRow(counts, QStringLiteral("TVM")),
         QStringLiteral("CUG Report [TVM]")},
        {"the total row", summaryRow(counts, QStringLiteral("Total")),
         QStringLiteral("CUG Report []")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.row, 0);
        Q_EMIT fb->dblClicked(c.row, 3);
        frmrptSalarySplitup *w = drillDown();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->storedSelection().units, QStringList{QStringLiteral("TVM")});
        EXPECT_EQ(sheet(w).text(2, 1), c.title);
        EXPECT_EQ(serials(sheet(w)), QStringList{kAnil.serial});
    }
}

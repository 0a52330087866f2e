/*
 * Drives the salary split-up report windows through their widgets against a test database, and
 * checks the sheet, prompts, captions and exports they produce. The fixture seeds four staff, each
 * with a snapshot, an earning line and a deduction line, plus one salary marker, so every test
 * starts from the same payroll. Each test opens a window through open(), which keeps it in a
 * guarded pointer. It then finds controls by object name, presses Show and reads cells back from
 * the FbSalary sheet. Prompts go to a recording double, so tests assert on their text, icon and
 * save requests.
 */
#include "reports/salary/ui/frmrptPaySplitup.h"
#include "reports/salary/ui/frmrptPaySplitupEmp.h"
#include "reports/salary/ui/frmrptSalarySplitup.h"
#include "reports/salary/ui/frmrptSalarySplitupII.h"

#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"
#include "splitupbuilders.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/testdb.h"
#include "support/typedsave.h"
#include "support/xlsreadback.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace splituptest;

namespace {

// Pay-head codes: every seeded staff member gets one kBasic line carrying 1000.50 and one kPf line
// carrying 120.25, and the tests read 1000.50 back from the sheet.
const QString kBasic = QStringLiteral("OTH0000000001");
const QString kPf = QStringLiteral("OTH0000000014");

// Staff built without a fourth value are expected by the tests to sit in TVM alongside Anil;
// Beena's CRP puts her in a separate group further down the sheet.
const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL"), QStringLiteral("0001")};
const Staff kBeena{QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("0002"),
                   QStringLiteral("CRP")};
// Disabled, but in service: the employee lookup of the one-employee split-up offers him.
Staff gopal()
{
    Staff s{QStringLiteral("S0003"), QStringLiteral("GOPAL"), QStringLiteral("0003")};
    // The flag is set after construction, yet the period split-up and the employee lookup are
    // still expected to list him.
    s.disable = 1;
    return s;
}
// Posted in a unit user 25 may not enter.
const Staff kFarook{QStringLiteral("S0004"), QStringLiteral("FAROOK"), QStringLiteral("0004"),
                    QStringLiteral("NRT")};

} // namespace

// The window under test lives in a guarded pointer, so TearDown can delete whatever is still open,
// or nothing when a test deleted it already.
class SplitupWindowsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The user goes into the session before any window opens, because the tests expect the
        // windows to leave out units this user may not enter, such as Farook's NRT.
        mdlTarvelo::session().UserId = kUser;
        insertOrganisation();
        for (const Staff &s : {kAnil, kBeena, gopal(), kFarook}) {
            insertStaff(s);
            insertSnapshot(s);
            // Every staff member gets the same two lines, so the unit groups differ only in who is
            // in them.
            insertLine(s, kBasic, 1000.50, 0);
            insertLine(s, kPf, 0, 120.25);
        }
        // One QM salary marker over kFrom to kTo, the same range the tests then enter in the date
        // boxes.
        insertSalMarker(QStringLiteral("QM"), kFrom, kTo);
    }

    void TearDown() override
    {
        // The guarded pointer turns null once a test has deleted its window, and deleting null
        // does nothing, so both cases end the same way.
        delete window.data();
        DbTest::TearDown();
    }

    template<class W>
    W *open()
    {
        // The window is stored before show() so TearDown still deletes it if activation fails;
        // waiting for activation lets key clicks and focus checks land in it, and EXPECT lets the
        // test go on.
        auto *w = new W;
        window = w;
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return w;
    }

    template<class T>
    T *control(const char *name)
    {
        // Searches all descendants by object name and returns null when the window has no such
        // control, which the refused-date test uses to skip boxes a window lacks.
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    platform::Sheet *sheet() { return control<platform::Sheet>("FbSalary"); }

    // A real mouse click, so whatever Show does on a click, focus change included, runs as it
    // would for a user.
    void show() { QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton); }

    // Records every prompt and save dialog the windows raise; tests queue answers in savePaths and
    // read shown and saveRequests back.
    testsupport::PromptsDouble prompts;
    QPointer<QWidget> window;
};

TEST_F(SplitupWindowsTest, ThePeriodSplitupNamesItsLastEmployeeInTheCaptionAndTheExport)
{
    open<frmrptPaySplitup>();
    control<platform::DateBox>("DtFrom")->setDate(kFrom);
    control<platform::DateBox>("DtTo")->setDate(kTo);
    // Before Show, cell (3,7) of the heading reads PAN; checking ChLop and building turns it into
    // LOP.
    EXPECT_EQ(sheet()->text(3, 7), QStringLiteral("PAN"));
    control<QCheckBox>("ChLop")->setChecked(true);
    show();
    // A successful build ends in exactly one prompt, without an icon.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Pay Split Up Generation Completed")});
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::None);
    EXPECT_EQ(sheet()->text(3, 7), QStringLiteral("LOP"));
    EXPECT_EQ(sheet()->text(2, 1), QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"));
    // TVM: Anil and the disabled Gopal; CRP: Beena. NRT is not the user's.
    EXPECT_EQ(sheet()->text(5, 2), QStringLiteral("S0001"));
    EXPECT_EQ(sheet()->text(6, 2), QStringLiteral("S0003"));
    EXPECT_EQ(sheet()->text(9, 2), QStringLiteral("S0002"));
    EXPECT_EQ(sheet()->text(10, 3), QStringLiteral("Total"));
    // The caption takes the code of the last employee written: Beena, in the CRP group after TVM's
    // two.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("S0002"));
    // Queueing an empty answer cancels the save dialog, so only the proposed file name is checked:
    // the same code as the caption.
    prompts.savePaths.push_back(std::nullopt);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("S0002"));
}

// Pay of eight digits: the file gives each column the room its values need, so a spreadsheet
// program shows them whole, as the window does, never as ### or cut.
TEST_F(SplitupWindowsTest, TheExportGivesEveryColumnTheRoomOfItsValues)
{
    // A second basic line of 17866031.17 for Anil and Beena makes their pay eight digits wide, the
    // widest value the columns must fit.
    for (const Staff &s : {kAnil, kBeena})
        insertLine(s, kBasic, 17866031.17, 0);
    // std::function gives both openers one type, so they can share the pair list and one loop
    // body.
    const std::function<void()> grossNet = [this] { open<frmrptSalarySplitupII>(); };
    const std::function<void()> paySplitup = [this] { open<frmrptPaySplitup>(); };
    for (const auto &[name, opening] :
         {std::pair{"gross and net", grossNet}, std::pair{"pay split-up", paySplitup}}) {
        SCOPED_TRACE(name);
        opening();
        control<platform::DateBox>("DtFrom")->setDate(kFrom);
        control<platform::DateBox>("DtTo")->setDate(kTo);
        show();
        // Exports through the prompt double, reads the written file back, then lists every column
        // narrower than the values the sheet shows in it; the failure message prints that list.
        const QJsonObject file = xlsreadback::exportedSheet(window, prompts);
        const QStringList narrow = xlsreadback::narrowColumns(file, sheet()->worksheet());
        EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QStringLiteral("; ")).toStdString();
        // Deleting each window before the next opening keeps the guarded pointer on the window
        // just opened.
        delete window.data();
    }
}

TEST_F(SplitupWindowsTest, TheEmployeeSplitupChecksItsChoiceFirst)
{
    // Each case makes a lookup choice, types a code and sets both from dates. It then expects one
    // prompt with this text and icon, the focus on the named control, Show still enabled and
    // nothing built.
    struct Case
    {
        const char *name;
        const char *employee; // chosen in the lookup, "" for none
        const char *typed;    // typed over it afterwards
        QDate from;
        QDate from2;
        QString message;
        platform::Icon icon;
        const char *focus;
    };
    const auto noSuch = [](const char *code) {
        return QStringLiteral("There is no employee \"%1\". Choose one with F1.")
            .arg(QString::fromLatin1(code));
    };
    // E0004 is Farook's displayed code; he belongs to NRT, so he is refused as if no such employee
    // existed. The last case sets DtFrom2 to March, before DtFrom's April.
    const Case cases[] = {
        {"no employee", "", "", kFrom, kFrom, QStringLiteral("Please Select Employee"),
         platform::Icon::Information, "TxEmpCode"},
        {"a code that names nobody typed over a choice", "ANIL", "E0009", kFrom, kFrom,
         noSuch("E0009"), platform::Icon::Critical, "TxEmpCode"},
        {"the code of an employee of a unit not the user's", "", "E0004", kFrom, kFrom,
         noSuch("E0004"), platform::Icon::Critical, "TxEmpCode"},
        {"first period after the second", "ANIL", "", kFrom, QDate(2026, 3, 1),
         QStringLiteral("From Period Cannot be Greater than To Period"),
         platform::Icon::Information, "TxPeriod"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open<frmrptPaySplitupEmp>();
        // Discards anything raised while opening, so the check sees only Show's prompt.
        prompts.shown.clear();
        // Testing the first character tells the empty string, meaning no choice, from a name to
        // look up.
        if (*c.employee) {
            ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxEmpCode"),
                                                  QString::fromLatin1(c.employee)));
        }
        if (*c.typed)
            control<QLineEdit>("TxEmpCode")->setText(QString::fromLatin1(c.typed));
        control<platform::DateBox>("DtFrom")->setDate(c.from);
        control<platform::DateBox>("DtFrom2")->setDate(c.from2);
        show();
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
        EXPECT_EQ(prompts.shown[0].icon, c.icon);
        EXPECT_TRUE(control<QWidget>(c.focus)->hasFocus());
        EXPECT_TRUE(control<QPushButton>("CmShow")->isEnabled());
        // Cell (4,2) holds the first month once a split-up is built, so an empty cell means
        // nothing was built.
        EXPECT_TRUE(sheet()->text(4, 2).isEmpty());
        delete window.data();
    }
}

TEST_F(SplitupWindowsTest, AnEmployeeTypedByCodeOrNameIsTakenAsTheLookupWouldChooseHim)
{
    // A lower-case code and a name with a trailing blank both resolve; Gopal is taken although
    // disabled.
    const struct
    {
        const char *typed;
        QString code;
        QString name;
    } cases[] = {
        {"e0002", QStringLiteral("E0002"), QStringLiteral("BEENA")},
        {"gopal ", QStringLiteral("E0003"), QStringLiteral("GOPAL")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        open<frmrptPaySplitupEmp>();
        prompts.shown.clear();
        control<QLineEdit>("TxEmpCode")->setText(QString::fromLatin1(c.typed));
        control<platform::DateBox>("DtFrom")->setDate(kFrom);
        show();
        EXPECT_EQ(prompts.texts(),
                  QStringList{QStringLiteral("Pay Split Up Generation Completed")});
        EXPECT_EQ(control<QLineEdit>("TxEmpCode")->text(), c.code);
        EXPECT_EQ(control<QLineEdit>("TxName")->text(), c.name);
        // No second period is set, so the heading's range ends at today's date.
        EXPECT_EQ(sheet()->text(2, 1),
                  QStringLiteral("Pay Slip Split Up [%1 -%2]01-04-2026 To ").arg(c.code, c.name)
                      + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        EXPECT_EQ(sheet()->text(4, 2), QStringLiteral("Apr-2026"));
        delete window.data();
    }
}

TEST_F(SplitupWindowsTest, WithoutASecondPeriodTheRangeRunsToToday)
{
    open<frmrptPaySplitupEmp>();
    ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxEmpCode"),
                                          QStringLiteral("ANIL")));
    EXPECT_EQ(control<QLineEdit>("TxName")->text(), QStringLiteral("ANIL"));
    control<platform::DateBox>("DtFrom")->setDate(kFrom);
    control<platform::DateBox>("DtTo")->setDate(kTo);
    // DtTo is set, yet the heading still ends today: the end follows the second period, which is
    // left empty.
    show();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Pay Split Up Generation Completed")});
    EXPECT_EQ(sheet()->text(2, 1),
              QStringLiteral("Pay Slip Split Up [E0001 -ANIL]01-04-2026 To ")
                  + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(sheet()->text(4, 2), QStringLiteral("Apr-2026"));
    // Column 4 of the April row shows Anil's basic line with two decimals.
    EXPECT_EQ(sheet()->text(4, 4), QStringLiteral("1000.50"));
    EXPECT_EQ(sheet()->text(6, 2), QStringLiteral("Total"));
    // Unlike the period split-up, this window's caption does not take an employee code.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Salary Split"));
}

TEST_F(SplitupWindowsTest, TheEmployeeLookupOffersTheDisabledButOnlyInTheUsersUnits)
{
    struct Case
    {
        const char *search;
        QString name; // "" when the lookup finds nobody
    };
    const Case cases[] = {{"GOPAL", QStringLiteral("GOPAL")}, {"FAROOK", QString()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.search);
        open<frmrptPaySplitupEmp>();
        auto *code = control<QLineEdit>("TxEmpCode");
        // The search goes into the code box before F1, and the list is accepted with no further
        // search. Farook's unit is not the user's, so nobody is chosen and the name stays empty.
        code->setText(QString::fromLatin1(c.search));
        testsupport::lookUpWithF1(window, code, QString());
        EXPECT_EQ(control<QLineEdit>("TxName")->text(), c.name);
        delete window.data();
    }
}

TEST_F(SplitupWindowsTest, EnterLeadsFromPeriodToPeriodToEmployeeToShow)
{
    open<frmrptPaySplitupEmp>();
    // Enter moves along this chain; the loop makes three hops, each from one control to the next.
    const char *chain[] = {"TxPeriod", "TxPeriod2", "TxEmpCode", "CmShow"};
    for (int i = 0; i + 1 < 4; ++i) {
        SCOPED_TRACE(chain[i]);
        auto *from = control<QWidget>(chain[i]);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_TRUE(control<QWidget>(chain[i + 1])->hasFocus());
    }
}

// Show pressed from a button that takes no focus while a date box shows a text it refused, the
// dates before it April's: the box refuses the text, keeps the focus and the sheet stays as it
// was; dates the boxes take then build. The drill-down's split-up without a period reads its
// dates for the heading only, and asks them all the same.
TEST_F(SplitupWindowsTest, AShowWhileADateBoxShowsARefusedTextBuildsNothing)
{
    const std::function<void()> paySplitup = [this] { open<frmrptPaySplitup>(); };
    const std::function<void()> employeeSplitup = [this] { open<frmrptPaySplitupEmp>(); };
    const std::function<void()> grossNet = [this] { open<frmrptSalarySplitupII>(); };
    const std::function<void()> drillDown = [this] { open<frmrptSalarySplitup>(); };
    struct Case
    {
        const char *name;
        std::function<void()> open;
        const char *period; // the period text, if any
        const char *box;
        const char *refused;
    };
    // Each case names a date box and a text that is no calendar day; only the drill-down for a
    // period also gets a period text.
    const Case cases[] = {
        {"pay split-up", paySplitup, nullptr, "DtFrom", "31022026"},
        {"pay split-up", paySplitup, nullptr, "DtTo", "31042026"},
        {"employee split-up", employeeSplitup, nullptr, "DtFrom2", "29022026"},
        {"employee split-up", employeeSplitup, nullptr, "DtTo2", "00042026"},
        {"gross and net", grossNet, nullptr, "DtTo", "31062026"},
        {"drill-down for a period", drillDown, "01-Apr-2026 To 30-Apr-2026", "DtFrom",
         "31022026"},
        {"drill-down by status", drillDown, nullptr, "DtTo", "31042026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.box + " " + c.refused);
        c.open();
        // Windows differ in which date boxes they have; a missing one comes back null and is
        // skipped.
        for (const char *from : {"DtFrom", "DtFrom2"}) {
            if (auto *box = control<platform::DateBox>(from))
                box->setDate(kFrom);
        }
        for (const char *to : {"DtTo", "DtTo2"}) {
            if (auto *box = control<platform::DateBox>(to))
                box->setDate(kTo);
        }
        if (c.period)
            control<QLineEdit>("TxPeriod")->setText(QString::fromLatin1(c.period));
        // Checks the refusal described above for this box and text, with CmShow as the button
        // pressed.
        testsupport::expectReportRefused(window, c.box, QString::fromLatin1(c.refused), "CmShow",
                                         prompts);
        delete window.data();
    }

    // Dates the boxes accept, typed key by key, do build once Show is clicked without focus.
    open<frmrptPaySplitup>();
    testsupport::typeOver(control<platform::DateBox>("DtFrom"), QStringLiteral("01042026"));
    testsupport::typeOver(control<platform::DateBox>("DtTo"), QStringLiteral("30042026"));
    // Clears the prompts raised while typing, so only Show's prompt is counted.
    prompts.shown.clear();
    testsupport::clickWithoutFocus(control<QPushButton>("CmShow"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Pay Split Up Generation Completed")});
    EXPECT_EQ(sheet()->text(2, 1), QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"));
}

/*
 * Drives the three split-up windows through their shared SplitupFrame on a seeded database. Each
 * test opens a window from kWindows, which records which pieces of the frame that window carries,
 * then works its controls by object name and checks what the frame shows, prompts or writes.
 * Prompts and save dialogs are answered from testsupport::PromptsDouble queues, and the period
 * lookup is driven with F1. ReenteringWindow checks that presses during a running build are
 * ignored and that a throwing build still leaves the window usable.
 */
#include "reports/salary/ui/frmrptPaySplitup.h"
#include "reports/salary/ui/frmrptPaySplitupEmp.h"
#include "reports/salary/ui/frmrptSalarySplitupII.h"

#include "splitupbuilders.h"
#include "../deductionwindow.h"
#include "../splitupkeys.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/shell_builders.h"
#include "support/testdb.h"
#include "support/xlsreadback.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace splituptest;
using reports::salary::ui::SplitupFrame;

namespace {

const QString kBasic = QStringLiteral("OTH0000000001");
const QString kPf = QStringLiteral("OTH0000000014");

// The pieces of the frame each split-up window carries.
struct WindowCase
{
    const char *name;
    std::function<SplitupFrame *()> make;
    // Whether the six tick-list tabs and their grids exist in the window.
    bool tickLists;
    bool employeeBox;
    bool secondPeriod;
    bool lossOfPay;
    const char *firstDesignation; // the designation list's first entry
};

// frmrptPaySplitup alone has the loss-of-pay box, and frmrptPaySplitupEmp alone has a second
// period and no tick lists.
const WindowCase kWindows[] = {
    {"frmrptSalarySplitupII", [] { return new frmrptSalarySplitupII; }, true, true, false,
     false, "ACCOUNTANT"},
    {"frmrptPaySplitup", [] { return new frmrptPaySplitup; }, true, true, false, true, "CLERK"},
    {"frmrptPaySplitupEmp", [] { return new frmrptPaySplitupEmp; }, false, true, true, false,
     ""},
};

// A window whose build tries Show, Export and Close again while it runs.
class ReenteringWindow : public frmrptSalarySplitupII
{
public:
    // Counts every press and runs a build whose body records isBuilding and presses Show, Export
    // and Close again. It then calls close() and throws, so one build exercises both reentry and
    // failure.
    void CmShow_Click() override
    {
        ++shows;
        build([this] {
            building = isBuilding();
            CmShow_Click();
            CmExport_Click();
            CmClose_Click();
            close();
            throw platform::DbError(QStringLiteral("Table 'hr0910.hr_emp_salary' is gone"));
        });
    }
    int shows = 0;
    bool building = false;
};

} // namespace

class SplitupFrameTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The session user decides which units the unit list offers; with kUser these are TVM and
        // CRP.
        mdlTarvelo::session().UserId = kUser;
        insertOrganisation();
        deductionwindow::registerStandIn();
    }

    void TearDown() override
    {
        // Deleting through the QPointer also covers a window already gone, since deleting a null
        // pointer does nothing.
        delete window.data();
        deductionwindow::unload();
        DbTest::TearDown();
    }

    void open(SplitupFrame *w)
    {
        // Waiting for activation lets key and focus steps reach this window; a failed ASSERT here
        // ends only this helper, not the calling test.
        window = w;
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    template<class T>
    T *control(const char *name)
    {
        // Finds a child by object name; a missing control gives nullptr, which the checks use to
        // test that a window lacks a piece.
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    platform::Sheet *sheet() { return control<platform::Sheet>("FbSalary"); }

    void press(int key)
    {
        // Keys go to TxPeriod, which every window has. Deferred deletions are then flushed, so a
        // window closed by the key is destroyed before the caller looks at window.
        QWidget *target = control<QLineEdit>("TxPeriod");
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testsupport::PromptsDouble prompts;
    QPointer<SplitupFrame> window;
};

TEST_F(SplitupFrameTest, EachWindowCarriesItsPiecesOfTheFrame)
{
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(c.name);
        open(c.make());
        EXPECT_EQ(window->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Salary Split"));
        auto *tabs = control<QTabWidget>("SSTab1");
        // A window has the tab widget exactly when its case says it has tick lists.
        ASSERT_EQ(tabs != nullptr, c.tickLists);
        if (c.tickLists) {
            const char *captions[] = {"Unit", "Comp", "Dept", "Desig", "Type", "Group"};
            ASSERT_EQ(tabs->count(), 6);
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(tabs->tabText(i), QString::fromLatin1(captions[i]));
            // The unit list counts only TVM and CRP, the units user kUser may enter; the type list
            // is expected to hold 5 entries.
            const struct
            {
                const char *grid;
                const char *button;
                const char *heading;
                reports::ui::TickGrid *list;
                int entries;
            } lists[] = {
                {"GrUnit", "CmSelectAllUnit", "Units", window->unitList(), 2},
                {"GrCompany", "CmSelectAllCompany", "Company", window->companyList(), 2},
                {"GrDepartment", "CmSelectAllDept", "Department", window->departmentList(), 2},
                {"GrDesignation", "CmSelectAllDesig", "Designation", window->designationList(),
                 2},
                {"GrType", "CmSelectAllType", "Employee Type", window->typeList(), 5},
                {"GrGroup", "CmSelectAllGroup", "Employee Group", window->groupList(), 2},
            };
            for (const auto &l : lists) {
                SCOPED_TRACE(l.grid);
                ASSERT_NE(l.list, nullptr);
                EXPECT_EQ(l.list->grid()->objectName(), QString::fromLatin1(l.grid));
                EXPECT_EQ(l.list->selectAllButton()->objectName(), QString::fromLatin1(l.button));
                EXPECT_EQ(l.list->grid()->textMatrix(0, 1), QString::fromLatin1(l.heading));
                EXPECT_EQ(l.list->tickedCodes().size(), l.entries);
            }
            EXPECT_EQ(window->designationList()->grid()->textMatrix(1, 1),
                      QString::fromLatin1(c.firstDesignation));
            EXPECT_NE(control<QLineEdit>("TxDesignationSearch"), nullptr);
        }
        EXPECT_EQ(control<QLineEdit>("TxEmpCode") != nullptr, c.employeeBox);
        EXPECT_EQ(control<QLineEdit>("TxName") != nullptr, c.employeeBox);
        EXPECT_EQ(control<QLineEdit>("TxPeriod2") != nullptr, c.secondPeriod);
        EXPECT_EQ(control<QCheckBox>("ChLop") != nullptr, c.lossOfPay);
        // Date pickers start at today's date; DtFrom2 and DtTo2 may be missing only in windows
        // without a second period.
        for (const char *picker : {"DtFrom", "DtTo", "DtFrom2", "DtTo2"}) {
            auto *p = control<platform::DateBox>(picker);
            if (p)
                EXPECT_EQ(p->date(), QDate::currentDate()) << picker;
            else
                EXPECT_FALSE(c.secondPeriod) << picker;
        }
        const struct
        {
            const char *name;
            const char *caption;
        } buttons[] = {{"CmShow", "Show - F5"}, {"CmClose", "Close - F9"},
                       {"CmExport", "Export - F11"}};
        for (const auto &b : buttons)
            EXPECT_EQ(control<QPushButton>(b.name)->text(), QString::fromLatin1(b.caption));
        // Even before any build, the sheet carries the titles, with Sl No at row 3, column 1.
        EXPECT_EQ(sheet()->text(3, 1), QStringLiteral("Sl No"));
        delete window.data();
    }
}

TEST_F(SplitupFrameTest, ThePeriodLookupSetsBothDatesAndANoFindChangesNothing)
{
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(c.name);
        open(c.make());
        auto *period = control<QLineEdit>("TxPeriod");
        auto *from = control<platform::DateBox>("DtFrom");
        auto *to = control<platform::DateBox>("DtTo");
        // Nothing to find, and results left over from another window: nothing changes.
        auto &help = mdlTarvelo::session().HelpValue;
        help[1] = QStringLiteral("2020-01-31");
        help[2] = QStringLiteral("01-Jan-2020 To 31-Jan-2020");
        EXPECT_FALSE(testsupport::lookUpWithF1(window, period, QString()));
        EXPECT_TRUE(period->text().isEmpty());
        EXPECT_EQ(from->date(), QDate::currentDate());
        EXPECT_EQ(to->date(), QDate::currentDate());

        // A marker whose last day is not the text's: the marker's day wins.
        insertSalMarker(QStringLiteral("QM"), kFrom, kTo);
        db().exec(QStringLiteral("update hr0910.hr_finalize set entry_period=? where "
                                 "entry_type='SAL'"),
                  {QStringLiteral("01-Apr-2026 To 29-Apr-2026")});
        ASSERT_TRUE(testsupport::lookUpWithF1(window, period, QString()));
        EXPECT_EQ(period->text(), QStringLiteral("01-Apr-2026 To 29-Apr-2026"));
        EXPECT_EQ(from->date(), kFrom);
        EXPECT_EQ(to->date(), kTo);
        // A successful lookup clears HelpValue's entries.
        EXPECT_TRUE(help[1].isEmpty());
        EXPECT_TRUE(help[2].isEmpty());
        delete window.data();
        // The marker is removed so the next window starts with nothing to find.
        testdb::reset({QStringLiteral("hr0910.hr_finalize")});
    }
}

TEST_F(SplitupFrameTest, F2OpensANewDeductionF5AndF11PressTheirButtonsF9AndEscClose)
{
    for (const WindowCase &c : kWindows) {
        for (const splitupkeys::Key &k : splitupkeys::kKeys) {
            SCOPED_TRACE(std::string(c.name) + " " + k.name);
            // Each window is opened fresh for every key because F9 and Esc close it, and the
            // deduction window F2 opens is unloaded after each pass.
            open(c.make());
            splitupkeys::expectAnswered(window, k, [this, &k] { press(k.key); }, prompts);
            delete window.data();
            deductionwindow::unload();
        }
    }
}

TEST_F(SplitupFrameTest, ExportProposesTheCaptionAndNoOrCancelWriteNothing)
{
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(c.name);
        open(c.make());
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("split.xls"));
        prompts.saveRequests.clear();
        prompts.shown.clear();

        // A nullopt save path answers the dialog as cancelled: the caption is proposed as the file
        // name, and no message or file follows.
        prompts.savePaths.push_back(std::nullopt);
        QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
        ASSERT_EQ(prompts.saveRequests.size(), 1u);
        EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Salary Split"));
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_FALSE(QFileInfo::exists(path));

        // A real path writes the file, and its sheet reads back named after the caption.
        prompts.savePaths.push_back(path);
        QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Export complete."));
        QString error;
        const QJsonObject book = xlsreadback::read(path, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(xlsreadback::sheet(book).value(QStringLiteral("name")).toString(),
                  QStringLiteral("Salary Split"));

        // Shrinking the file to 10 bytes marks it, so answering No to the overwrite prompt must
        // leave that size untouched.
        QFile::resize(path, 10);
        prompts.savePaths.push_back(path);
        prompts.answers.push_back(platform::Answer::No);
        QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Are you sure you want to overwrite"));
        EXPECT_EQ(QFileInfo(path).size(), 10);
        delete window.data();
    }
}

TEST_F(SplitupFrameTest, AFailedBuildIsShownAndLeavesTheWindowUsableWithNoViewBehind)
{
    // One employee with a BASIC line and a QM marker for kFrom to kTo gives the later Show
    // something to build.
    const Staff anil{QStringLiteral("S0001"), QStringLiteral("ANIL")};
    insertStaff(anil);
    insertSnapshot(anil);
    insertLine(anil, kBasic, 10000, 0);
    insertSalMarker(QStringLiteral("QM"), kFrom, kTo);
    for (const WindowCase &c : kWindows) {
        SCOPED_TRACE(c.name);
        open(c.make());
        control<platform::DateBox>("DtFrom")->setDate(kFrom);
        control<platform::DateBox>("DtTo")->setDate(kTo);
        if (c.secondPeriod) {
            control<platform::DateBox>("DtFrom2")->setDate(kFrom);
            control<platform::DateBox>("DtTo2")->setDate(kTo);
            // The single-employee window needs an employee chosen, picked here by looking up ANIL
            // with F1.
            ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxEmpCode"),
                                                  QStringLiteral("ANIL")));
        }
        prompts.shown.clear();
        // With the salary table renamed away the build fails; it is renamed back at once so that
        // the retry can succeed.
        db().exec(
            QStringLiteral("rename table hr0910.hr_emp_salary to hr0910.hr_emp_salary_away"));
        QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
        db().exec(
            QStringLiteral("rename table hr0910.hr_emp_salary_away to hr0910.hr_emp_salary"));
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emp_salary")))
            << prompts.lastText().toStdString();
        // No EmpView table may remain in the database after the failed build.
        EXPECT_EQ(testdb::count(QStringLiteral("information_schema.tables"),
                                QStringLiteral("table_name like 'EmpView%'")),
                  0);
        for (const char *b : {"CmShow", "CmExport", "CmClose"})
            EXPECT_TRUE(control<QPushButton>(b)->isEnabled()) << b;
        // A second Show on the same window ends with a message ending in Completed.
        QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
        EXPECT_TRUE(prompts.lastText().endsWith(QStringLiteral("Completed")))
            << prompts.lastText().toStdString();
        delete window.data();
    }
}

TEST_F(SplitupFrameTest, ShowExportAndCloseWaitWhileABuildRuns)
{
    auto *w = new ReenteringWindow;
    open(w);
    // One click starts the build; inside it, the extra Show, Export and Close presses and the
    // close() call all come before the throw.
    QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    // The close() called during the build did not take effect, so the window is still there and
    // visible.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(w->building);
    EXPECT_EQ(w->shows, 2); // the second press found the build running and did nothing
    // Export during the build asked for no save path, and the only message shown is the thrown
    // error's text.
    EXPECT_TRUE(prompts.saveRequests.empty());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Table 'hr0910.hr_emp_salary' is gone")});
    EXPECT_TRUE(control<QPushButton>("CmShow")->isEnabled());
    // Once the failed build is over, F9 closes the window, which may then be hidden or already
    // deleted.
    press(Qt::Key_F9);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

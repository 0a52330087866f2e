/*
 * Checks the frmrptControl window over three staff, two in TVM and one in CRP, each with April
 * basic and PF lines, for user 25, who is allowed both units. The fixture seeds the database and
 * opens the window dated to April. Tests drive it by clicks and keys and read the FbSalary sheet.
 * The prompts double records shown messages and save requests, and it supplies queued save paths
 * and Yes/No answers.
 */
#include "reports/inputs/ui/frmrptControl.h"

#include "controlbuilders.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "shell/choice.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/shell_builders.h"
#include "support/testdb.h"
#include "support/xlsreadback.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace controltest;

class ControlWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The session user must match the id given to allowUnit below for the unit list to include
        // TVM.
        mdlTarvelo::session().UserId = QStringLiteral("25");
        shellbuilders::addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 1);
        shellbuilders::addUnit(QStringLiteral("CRP"), QStringLiteral("CORPORATE"), 2, 1);
        shellbuilders::allowUnit(25, QStringLiteral("TVM"));
        shellbuilders::allowUnit(25, QStringLiteral("CRP"));
        shellbuilders::addCompany(QStringLiteral("QM"), QStringLiteral("QM PRESS"), 1);
        insertStaff({QStringLiteral("S0001"), QStringLiteral("ANIL")});
        insertStaff({QStringLiteral("S0002"), QStringLiteral("BEENA"), QStringLiteral("CRP")});
        insertStaff({QStringLiteral("S0003"), QStringLiteral("CHITRA")});
        for (const char *serial : {"S0001", "S0002", "S0003"}) {
            insertLine(QString::fromLatin1(serial), QStringLiteral("OTH0000000001"), 10000, 0);
            insertLine(QString::fromLatin1(serial), QStringLiteral("OTH0000000014"), 0, 1200);
        }
        // The window is shown and activated because the Enter and function-key tests need real
        // keyboard focus.
        window = new frmrptControl;
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        control<platform::DateBox>("DtFrom")->setDate(kFrom);
        control<platform::DateBox>("DtTo")->setDate(kTo);
    }

    void TearDown() override
    {
        // QPointer is null if the window has already been deleted (as after F9), and deleting null
        // does nothing.
        delete window.data();
        DbTest::TearDown();
    }

    template<class T>
    T *control(const char *name)
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        // A missing control records a failure naming it, but null is still returned, so callers
        // that use it will crash.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    platform::Sheet *sheet() { return control<platform::Sheet>("FbSalary"); }

    // Keys go to TxEmpCode after it takes focus, so they reach the window's key handling through a
    // child control.
    void press(int key)
    {
        QWidget *target = control<QLineEdit>("TxEmpCode");
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
    }

    testsupport::PromptsDouble prompts;
    QPointer<frmrptControl> window;
};

TEST_F(ControlWindowTest, OpensWithEveryListTickedAndTheEmptyStatement)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Control"));
    auto *tabs = control<QTabWidget>("SSTab1");
    ASSERT_EQ(tabs->count(), 5);
    const char *captions[] = {"Unit", "Company", "Dept", "Designation", "Type"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromLatin1(captions[i]));
    struct Case
    {
        const char *grid;
        const char *heading;
        reports::ui::TickGrid *list;
        int entries;
    };
    // Entry counts are those at opening, and all are ticked; no department or designation was
    // seeded, so those lists are empty.
    const Case cases[] = {
        {"GrUnit", "Units", window->unitList(), 1},
        {"GrCompany", "Company", window->companyList(), 1},
        {"GrDepartment", "Department", window->departmentList(), 0},
        {"GrDesignation", "Designation", window->designationList(), 0},
        {"GrType", "Employee Type", window->typeList(), 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grid);
        EXPECT_EQ(c.list->grid()->objectName(), QString::fromLatin1(c.grid));
        EXPECT_EQ(c.list->grid()->textMatrix(0, 1), QString::fromLatin1(c.heading));
        EXPECT_EQ(c.list->codes().size(), c.entries);
        EXPECT_EQ(c.list->tickedCodes().size(), c.entries);
    }
    // User 25 may enter TVM and CRP, but CRP is closed to the application.
    EXPECT_EQ(window->unitList()->codes(), QStringList{QStringLiteral("TVM")});
    EXPECT_NE(window->findChild<QLineEdit *>(QStringLiteral("TxDesignationSearch")), nullptr);
    EXPECT_EQ(sheet()->text(1, 1), shell::organisationName());
    EXPECT_EQ(sheet()->text(3, 2), QStringLiteral("Description"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ControlWindowTest, ShowWritesTheTotalsOfTheUsersUnitsAndSaysCompleted)
{
    struct Case
    {
        const char *name;
        // Presses add up across cases: the second case's single press is the second in all, so no
        // unit is ticked from then on.
        int unitPresses; // CmSelectAllUnit: 1 all ticked, 2 none ticked
        const char *employee;
        QString basic;
    };
    const Case cases[] = {
        {"all ticked", 1, "", QStringLiteral("20000.00")},
        {"no unit ticked: the open unit only", 1, "", QStringLiteral("20000.00")},
        {"one employee", 0, "CHITRA", QStringLiteral("10000.00")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        for (int i = 0; i < c.unitPresses; ++i)
            QTest::mouseClick(window->unitList()->selectAllButton(), Qt::LeftButton);
        if (*c.employee) {
            ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxEmpCode"),
                                                  QString::fromLatin1(c.employee)));
        }
        QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Completed"));
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::None);
        EXPECT_EQ(sheet()->text(2, 1),
                  QStringLiteral("Pay Slip Split Up 01-04-2026 To 30-04-2026"));
        EXPECT_EQ(sheet()->text(4, 2), QStringLiteral("BASIC PAY"));
        EXPECT_EQ(sheet()->text(4, 3), c.basic);
        EXPECT_EQ(sheet()->text(5, 2), QStringLiteral("PROVIDENT FUND"));
        // Row 6 is blank, so only the two heads seeded by the fixture were written.
        EXPECT_TRUE(sheet()->text(6, 2).isEmpty());
    }
    EXPECT_TRUE(window->unitList()->tickedCodes().isEmpty());
}

TEST_F(ControlWindowTest, AFailedQueryIsReportedAndTheWindowStaysUsable)
{
    db().exec(QStringLiteral("rename table hr0910.hr_emp_salary to hr0910.hr_emp_salary_away"));
    QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    // The table is restored before any assertion, so a failure cannot leave the database broken
    // for teardown.
    db().exec(QStringLiteral("rename table hr0910.hr_emp_salary_away to hr0910.hr_emp_salary"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emp_salary")))
        << prompts.lastText().toStdString();
    QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Completed"));
    EXPECT_EQ(sheet()->text(4, 3), QStringLiteral("20000.00"));
}

TEST_F(ControlWindowTest, ExportWritesTheSheetAndNoOrCancelWriteNothing)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("control.xls"));
    QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    prompts.shown.clear();

    // A null path acts as a cancelled save dialog: the export then writes no file and shows no
    // message.
    prompts.savePaths.push_back(std::nullopt);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Control"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(path));

    prompts.savePaths.push_back(path);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Export complete."));
    const qint64 size = QFileInfo(path).size();

    // Truncating to 10 bytes marks the file, so a refused overwrite can be seen to leave it
    // untouched.
    QFile::resize(path, 10);
    prompts.savePaths.push_back(path);
    prompts.answers.push_back(platform::Answer::No);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Are you sure you want to overwrite"));
    EXPECT_EQ(QFileInfo(path).size(), 10);

    prompts.savePaths.push_back(path);
    prompts.answers.push_back(platform::Answer::Yes);
    // Yes rewrites the file, bringing back the size of the first export.
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(QFileInfo(path).size(), size);
}

// Totals that run to eight digits: the file gives each column the room its values need, so a
// spreadsheet program shows them whole, as the window does, never as ###.
TEST_F(ControlWindowTest, TheExportGivesEveryColumnTheRoomOfItsValues)
{
    // S0001's basic becomes 10000 + 17846031.17 and, with S0003's 10000, totals 17866031.17; PF is
    // 2400 + 12345678.9 = 12348078.90.
    insertLine(QStringLiteral("S0001"), QStringLiteral("OTH0000000001"), 17846031.17, 0);
    insertLine(QStringLiteral("S0003"), QStringLiteral("OTH0000000014"), 0, 12345678.9);
    QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    ASSERT_EQ(sheet()->text(4, 3), QStringLiteral("17866031.17"));
    ASSERT_EQ(sheet()->text(5, 4), QStringLiteral("12348078.90"));
    const QJsonObject file = xlsreadback::exportedSheet(window, prompts);
    const QStringList narrow = xlsreadback::narrowColumns(file, sheet()->worksheet());
    EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QStringLiteral("; ")).toStdString();
}

TEST_F(ControlWindowTest, EnterEndsOnShowAndPressesItAsF5Does)
{
    struct Case
    {
        const char *from;
        const char *to;
    };
    // Enter moves focus along these pairs; from TxPeriod and TxEmpCode it jumps straight to
    // CmShow.
    const Case cases[] = {{"DtFrom", "DtTo"}, {"TxPeriod", "CmShow"}, {"TxEmpCode", "CmShow"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        auto *from = window->findChild<QWidget *>(QString::fromLatin1(c.from));
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_TRUE(window->findChild<QWidget *>(QString::fromLatin1(c.to))->hasFocus());
    }
    auto *to = control<platform::DateBox>("DtTo");
    to->setFocus();
    // Enter on DtTo keeps focus there and does not run the report, so row 4 stays empty.
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_TRUE(to->hasFocus());
    EXPECT_TRUE(sheet()->text(4, 2).isEmpty());

    auto *show = control<QPushButton>("CmShow");
    QSignalSpy shows(show, &QPushButton::clicked);
    show->setFocus();
    // Enter on a focused CmShow clicks it and fills the statement, and F5 below clicks it as well.
    QTest::keyClick(show, Qt::Key_Return);
    EXPECT_FALSE(shows.isEmpty());
    EXPECT_FALSE(sheet()->text(4, 2).isEmpty());

    shows.clear();
    press(Qt::Key_F5);
    EXPECT_FALSE(shows.isEmpty());
}

TEST_F(ControlWindowTest, F9Closes)
{
    press(Qt::Key_F9);
    // Flushing deferred deletes lets a deleteLater on close take effect, so the window is either
    // gone or hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

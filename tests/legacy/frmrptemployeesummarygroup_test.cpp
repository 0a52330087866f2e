/*
 * Checks the groupwise employee summary report window against a seeded database. The fixture adds
 * masters, two groups, a unit order and five employees in TVM and CRP, registers the windows and
 * opens the report by name. Each test drives the window by keys, clicks and checkboxes, then reads
 * the worksheet back through sheet() and rowOf(). The tests cover the count layout for each set of
 * ticked groups, the SUM formulas and export, the title, double-clicks, the select-all buttons,
 * re-layout on a department toggle, the product list, the SQL statement builder and a failed
 * query. PromptsDouble records the messages shown and answers save dialogs from savePaths.
 */
#include "legacy/ui/frmrptEmployeeSummaryGroup.h"

#include "employees/ui/registration.h"
#include "legacy/groupsummary.h"
#include "legacy/ui/registration.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/shell_builders.h"
#include "support/testdb.h"
#include "support/xlsreadback.h"
#include "legacy/reportsheets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using legacytest::rowOf;
using legacytest::states;

// Each test starts with one report window open and active. window is a QPointer, so it reads null
// once the window is destroyed, and deleting it then does nothing.
class GroupSummaryTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        using namespace employeebuilders;
        addMasters();
        addGroup(QStringLiteral("EGRP0002"), QStringLiteral("ADMIN"));
        addGroup(QStringLiteral("EGRP0003"), QStringLiteral("EDITORIAL"));
        // MySQL FIELD() gives TVM priority 1 and CRP priority 2, the order in which the sheet
        // lists the units below (TVM on row 7, CRP on row 8).
        db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority="
                                 "field(unit_code,'TVM','CRP')"));
        // User 25 is allowed both units, which is what the header line "Units  : TVM, CRP" checked
        // later reflects.
        mdlTarvelo::session().UserId = QStringLiteral("25");
        shellbuilders::allowUnit(25, QStringLiteral("TVM"));
        shellbuilders::allowUnit(25, QStringLiteral("CRP"));
        // TVM has ADMIN only, CRP EDITORIAL only; discontinued and deleted rows count not.
        add("S0001", "TVM", "EGRP0002", 0, 0);
        add("S0002", "TVM", "EGRP0002", 0, 0);
        add("S0003", "CRP", "EGRP0003", 0, 0);
        // The last two arguments are disabled and flag. S0004 is disabled and S0005 flagged, which
        // leaves CRP with one EDITORIAL count, so the expected figures are TVM 2 ADMIN, CRP 1
        // EDITORIAL and 3 in all.
        add("S0004", "CRP", "EGRP0003", 1, 0);
        add("S0005", "CRP", "EGRP0003", 0, 1);
        // Registration comes before open(), which looks the report up by name.
        employees::ui::registerWindows();
        legacy::ui::registerWindows();
        open();
    }

    void TearDown() override
    {
        // Any frmEmployee windows are closed before the report itself. The three DeferredDelete
        // rounds let deletions posted while one round is handled run before the database base
        // class tears down.
        while (QWidget *form = platform::Windows::find(QStringLiteral("frmEmployee")))
            platform::unloadWindow(form);
        delete window.data();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // Seeds one listed employee. The code is the serial's last four characters (S0001 gives 0001),
    // the name is "NAME " plus the serial, and department, designation and type are fixed. Group
    // and product are then set by column, and every employee gets product DLY.
    static void add(const char *serial, const char *unit, const char *group, int disabled, int flag)
    {
        employeebuilders::ListedEmployee e;
        e.serial = QString::fromLatin1(serial);
        e.code = e.serial.right(4);
        e.name = QStringLiteral("NAME ") + e.serial;
        e.unit = QString::fromLatin1(unit);
        e.dept = QStringLiteral("DPTQMTVM0001");
        e.desig = QStringLiteral("DESQMTVM0001");
        e.type = QStringLiteral("EMPT000000001");
        e.disabled = disabled;
        e.flag = flag;
        employeebuilders::addListedEmployee(e);
        employeebuilders::setEmployeeColumn(e.serial, QStringLiteral("emp_group_code"),
                                            QString::fromLatin1(group));
        employeebuilders::setEmployeeColumn(e.serial, QStringLiteral("emp_product_code"),
                                            QStringLiteral("DLY"));
    }

    // Deletes any earlier window first, so each loop case in a test starts from fresh ticks and
    // boxes. The ASSERTs return only from this helper, not from the calling test.
    void open()
    {
        delete window.data();
        QWidget *shown = platform::Windows::showByName(QStringLiteral("frmrptEmployeeSummaryGroup"));
        ASSERT_NE(shown, nullptr);
        window = qobject_cast<frmrptEmployeeSummaryGroup *>(shown);
        ASSERT_NE(window, nullptr);
        // The window is made active and waited for, so that QTest key clicks sent to it are
        // handled.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Finds a child by object name. A missing child is recorded as a failure and returned as null,
    // which callers then dereference.
    template<class T>
    T *control(const char *name)
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    platform::Sheet *sheetControl() { return control<platform::Sheet>("FbookEmployee"); }
    platform::Worksheet &sheet() { return sheetControl()->worksheet(); }

    // A code's tick-grid row is one more than its index in codes(), so the first code is row 1. A
    // code not in the list gives indexOf -1 and toggles row 0.
    void untickGroup(const QString &code)
    {
        reports::ui::TickGrid *groups = window->lists().groups();
        groups->grid()->toggleTick(int(groups->codes().indexOf(code)) + 1);
    }

    testsupport::PromptsDouble prompts;
    QPointer<frmrptEmployeeSummaryGroup> window;
};

// Rows 6 to 10 are the header, TVM, CRP, a blank spare row and the total row. Unticking ADMIN
// leaves TVM with no counted employee, so its total is 0. With no group ticked, only Sl No, Unit
// Code and Total remain; the unit totals are blank and the grand total reads 0.
TEST_F(GroupSummaryTest, EachCountStandsInItsOwnUnitsRowAndGroupsColumn)
{
    struct Case
    {
        const char *name;
        QStringList untick;
        std::vector<QStringList> rows; // rows 6 on
    };
    const Case cases[] = {
        {"every group ticked",
         {},
         {{"Sl No", "Unit Code", "ADMIN", "EDITORIAL", "JOURNALISTS", "Total"},
          {"1", "TVM", "2", "", "", "2"},
          {"2", "CRP", "", "1", "", "1"},
          {"", "", "", "", "", "0"},
          {"", "Total", "2", "1", "0", "3"}}},
        {"ADMIN unticked: its counts skipped",
         {"EGRP0002"},
         {{"Sl No", "Unit Code", "EDITORIAL", "JOURNALISTS", "Total"},
          {"1", "TVM", "", "", "0"},
          {"2", "CRP", "1", "", "1"},
          {"", "", "", "", "0"},
          {"", "Total", "1", "0", "1"}}},
        {"no group ticked: no columns, the totals only",
         {"EGRP0001", "EGRP0002", "EGRP0003"},
         {{"Sl No", "Unit Code", "Total"},
          {"1", "TVM", ""},
          {"2", "CRP", ""},
          {"", "", ""},
          {"", "Total", "0"}}},
    };
    // open() is repeated for each case so that unticks from one case do not carry into the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        for (const QString &code : c.untick)
            untickGroup(code);
        QTest::keyClick(window, Qt::Key_F5);
        // The column count comes from the header row, for example 6 when all three groups are
        // ticked.
        const int last = int(c.rows.front().size());
        EXPECT_EQ(sheet().maxCols(), last);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(6 + int(i));
            EXPECT_EQ(rowOf(sheet(), 6 + int(i), last), c.rows[i]);
        }
        // The total row is 10 in all three cases, because the unit rows stay the same whatever is
        // ticked.
        EXPECT_EQ(sheet().lastRow(), 10);
        EXPECT_EQ(window->rows().totalRow, 10);
    }
}

// F2 here produces the sheet read below. The unit totals sum group columns C to E, and the column
// totals sum rows 7 to 9, the spare row included.
TEST_F(GroupSummaryTest, TotalsAreSumFormulasThatRecomputeAndExportAsValues)
{
    QTest::keyClick(window, Qt::Key_F2);
    EXPECT_EQ(sheet().formula(7, 6), QStringLiteral("SUM(C7:E7)"));
    EXPECT_EQ(sheet().formula(10, 3), QStringLiteral("SUM(C7:C9)"));
    EXPECT_EQ(sheet().formula(10, 6), QStringLiteral("SUM(F7:F9)"));
    EXPECT_EQ(sheet().text(5, 1), QStringLiteral("Employee List[ Active only]"));
    EXPECT_EQ(sheet().text(1, 1), QStringLiteral("Company  : QM, QN, QVR"));
    EXPECT_EQ(sheet().text(2, 1), QStringLiteral("Units  : TVM, CRP"));
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("Product : "));
    EXPECT_EQ(sheet().format(7, 1).fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(sheet().format(10, 2).textColor, (platform::Rgb{255, 0, 0}));
    EXPECT_EQ(sheet().format(6, 1).fill, (platform::Rgb{0, 64, 64}));
    EXPECT_EQ(sheet().format(7, 3).numberFormat, QStringLiteral("#,##0"));
    EXPECT_EQ(sheet().format(6, 3).hAlign, platform::HAlign::Right);
    EXPECT_EQ(sheet().frozenRows(), 6);
    EXPECT_EQ(sheet().colWidthTwips(3), platform::Worksheet::charsToTwips(5)); // "ADMIN"
    // A figure changed on screen changes its totals.
    sheet().setNumber(8, 5, 4);
    EXPECT_EQ(sheet().number(8, 6), 5);
    EXPECT_EQ(sheet().number(10, 6), 7);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Employee List.xls"));
    // A nullopt save path answers the save dialog with a cancel: one request is made with the
    // default name, no file is written and no message is shown.
    prompts.savePaths = {std::nullopt};
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Employee List"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(prompts.shown.empty());
    // The second export goes through the CmExport button and writes the figures as values, so F7
    // reads 2 and F10 reads the edited 7 in the file.
    prompts.savePaths = {path};
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Export complete."));
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_FALSE(book.isEmpty()) << error.toStdString();
    const QJsonObject first = xlsreadback::sheet(book, 0);
    EXPECT_EQ(xlsreadback::rowTexts(first, 7).value(5), QStringLiteral("2"));
    EXPECT_EQ(xlsreadback::rowTexts(first, 10).value(5), QStringLiteral("7"));
}

// Each case sets both dates and the four checkboxes before F5. The title on row 5 changes with
// them while row 10 stays at 2, 1, 0 and 3, so the counts follow neither the dates nor the status
// boxes.
TEST_F(GroupSummaryTest, TheTitleNamesTheDatesAndStatusButTheCountsStayTheActiveOnes)
{
    struct Case
    {
        const char *name;
        bool from;
        bool to;
        bool active;
        bool inactive;
        const char *title;
    };
    const Case cases[] = {
        {"nothing", false, false, false, false, "Employee List"},
        {"both dates, active",
         true, true, true, false,
         "Employee List With D.O.J From 01-04-2020 To 31-03-2021[ Active only]"},
        {"from only, inactive", true, false, false, true,
         "Employee List With D.O.J From 01-04-2020[ Inactive only]"},
        {"to only: the from date named too", false, true, true, false,
         "Employee List With D.O.J  Upto 01-04-2020 To 31-03-2021[ Active only]"},
        {"both states", false, false, true, true, "Employee List"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        control<platform::DateBox>("DtFrom")->setDate(QDate(2020, 4, 1));
        control<platform::DateBox>("DtTo")->setDate(QDate(2021, 3, 31));
        control<QCheckBox>("ChFrom")->setChecked(c.from);
        control<QCheckBox>("ChTo")->setChecked(c.to);
        control<QCheckBox>("ChActive")->setChecked(c.active);
        control<QCheckBox>("ChInactive")->setChecked(c.inactive);
        QTest::keyClick(window, Qt::Key_F5);
        EXPECT_EQ(sheet().text(5, 1), QString::fromLatin1(c.title));
        EXPECT_EQ(rowOf(sheet(), 10, 6), (QStringList{"", "Total", "2", "1", "0", "3"}));
    }
}

// F5 lays the sheet out first. The double-clicks cover empty row 4, the header, both unit rows and
// the total row, in columns inside and past the six used.
TEST_F(GroupSummaryTest, ADoubleClickAnywhereOpensNothing)
{
    QTest::keyClick(window, Qt::Key_F5);
    for (int row : {4, 6, 7, 8, 10}) {
        for (int col : {1, 3, 6, 10}) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(row).arg(col).toStdString());
            Q_EMIT sheetControl()->dblClicked(row, col);
            EXPECT_EQ(platform::Windows::find(QStringLiteral("frmEmployee")), nullptr);
        }
    }
}

TEST_F(GroupSummaryTest, TheSevenListsAndTheirSelectAllKindsShareOneSwitch)
{
    const auto &lists = window->lists();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Employee Summary - Groupwise"));
    auto *tabs = control<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Employee Summary List"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Unit, Company && Department"));
    EXPECT_TRUE(control<QCheckBox>("ChActive")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("ChInactive")->isChecked());
    // All seven lists open fully ticked; this is checked before any button is pressed.
    for (const reports::ui::TickGrid *list :
         {lists.units(), lists.companies(), lists.departments(), lists.designations(), lists.types(),
          lists.groups(), lists.products()}) {
        SCOPED_TRACE(list->grid()->objectName().toStdString());
        ASSERT_FALSE(list->codes().isEmpty());
        EXPECT_EQ(list->tickedCodes(), list->codes());
    }
    struct Press
    {
        reports::ui::TickGrid *list;
        const char *expected;
    };
    // Unticking the first company before the presses means the companies list is mixed, at 0,1,1,
    // when its button is pressed.
    lists.companies()->grid()->toggleTick(1);
    const Press presses[] = {
        {lists.groups(), "0,0,0"},
        {lists.products(), "1"},
        {lists.companies(), "0,1,1"},
        {lists.units(), "1,1"},
        {lists.designations(), "0"},
    };
    // Groups and products both start fully ticked, yet they end at 0,0,0 and 1. So each expected
    // pattern depends on the presses before it as well as on the list pressed.
    int n = 0;
    for (const Press &p : presses) {
        SCOPED_TRACE(++n);
        QTest::mouseClick(p.list->selectAllButton(), Qt::LeftButton);
        EXPECT_EQ(states(p.list).join(QLatin1Char(',')), QString::fromLatin1(p.expected));
    }
    // The department button inverts its entries and the spare rows below them, which take
    // the cross; the report still ends at the first of them.
    QTest::mouseClick(lists.departments()->selectAllButton(), Qt::LeftButton);
    EXPECT_EQ(lists.departments()->grid()->textMatrix(1, 2), QStringLiteral("1"));
    EXPECT_EQ(lists.departments()->grid()->textMatrix(2, 2), QStringLiteral("1"));
    EXPECT_EQ(lists.departments()->codes().size(), 1);
    // The search moves, never ticks.
    const QStringList before = states(lists.designations());
    control<QLineEdit>("TxDesignationSearch")->setText(QStringLiteral("x"));
    EXPECT_EQ(states(lists.designations()), before);
}

// After F5, unticking JOURNALISTS and toggling a department clears row 7's unit. The header is
// rewritten with only the groups still ticked.
TEST_F(GroupSummaryTest, ADepartmentToggleLaysTheSheetOutAfresh)
{
    QTest::keyClick(window, Qt::Key_F5);
    ASSERT_EQ(sheet().text(7, 2), QStringLiteral("TVM"));
    untickGroup(QStringLiteral("EGRP0001"));
    window->lists().departments()->grid()->toggleTick(1);
    EXPECT_EQ(sheet().text(7, 2), QString());
    EXPECT_EQ(rowOf(sheet(), 6, 5), (QStringList{"Sl No", "Unit Code", "ADMIN", "EDITORIAL", "Total"}));
}

TEST_F(GroupSummaryTest, TwentyProductsMakeTwentyRows)
{
    // Nineteen products, P01 to P19, are added; the two-digit padding gives P01 rather than P1.
    // Together with the one product already present that makes 20, and open() reloads the lists.
    for (int i = 1; i < 20; ++i)
        employeebuilders::addProduct(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("PRODUCT %1").arg(i));
    open();
    EXPECT_EQ(window->lists().products()->codes().size(), 20);
    EXPECT_EQ(window->lists().products()->tickedCodes().size(), 20);
}

// Although inactive is asked for, the statement keeps emp_disable=0, so the status flags reach
// only the title. The company Q'N is bound rather than written into the SQL. The five placeholders
// match the one unit, two companies, one department and one product.
TEST(GroupSummaryStatement, CountsActiveEmployeesWithEveryCodeBound)
{
    legacy::GroupSummaryRequest r;
    r.units = {QStringLiteral("TVM")};
    r.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    r.companies = {QStringLiteral("QM"), QStringLiteral("Q'N")};
    r.departments = {QStringLiteral("D1")};
    r.products = {QStringLiteral("DLY")};
    r.active = false;
    r.inactive = true; // the title only
    const reports::SqlCondition s = legacy::groupSummaryStatement(r);
    EXPECT_TRUE(s.sql.contains(QStringLiteral("where emp_flag=0 ")));
    EXPECT_TRUE(s.sql.contains(QStringLiteral(" and hr_employee.emp_disable=0 ")));
    EXPECT_FALSE(s.sql.contains(QStringLiteral("emp_disable=1")));
    EXPECT_FALSE(s.sql.contains(QStringLiteral("Q'N")));
    EXPECT_EQ(s.sql.count(QLatin1Char('?')), 5);
    EXPECT_EQ(s.params.size(), 5);
}

TEST_F(GroupSummaryTest, AFailedQueryIsReportedAndTheWindowStaysUsable)
{
    // Renaming the group table makes the query fail. It is renamed back before any ASSERT, so a
    // failed check cannot leave the table missing for later tests. A second F5 then shows no new
    // message and brings the TVM row back.
    db().exec(QStringLiteral("rename table hr0910.hr_emp_group to hr0910.hr_emp_group_away"));
    QTest::keyClick(window, Qt::Key_F5);
    db().exec(QStringLiteral("rename table hr0910.hr_emp_group_away to hr0910.hr_emp_group"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emp_group")))
        << prompts.lastText().toStdString();
    QTest::keyClick(window, Qt::Key_F5);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(rowOf(sheet(), 7, 6), (QStringList{"1", "TVM", "2", "", "", "2"}));
}

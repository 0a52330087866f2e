/*
 * Tests the statement of contribution report window and the SQL statement behind it. The fixture
 * gives units and companies a fixed priority order and lets user 25 enter only TVM and CRP. It
 * adds four employees, one discontinued and one in a unit user 25 may not enter. Tests act on the
 * window through keys, buttons and the two tick lists. They then read the sheet from the heading
 * row down, or read back an exported workbook. The window tests use the real employee form, so a
 * double-click is checked by the name it shows.
 */
#include "legacy/ui/frmrptContributionList.h"

#include "employees/ui/registration.h"
#include "legacy/contributionlist.h"
#include "legacy/reportsheets.h"
#include "legacy/ui/registration.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/enterkeys.h"
#include "support/listlookup.h"
#include "support/shell_builders.h"
#include "support/testdb.h"
#include "support/xlsreadback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using legacytest::states;

namespace {

QWidget *employeeForm()
{
    return platform::Windows::find(QStringLiteral("frmEmployee"));
}

// Reads the name box of an open employee form. "(no form)" tells a missing form apart from an
// empty name.
QString formName()
{
    QWidget *form = employeeForm();
    auto *edit = form ? form->findChild<QLineEdit *>(QStringLiteral("TxName")) : nullptr;
    return edit ? edit->text() : QStringLiteral("(no form)");
}

// The first three cells of each row from row 4 on, tab-joined.
QStringList reportRows(const platform::Worksheet &sheet)
{
    QStringList rows;
    // Trailing empty cells are dropped, so a blank separator row becomes "" and a company or unit
    // heading becomes its single cell.
    for (int r = legacy::kContributionHeadingRow; r <= sheet.lastRow(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 3; ++c)
            cells << sheet.text(r, c);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}


} // namespace

class ContributionListTest : public DbTest
{
protected:
    // MySQL's FIELD() numbers the listed codes from 1, so the report orders units TVM, CRP, KTM
    // and companies QM, QN, QVR. The fixture session belongs to user 25, who may enter TVM and CRP
    // only. S0004 is therefore never listed for that user.
    void SetUp() override
    {
        DbTest::SetUp();
        using namespace employeebuilders;
        addMasters();
        addUnit(QStringLiteral("KTM"), QStringLiteral("TOWN OFFICE"));
        db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority="
                                 "field(unit_code,'TVM','CRP','KTM')"));
        db().exec(QStringLiteral("update tarvelo.acc_companymaster set comp_priority="
                                 "field(comp_code,'QM','QN','QVR')"));
        auto &session = mdlTarvelo::session();
        session.UserId = QStringLiteral("25");
        session.UnitName = QStringLiteral("HEAD OFFICE");
        shellbuilders::allowUnit(25, QStringLiteral("TVM"));
        shellbuilders::allowUnit(25, QStringLiteral("CRP"));
        shellbuilders::allowUnit(26, QStringLiteral("CRP"));
        add("S0001", "TVM", "QM", 0);
        add("S0002", "CRP", "QM", 0);
        add("S0003", "TVM", "QN", 1); // discontinued
        add("S0004", "KTM", "QN", 0); // a unit user 25 may not enter
        employees::ui::registerWindows();
        legacy::ui::registerWindows();
        open();
    }

    void TearDown() override
    {
        // Employee forms opened by double-clicks are closed before the window. window may already
        // be null after F9, and deleting null does nothing.
        while (QWidget *form = employeeForm())
            platform::unloadWindow(form);
        delete window.data();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    static void add(const char *serial, const char *unit, const char *company, int disabled)
    {
        employeebuilders::ListedEmployee e;
        e.serial = QString::fromLatin1(serial);
        // "S0001" gives code "0001", which the report shows as "E0001".
        e.code = e.serial.right(4);
        e.name = QStringLiteral("NAME ") + e.serial;
        e.unit = QString::fromLatin1(unit);
        e.company = QString::fromLatin1(company);
        e.dept = QStringLiteral("DPTQMTVM0001");
        e.desig = QStringLiteral("DESQMTVM0001");
        e.type = QStringLiteral("EMPT000000001");
        e.disabled = disabled;
        employeebuilders::addListedEmployee(e);
    }

    void open()
    {
        // Deleting the old window first means every open() starts from unticked defaults and an
        // empty sheet.
        delete window.data();
        QWidget *shown = platform::Windows::showByName(QStringLiteral("frmrptContributionList"));
        ASSERT_NE(shown, nullptr);
        window = qobject_cast<frmrptContributionList *>(shown);
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    template<class T>
    T *control(const char *name)
    {
        // A missing control is reported with its name. A null pointer is still returned.
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    const platform::Worksheet &sheet()
    {
        return control<platform::Sheet>("FbookEmployee")->worksheet();
    }

    testsupport::PromptsDouble prompts;
    QPointer<frmrptContributionList> window;
};

TEST_F(ContributionListTest, OpensWithTheTitleBlockAndEveryEntryTicked)
{
    // Row 1 holds the organisation and row 2 the session's unit name, and row 4 holds the headings
    // with four rows frozen. Column 10 holds the serial but has zero width. The unit list offers
    // only the user's units, in priority order, and every entry starts ticked.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Statement of Contribution"));
    EXPECT_EQ(sheet().text(1, 1), shell::organisationName());
    EXPECT_EQ(sheet().text(2, 1), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(sheet().text(4, 10), QStringLiteral("Serial No"));
    EXPECT_EQ(sheet().colWidthTwips(10), 0);
    EXPECT_EQ(sheet().frozenRows(), 4);
    EXPECT_EQ(sheet().maxCols(), 13);
    EXPECT_EQ(sheet().lastRow(), 4);
    EXPECT_EQ(window->unitList()->codes(), (QStringList{"TVM", "CRP"}));
    EXPECT_EQ(window->unitList()->tickedCodes(), window->unitList()->codes());
    EXPECT_EQ(window->companyList()->tickedCodes(), (QStringList{"QM", "QN", "QVR"}));
}

TEST_F(ContributionListTest, ListsEveryEmployeeGroupedByCompanyAndUnitDiscontinuedIncluded)
{
    // F5 and F2 must both build the same report. Each company heading (row 5 for QM DAILY) is
    // followed by its unit headings, then their employees, with blank rows between groups. S0003
    // is discontinued but listed. S0004 is missing because KTM is not among user 25's units.
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F2}) {
        SCOPED_TRACE(key);
        QTest::keyClick(window, key);
        const QStringList expected = {
            "Sl No\tCode\tName",
            "QM DAILY",
            "HEAD OFFICE",
            "1\tE0001\tNAME S0001",
            "",
            "CITY OFFICE",
            "2\tE0002\tNAME S0002",
            "",
            "QN WEEKLY",
            "",
            "HEAD OFFICE",
            "3\tE0003\tNAME S0003",
        };
        EXPECT_EQ(reportRows(sheet()), expected);
    }
    // The hidden column 10 carries the serial and column 11 the unit, on each employee row.
    EXPECT_EQ(sheet().text(7, 10), QStringLiteral("S0001"));
    EXPECT_EQ(sheet().text(7, 11), QStringLiteral("HEAD OFFICE"));
    const platform::CellFormat &company = sheet().format(5, 1);
    EXPECT_EQ(company.fill, (platform::Rgb{192, 192, 255}));
    EXPECT_EQ(company.textColor, (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(sheet().format(6, 1).textColor, (platform::Rgb{255, 0, 0}));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ContributionListTest, TheTicksAndTheUsersUnitsChooseTheEmployees)
{
    struct Case
    {
        const char *name;
        const char *user;
        QStringList untickUnits;
        QStringList untickCompanies;
        QStringList expected; // serials
    };
    // Unticking every unit falls back to the user's own units, not to all units. Unticking CRP for
    // user 26, whose only unit is CRP, still lists S0002. Unticking every company lists every
    // company.
    const Case cases[] = {
        {"every unit ticked", "25", {}, {}, {"S0001", "S0002", "S0003"}},
        {"no unit ticked: the user's units", "25", {"TVM", "CRP"}, {}, {"S0001", "S0002", "S0003"}},
        {"no unit ticked, a user of one unit", "26", {"CRP"}, {}, {"S0002"}},
        {"one unit", "25", {"TVM"}, {}, {"S0002"}},
        {"one company", "25", {}, {"QM", "QVR"}, {"S0003"}},
        {"no company ticked: every company", "25", {}, {"QM", "QN", "QVR"}, {"S0001", "S0002", "S0003"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        open();
        for (const QString &code : c.untickUnits)
            window->unitList()->grid()->toggleTick(int(window->unitList()->codes().indexOf(code)) + 1);
        for (const QString &code : c.untickCompanies)
            window->companyList()->grid()->toggleTick(
                int(window->companyList()->codes().indexOf(code)) + 1);
        QTest::keyClick(window, Qt::Key_F5);
        QStringList serials;
        for (int r = 5; r <= sheet().lastRow(); ++r)
            if (sheet().hasData(r, 10))
                serials << sheet().text(r, 10);
        EXPECT_EQ(serials, c.expected);
    }
}

TEST_F(ContributionListTest, ADoubleClickHandsTheRowsSerialToTheEmployeeForm)
{
    QTest::keyClick(window, Qt::Key_F5);
    struct Case
    {
        const char *name;
        int row;
        bool opens;
        const char *shown;
    };
    // After F5 the rows run: 4 headings, 5 QM DAILY, 6 HEAD OFFICE, 7 S0001, 8 blank, 9 CITY
    // OFFICE, 10 S0002, 11 blank, 12 QN WEEKLY, 13 blank, 14 HEAD OFFICE, 15 S0003. Heading, blank
    // and out-of-range rows open nothing. The heading row opens the form with an empty name.
    const Case cases[] = {
        {"a company heading", 5, false, ""},
        {"a unit heading", 6, false, ""},
        {"an empty row", 8, false, ""},
        {"below the list", 40, false, ""},
        {"an employee row", 7, true, "NAME S0001"},
        {"another company's employee row", 15, true, "NAME S0003"},
        {"a second company heading", 12, false, ""},
        {"the heading row", 4, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        while (QWidget *form = employeeForm())
            platform::unloadWindow(form);
        // Lets unloaded forms finish deleting, so employeeForm() does not find one from the
        // previous case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Q_EMIT control<platform::Sheet>("FbookEmployee")->dblClicked(c.row, 3);
        ASSERT_EQ(employeeForm() != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(formName(), QString::fromLatin1(c.shown));
        }
    }
    // The last case double-clicked row 4, whose column 10 reads "Serial No". The row's serial cell
    // is what reaches the form through the pass code.
    EXPECT_EQ(mdlTarvelo::session().PassCode, QStringLiteral("Serial No"));
}

TEST_F(ContributionListTest, ButtonsKeysAndTheSelectAllButtonsOfItsTwoLists)
{
    QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("CmView"), Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_F3);
    // None of these steps adds rows, so the sheet still ends at the heading row.
    EXPECT_EQ(sheet().lastRow(), 4);
    // One switch for the two buttons; the company button inverts.
    window->companyList()->grid()->toggleTick(2);
    struct Press
    {
        reports::ui::TickGrid *list;
        const char *expected;
    };
    // The unit list starts with both units ticked, and company QN has just been unticked.
    const Press presses[] = {
        {window->unitList(), "0,0"},
        {window->unitList(), "1,1"},
        {window->companyList(), "1,0,1"},
        {window->unitList(), "1,1"},
        {window->unitList(), "0,0"},
    };
    int n = 0;
    for (const Press &p : presses) {
        SCOPED_TRACE(++n);
        QTest::mouseClick(p.list->selectAllButton(), Qt::LeftButton);
        EXPECT_EQ(states(p.list).join(QLatin1Char(',')), QString::fromLatin1(p.expected));
    }
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("TxDesignationSearch")), nullptr);
    // F9 closes the window. The QPointer becomes null once the deferred delete runs.
    QTest::keyClick(window, Qt::Key_F9);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(ContributionListTest, ThePeriodStartsOnTheFirstOfItsMarkersMonthAndEnterMovesToShow)
{
    auto &session = mdlTarvelo::session();
    session.CompCode = QStringLiteral("QM");
    session.UnitCode = QStringLiteral("TVM");
    const QString text = QStringLiteral("16-May-2014 To 31-May-2014");
    // The finalize row for the session's unit and company is what the F1 lookup on the period box
    // offers. Its text, not its entry date, sets the range: "16-May-2014" gives a start of 1 May
    // and "31-May-2014" the end.
    db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                             "entry_date,entry_period) values ('TVM','QM','SAL',?,?)"),
              {QDate(2014, 5, 31), text});
    auto *period = control<QLineEdit>("TxPeriod");
    ASSERT_TRUE(testsupport::lookUpWithF1(window, period, QString()));
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), QDate(2014, 5, 1));
    EXPECT_EQ(control<platform::DateBox>("DtTo")->date(), QDate(2014, 5, 31));
    EXPECT_EQ(period->text(), text);

    testsupport::expectEitherEnterMovesTo(period, control<QPushButton>("CmShow"));
}

TEST_F(ContributionListTest, ExportWritesTheBookAndCancelWritesNothing)
{
    QTest::keyClick(window, Qt::Key_F5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Employee List.xls"));
    // The save dialog is cancelled first: nothing is written and no message is shown. "Employee
    // List" is the suggested name.
    prompts.savePaths = {std::nullopt};
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Employee List"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(path));

    prompts.savePaths = {path};
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    // A real export reports completion in a message titled "Result".
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Export complete."));
    EXPECT_EQ(prompts.titles().value(0), QStringLiteral("Result"));
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_FALSE(book.isEmpty()) << error.toStdString();
    const QJsonObject first = xlsreadback::sheet(book, 0);
    // Readback rows 5 and 7 are the QM DAILY heading and S0001's row, matching the sheet.
    EXPECT_EQ(xlsreadback::rowTexts(first, 5).value(0), QStringLiteral("QM DAILY"));
    EXPECT_EQ(xlsreadback::rowTexts(first, 7).value(2), QStringLiteral("NAME S0001"));
}

TEST(ContributionStatement, BindsEveryCodeAndFallsBackToTheUsersUnits)
{
    struct Case
    {
        const char *name;
        legacy::ContributionRequest request;
        int placeholders;
        QStringList params;
    };
    // The request gives the ticked units, the user's units and the ticked companies, in that
    // order. Ticked units replace the user's units; with none ticked, the user's units are used.
    // Every code is bound as a parameter, so placeholders equal units plus companies: TVM, QM and
    // QN make 3. With no company ticked, no company placeholder is added. A code holding a quote
    // never appears in the SQL text.
    const Case cases[] = {
        {"ticked units and companies", {{"TVM"}, {"TVM", "CRP"}, {"QM", "QN"}}, 3, {"TVM", "QM", "QN"}},
        {"no unit ticked", {{}, {"TVM", "CRP"}, {}}, 2, {"TVM", "CRP"}},
        {"quote in a code", {{"T'V"}, {"T'V"}, {}}, 1, {"T'V"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const reports::SqlCondition s = legacy::contributionStatement(c.request);
        EXPECT_EQ(s.sql.count(QLatin1Char('?')), c.placeholders);
        EXPECT_FALSE(s.sql.contains(QStringLiteral("T'V")));
        QStringList params;
        for (const QVariant &v : s.params)
            params << v.toString();
        EXPECT_EQ(params, c.params);
        EXPECT_TRUE(s.sql.endsWith(QStringLiteral(
            " order by comp_priority,unit_priority,dept_name,desig_name,comp_code,emp_type_code,emp_name ")));
    }
}

TEST_F(ContributionListTest, AFailedQueryIsReportedAndTheWindowStaysUsable)
{
    // Hiding the employee-type table makes the report query fail. The table is restored straight
    // after, so the second F5 can succeed.
    db().exec(QStringLiteral("rename table hr0910.hr_emptype to hr0910.hr_emptype_away"));
    QTest::keyClick(window, Qt::Key_F5);
    db().exec(QStringLiteral("rename table hr0910.hr_emptype_away to hr0910.hr_emptype"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emptype")))
        << prompts.lastText().toStdString();
    // A failed query leaves the sheet at its heading row.
    EXPECT_EQ(sheet().lastRow(), 4);
    QTest::keyClick(window, Qt::Key_F5);
    // The repeat F5 adds no message and fills the sheet, so the failure left the window usable.
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(sheet().text(7, 3), QStringLiteral("NAME S0001"));
}

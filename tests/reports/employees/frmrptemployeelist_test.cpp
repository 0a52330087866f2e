/*
 * Drives the employee list window through real widgets against a test database in which session
 * user 25 is allowed unit TVM and two employees exist; one test also drives the summary list
 * window. Tests press F5 or Show to build the sheet, double-click rows to open the employee form,
 * click tick lists and their select-all buttons, and export through a prompts double whose queued
 * save paths and answers supply the clerk's replies. Each test starts from the shown, active
 * window that SetUp creates, because key clicks and focus checks need an active window. TearDown
 * unloads any employee forms before deleting that window.
 */
#include "reports/employees/ui/frmrptEmployeeList.h"
#include "reports/employees/ui/frmrptEmployeeSummaryList.h"

#include "employees/ui/registration.h"
#include "platform/ui/datebox.h"
#include "platform/ui/imagelist.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/pinnedlocale.h"
#include "support/shell_builders.h"
#include "support/testdb.h"
#include "support/typedsave.h"
#include "support/xlsreadback.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidgetItem>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Looks the form up by name on each call, so a test sees whether a double-click opened it; the
// result is null when no form is open.
QWidget *employeeForm()
{
    return platform::Windows::find(QStringLiteral("frmEmployee"));
}

// Returns the named edit's text, or a marker text when the form or the edit is missing, so an
// expectation of an empty name still fails when no form opened.
QString formText(const char *box)
{
    QWidget *form = employeeForm();
    auto *edit = form ? form->findChild<QLineEdit *>(QString::fromLatin1(box)) : nullptr;
    return edit ? edit->text() : QStringLiteral("(no form)");
}

// Treats the form as in view mode when its New button reads "New - F2"; returns false when there
// is no form or no button.
bool formInViewMode()
{
    QWidget *form = employeeForm();
    auto *b = form ? form->findChild<QAbstractButton *>(QStringLiteral("CmNew")) : nullptr;
    return b && b->text() == QStringLiteral("New - F2");
}

// Collects column 2 of each data row from row 1, stopping at the first spare row. In these lists
// "0" marks a chosen entry and "1" an entry not chosen, as the double-click steps below show.
QStringList states(const reports::ui::TickGrid *list)
{
    QStringList out;
    for (int r = 1; r < list->grid()->rows() && !list->grid()->isSpareRow(r); ++r)
        out << list->grid()->textMatrix(r, 2);
    return out;
}

// Builds the expected state text; for example, ticks(3, "0") gives "0,0,0".
QString ticks(int count, const QString &state)
{
    return QStringList(count, state).join(QLatin1Char(','));
}

} // namespace

class EmployeeListWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        employeebuilders::addMasters();
        // User 25 is the one given TVM, so the unit list and the permitted units follow this
        // session user.
        mdlTarvelo::session().UserId = QStringLiteral("25");
        shellbuilders::allowUnit(25, QStringLiteral("TVM"));
        for (const char *serial : {"S0001", "S0002"}) {
            employeebuilders::ListedEmployee e;
            e.serial = QString::fromLatin1(serial);
            e.code = e.serial.right(4);
            e.name = QStringLiteral("NAME ") + e.serial;
            // At opening every entry is ticked, so only employees with listed codes show.
            e.dept = QStringLiteral("DPTQMTVM0001");
            e.desig = QStringLiteral("DESQMTVM0001");
            e.type = QStringLiteral("EMPT000000001");
            employeebuilders::addListedEmployee(e);
            employeebuilders::setEmployeeColumn(e.serial, QStringLiteral("emp_group_code"),
                                                QStringLiteral("EGRP0001"));
        }
        // Registers the windows that a double-click opens, frmEmployee among them.
        employees::ui::registerWindows();
        window = new frmrptEmployeeList;
        window->show();
        QApplication::setActiveWindow(window);
        // Key clicks go to the active window, so SetUp waits until the window really is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Employee forms are unloaded first, then the window is deleted. Deferred deletes are flushed
    // three times so that deletions posted while earlier ones run also finish before the database
    // is torn down.
    void TearDown() override
    {
        while (QWidget *form = employeeForm())
            platform::unloadWindow(form);
        delete window.data();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // A missing control records a failure carrying its name but still returns null to the caller.
    template<class T>
    T *control(const char *name)
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    platform::Sheet *sheet() { return control<platform::Sheet>("FbookEmployee"); }

    // Brings the tab page holding `w` to the front, as a clerk would.
    void showPageOf(QWidget *w)
    {
        auto *tabs = control<QTabWidget>("SSTab1");
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(w))
                tabs->setCurrentIndex(i);
        // Processes events so the tab change takes effect before any click at a computed position.
        QCoreApplication::processEvents();
    }

    // Holds the queued save paths and answers for the window's prompts, and records each prompt
    // shown.
    testsupport::PromptsDouble prompts;
    // A QPointer resets to null once the window is deleted, so TearDown's delete does nothing when
    // a test has already deleted it.
    QPointer<frmrptEmployeeList> window;
};

// At opening, each list is fully ticked and the product box has no current entry above an "All"
// first item. The date box stays enabled while its check box is clear, and neither grouping option
// is chosen. The empty sheet already shows the organisation name and the Serial No heading in
// column 12.
TEST_F(EmployeeListWindowTest, OpensWithEveryEntryTickedAndNoOptionChosen)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Employee List"));
    EXPECT_EQ(window->unitList()->tickedCodes(), QStringList{QStringLiteral("TVM")});
    EXPECT_EQ(window->groupList()->tickedCodes(), QStringList{QStringLiteral("EGRP0001")});
    auto *product = control<QComboBox>("CbProduct");
    EXPECT_EQ(product->currentIndex(), -1);
    EXPECT_EQ(product->itemText(0), QStringLiteral("All"));
    EXPECT_EQ(product->itemText(1), QStringLiteral("DLY"));
    EXPECT_FALSE(control<QCheckBox>("ChFrom")->isChecked());
    EXPECT_TRUE(control<QWidget>("DtFrom")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>("opComp")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("opUnit")->isChecked());
    EXPECT_EQ(sheet()->text(1, 1), shell::organisationName());
    EXPECT_EQ(sheet()->text(4, 12), QStringLiteral("Serial No"));
    const QTabWidget *tabs = control<QTabWidget>("SSTab1");
    ASSERT_EQ(tabs->count(), 4);
    // The doubled ampersand is how a literal ampersand is written in Qt tab text.
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Unit, Company && Department"));
}

// Ticking From sets a joining-from date; unticking it disables the box and clears the date.
// Product index 1 gives DLY, while index 0, "All", leaves the product empty.
TEST_F(EmployeeListWindowTest, DateBoxesAndProductShapeTheChoices)
{
    auto *from = control<QCheckBox>("ChFrom");
    from->click();
    EXPECT_TRUE(window->request().joinedFrom.has_value());
    from->click();
    EXPECT_FALSE(control<QWidget>("DtFrom")->isEnabled());
    EXPECT_FALSE(window->request().joinedFrom.has_value());
    auto *product = control<QComboBox>("CbProduct");
    product->setCurrentIndex(1);
    EXPECT_EQ(window->request().product, QStringLiteral("DLY"));
    product->setCurrentIndex(0);
    EXPECT_TRUE(window->request().product.isEmpty());
}

// After F5, rows 5 and 6 hold the two employees, and rows 1 and 3 above them and row 7 below them
// open nothing. Each double-click on a data row shows that row's employee in view mode, whether
// the form was closed or already open on someone else.
TEST_F(EmployeeListWindowTest, ADoubleClickOpensTheRowsEmployeeInTheEmployeeForm)
{
    QTest::keyClick(window, Qt::Key_F5);
    EXPECT_EQ(sheet()->text(5, 3), QStringLiteral("NAME S0001"));
    EXPECT_EQ(sheet()->text(6, 3), QStringLiteral("NAME S0002"));
    for (int row : {1, 3, 7}) {
        SCOPED_TRACE(row);
        window->openEmployee(row);
        EXPECT_EQ(employeeForm(), nullptr);
    }
    struct Step
    {
        const char *name;
        int row;
        const char *shown;
    };
    const Step steps[] = {
        {"form closed", 5, "NAME S0001"},
        {"form open on another employee", 6, "NAME S0002"},
        {"back to the first", 5, "NAME S0001"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        Q_EMIT sheet()->dblClicked(step.row, 3);
        ASSERT_NE(employeeForm(), nullptr);
        EXPECT_EQ(formText("TxName"), QString::fromLatin1(step.shown));
        EXPECT_TRUE(formInViewMode());
    }
}

// Row 4 is the heading row: opening it still shows the form, empty, and sets the session's
// PassCode to the serial column's heading text.
TEST_F(EmployeeListWindowTest, HeadingRowShowsTheFormWithNoEmployee)
{
    window->openEmployee(4);
    ASSERT_NE(employeeForm(), nullptr);
    EXPECT_EQ(mdlTarvelo::session().PassCode, QStringLiteral("Serial No"));
    EXPECT_EQ(formText("TxName"), QString());
    EXPECT_TRUE(formInViewMode());
}

// Rebuilds the window after adding masters so every list loads the new entries. Each list is then
// checked at load, through two double-clicks (Enter for designations), through the designation
// search and through a series of select-all presses.
TEST_F(EmployeeListWindowTest, TheTickListsFollowTheirSequences)
{
    employeebuilders::addDepartment(QStringLiteral("DPTQMTVM0002"), QStringLiteral("EDITORIAL"));
    employeebuilders::addDesignation(QStringLiteral("DESQMTVM0002"), QStringLiteral("EDITOR"));
    employeebuilders::addDesignation(QStringLiteral("DESQMTVM0003"), QStringLiteral("ACCOUNTANT"));
    employeebuilders::addGroup(QStringLiteral("EGRP0002"), QStringLiteral("PRESS"));
    employeebuilders::addGroup(QStringLiteral("EGRP0003"), QStringLiteral("STAFF"));
    delete window.data();
    window = new frmrptEmployeeList;
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    reports::ui::TickGrid *lists[] = {window->unitList(),        window->companyList(),
                                      window->departmentList(),  window->designationList(),
                                      window->typeList(),        window->groupList()};
    {
        SCOPED_TRACE("load: every entry chosen with the chosen picture");
        // The chosen picture rendered at 16 pixels, compared pixel for pixel with the icon of each
        // list's first entry.
        const QImage chosen =
            platform::ImageList::image(platform::ImageList::kChosen).pixmap(16, 16).toImage();
        for (const reports::ui::TickGrid *list : lists) {
            SCOPED_TRACE(list->grid()->objectName().toStdString());
            ASSERT_FALSE(list->codes().isEmpty());
            EXPECT_EQ(list->tickedCodes(), list->codes());
            const QTableWidgetItem *item = list->grid()->item(0, 1);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->icon().pixmap(16, 16).toImage(), chosen);
        }
    }
    {
        SCOPED_TRACE("a double-click twice: not chosen, chosen; the designation list by Enter");
        for (reports::ui::TickGrid *list : lists) {
            SCOPED_TRACE(list->grid()->objectName().toStdString());
            platform::FlexGrid *grid = list->grid();
            const bool byEnter = grid->objectName() == QStringLiteral("GrDesignation");
            showPageOf(grid);
            grid->settle();
            // Model row 0 is grid row 1, the first entry below the heading, which is the row
            // textMatrix reads.
            const QPoint at = grid->visualRect(grid->model()->index(0, 1)).center();
            if (!byEnter) {
                // A single click only moves to the row.
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                EXPECT_EQ(grid->textMatrix(1, 2), QStringLiteral("0"));
            }
            // Starting from chosen ("0"), the first toggle gives "1" and the second returns it to
            // "0", so every list is fully ticked again before the presses below.
            for (const QString &expected : {QStringLiteral("1"), QStringLiteral("0")}) {
                if (byEnter) {
                    grid->setFocus();
                    grid->setRow(1);
                    QTest::keyClick(grid, Qt::Key_Return);
                } else {
                    // Apart from the last click, so the two make no further double-click.
                    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at,
                                       QApplication::doubleClickInterval() + 1);
                }
                EXPECT_EQ(grid->textMatrix(1, 2), expected);
            }
        }
    }
    {
        SCOPED_TRACE("the designation search moves to the first name beginning with the text");
        auto *search = control<QLineEdit>("TxDesignationSearch");
        showPageOf(search);
        search->setText(QStringLiteral("ED"));
        EXPECT_EQ(window->designationList()->grid()->textMatrix(
                      window->designationList()->grid()->row(), 1),
                  QStringLiteral("EDITOR"));
        // The search only moves the current row; all three designations stay ticked.
        EXPECT_EQ(window->designationList()->tickedCodes().size(), 3);
    }
    struct Press
    {
        reports::ui::TickGrid *list;
        QString expected; // the list's states after the press
    };
    reports::ui::TickGrid *units = window->unitList();
    reports::ui::TickGrid *companies = window->companyList();
    reports::ui::TickGrid *groups = window->groupList();
    reports::ui::TickGrid *designations = window->designationList();
    // The companies' expected text depends on how many companies the masters hold; with three
    // companies it is "1,0,1".
    const int nCompanies = int(companies->codes().size());
    // One switch for the window: a fresh window's first press of a select-all button that
    // reads it chooses all, the next clears all; an inverting press counts too.
    groups->grid()->toggleTick(1);
    // Unticking companies row 2 makes the inverting press visible: chosen rows become "1" and the
    // unticked row becomes "0".
    companies->grid()->toggleTick(2);
    // In order, the presses choose all groups, clear all groups, choose all designations, invert
    // the companies (which takes the clear turn), choose the unit, then clear it.
    const Press presses[] = {
        {groups, ticks(3, QStringLiteral("0"))},
        {groups, ticks(3, QStringLiteral("1"))},
        {designations, ticks(3, QStringLiteral("0"))},
        {companies, QStringLiteral("1,0") + (nCompanies > 2 ? QLatin1Char(',') + ticks(nCompanies - 2, QStringLiteral("1")) : QString())},
        {units, ticks(1, QStringLiteral("0"))},
        {units, ticks(1, QStringLiteral("1"))},
    };
    int n = 0;
    for (const Press &p : presses) {
        SCOPED_TRACE(QStringLiteral("press %1 on %2").arg(++n).arg(p.list->grid()->objectName()).toStdString());
        QTest::mouseClick(p.list->selectAllButton(), Qt::LeftButton);
        EXPECT_EQ(states(p.list).join(QLatin1Char(',')), p.expected);
    }
}

// A list on one sheet is written under the list's name, as the employee list window's export
// names its sheet: before any run, after a run, and after a run by companies gave way to one
// on one sheet.
TEST_F(EmployeeListWindowTest, AListOnOneSheetIsWrittenUnderTheListsName)
{
    auto *byCompany = control<QRadioButton>("opComp");
    const auto run = [this] { QTest::keyClick(window, Qt::Key_F5); };
    const auto runByCompanyThenOnOneSheet = [this, byCompany] {
        byCompany->setChecked(true);
        QTest::keyClick(window, Qt::Key_F5);
        // An auto-exclusive radio button cannot be unchecked on its own, so exclusivity is dropped
        // for the uncheck and then restored; the second F5 then builds one sheet.
        byCompany->setAutoExclusive(false);
        byCompany->setChecked(false);
        byCompany->setAutoExclusive(true);
        QTest::keyClick(window, Qt::Key_F5);
    };
    struct Case
    {
        const char *name;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"before any run", [] {}},
        {"after a run", run},
        {"after a run by companies", runByCompanyThenOnOneSheet},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // Every case must leave exactly one sheet before it exports.
        ASSERT_EQ(sheet()->book().sheetCount(), 1);
        const QJsonObject written = xlsreadback::exportedSheet(window, prompts);
        EXPECT_EQ(written.value(QStringLiteral("name")).toString(),
                  QStringLiteral("Employee List"));
    }
}

// Moving S0002 to QN makes the company run produce two sheets. A cancelled save dialog writes
// nothing and shows no message. A chosen path exports both sheets, which read back with their
// names, headings, company rows and employees.
TEST_F(EmployeeListWindowTest, TheExportWritesEveryNamedSheetAndNoOrCancelWriteNothing)
{
    employeebuilders::setEmployeeColumn(QStringLiteral("S0002"), QStringLiteral("comp_code"),
                                        QStringLiteral("QN"));
    control<QRadioButton>("opComp")->setChecked(true);
    QTest::keyClick(window, Qt::Key_F5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Employee List.xls"));

    // nullopt answers the save dialog as cancelled.
    prompts.savePaths = {std::nullopt};
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Employee List"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(path));

    prompts.savePaths = {path};
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Export complete."));
    EXPECT_EQ(prompts.titles().value(0), QStringLiteral("Result"));
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_FALSE(book.isEmpty()) << error.toStdString();
    const QJsonArray sheets = book.value(QStringLiteral("sheets")).toArray();
    ASSERT_EQ(sheets.size(), 2);
    struct Expected
    {
        const char *name;
        const char *company;
        const char *employee;
    };
    const Expected expected[] = {{"QM", "QM DAILY", "NAME S0001"}, {"QN", "QN WEEKLY", "NAME S0002"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].name);
        const QJsonObject sh = xlsreadback::sheet(book, i);
        EXPECT_EQ(sh.value(QStringLiteral("name")).toString(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(xlsreadback::rowTexts(sh, 4).value(2), QStringLiteral("Name"));
        EXPECT_EQ(xlsreadback::rowTexts(sh, 5).value(0), QString::fromLatin1(expected[i].company));
        EXPECT_EQ(xlsreadback::rowTexts(sh, 7).value(2), QString::fromLatin1(expected[i].employee));
        // The company's and the unit's names, in 12 points, get rows as tall as the font
        // needs; the rows of 10 points keep the default height.
        EXPECT_EQ(sh.value(QStringLiteral("heights")).toObject(),
                  (QJsonObject{{QStringLiteral("1"), 315}, {QStringLiteral("2"), 315}}));
    }

    // Keeps the written bytes to show that the refused overwrite and the cancelled save below
    // leave the file untouched.
    const QByteArray written = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    control<QRadioButton>("opComp")->setAutoExclusive(false);
    control<QRadioButton>("opComp")->setChecked(false);
    QTest::keyClick(window, Qt::Key_F5); // one sheet now, so a file written again would differ
    prompts.shown.clear();
    // The first export picks the existing path and answers No to the overwrite question; the
    // second export cancels the save dialog. Only the overwrite question may appear.
    prompts.savePaths = {path, std::nullopt};
    prompts.answers = {platform::Answer::No};
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure you want to overwrite")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), written);
}


// Under both day-first and month-first workstations, the joining date shows as that locale shows
// dates but holds the same date value, and the employee without a date leaves an empty cell. The
// export writes it as a date cell with its day number and lists the serial column as hidden.
TEST_F(EmployeeListWindowTest, TheJoiningDateIsADateOnScreenAndInTheExport)
{
    employeebuilders::setEmployeeColumn(QStringLiteral("S0001"), QStringLiteral("emp_doj"),
                                        testsupport::kSampleDate);
    for (const testsupport::Workstation &w : testsupport::dayFirstAndMonthFirst()) {
        SCOPED_TRACE(w.name);
        const testsupport::PinnedLocale pinned(w.locale);
        QTest::keyClick(window, Qt::Key_F5);
        EXPECT_EQ(sheet()->text(4, 14), QStringLiteral("D O J"));
        EXPECT_EQ(sheet()->text(5, 14), w.sampleShown);
        EXPECT_EQ(sheet()->worksheet().date(5, 14), testsupport::kSampleDate);
        EXPECT_EQ(sheet()->worksheet().type(6, 14), platform::CellType::Empty);
    }

    const QJsonObject file = xlsreadback::exportedSheet(window, prompts);
    const QJsonObject joined = xlsreadback::cell(file, 5, 14);
    EXPECT_EQ(joined.value(QStringLiteral("t")).toString(), QStringLiteral("date"));
    EXPECT_EQ(joined.value(QStringLiteral("v")).toDouble(), testsupport::kSampleDayNumber);
    EXPECT_EQ(file.value(QStringLiteral("hidden")).toArray(),
              QJsonArray{reports::employees::kEmployeeSerialColumn});
}

// Show pressed from a button that takes no focus while a ticked joining date box shows a text
// it refused, alone or with the other one ticked: the box refuses the text, keeps the focus
// (its tab page forward) and the sheet stays as it was; a date the box takes then builds.
TEST_F(EmployeeListWindowTest, AShowWhileAJoiningDateShowsARefusedTextBuildsNothing)
{
    using Make = std::function<QWidget *()>;
    const Make list = [] { return new frmrptEmployeeList; };
    const Make summary = [] { return new frmrptEmployeeSummaryList; };
    struct Case
    {
        const char *name;
        Make make;
        std::vector<const char *> ticked;
        const char *box;
        const char *refused;
    };
    const Case cases[] = {
        {"list, From alone", list, {"ChFrom"}, "DtFrom", "31022026"},
        {"list, To alone", list, {"ChTo"}, "DtTo", "00012026"},
        {"list, both", list, {"ChFrom", "ChTo"}, "DtTo", "29022026"},
        {"summary, From alone", summary, {"ChFrom"}, "DtFrom", "31042026"},
        {"summary, both", summary, {"ChFrom", "ChTo"}, "DtFrom", "31062026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // WA_DeleteOnClose is switched off so the unique_ptr stays the only owner and deletes the
        // window exactly once.
        const std::unique_ptr<QWidget> shown(c.make());
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
        shown->show();
        QApplication::setActiveWindow(shown.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown.get()));
        for (const char *box : c.ticked)
            shown->findChild<QCheckBox *>(QString::fromLatin1(box))->click();
        testsupport::expectReportRefused(shown.get(), c.box, QString::fromLatin1(c.refused),
                                         "CmNew", prompts);
    }

    // After the refused cases, a valid date on the main window must build: S0001 joined in 2010,
    // after the from date in 2000, so that name appears on the sheet.
    employeebuilders::setEmployeeColumn(QStringLiteral("S0001"), QStringLiteral("emp_doj"),
                                        QDate(2010, 6, 1));
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    control<QCheckBox>("ChFrom")->click();
    testsupport::typeOver(control<platform::DateBox>("DtFrom"), QStringLiteral("01012000"));
    prompts.shown.clear();
    // The click takes no focus, so the date box's text is read while the box still holds focus,
    // just as in the refused cases.
    testsupport::clickWithoutFocus(control<QPushButton>("CmNew"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(window->request().joinedFrom, QDate(2000, 1, 1));
    EXPECT_TRUE(testsupport::sheetTexts(window).contains(QStringLiteral("NAME S0001")))
        << testsupport::sheetTexts(window).join(QLatin1Char('|')).toStdString();
}

// A joining date that does not exist, then a click on the list's tab: the Options page stays
// in front with the focus in the box and the refusal said there, not left hidden until Show.
TEST_F(EmployeeListWindowTest, AClickOnAnotherTabReadsTheJoiningDate)
{
    // Ticks From so the box is read, then types a date that does not exist and clicks the first
    // tab. The refusal shows at once, the current tab stays on the Options page and focus stays in
    // the box.
    control<QCheckBox>("ChFrom")->click();
    auto *from = control<platform::DateBox>("DtFrom");
    testsupport::typeOver(from, QStringLiteral("31-02-2026"));
    auto *tabs = control<QTabWidget>("SSTab1");
    const int options = tabs->currentIndex();
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "31-02-2026 is not a valid date. Please type a date that "
                                   "exists.")});
    EXPECT_EQ(tabs->currentIndex(), options);
    EXPECT_TRUE(from->hasFocus());
}

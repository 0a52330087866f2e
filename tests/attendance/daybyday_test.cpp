/*
 * Exercises the day-by-day attendance report and the missing-attendance windows built on it.
 * dayByDayReport turns attendance rows, holidays and weekly offs into one classified line per day
 * for each chosen employee. writeDayByDayHeadings and writeDayByDayReport lay that onto a
 * worksheet and return the absent days keyed by sheet row. MissingListTest drives frmMissingList
 * through its boxes and buttons, opens frmMissingUpdate from a double-clicked absent row and
 * checks the row it writes, while a PromptsDouble catches the prompts. Every fixture rebuilds the
 * organisation and marks in SetUp, and the window fixture unloads its windows in TearDown.
 */
#include "attendance/codes.h"
#include "attendance/daybyday.h"
#include "attendance/ui/frmMissingList.h"
#include "attendance/ui/frmMissingUpdate.h"
#include "attendance/ui/registration.h"
#include "leavetest.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/boxcases.h"
#include "support/doubles.h"
#include "support/masters_builders.h"
#include "support/pinnedlocale.h"
#include "support/xlsreadback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lt = leavetest;
using attendancebuilders::addMark;

namespace {

// The leave organisation with a holiday on Tuesday 3 March (of another company: every
// company's holidays count); Anil's weekly off is Sunday, Bindu has none.
class DayByDayTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, and the organisation must exist before the holiday and the
        // marks that refer to its employees.
        DbTest::SetUp();
        lt::addOrganisation();
        mastersbuilders::addHoliday(QStringLiteral("QN"), QStringLiteral("HOL1"), lt::day(3),
                                    QStringLiteral("FESTIVAL"));
        // Day 2 gets two live rows, yet the report shows a single Present line for it, not one
        // line per row.
        addMark({lt::kAnil, lt::day(2)});
        addMark({lt::kAnil, lt::day(2), attendance::kCasualLeave}); // a second row: one line
        addMark({lt::kAnil, lt::day(4), attendance::kCasualLeave, QStringLiteral("LV1")});
        // L0099 is no known code, yet day 5 still reads Present in the report.
        addMark({lt::kAnil, lt::day(5), QStringLiteral("L0099")}); // no leave type
        addMark({lt::kAnil, lt::day(6), attendance::kWeeklyOff});
        // This row is cancelled, so day 7 counts as having no row and reads ABSENT.
        addMark({lt::kAnil, lt::day(7), attendance::kCasualLeave, QStringLiteral("LV2"),
                 QStringLiteral("QM"), 1}); // cancelled
    }

    // Builds a filter over the given days of the test month and leaves every other field at its
    // default.
    static attendance::DayByDayFilter march(int from, int to)
    {
        attendance::DayByDayFilter f;
        f.from = lt::day(from);
        f.to = lt::day(to);
        return f;
    }

    // Reduces an employee's lines to "day description" texts such as "6 WEEKLY OFF", so a whole
    // period compares as one list.
    static QStringList lines(const attendance::EmployeeDays &e)
    {
        QStringList texts;
        for (const attendance::DayLine &d : e.days)
            texts << QStringLiteral("%1 %2").arg(d.day.day()).arg(d.description);
        return texts;
    }

    // Pins a day-first short date for every test of the fixture, so written dates come out the
    // same on any workstation.
    testsupport::PinnedLocale m_locale{testsupport::dayFirst().locale};
};

TEST_F(DayByDayTest, EveryDayOfThePeriodIsListedAndClassified)
{
    const auto report = attendance::dayByDayReport(db(), march(1, 8));
    // Not disabled, of every company, by unit.
    ASSERT_EQ(report.size(), 3u);
    // Bindu, of CITY OFFICE, comes before the other two, and the disabled employee is left out.
    EXPECT_EQ(report[0].serial, lt::kBindu);
    EXPECT_EQ(report[1].serial, lt::kAnil);
    EXPECT_EQ(report[2].serial, lt::kNeena);
    EXPECT_EQ(report[1].code, QStringLiteral("E0001"));
    EXPECT_EQ(report[1].name, QStringLiteral("ANIL KUMAR"));
    struct Case
    {
        size_t employee;
        QStringList days;
    };
    // A day without a row reads OFF on the employee's weekly off and ABSENT otherwise. Anil's days
    // 1 and 8 are his Sundays, while his explicit weekly-off row on day 6 reads WEEKLY OFF. Day 3,
    // a holiday with no row, reads HOLIDAY for both employees.
    const Case cases[] = {
        // Rows on some days, the first and last day without one.
        {1,
         {"1 OFF", "2 Present", "3 HOLIDAY", "4 CASUAL LEAVE", "5 Present", "6 WEEKLY OFF",
          "7 ABSENT", "8 OFF"}},
        // No row at all, no weekly off.
        {0,
         {"1 ABSENT", "2 ABSENT", "3 HOLIDAY", "4 ABSENT", "5 ABSENT", "6 ABSENT", "7 ABSENT",
          "8 ABSENT"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.employee);
        EXPECT_EQ(lines(report[c.employee]), c.days);
    }
}

TEST_F(DayByDayTest, TheFiltersChooseTheEmployees)
{
    struct Case
    {
        const char *name;
        attendance::DayByDayFilter filter;
        QStringList serials;
    };
    // Starts each case from a two-day filter and applies one change, so each case differs from the
    // default in a single field.
    auto with = [](auto change) {
        attendance::DayByDayFilter f = march(1, 2);
        change(f);
        return f;
    };
    // An employee chosen by serial is listed even when disabled. An empty serial, unlike the
    // default that lists everyone, matches nobody. A quoted text carrying an always-true clause
    // also matches nobody, which shows the unit code is compared as a literal value.
    const Case cases[] = {
        {"a disabled employee chosen", with([](auto &f) { f.employeeSerial = lt::kGone; }),
         {lt::kGone}},
        {"a unit", with([](auto &f) { f.unitCode = QStringLiteral("CRP"); }), {lt::kBindu}},
        {"an employee typed without the lookup",
         with([](auto &f) { f.employeeSerial = QString(); }), {}},
        {"a code with a quote", with([](auto &f) { f.unitCode = QStringLiteral("TVM' or '1'='1"); }),
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList serials;
        for (const auto &e : attendance::dayByDayReport(db(), c.filter))
            serials << e.serial;
        EXPECT_EQ(serials, c.serials);
    }
    // From after To: the employees, without days.
    const auto report = attendance::dayByDayReport(db(), march(8, 1));
    ASSERT_EQ(report.size(), 3u);
    // All three employees are still listed, but with no day lines.
    EXPECT_TRUE(report[0].days.empty());
}

TEST_F(DayByDayTest, TheSheetHasAHeadingRowPerEmployeeAndTheAbsentSerialBeyondTheFourColumns)
{
    platform::Workbook book;
    platform::Worksheet &sheet = book.active();
    attendance::writeDayByDayHeadings(sheet, QString(), QStringLiteral("HEAD OFFICE"),
                                      QStringLiteral("THE ORGANISATION"));
    const attendance::AbsentDays absent =
        attendance::writeDayByDayReport(sheet, attendance::dayByDayReport(db(), march(1, 8)));
    // Rows 1 and 2 carry the organisation and the unit, and row 3 the four column headings. Row 4
    // stays blank, and the first employee block starts at row 5.
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("THE ORGANISATION"));
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(sheet.format(1, 1).fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ((QStringList{sheet.text(3, 1), sheet.text(3, 2), sheet.text(3, 3), sheet.text(3, 4)}),
              (QStringList{"Sl No", "Date", "Description", "Purpose"}));
    EXPECT_EQ(sheet.maxCols(), 4);
    EXPECT_TRUE(sheet.text(4, 1).isEmpty());
    // Each employee's block opens with a heading row holding "#" and its ordinal, the code and the
    // name.
    EXPECT_EQ((QStringList{sheet.text(5, 1), sheet.text(5, 2), sheet.text(5, 3)}),
              (QStringList{"#1", "E0002", "BINDU O'BRIEN"}));
    EXPECT_EQ(sheet.format(5, 1).fill, (platform::Rgb{0, 64, 64}));
    // An absent day's row also holds the serial in column 5, beyond the four headed columns. The
    // holiday row 8 (Bindu's day 3) leaves that column empty.
    EXPECT_EQ((QStringList{sheet.text(6, 1), sheet.text(6, 2), sheet.text(6, 3), sheet.text(6, 5)}),
              (QStringList{"1", "01/03/2026", "ABSENT", lt::kBindu}));
    EXPECT_EQ(sheet.format(6, 1).fill, (platform::Rgb{192, 192, 255}));
    EXPECT_EQ(sheet.text(8, 3), QStringLiteral("HOLIDAY"));
    EXPECT_TRUE(sheet.format(8, 3).bold);
    EXPECT_TRUE(sheet.text(8, 5).isEmpty());
    // Each block takes ten rows: the heading, eight days and one more row. Bindu's block spans
    // rows 5 to 14 and Anil's starts at 15, so three headings plus three blocks end at row 33.
    EXPECT_EQ(sheet.text(15, 1), QStringLiteral("#2"));
    EXPECT_EQ(sheet.maxRows(), 3 + 3 * 10);

    // The absent map is keyed by sheet row, and row 6 is Bindu's day 1. The heading row 5, the
    // holiday row 8, Anil's present day 2 at row 17 and the heading row 3 are not in it.
    ASSERT_TRUE(absent.contains(6));
    EXPECT_EQ(absent.at(6).serial, lt::kBindu);
    EXPECT_EQ(absent.at(6).day, lt::day(1));
    for (int row : {5, 8, 17, 3}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(absent.contains(row));
    }
}

TEST_F(DayByDayTest, TheDaysShowInTheWorkstationsShortDateAndTheAbsentDaysKeepTheirDates)
{
    // The expected first date for each locale that eachLocale runs, chosen by its index.
    const char *const firstDay[] = {"01/03/2026", "3/1/26"};
    testsupport::eachLocale([&](size_t i) {
        platform::Workbook book;
        const attendance::AbsentDays absent = attendance::writeDayByDayReport(
            book.active(), attendance::dayByDayReport(db(), march(1, 8)));
        EXPECT_EQ(book.active().text(6, attendance::kDayDateColumn),
                  QString::fromLatin1(firstDay[i]));
        // Anil's seventh day, written "3/7/26" month first, is still 7 March.
        ASSERT_TRUE(absent.contains(22));
        // Row 22 is 15 + 7, Anil's day 7. The map keeps the date itself, so the month-first text
        // of the row does not change the day.
        EXPECT_EQ(absent.at(22).serial, lt::kAnil);
        EXPECT_EQ(absent.at(22).day, lt::day(7));
    });
}

// The lookup lists employees of every company; the names of their designation and
// department come from the current company's masters only.
TEST_F(DayByDayTest, TheEmployeeLookupNamesTheMastersOfTheCurrentCompanyOnly)
{
    employeebuilders::addDesignation(QStringLiteral("DESQNTVM0001"), QStringLiteral("REPORTER"),
                                     QStringLiteral("QN"));
    employeebuilders::addDepartment(QStringLiteral("DPTQNTVM0001"), QStringLiteral("NEWS DESK"),
                                    QStringLiteral("QN"));
    // Neena, QN's employee, gets QN's own designation and department codes.
    employeebuilders::setEmployeeColumn(lt::kNeena, QStringLiteral("emp_desig_code"),
                                        QStringLiteral("DESQNTVM0001"));
    employeebuilders::setEmployeeColumn(lt::kNeena, QStringLiteral("emp_dept_code"),
                                        QStringLiteral("DPTQNTVM0001"));
    struct Case
    {
        const char *name;
        QString company;
        QString serial;
        QString designation;
        QString department;
    };
    // Each employee is looked up from both companies. The row is always found, but the designation
    // and department names come back empty unless the lookup's company owns those masters.
    const Case cases[] = {
        {"QM's employee from QM", QStringLiteral("QM"), lt::kAnil, QStringLiteral("SUB EDITOR"),
         QStringLiteral("EDITORIAL")},
        {"QN's employee from QM", QStringLiteral("QM"), lt::kNeena, QString(), QString()},
        {"QN's employee from QN", QStringLiteral("QN"), lt::kNeena, QStringLiteral("REPORTER"),
         QStringLiteral("NEWS DESK")},
        {"QM's employee from QN", QStringLiteral("QN"), lt::kAnil, QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shell::EmployeeLookup lookup = attendance::dayByDayEmployees();
        lookup.compCode = c.company;
        // The lookup is driven by the typed employee code, the way the window's box drives it.
        lookup.typed = lt::codeOf(c.serial);
        const shell::LookupQuery q = lookup.query();
        const platform::Reader r = db().query(q.sql, q.params);
        ASSERT_FALSE(r.eof());
        // Column 6 holds the serial, and columns 2 and 3 hold the designation and department
        // names.
        EXPECT_EQ(r.text(6), c.serial);
        EXPECT_EQ(r.text(2), c.designation);
        EXPECT_EQ(r.text(3), c.department);
    }
}

TEST_F(DayByDayTest, TheMarkFindsItsEmployeeBySerialOrNobody)
{
    const std::optional<attendance::MarkEmployee> anil = attendance::markEmployee(db(), lt::kAnil);
    ASSERT_TRUE(anil.has_value());
    EXPECT_EQ(anil->serial, lt::kAnil);
    EXPECT_EQ(anil->name, QStringLiteral("ANIL KUMAR"));
    // A serial carrying quotes and an always-true clause finds nobody, rather than some employee.
    EXPECT_FALSE(attendance::markEmployee(db(), QStringLiteral("EQMTVM' or '1'='1")).has_value());
}

class MissingListTest : public DayByDayTest
{
protected:
    void SetUp() override
    {
        DayByDayTest::SetUp();
        // registerWindows runs first so that showByName can create frmMissingList by its name.
        attendance::ui::registerWindows();
        // The company name set here is what the sheet's first row shows.
        mdlTarvelo::session().CompName = QStringLiteral("QM COMPANY");
        m_window = qobject_cast<frmMissingList *>(
            platform::Windows::showByName(QStringLiteral("frmMissingList")));
        ASSERT_NE(m_window, nullptr);
        // The period is days 1 to 8, as in the report tests, so the row numbers given by anilsDay
        // hold.
        m_window->findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(lt::day(1));
        m_window->findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(lt::day(8));
    }
    void TearDown() override
    {
        // The mark window is unloaded before the list. Each name is unloaded until find returns
        // none, in case a test opened more than one.
        for (const char *name : {"frmMissingUpdate", "frmMissingList"}) {
            while (QWidget *w = platform::Windows::find(QString::fromLatin1(name)))
                platform::unloadWindow(w);
        }
        // Flushes the deferred deletes so that no window is left for the next test to find.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    platform::Sheet *sheet() const
    {
        return m_window->findChild<platform::Sheet *>(QStringLiteral("FbEmployee"));
    }
    frmMissingUpdate *mark() const
    {
        return qobject_cast<frmMissingUpdate *>(
            platform::Windows::find(QStringLiteral("frmMissingUpdate")));
    }
    // The mark window must be open here, since mark() returns null otherwise.
    QString markLabel(const char *name) const
    {
        return mark()->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    // Clicks Show and expects the completion prompt, so a failing report shows up at the call.
    void show(testsupport::PromptsDouble &prompts)
    {
        QTest::mouseClick(m_window->findChild<QAbstractButton *>(QStringLiteral("CmShow")),
                          Qt::LeftButton);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Report Generation Completed!"));
    }
    // The row of Anil's day (his block follows Bindu's ten rows).
    static int anilsDay(int day) { return 15 + day; }

    frmMissingList *m_window = nullptr;
};

TEST_F(MissingListTest, TheBoxesAreTakenAsTheyReadOrRefused)
{
    // The window is activated, and waited for, before any box is typed into.
    QApplication::setActiveWindow(m_window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    const QString completed = QStringLiteral("Report Generation Completed!");
    // By unit, CITY OFFICE first; the disabled E0004 only when chosen.
    const QStringList everyone{"E0002", "E0001", "E0003"};
    const QStringList headOffice{"E0001", "E0003"};
    // Typed text is matched against codes and names without regard to case, and when found it is
    // rewritten to the master's own text. An employee's name becomes the code, and e0004 becomes
    // E0004. Unknown text is refused with a prompt, and the sheet keeps the previous case's
    // employees.
    const std::vector<testsupport::BoxCase> cases = {
        {"an empty employee box: every employee", "TxEmpCode", {}, {}, everyone, {}, completed,
         false},
        {"a disabled employee's code typed", "TxEmpCode", {}, QStringLiteral("e0004"), {"E0004"},
         QStringLiteral("E0004"), completed, false},
        {"an employee's name typed over a chosen one", "TxEmpCode", QStringLiteral("ANIL"),
         QStringLiteral("bindu o'brien"), {"E0002"}, QStringLiteral("E0002"), completed, false},
        {"another employee text", "TxEmpCode", {}, QStringLiteral("E9"), {"E0002"},
         QStringLiteral("E9"),
         QStringLiteral("There is no employee \"E9\". Choose one with F1, or empty the box for "
                        "every employee."),
         true},
        {"a unit name typed over a chosen one", "TxUnitName", QStringLiteral("CITY"),
         QStringLiteral("HEAD OFFICE"), headOffice, QStringLiteral("HEAD OFFICE"), completed,
         false},
        {"a chosen unit", "TxUnitName", QStringLiteral("CITY"), {}, {"E0002"},
         QStringLiteral("CITY OFFICE"), completed, false},
        {"the unit box emptied after a choice", "TxUnitName", {}, {}, everyone, {}, completed,
         false},
        {"a department typed by its name", "TxDeptName", {}, QStringLiteral("editorial"), everyone,
         QStringLiteral("EDITORIAL"), completed, false},
        {"another designation text", "TxDesigName", {}, QStringLiteral("EDITOR"), everyone,
         QStringLiteral("EDITOR"),
         QStringLiteral("There is no designation \"EDITOR\". Choose one with F1, or empty the "
                        "box for every designation."),
         true},
    };
    testsupport::PromptsDouble prompts;
    testsupport::runBoxCases(
        m_window,
        {QStringLiteral("TxEmpCode"), QStringLiteral("TxUnitName"), QStringLiteral("TxDeptName"),
         QStringLiteral("TxDesigName")},
        cases, prompts,
        [this] {
            QTest::mouseClick(m_window->findChild<QAbstractButton *>(QStringLiteral("CmShow")),
                              Qt::LeftButton);
        },
        [this] {
            // The code in each employee's heading row.
            QStringList codes;
            const platform::Worksheet &ws = sheet()->worksheet();
            // kFirstBlockRow skips the heading rows. Only rows starting with "#" are employee
            // headings, and their column 2 holds the code.
            for (int row = attendance::kFirstBlockRow; row <= ws.maxRows(); ++row) {
                if (ws.text(row, 1).startsWith(QLatin1Char('#')))
                    codes << ws.text(row, 2);
            }
            return codes;
        });
}

TEST_F(MissingListTest, ADoubleClickOnAnAbsentDayOpensTheMarkForThatDayOnly)
{
    testsupport::PromptsDouble prompts;
    show(prompts);
    EXPECT_EQ(sheet()->text(1, 1), QStringLiteral("QM COMPANY"));
    ASSERT_EQ(sheet()->text(anilsDay(7), 3), QStringLiteral("ABSENT"));
    struct Case
    {
        const char *name;
        int row;
        bool opens;
    };
    // Offsets from anilsDay: 0 is his heading, 1 his weekly off, 2 present, 3 the holiday and 7
    // the cancelled-leave day shown as ABSENT. The absent case comes last, so mark() stays null
    // through the others.
    const Case cases[] = {
        {"holiday", anilsDay(3), false}, {"off", anilsDay(1), false},
        {"present", anilsDay(2), false}, {"heading", anilsDay(0), false},
        {"absent", anilsDay(7), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Column 2 is clicked here, and a later test opens the mark from column 1.
        Q_EMIT sheet()->dblClicked(c.row, 2);
        EXPECT_EQ(mark() != nullptr, c.opens);
    }
    EXPECT_EQ(mark()->windowTitle(), QStringLiteral("Missing Attendance Update"));
    EXPECT_EQ(markLabel("LbCode"), lt::kAnil);
    EXPECT_EQ(markLabel("LbSerialNo"), lt::kAnil);
    EXPECT_EQ(markLabel("LbName"), QStringLiteral("ANIL KUMAR"));
    // The label shows the date in its own day-month-year form, apart from the sheet's short date.
    EXPECT_EQ(markLabel("LbDate"), QStringLiteral("07-Mar-2026"));
    EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());

    QTest::mouseClick(mark()->findChild<QAbstractButton *>(QStringLiteral("CmUpdate")),
                      Qt::LeftButton);
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Updated!"));
    EXPECT_EQ(prompts.shown.back().icon, platform::Icon::None);
    // One live row for the day: a present row with an empty type, in the current unit TVM and
    // company QM, with the system flag set.
    const auto rows = employeebuilders::rowsOf(
        QStringLiteral("select unit_code,comp_code,emp_code,emp_att_type,emp_sys_flag from "
                       "hr_attendance where emp_slno=? and emp_date=? and emp_cancel_flag=0"),
        {lt::kAnil, lt::day(7)});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("unit_code"), "TVM");
    EXPECT_EQ(rows[0].at("comp_code"), "QM");
    EXPECT_EQ(rows[0].at("emp_code"), lt::kAnil.toStdString());
    EXPECT_EQ(rows[0].at("emp_att_type"), "");
    EXPECT_EQ(rows[0].at("emp_sys_flag"), "1");
    // The mark window closes after updating, and its deferred delete is flushed before checking
    // that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mark(), nullptr);
    // A second Show reads the new row, so day 7 turns from ABSENT to Present.
    show(prompts);
    EXPECT_EQ(sheet()->text(anilsDay(7), 3), QStringLiteral("Present"));
}

TEST_F(MissingListTest, UnderAMonthFirstShortDateTheMarkWritesTheDayOfTheRowClicked)
{
    // Item 1 of the pair is the month-first locale. It is pinned for this test only, over the
    // fixture's day-first one.
    const testsupport::PinnedLocale monthFirst(
        testsupport::dayFirstAndMonthFirst().at(1).locale);
    testsupport::PromptsDouble prompts;
    show(prompts);
    // Read day first, this row text would name a different day. The mark must take the date kept
    // for the row, not parse the text.
    ASSERT_EQ(sheet()->text(anilsDay(7), 2), QStringLiteral("3/7/26"));
    Q_EMIT sheet()->dblClicked(anilsDay(7), 2);
    ASSERT_NE(mark(), nullptr);
    EXPECT_EQ(markLabel("LbDate"), QStringLiteral("07-Mar-2026"));
    QTest::mouseClick(mark()->findChild<QAbstractButton *>(QStringLiteral("CmUpdate")),
                      Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Updated!"));
    const auto marked = employeebuilders::rowsOf(
        QStringLiteral("select emp_date from hr_attendance where emp_slno=? and emp_sys_flag=1"),
        {lt::kAnil});
    // Exactly one system-flagged row, on day 7.
    const std::vector<std::map<std::string, std::string>> expected = {
        {{"emp_date", "2026-03-07"}}};
    EXPECT_EQ(marked, expected);
}

TEST_F(MissingListTest, AFailedMarkWritesNothingAndLeavesNoTransactionOpen)
{
    testsupport::PromptsDouble prompts;
    show(prompts);
    Q_EMIT sheet()->dblClicked(anilsDay(7), 1);
    ASSERT_NE(mark(), nullptr);
    {
        // Statements on hr_attendance fail only while this guard lives, so the click happens
        // inside its scope.
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_attendance"));
        QTest::mouseClick(mark()->findChild<QAbstractButton *>(QStringLiteral("CmUpdate")),
                          Qt::LeftButton);
    }
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("forced failure")));
    // The failure leaves no transaction open. Anil's only day-7 row from SetUp is cancelled, so
    // any live row on that day would have come from the update.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                            QStringLiteral("emp_date=? and emp_cancel_flag=0"), {lt::day(7)}),
              0);
    // The mark window stays open after a failure, so the update can be tried again.
    EXPECT_NE(mark(), nullptr);
}

TEST_F(MissingListTest, AFailedReportIsShownAndTheWindowStaysUsable)
{
    testsupport::PromptsDouble prompts;
    // Renaming the leave master makes the report fail. The table's name is restored before any
    // check, so the rest of the test and later tests see the table.
    db().exec(QStringLiteral("rename table hr0910.hr_leavemaster to hr0910.hr_leavemaster_gone"));
    QTest::mouseClick(m_window->findChild<QAbstractButton *>(QStringLiteral("CmShow")),
                      Qt::LeftButton);
    db().exec(QStringLiteral("rename table hr0910.hr_leavemaster_gone to hr0910.hr_leavemaster"));
    // Exactly one prompt, naming the missing table, and then a normal Show still completes.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("hr_leavemaster")));
    show(prompts);
}

TEST_F(MissingListTest, TheExportWritesTheFourColumnsAndNoWritesNothing)
{
    testsupport::PromptsDouble prompts;
    show(prompts);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Employee List.xls"));
    prompts.shown.clear();
    // savePaths answers the save dialog with the temporary path.
    prompts.savePaths = {path};
    auto *exportButton = m_window->findChild<QAbstractButton *>(QStringLiteral("CmExport"));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    // The proposed file name carries no extension.
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Employee List"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Export complete."));
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Result"));
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_FALSE(book.isEmpty()) << error.toStdString();
    // Row 6 exports four cells with an empty Purpose, and the serial from column 5 is not
    // exported.
    EXPECT_EQ(xlsreadback::rowTexts(xlsreadback::sheet(book), 6),
              (QStringList{"1", "01/03/2026", "ABSENT", ""}));

    // The file is read before the second export so the test can prove that a No answer leaves it
    // unchanged, byte for byte.
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray written = before.readAll();
    before.close();
    // The shorter period changes the sheet, so an overwrite would change the file.
    m_window->findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(lt::day(2));
    show(prompts);
    prompts.shown.clear();
    prompts.savePaths = {path};
    prompts.answers = {platform::Answer::No};
    QTest::mouseClick(exportButton, Qt::LeftButton);
    // The overwrite question is the only prompt, and a No answer brings no completion message.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure you want to overwrite")});
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), written);
}

} // namespace

/*
 * Tests the attendance register in two ways. The first builds the heading and fills a worksheet
 * directly from seeded attendance rows. The second drives the register window with keys and
 * clicks, using test doubles for prompts. RegisterTest seeds the leave-test organisation, two
 * holidays and a weekly off, and addRows adds marks on days 1 to 8. Its fill always rebuilds the
 * heading before filling, so each call starts from fresh day columns, and day cells are checked by
 * text plus a Look classified from the cell format. RegisterWindowTest opens the window over the
 * same data and reads its grid back the same way.
 */
#include "attendance/attendanceregister.h"
#include "attendance/codes.h"
#include "attendance/ui/frmAttendenceList.h"
#include "attendance/ui/registration.h"
#include "leavetest.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/boxcases.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/masters_builders.h"
#include "support/xlsreadback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lt = leavetest;
using attendancebuilders::addMark;

namespace {

// How a day cell looks.
enum class Look { Plain, Row, Marked, MarkedOnSilver, Holiday };

// Classifies by exact format. Size 8, not bold and unfilled is a row cell. Size 10, bold, centred
// both ways and unwrapped is a day cell: red text on silver is a holiday, and default text is
// marked, either on silver or unfilled. A size-10 cell with default text and a non-silver fill,
// and any other format, fall to Plain, so an unexpected format shows up as a mismatch instead of
// matching by chance.
Look lookOf(const platform::CellFormat &f)
{
    const platform::Rgb silver{192, 192, 192};
    if (f.fontSize == 8 && !f.bold && !f.fill)
        return Look::Row;
    if (f.fontSize == 10 && f.bold && f.hAlign == platform::HAlign::Center
        && f.vAlign == platform::VAlign::Center && !f.wrap) {
        if (f.textColor == platform::Rgb{192, 0, 0} && f.fill == silver)
            return Look::Holiday;
        if (f.textColor == platform::Rgb{})
            return f.fill == silver ? Look::MarkedOnSilver : (f.fill ? Look::Plain : Look::Marked);
    }
    return Look::Plain;
}

// Gives each look a name so EXPECT_STREQ prints readable looks on failure; the empty string is
// reached only for a value outside the enum.
const char *lookName(Look look)
{
    switch (look) {
    case Look::Plain: return "plain";
    case Look::Row: return "row";
    case Look::Marked: return "marked";
    case Look::MarkedOnSilver: return "marked on silver";
    case Look::Holiday: return "holiday";
    }
    return "";
}

// The organisation of the leave tests with a holiday on Tuesday 3 March (of another
// company: every company's holidays count) and Neena's weekly off on Sunday.
class RegisterTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        lt::addOrganisation();
        mastersbuilders::addHoliday(QStringLiteral("QN"), QStringLiteral("HOL1"), lt::day(3),
                                      QStringLiteral("FESTIVAL"));
        mastersbuilders::addHoliday(QStringLiteral("QM"), QStringLiteral("HOL2"), lt::day(11),
                                      QStringLiteral("FESTIVAL"));
        // This column setting is what gives lt::kNeena the weekly off that the day cells later
        // show with the holiday look.
        employeebuilders::setEmployeeColumn(lt::kNeena, QStringLiteral("emp_off_day"), 1);
    }

    // Marks covering each kind of day cell. Day 5 has two rows, and the register shows only the
    // first. The trailing QM and 1 mark a row cancelled, so day 6 and lt::kGone's day 7 show no
    // code, yet lt::kGone still passes the Present filter.
    void addRows()
    {
        addMark({lt::kAnil, lt::day(1)}); // present on his weekly off
        addMark({lt::kAnil, lt::day(2)});
        addMark({lt::kAnil, lt::day(3)}); // present on the holiday
        addMark({lt::kAnil, lt::day(4), attendance::kCasualLeave, QStringLiteral("LV1")});
        addMark({lt::kAnil, lt::day(5), attendance::kHalfDayCasualLeave, QStringLiteral("LV2")});
        addMark({lt::kAnil, lt::day(5), attendance::kOtherHalfDay});
        addMark({lt::kAnil, lt::day(6), attendance::kCasualLeave, QStringLiteral("LV3"),
                 QStringLiteral("QM"), 1});
        addMark({lt::kNeena, lt::day(1), QStringLiteral("L0099")}); // no leave type
        addMark({lt::kNeena, lt::day(8), attendance::kWeeklyOff});
        addMark({lt::kGone, lt::day(7), attendance::kCasualLeave, QStringLiteral("LV4"),
                 QStringLiteral("QM"), 1}); // cancelled
    }

    // Only the period is set; the other filter fields keep their defaults, which list every
    // employee.
    static attendance::RegisterFilter march(int from, int to)
    {
        attendance::RegisterFilter f;
        f.from = lt::day(from);
        f.to = lt::day(to);
        return f;
    }

    // Rebuilds the heading for the filter's period before filling, so stale day columns never
    // remain, and returns fillRegister's count of employees listed.
    int fill(const attendance::RegisterFilter &filter)
    {
        attendance::buildRegisterHeader(m_book.active(), filter.from, filter.to);
        return attendance::fillRegister(db(), m_book.active(), filter);
    }

    const platform::Worksheet &sheet() const { return m_book.active(); }

    // The hidden serials of the listed rows.
    QStringList listed() const
    {
        QStringList serials;
        // Listed rows start under the heading in row 2 and end at the first row whose hidden
        // serial column is blank.
        for (int r = 2; !sheet().text(r, 2).isEmpty(); ++r)
            serials << sheet().text(r, attendance::kRegisterSerialColumn);
        return serials;
    }

    // The day cells of a listed employee: text and look.
    std::vector<std::pair<QString, Look>> days(const QString &serial, int count) const
    {
        std::vector<std::pair<QString, Look>> cells;
        // Rows follow the listed order under the heading, so the second listed serial sits in row
        // 3.
        const int row = int(listed().indexOf(serial)) + 2;
        for (int c = 0; c < count; ++c) {
            // Day c of the period is column kFirstDayColumn + c, so the period's first day is the
            // first day column.
            const int col = attendance::kFirstDayColumn + c;
            cells.emplace_back(sheet().text(row, col), lookOf(sheet().format(row, col)));
        }
        return cells;
    }

    platform::Workbook m_book;
};

TEST_F(RegisterTest, TheHeadingHasAColumnPerDayAndFreezesFiveColumns)
{
    // Five fixed columns then one per day: a three-day period gives 5 + 3 = 8 columns.
    attendance::buildRegisterHeader(m_book.active(), QDate(2009, 3, 5), QDate(2009, 3, 7));
    QStringList headings;
    for (int c = 1; c <= 8; ++c)
        headings << sheet().text(1, c);
    EXPECT_EQ(headings, (QStringList{"Sl No", "Serialno", "Code", "Name", "Designation",
                                     "05-Mar-09", "06-Mar-09", "07-Mar-09"}));
    EXPECT_EQ(sheet().maxCols(), 8);
    EXPECT_EQ(sheet().frozenRows(), 1);
    EXPECT_EQ(sheet().frozenCols(), 5);
    // Column 2 holds the serial that listed() reads, kept hidden.
    EXPECT_TRUE(sheet().colHidden(2));
    // Column 8 is a day heading, checked for the grey bold size-8 heading style with borders on
    // all sides.
    const platform::CellFormat &heading = sheet().format(1, 8);
    EXPECT_TRUE(heading.bold);
    EXPECT_EQ(heading.fontSize, 8);
    EXPECT_EQ(heading.fill, (platform::Rgb{192, 192, 192}));
    EXPECT_EQ(heading.borders, platform::Borders::all());

    // A period whose From lies after To has no day column; the old headings go.
    attendance::buildRegisterHeader(m_book.active(), QDate(2009, 3, 7), QDate(2009, 3, 5));
    // Rebuilding over the old heading trims the sheet back to the five fixed columns.
    EXPECT_EQ(sheet().maxCols(), 5);
    for (int c = 6; c <= 8; ++c)
        EXPECT_TRUE(sheet().text(1, c).isEmpty()) << c;
    // One day: one day column.
    attendance::buildRegisterHeader(m_book.active(), QDate(2009, 3, 5), QDate(2009, 3, 5));
    // From equal to To counts as one day: 5 + 1 = 6 columns.
    EXPECT_EQ(sheet().maxCols(), 6);
}

TEST_F(RegisterTest, ADayCellShowsItsRowTheWeeklyOffAndTheHoliday)
{
    addRows();
    // fill returns the number of employees listed: all four, since no filter is set.
    EXPECT_EQ(fill(march(1, 8)), 4);
    // Every company, the disabled employee too, in serial order.
    EXPECT_EQ(listed(), (QStringList{lt::kBindu, lt::kAnil, lt::kGone, lt::kNeena}));
    // Four employee rows and the heading make five; the count expects five more rows below them,
    // the same six extra rows the filters test adds to its listed count.
    EXPECT_EQ(sheet().maxRows(), 4 + 1 + 5);
    // lt::kAnil is second in serial order, so its row is 3 and its Sl No reads 2.
    const int anil = 3;
    EXPECT_EQ(sheet().text(anil, 1), QStringLiteral("2"));
    EXPECT_EQ(sheet().text(anil, 3), QStringLiteral("E0001"));
    EXPECT_EQ(sheet().text(anil, 4), QStringLiteral("ANIL KUMAR"));
    // Only the presence of a designation is checked, not its text.
    EXPECT_FALSE(sheet().text(anil, 5).isEmpty());

    using L = Look;
    struct Case
    {
        QString serial;
        std::vector<std::pair<QString, Look>> cells; // 1 to 8 March
    };
    // An employee with no row in the period gets only row cells. For the others, weekly offs and
    // holidays take the red-on-silver look, except that a present row on the holiday turns it to
    // default text on silver.
    const Case cases[] = {
        // Sunday off with a present row, present, present on the holiday, casual leave,
        // a half day (its first row shows), a cancelled leave, nothing, his Sunday off.
        {lt::kAnil,
         {{"P", L::Holiday}, {"P", L::Marked}, {"P", L::MarkedOnSilver}, {"CL", L::Marked},
          {"HCL", L::Marked}, {"", L::Row}, {"", L::Row}, {"", L::Holiday}}},
        // No row in the period: nothing marked, not even the holiday.
        {lt::kBindu,
         {{"", L::Row}, {"", L::Row}, {"", L::Row}, {"", L::Row}, {"", L::Row}, {"", L::Row},
          {"", L::Row}, {"", L::Row}}},
        // A code without a leave type on the weekly off, the holiday, a weekly-off row.
        {lt::kNeena,
         {{"OFF", L::Holiday}, {"", L::Row}, {"", L::Holiday}, {"", L::Row}, {"", L::Row},
          {"", L::Row}, {"", L::Row}, {"WO", L::Holiday}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial.toStdString());
        // Both traces name the employee and the day number, so a failing cell can be found from
        // the message alone.
        const auto cells = days(c.serial, 8);
        for (size_t d = 0; d < cells.size(); ++d) {
            SCOPED_TRACE(d + 1);
            EXPECT_EQ(cells[d].first, c.cells[d].first);
            // Comparing names rather than enum values makes a failure print readable looks.
            EXPECT_STREQ(lookName(cells[d].second), lookName(c.cells[d].second));
        }
    }
}

TEST_F(RegisterTest, APeriodWithoutRowsShowsTheHolidaysOnly)
{
    addRows();
    // All four are listed even though none has a row from day 10 to day 15.
    EXPECT_EQ(fill(march(10, 15)), 4);
    for (const QString &serial : {lt::kBindu, lt::kAnil, lt::kGone, lt::kNeena}) {
        SCOPED_TRACE(serial.toStdString());
        const auto cells = days(serial, 6);
        for (size_t d = 0; d < cells.size(); ++d) {
            SCOPED_TRACE(d + 10);
            // d counts from day 10, so d == 1 is day 11, the QM holiday. Unlike the day-3 holiday
            // for the employee without rows in the test above, it shows H here for everyone.
            const bool holiday = d + 10 == 11;
            EXPECT_EQ(cells[d].first, holiday ? QStringLiteral("H") : QString());
            // Sunday 15 March is no weekly off here.
            EXPECT_STREQ(lookName(cells[d].second), lookName(holiday ? Look::Holiday : Look::Row));
        }
    }
}

TEST_F(RegisterTest, TheFiltersChooseTheEmployeesListed)
{
    addRows();
    struct Case
    {
        const char *name;
        std::optional<QString> unit;
        std::optional<QString> dept;
        std::optional<QString> desig;
        bool present;
        QStringList serials;
    };
    // Present keeps anyone with a row in the period, cancelled ones included, so lt::kBindu drops.
    // An empty unit code, as a name typed without the lookup leaves, matches no one. So does the
    // quoted code, whose quotes are not read as part of the query.
    const Case cases[] = {
        {"Present: a row in the period, a cancelled one too", {}, {}, {}, true,
         {lt::kAnil, lt::kGone, lt::kNeena}},
        {"a unit of every company", QStringLiteral("TVM"), {}, {}, false,
         {lt::kAnil, lt::kGone, lt::kNeena}},
        {"a unit with Present", QStringLiteral("CRP"), {}, {}, true, {}},
        {"a name typed without the lookup", QString(), {}, {}, false, {}},
        {"department and designation", {}, QStringLiteral("DPTQMTVM0001"),
         QStringLiteral("DESQMTVM0001"), false, {lt::kBindu, lt::kAnil, lt::kGone, lt::kNeena}},
        {"a code with a quote", QStringLiteral("TVM' or '1'='1"), {}, {}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        attendance::RegisterFilter f = march(1, 8);
        f.unitCode = c.unit;
        f.deptCode = c.dept;
        f.desigCode = c.desig;
        f.presentOnly = c.present;
        // The returned count, the listed serials and the row count must all agree for each filter.
        EXPECT_EQ(fill(f), c.serials.size());
        EXPECT_EQ(listed(), c.serials);
        EXPECT_EQ(sheet().maxRows(), int(c.serials.size()) + 6);
    }
    // The unit's rows are read through the same filter: Anil's cells are marked.
    attendance::RegisterFilter f = march(1, 8);
    f.unitCode = QStringLiteral("TVM");
    fill(f);
    EXPECT_EQ(days(lt::kAnil, 2)[1].first, QStringLiteral("P"));
}

TEST_F(RegisterTest, AnEmployeeWithoutADesignationRowIsNotListed)
{
    // An unmatched designation code drops lt::kBindu from the list even though no filter is set.
    employeebuilders::setEmployeeColumn(lt::kBindu, QStringLiteral("emp_desig_code"),
                                        QStringLiteral("NO SUCH"));
    fill(march(1, 8));
    EXPECT_EQ(listed(), (QStringList{lt::kAnil, lt::kGone, lt::kNeena}));
}

class RegisterWindowTest : public RegisterTest
{
protected:
    // Opens the window by its registered name and makes it active, since the tests send key clicks
    // to the window.
    void SetUp() override
    {
        RegisterTest::SetUp();
        addRows();
        attendance::ui::registerWindows();
        m_window = qobject_cast<frmAttendenceList *>(
            platform::Windows::showByName(QStringLiteral("frmAttendenceList")));
        ASSERT_NE(m_window, nullptr);
        QApplication::setActiveWindow(m_window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
    void TearDown() override
    {
        // Unloads every open instance, not just m_window, so no window carries over into the next
        // test.
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmAttendenceList")))
            platform::unloadWindow(w);
        // Flushes deferred deletions several times so deletions posted while earlier ones run are
        // processed too.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T> T *child(const char *name) const
    {
        // Looks a control up by object name; the result is null if no child has that name.
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    platform::Sheet *grid() const { return child<platform::Sheet>("FBAttendence"); }
    // As the window tests show, setting the dates alone empties the rows and rebuilds the heading;
    // nothing is listed until Show.
    void period(int from, int to)
    {
        child<platform::DateBox>("DtFrom")->setDate(lt::day(from));
        child<platform::DateBox>("DtTo")->setDate(lt::day(to));
    }
    QStringList shownSerials() const
    {
        QStringList serials;
        // Column 2 is the hidden serial column; reading stops at the first blank.
        for (int r = 2; !grid()->text(r, 2).isEmpty(); ++r)
            serials << grid()->text(r, 2);
        return serials;
    }

    frmAttendenceList *m_window = nullptr;
};

TEST_F(RegisterWindowTest, LoadBuildsTheHeadingOfTheMonthSoFar)
{
    const QDate today = QDate::currentDate();
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Attendence Sheet"));
    // On load the period runs from the first of the current month to today, giving 5 + today's day
    // columns and no rows yet.
    EXPECT_EQ(child<platform::DateBox>("DtFrom")->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(child<platform::DateBox>("DtTo")->date(), today);
    // Headings use C-locale month abbreviations, so the expectation is formatted with QLocale::c()
    // as well.
    EXPECT_EQ(grid()->text(1, 6), QStringLiteral("01-") + QLocale::c().toString(today, "MMM-yy"));
    EXPECT_EQ(grid()->worksheet().maxCols(), 5 + today.day());
    EXPECT_FALSE(child<QCheckBox>("ChPresent")->isChecked());
    EXPECT_TRUE(grid()->text(2, 1).isEmpty());
}

TEST_F(RegisterWindowTest, ShowF5AndThePresentTickFillTheSheet)
{
    period(1, 8);
    // F5 and the Command1 button both run the fill.
    QTest::keyClick(m_window, Qt::Key_F5);
    EXPECT_EQ(shownSerials(), (QStringList{lt::kBindu, lt::kAnil, lt::kGone, lt::kNeena}));
    // Ticking Present refills at once, dropping lt::kBindu, which has no row.
    child<QCheckBox>("ChPresent")->click();
    EXPECT_EQ(shownSerials(), (QStringList{lt::kAnil, lt::kGone, lt::kNeena}));
    // A new period empties the rows until the next Show.
    period(1, 7);
    EXPECT_TRUE(shownSerials().isEmpty());
    // Five fixed columns plus seven days.
    EXPECT_EQ(grid()->worksheet().maxCols(), 12);
    QTest::mouseClick(child<QAbstractButton>("Command1"), Qt::LeftButton);
    // The Present tick is still on, so three employees are listed.
    EXPECT_EQ(shownSerials().size(), 3);
    // From after To: no day columns, no old headings.
    period(9, 8);
    EXPECT_EQ(grid()->worksheet().maxCols(), 5);
    EXPECT_TRUE(grid()->text(1, 6).isEmpty());
}

TEST_F(RegisterWindowTest, TheUnitBoxTakesItsCodeFromTheLookupAndForgetsItOnDelete)
{
    period(1, 8);
    QLineEdit *unit = child<QLineEdit>("TxUnitName");
    unit->setFocus();
    // Picks the unit found by typing HEAD in the lookup; the box shows its name and keeps the unit
    // code TVM in the Tag property.
    ASSERT_TRUE(testsupport::lookUpWithF1(m_window, unit, QStringLiteral("HEAD")));
    EXPECT_FALSE(unit->text().isEmpty());
    EXPECT_EQ(unit->property("Tag").toString(), QStringLiteral("TVM"));
    QTest::keyClick(m_window, Qt::Key_F5);
    EXPECT_EQ(shownSerials(), (QStringList{lt::kAnil, lt::kGone, lt::kNeena}));
    // The session help value the lookup fills is left empty after the choice.
    EXPECT_TRUE(mdlTarvelo::session().HelpValue[1].isEmpty());
    // Delete clears both the text and the code, so the next Show lists all four again.
    QTest::keyClick(unit, Qt::Key_Delete);
    EXPECT_TRUE(unit->text().isEmpty());
    EXPECT_TRUE(unit->property("Tag").toString().isEmpty());
    QTest::keyClick(m_window, Qt::Key_F5);
    EXPECT_EQ(shownSerials().size(), 4);
}

TEST_F(RegisterWindowTest, TheNameBoxesAreTakenAsTheyReadOrRefused)
{
    // lt::kBindu moves to a department of its own so the department filter can tell it from the
    // others.
    employeebuilders::addDepartment(QStringLiteral("DPTQMTVM0002"),
                                    QStringLiteral("ADVERTISEMENT"));
    employeebuilders::setEmployeeColumn(lt::kBindu, QStringLiteral("emp_dept_code"),
                                        QStringLiteral("DPTQMTVM0002"));
    // The register lists every company's employees: a name two companies give their
    // departments names neither.
    employeebuilders::addDepartment(QStringLiteral("DPTQMTVM0003"), QStringLiteral("PRESS"));
    employeebuilders::addDepartment(QStringLiteral("DPTQNTVM0003"), QStringLiteral("PRESS"),
                                    QStringLiteral("QN"));
    period(1, 8);
    const QStringList everyone{lt::kBindu, lt::kAnil, lt::kGone, lt::kNeena};
    const QStringList headOffice{lt::kAnil, lt::kGone, lt::kNeena};
    const QStringList cityOffice{lt::kBindu};
    const QString cityName = QStringLiteral("CITY OFFICE");
    const QString editorial = QStringLiteral("EDITORIAL");
    // Each case names a box, an optional F1 choice and optional typed text, then the serials, box
    // text and message expected after F5. A refused text leaves the previous list in place: after
    // CORAPET and after press, the city office list from the case before remains. Typed names
    // match when equal ignoring case and trailing blanks, as city office shows; part of a name is
    // refused.
    const std::vector<testsupport::BoxCase> cases = {
        {"an empty unit box: every unit", "TxUnitName", {}, {}, everyone, {}, {}, false},
        {"an exact unit name", "TxUnitName", {}, QStringLiteral("city office "), cityOffice,
         cityName, {}, false},
        {"a unit name typed over a chosen one", "TxUnitName", QStringLiteral("HEAD"), cityName,
         cityOffice, cityName, {}, false},
        {"another unit text", "TxUnitName", QStringLiteral("HEAD"), QStringLiteral("CORAPET"),
         cityOffice, QStringLiteral("CORAPET"),
         QStringLiteral("There is no unit \"CORAPET\". Choose one with F1, or empty the box for "
                        "every unit."),
         true},
        {"a chosen unit", "TxUnitName", QStringLiteral("HEAD"), {}, headOffice,
         QStringLiteral("HEAD OFFICE"), {}, false},
        {"the unit box emptied after a choice", "TxUnitName", {}, {}, everyone, {}, {}, false},
        {"a department typed over a chosen one", "TxDeptName", QStringLiteral("ADV"), editorial,
         headOffice, editorial, {}, false},
        {"a chosen department", "TxDeptName", QStringLiteral("ADV"), {}, cityOffice,
         QStringLiteral("ADVERTISEMENT"), {}, false},
        {"a department's name two companies share", "TxDeptName", {}, QStringLiteral("press"),
         cityOffice, QStringLiteral("press"),
         QStringLiteral("There is more than one department \"press\". Choose one with F1."),
         true},
        {"a designation typed by its name", "TxDesigName", {}, QStringLiteral("sub editor"),
         everyone, QStringLiteral("SUB EDITOR"), {}, false},
        {"a part of a designation's name", "TxDesigName", {}, QStringLiteral("EDITOR"), everyone,
         QStringLiteral("EDITOR"),
         QStringLiteral("There is no designation \"EDITOR\". Choose one with F1, or empty the "
                        "box for every designation."),
         true},
    };
    // The prompts double records messages and answers instead of showing dialogs.
    testsupport::PromptsDouble prompts;
    // The two lambdas run Show and read the grid back for each case.
    testsupport::runBoxCases(
        m_window,
        {QStringLiteral("TxUnitName"), QStringLiteral("TxDeptName"), QStringLiteral("TxDesigName")},
        cases, prompts, [this] { QTest::keyClick(m_window, Qt::Key_F5); },
        [this] { return shownSerials(); });
}

TEST_F(RegisterWindowTest, AFailedFillIsShownAndTheWindowStaysUsable)
{
    period(1, 8);
    testsupport::PromptsDouble prompts;
    // Renaming the leave master table makes the fill's query fail. It is renamed back before any
    // assertion so a failed ASSERT cannot leave the table missing for later tests.
    db().exec(QStringLiteral("rename table hr0910.hr_leavemaster to hr0910.hr_leavemaster_gone"));
    QTest::keyClick(m_window, Qt::Key_F5);
    db().exec(QStringLiteral("rename table hr0910.hr_leavemaster_gone to hr0910.hr_leavemaster"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    // Exactly one message is shown, and it carries the error naming the table.
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("hr_leavemaster")));
    QTest::keyClick(m_window, Qt::Key_F5);
    // A second Show lists all four, so the failure left the window usable.
    EXPECT_EQ(shownSerials().size(), 4);
}

TEST_F(RegisterWindowTest, TheExportWritesTheSheetWithoutAMessageAndNoWritesNothing)
{
    period(1, 8);
    QTest::keyClick(m_window, Qt::Key_F5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Attendence Sheet - TVM.xls"));
    testsupport::PromptsDouble prompts;
    // Queued save paths answer the save dialogs in order.
    prompts.savePaths = {path};
    QTest::mouseClick(child<QAbstractButton>("CmExport"), Qt::LeftButton);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    // The suggested file name carries no extension.
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Attendence Sheet - TVM"));
    // A successful export shows no message.
    EXPECT_TRUE(prompts.shown.empty());
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_FALSE(book.isEmpty()) << error.toStdString();
    const QJsonObject first = xlsreadback::sheet(book);
    EXPECT_EQ(xlsreadback::rowTexts(first, 1).mid(0, 7),
              (QStringList{"Sl No", "Serialno", "Code", "Name", "Designation", "01-Mar-26",
                           "02-Mar-26"}));
    // Row 3, column 6 is lt::kAnil's first day: P on its weekly off, whose silver fill survives
    // the export.
    EXPECT_EQ(xlsreadback::cell(first, 3, 6).value(QStringLiteral("v")).toString(),
              QStringLiteral("P"));
    EXPECT_EQ(xlsreadback::cell(first, 3, 6).value(QStringLiteral("fill")).toString(),
              QStringLiteral("#c0c0c0"));

    // Keeps the first file's bytes to prove the later attempts leave the file untouched.
    const QByteArray written = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    period(1, 3);
    QTest::keyClick(m_window, Qt::Key_F5);
    // The first export picks the existing file and is asked to overwrite, which is answered No.
    // The second export's dialog is cancelled through nullopt. Only the overwrite question may
    // appear, and the file must be unchanged.
    prompts.savePaths = {path, std::nullopt};
    prompts.answers = {platform::Answer::No};
    QTest::mouseClick(child<QAbstractButton>("CmExport"), Qt::LeftButton);
    QTest::mouseClick(child<QAbstractButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure you want to overwrite")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), written);
}

} // namespace

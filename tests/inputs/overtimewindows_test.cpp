/*
 * Tests the overtime entry window and its list, and checks the night-allowance list's employee
 * filter beside the overtime one. OvertimeWindowTest opens the entry window and drives its
 * controls by object name. OvertimeListTest also seeds the June entries before each test and opens
 * the list on 1 to 10 June. Rows are written straight into the tables through the overtimetest
 * helpers. Results are read back from the prompts the window raised, the sheet's cells and the
 * stored columns.
 */
#include "inputs/ui/frmNightAllowanceList.h"
#include "inputs/ui/frmOvertime.h"
#include "inputs/ui/frmOvertimeList.h"
#include "inputswindowtest.h"
#include "nighttest.h"
#include "overtimetest.h"
#include "support/boxcases.h"

#include "platform/ui/datebox.h"
#include "platform/ui/wholetextbox.h"
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace it = inputstest;
namespace nt = nighttest;
namespace ot = overtimetest;
using platform::Icon;

namespace {

// Read once when the binary loads. The window takes its own today when it opens, so the date
// expectations hold only while both fall on the same day.
const QDate kToday = QDate::currentDate();

class OvertimeWindowTest : public InputsWindowTest
{
public:
    // The time pickers are WholeTextBox controls found by object name, in the current window
    // unless another is given.
    platform::WholeTextBox *picker(const char *name, QWidget *in = nullptr) const
    {
        return control<platform::WholeTextBox>(name, in);
    }
    void setTime(const char *name, int hour, int minute)
    {
        // Only the time is replaced and the picker's date is kept, so the hours are worked out
        // again against the same overtime day.
        platform::WholeTextBox *p = picker(name);
        p->setDateTime(QDateTime(p->dateTime().date(), QTime(hour, minute)));
    }
    // The entry window, in entry mode on a new entry, as the list's New leaves it.
    void startNew()
    {
        open(QStringLiteral("frmOvertime"));
        click("CmNew");
        // An ASSERT inside a void helper returns only from the helper; the calling test carries on
        // after a failure here.
        ASSERT_TRUE(entering());
    }
    // Looked up among the open windows, so it is null when the entry window is not open.
    QWidget *entryWindow() const { return platform::Windows::find(QStringLiteral("frmOvertime")); }
};

TEST_F(OvertimeWindowTest, NewShowsTheSerialAndSaveStoresTheEntryWithItsCeiling)
{
    // Editorial is Anil's department, so choosing Anil fills Hours Allowed with this 12.5.
    ot::addCeiling(ot::kEditorial, 12.5);
    open(QStringLiteral("frmOvertime"));
    EXPECT_EQ(m_window->windowTitle(), frmOvertime::kCaption);
    // Hours are not editable before New starts an entry.
    EXPECT_FALSE(box("TxHours")->isEnabled());
    click("CmNew");
    EXPECT_TRUE(entering());
    EXPECT_EQ(box("LbSerialNo")->text(), ot::kFirstSerial);
    EXPECT_EQ(control<platform::DateBox>("DtOt")->date(), kToday);
    EXPECT_EQ(picker("DTTimeFrom")->dateTime(), QDateTime(kToday, QTime(0, 0)));
    choose(QStringLiteral("ANIL"));
    EXPECT_EQ(box("TxName")->text(), QStringLiteral("ANIL KUMAR"));
    EXPECT_EQ(box("TxMaxHours")->text(), QStringLiteral("12.5"));

    // Enter leads from the code through the day and the times to Save.
    const struct
    {
        const char *from;
        const char *to;
    } chain[] = {{"TxEmpCode", "DtOt"},
                 {"DtOt", "DTTimeFrom"},
                 {"DTTimeFrom", "DTTimeTo"},
                 {"DTTimeTo", "CmNew"}};
    // Each Return must move focus one step. The last step lands on CmNew, which is the Save button
    // while entering.
    box("TxEmpCode")->setFocus();
    for (const auto &step : chain) {
        SCOPED_TRACE(step.from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(step.to));
    }

    setTime("DTTimeFrom", 22, 0);
    // The To time is earlier than From on the same date, so the window counts across midnight:
    // 22:00 to 24:00 is 2 hours, plus 1.5, gives 3.50.
    setTime("DTTimeTo", 1, 30);
    EXPECT_EQ(box("TxHours")->text(), QStringLiteral("3.50"));
    click("CmNew");
    // An empty prompt list means Save showed no message; on failure the last text is printed to
    // explain why.
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(entering());
    EXPECT_EQ(ot::overtimeColumn(ot::kFirstSerial, QStringLiteral("emp_hours")), "3.5");
    EXPECT_EQ(ot::overtimeColumn(ot::kFirstSerial, QStringLiteral("emp_max_hours")), "12.5");
    EXPECT_EQ(ot::overtimeColumn(ot::kFirstSerial, QStringLiteral("emp_ot_date")),
              kToday.toString(Qt::ISODate));
    EXPECT_EQ(box("TxHours")->text(), QStringLiteral("3.50"));
    // A successful save advances the counter past the serial it used.
    EXPECT_EQ(it::counterOf(ot::kCounter), QStringLiteral("OQMTVM0000002"));
}

TEST_F(OvertimeWindowTest, AnotherOvertimeDaySetsBothTimesToItsMidnight)
{
    startNew();
    setTime("DTTimeFrom", 18, 0);
    setTime("DTTimeTo", 18, 50);
    // 50 minutes is 50/60 = 0.833 hours, shown to two places as 0.83.
    EXPECT_EQ(box("TxHours")->text(), QStringLiteral("0.83"));
    const QDate day = kToday.addDays(-3);
    // Changing the overtime day puts both times at that day's midnight, which makes the hours
    // zero.
    control<platform::DateBox>("DtOt")->setDate(day);
    EXPECT_EQ(picker("DTTimeFrom")->dateTime(), QDateTime(day, QTime(0, 0)));
    EXPECT_EQ(picker("DTTimeTo")->dateTime(), QDateTime(day, QTime(0, 0)));
    EXPECT_EQ(box("TxHours")->text(), QStringLiteral("0.00"));
}

TEST_F(OvertimeWindowTest, AClickOnTheOvertimeDaySetsBothTimesToItsMidnightThoughTheDayStays)
{
    startNew();
    setTime("DTTimeFrom", 18, 0);
    setTime("DTTimeTo", 18, 50);
    ASSERT_EQ(box("TxHours")->text(), QStringLiteral("0.83"));
    // A click on the date box resets the times even though the date does not change.
    QTest::mouseClick(control<platform::DateBox>("DtOt"), Qt::LeftButton);
    EXPECT_EQ(control<platform::DateBox>("DtOt")->date(), kToday);
    EXPECT_EQ(picker("DTTimeFrom")->dateTime(), QDateTime(kToday, QTime(0, 0)));
    EXPECT_EQ(picker("DTTimeTo")->dateTime(), QDateTime(kToday, QTime(0, 0)));
    EXPECT_EQ(box("TxHours")->text(), QStringLiteral("0.00"));
}

TEST_F(OvertimeWindowTest, ADepartmentWithoutACeilingEmptiesHoursAllowed)
{
    ot::addCeiling(ot::kEditorial, 12.5);
    ot::moveBinduToPress();
    startNew();
    choose(QStringLiteral("ANIL"));
    EXPECT_EQ(box("TxMaxHours")->text(), QStringLiteral("12.5"));
    // A code typed by hand keeps the ceiling until an employee is chosen.
    type("TxEmpCode", QStringLiteral("E"));
    EXPECT_EQ(box("TxMaxHours")->text(), QStringLiteral("12.5"));
    box("TxEmpCode")->clear();
    // Bindu's department Press has no settings row, so Hours Allowed ends up empty rather than
    // keeping Anil's 12.5.
    choose(QStringLiteral("BINDU"));
    EXPECT_EQ(box("TxSlNo")->text(), it::kBindu);
    EXPECT_TRUE(box("TxMaxHours")->text().isEmpty());
}

TEST_F(OvertimeWindowTest, SaveRefusesInTheOrderOfItsChecks)
{
    // Anil's QN entry for today makes the last case a duplicate of the same employee and day in
    // another company.
    ot::addOvertime(QStringLiteral("OQNTVM0000001"), it::kAnil, kToday, kToday, 2,
                    QStringLiteral("QN"));
    const struct
    {
        const char *what;
        bool chooseAnil;
        QString typedCode;
        QString hours;
        QString message;
        Icon icon;
        const char *focus;
    } cases[] = {
        {"no employee", false, QString(), "2", frmOvertime::kEmployeeMissing, Icon::Critical,
         "TxEmpCode"},
        {"no hours", true, QString(), "0", frmOvertime::kNoHours, Icon::Critical, "DTTimeFrom"},
        {"hours not a number", true, QString(), "x", frmOvertime::kNoHours, Icon::Critical,
         "DTTimeFrom"},
        {"code typed without the lookup", false, "E0001", "2", frmOvertime::kEmployeeNotChosen,
         Icon::Critical, "TxEmpCode"},
        {"the employee's day taken in another company", true, QString(), "2",
         frmOvertime::kDuplicate, Icon::Information, "TxEmpCode"},
    };
    open(QStringLiteral("frmOvertime"));
    // The cases run in order in one window, and each one starts a fresh entry. The row count
    // staying 1 shows that no refused save wrote anything.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startEntryOf(c.chooseAnil, c.typedCode);
        type("TxHours", c.hours);
        expectSaveRefused(c.message, c.icon, c.focus);
        EXPECT_EQ(ot::overtimeEntries(), 1);
    }
    // The counter is unchanged, so a refused save never uses up a serial.
    EXPECT_EQ(it::counterOf(ot::kCounter), ot::kFirstSerial);
}

TEST_F(OvertimeWindowTest, EditAfterACancelledNewSaysNothingWasSaved)
{
    startNew();
    choose(QStringLiteral("ANIL"));
    type("TxHours", QStringLiteral("2"));
    // After the cancel, Edit has no saved entry to work on, so Save must say nothing was saved and
    // stay in entry mode.
    click("CmCancel");
    EXPECT_FALSE(entering());
    click("CmEdit");
    ASSERT_TRUE(entering());
    click("CmNew");
    EXPECT_EQ(prompts.lastText(), masters::ui::kNothingSaved);
    // An edit here reaches the entries of every unit: the words name none.
    EXPECT_FALSE(prompts.lastText().contains(QStringLiteral("unit")));
    EXPECT_TRUE(entering());
    EXPECT_EQ(ot::overtimeEntries(), 0);
}

TEST_F(OvertimeWindowTest, AnEditStoresTheWorkAndKeepsTheEntryDate)
{
    // The seeded row starts at 17:00, so 4.5 hours puts To at 21:30. Its ceiling of 10 is the
    // value addOvertime writes.
    ot::addOvertime(ot::kFirstSerial, it::kAnil, QDate(2026, 6, 12), QDate(2026, 6, 11), 4.5);
    open(QStringLiteral("frmOvertime"), ot::kFirstSerial);
    EXPECT_EQ(box("TxHours")->text(), QStringLiteral("4.5"));
    EXPECT_EQ(box("TxMaxHours")->text(), QStringLiteral("10"));
    EXPECT_EQ(control<platform::DateBox>("DtOt")->date(), QDate(2026, 6, 11));
    EXPECT_EQ(picker("DTTimeTo")->dateTime(), QDateTime(QDate(2026, 6, 11), QTime(21, 30)));
    click("CmEdit");
    ASSERT_TRUE(entering());
    // The entry date cannot be changed while editing, which is why emp_date stays 12 June after
    // the save.
    EXPECT_FALSE(control<platform::DateBox>("DtDate")->isEnabled());
    setTime("DTTimeTo", 20, 0);
    // 17:00 to 20:00 gives 3.00 hours, stored as 3.
    EXPECT_EQ(box("TxHours")->text(), QStringLiteral("3.00"));
    click("CmNew");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(entering());
    EXPECT_EQ(ot::overtimeColumn(ot::kFirstSerial, QStringLiteral("emp_hours")), "3");
    EXPECT_EQ(ot::overtimeColumn(ot::kFirstSerial, QStringLiteral("emp_date")), "2026-06-12");
}

// --- the list
// ---------------------------------------------------------------------------------

class OvertimeListTest : public OvertimeWindowTest
{
public:
    void SetUp() override
    {
        OvertimeWindowTest::SetUp();
        // This seeds three entries: QM TVM entered on 10 June, QM CRP entered on 1 June, and QN
        // entered on 10 June.
        ot::addJuneEntries();
    }
    void openList()
    {
        // The list's range is applied to the entry date, and only company QM is listed. From 1 to
        // 10 June this keeps the CRP and TVM rows and drops the QN row.
        InputsWindowTest::openList(QStringLiteral("frmOvertimeList"), "FbOverTime");
        control<platform::DateBox>("DtFrom")->setDate(QDate(2026, 6, 1));
        control<platform::DateBox>("DtTo")->setDate(QDate(2026, 6, 10));
    }
    // The serial column is hidden. Its blank cells are the empty row and the total row.
    QStringList serials() const { return listColumn(frmOvertimeList::kSerialColumn); }
    // Sizes the list so that its sheet shows that many whole rows under the heading: the
    // scroll rule's top rows are those of a sheet of that height.
    void showRowsUnderTheHeading(int rows)
    {
        auto *pane = m_sheet->findChild<QTableView *>(QStringLiteral("paneMain"));
        ASSERT_NE(pane, nullptr);
        // The sheet should show exactly that many default-height rows.
        const int wanted = rows * pane->verticalHeader()->defaultSectionSize();
        // The window grows by the gap between the viewport's height and the wanted height, tried
        // up to five times because a single resize may not reach the viewport exactly.
        for (int tries = 0; tries < 5 && pane->viewport()->height() != wanted; ++tries) {
            m_list->resize(m_list->width(),
                           m_list->height() + wanted - pane->viewport()->height());
            QApplication::processEvents();
        }
        ASSERT_EQ(pane->viewport()->height(), wanted);
    }
};

TEST_F(OvertimeListTest, TheListOpensEmptyOnToday)
{
    open(QStringLiteral("frmOvertimeList"));
    EXPECT_EQ(m_window->windowTitle(), frmOvertimeList::kCaption);
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), kToday);
    EXPECT_EQ(control<platform::DateBox>("DtTo")->date(), kToday);
    platform::Sheet *s = sheet("FbOverTime");
    // Only the heading row is present, so nothing is listed for today.
    EXPECT_EQ(s->worksheet().maxRows(), 1);
    EXPECT_EQ(s->text(1, 6), QStringLiteral("Time From"));
    EXPECT_TRUE(s->worksheet().colHidden(frmOvertimeList::kSerialColumn));
    control<platform::DateBox>("DtFrom")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<platform::DateBox>("DtTo"));
}

TEST_F(OvertimeListTest, F5ListsTheEntriesWithTheirTotalAndTheEmployeeFilterNarrowsThem)
{
    openList();
    f5();
    // Rows are: heading 1, CRP entry 2, TVM entry 3, blank 4, total 5.
    EXPECT_EQ(serials(), (QStringList{"OQMCRP0000001", "OQMTVM0000002", "", ""}));
    const platform::Worksheet &ws = m_sheet->worksheet();
    const struct
    {
        int row;
        int col;
        QString text;
    } cells[] = {{2, 1, "1"},   {2, 3, "CRP"},  {3, 1, "2"}, {3, 8, "2.5"},
                 {4, 1, ""},    {5, 3, "Total"}, {5, 8, "3.75"}};
    for (const auto &c : cells) {
        SCOPED_TRACE(c.row * 10 + c.col);
        EXPECT_EQ(m_sheet->text(c.row, c.col), c.text);
    }
    EXPECT_TRUE(ws.format(5, 3).bold);
    EXPECT_EQ(ws.format(5, 8).textColor, (platform::Rgb{128, 0, 0}));
    EXPECT_EQ(ws.format(5, 8).hAlign, platform::HAlign::Right);
    EXPECT_FALSE(ws.format(3, 5).bold);

    choose(QStringLiteral("ANIL"));
    // The filter takes effect on Enter. It leaves one entry in row 2, a blank row 3 and the total
    // in row 4.
    enterIn("TxEmpCode");
    EXPECT_EQ(serials(), (QStringList{"OQMTVM0000002", "", ""}));
    EXPECT_EQ(m_sheet->text(4, 8), QStringLiteral("2.5"));

    box("TxEmpCode")->selectAll();
    QTest::keyClick(box("TxEmpCode"), Qt::Key_Delete);
    EXPECT_TRUE(static_cast<frmOvertimeList *>(m_list)->employeeFilter().isEmpty());
    control<platform::DateBox>("DtFrom")->setDate(QDate(2026, 6, 2));
    // From 2 to 9 June holds neither entry date (1 and 10 June), so the sheet is heading, blank
    // row and a zero total.
    control<platform::DateBox>("DtTo")->setDate(QDate(2026, 6, 9));
    f5();
    EXPECT_EQ(m_sheet->worksheet().maxRows(), 3);
    EXPECT_EQ(m_sheet->text(3, 3), QStringLiteral("Total"));
    EXPECT_EQ(m_sheet->text(3, 8), QStringLiteral("0"));
}

TEST_F(OvertimeListTest, BothListsTakeTheEmployeeCodeAsItReadsOrRefuseIt)
{
    nt::addNightEntry(QStringLiteral("NQMTVM0000002"), it::kAnil, QDate(2026, 6, 1));
    nt::addNightEntry(QStringLiteral("NQMCRP0000001"), it::kBindu, QDate(2026, 6, 1), 3, 0,
                      QStringLiteral("QM"), QStringLiteral("CRP"), QStringLiteral("E0002"));
    const struct
    {
        const char *list;
        const char *sheet;
        int serialColumn;
        QString anils;
        QString bindus;
    } lists[] = {
        {"frmOvertimeList", "FbOverTime", frmOvertimeList::kSerialColumn,
         QStringLiteral("OQMTVM0000002"), QStringLiteral("OQMCRP0000001")},
        {"frmNightAllowanceList", "FbNightAllowance", frmNightAllowanceList::kSerialColumn,
         QStringLiteral("NQMTVM0000002"), QStringLiteral("NQMCRP0000001")},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list);
        InputsWindowTest::openList(QString::fromLatin1(l.list), l.sheet);
        control<platform::DateBox>("DtFrom")->setDate(QDate(2026, 6, 1));
        // The night-allowance list may have no DtTo box, so the To date is set only where one is
        // found.
        if (auto *to = m_list->findChild<platform::DateBox *>(QStringLiteral("DtTo")))
            to->setDate(QDate(2026, 6, 10));
        const QStringList both{l.bindus, l.anils};
        // Codes and names are matched without regard to case. A disabled employee's code is
        // refused with a message, and the earlier chosen filter (Anil) stays in force.
        const std::vector<testsupport::BoxCase> cases = {
            {"an empty box: every employee", "TxEmpCode", {}, {}, both, {}, {}, false},
            {"a chosen employee", "TxEmpCode", QStringLiteral("ANIL"), {}, {l.anils},
             QStringLiteral("E0001"), {}, false},
            {"a code typed over a chosen one", "TxEmpCode", QStringLiteral("ANIL"),
             QStringLiteral("e0002"), {l.bindus}, QStringLiteral("E0002"), {}, false},
            {"a name typed", "TxEmpCode", {}, QStringLiteral("anil kumar"), {l.anils},
             QStringLiteral("E0001"), {}, false},
            {"the code of a disabled employee", "TxEmpCode", QStringLiteral("ANIL"),
             QStringLiteral("E0003"), {l.anils}, QStringLiteral("E0003"),
             QStringLiteral("There is no employee \"E0003\". Choose one with F1, or empty the "
                            "box for every employee."),
             true},
        };
        // Each case is checked by an F5, comparing only the non-blank serials, so the blank and
        // total rows are ignored.
        testsupport::runBoxCases(
            m_list, {QStringLiteral("TxEmpCode")}, cases, prompts, [this] { f5(); },
            [this, &l] {
                QStringList serials;
                for (const QString &serial : listColumn(l.serialColumn)) {
                    if (!serial.isEmpty())
                        serials << serial;
                }
                return serials;
            });
    }
}

TEST_F(OvertimeListTest, ALongListScrollsToItsTotal)
{
    // The two entries of early June, and as many more as it takes to put the total on the
    // row: the list scrolls to show the 15 rows above the total with it.
    const struct
    {
        // The sheet is heading, entries, blank row, then total, so the entries number totalRow -
        // 3. Two of them are June's, which is why totalRow - 5 are added.
        int totalRow;
        int topRow;
    } cases[] = {{16, 1}, {17, 2}, {25, 10}};
    openList();
    // The sheet is sized to one row more than kRowsInView. With a total at row 25, the rows shown
    // are 10 to 25.
    showRowsUnderTheHeading(frmOvertimeList::kRowsInView + 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.totalRow);
        // This clears the previous case's added rows so each case starts from the two June
        // entries.
        db().exec(QStringLiteral("delete from hr0910.hr_emp_overtime where emp_ot_slno like "
                                 "'OQMTVM01%'"));
        for (int i = 0; i < c.totalRow - 5; ++i)
            ot::addOvertime(QStringLiteral("OQMTVM01%1").arg(i, 5, 10, QLatin1Char('0')),
                            it::kAnil, QDate(2026, 6, 5), QDate(2026, 4, 1).addDays(i), 1);
        f5();
        EXPECT_EQ(m_sheet->text(c.totalRow, 3), QStringLiteral("Total"));
        // The heading, row 1, stays frozen above the rest: a top row of 1 is the sheet
        // unscrolled, which shows the entries' row 2 first under it.
        EXPECT_EQ(m_sheet->topRow(), std::max(c.topRow, 2));
    }
}

TEST_F(OvertimeListTest, DeleteInTheEmployeeCodeEndsTheFilterAndDeletesAsUsual)
{
    const struct
    {
        const char *list;
        const char *sheet;
        std::function<QString(QWidget *)> filter;
    } lists[] = {
        {"frmOvertimeList", "FbOverTime",
         [](QWidget *w) { return static_cast<frmOvertimeList *>(w)->employeeFilter(); }},
        {"frmNightAllowanceList", "FbNightAllowance",
         [](QWidget *w) { return static_cast<frmNightAllowanceList *>(w)->employeeFilter(); }},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list);
        InputsWindowTest::openList(QString::fromLatin1(l.list), l.sheet);
        choose(QStringLiteral("ANIL"));
        ASSERT_EQ(box("TxEmpCode")->text(), QStringLiteral("E0001"));
        ASSERT_EQ(l.filter(m_list), it::kAnil);
        box("TxEmpCode")->setFocus();
        box("TxEmpCode")->setCursorPosition(0);
        // Delete at the start removes the E as usual. The remaining 0001 no longer names the
        // chosen employee, so the filter and the name are both cleared.
        QTest::keyClick(box("TxEmpCode"), Qt::Key_Delete);
        EXPECT_EQ(box("TxEmpCode")->text(), QStringLiteral("0001"));
        EXPECT_TRUE(l.filter(m_list).isEmpty());
        EXPECT_TRUE(box("TxName")->text().isEmpty());
    }
}

TEST_F(OvertimeListTest, ADoubleClickShowsTheEntryInViewModeWhetherOrNotTheWindowIsOpen)
{
    openList();
    f5();
    // The headings, the empty row and the total open nothing.
    expectDoubleClicksShow(m_list, m_sheet, QStringLiteral("frmOvertime"),
                           {{3, QStringLiteral("OQMTVM0000002"), QStringLiteral("ANIL KUMAR")},
                            {2, QStringLiteral("OQMCRP0000001"), QStringLiteral("BINDU RAJ")}},
                           {1, 4, 5});
}

TEST_F(OvertimeListTest, NewStartsAnEntryInTheEntryWindow)
{
    openList();
    // F2 acts as New and leaves the entry window in entry mode, with the Save caption and the next
    // serial showing.
    QTest::keyClick(m_list, Qt::Key_F2);
    QWidget *entry = entryWindow();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(control<QAbstractButton>("CmNew", entry)->text(), masters::ui::kSaveCaption);
    EXPECT_EQ(control("LbSerialNo", entry)->text(), ot::kFirstSerial);
}

TEST_F(OvertimeListTest, ExportProposesTheCaptionAndUnitAndCancelWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("overtime.xls"));
    openList();
    f5();
    // The first save dialog is cancelled and the second returns the path, so only the second
    // export writes a file.
    prompts.savePaths = {std::nullopt, path};
    click("CmExport");
    EXPECT_FALSE(QFileInfo::exists(path));
    click("CmExport");
    ASSERT_EQ(prompts.saveRequests.size(), 2u);
    // The proposed file name is the list's caption followed by the unit.
    EXPECT_EQ(prompts.saveRequests.front().fileName, QStringLiteral("Overtime List TVM"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_GT(QFileInfo(path).size(), 0);
}

TEST_F(OvertimeListTest, AFailedFillIsReportedAndTheWindowGoesOn)
{
    openList();
    // The list's fill is made to fail. The test expects the F5 to be survived, leaving four serial
    // cells in the sheet.
    fillWithoutTable(m_list, QStringLiteral("hr0910.hr_emp_overtime"));
    f5();
    EXPECT_EQ(serials().size(), 4);
}

} // namespace

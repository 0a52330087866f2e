/*
 * Drives the additions, deductions and bonus day list windows through their controls and checks
 * what each shows against rows seeded in the test database. The lists() table gives each list its
 * window kind, the entry kind used to seed rows, the pay head and its shown name, the marker type
 * and the serial a new entry gets, and most tests loop over all three rows of it. A test seeds
 * entries, markers or holidays, calls openPayList to reopen the list alone on a day, presses F5
 * and reads the sheet back through listed(). The InputsWindowTest base supplies m_list, m_sheet
 * and the prompts recorder, and most tests end by requiring that no prompt was shown.
 */
#include "employees/sheetclicks.h"
#include "inputs/payentry.h"
#include "inputs/ui/entrywindow.h"
#include "inputs/ui/paydaylist.h"
#include "inputswindowtest.h"
#include "nighttest.h"
#include "platform/ui/sheet.h"
#include "support/xlsreadback.h"

#include "platform/ui/datebox.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace it = inputstest;
namespace nt = nighttest;
using inputs::ui::PayDayListWindow;

namespace {

// Default day for the list's day box and the entry date of seeded rows; the F5 test moves the box
// two days on and then expects no rows.
const QDate kDay(2026, 6, 12);

// The three lists with what the tests need to know of each.
struct List {
    const char *name;
    // Refers to one of PayDayListWindow's static kinds rather than holding a copy, because the New
    // test tells the bonus list apart by comparing this address with &PayDayListWindow::kBonus.
    const PayDayListWindow::Kind &kind;
    // Handed to addEntryOf to seed rows of this list; its columns.table is the table the F5 test
    // empties first.
    const inputs::PayEntryKind &entries;
    // Pay head code stored in seeded rows; headName is the text the sheet must show for that head
    // in column 4, Description.
    QString head;
    QString headName;
    QString marker;      // the marker type that moves the list's day
    QString firstSerial; // of a new entry in TVM
};

// Built once on first call as a function-local static, so references into it stay valid across
// tests. Tests that need a single list pick it by position: front() is additions, at(1) deductions
// and at(2) bonus.
const std::vector<List> &lists()
{
    static const std::vector<List> all = {
        {"additions", PayDayListWindow::kAdditions, inputs::kAdditions, it::kAdditionHead,
         QStringLiteral("WASHING ALLOWANCE"), QStringLiteral("ADD"),
         QStringLiteral("AQMTVM0000001")},
        {"deductions", PayDayListWindow::kDeductions, inputs::kDeductions, it::kDeductionHead,
         QStringLiteral("LIC PREMIUM"), QStringLiteral("DED"), QStringLiteral("DQMTVM0000001")},
        {"bonus", PayDayListWindow::kBonus, inputs::kBonus, QStringLiteral("OTH0000000041"),
         QStringLiteral("BONUS"), QStringLiteral("ADD"), QStringLiteral("BQMTVM0000001")},
    };
    return all;
}

// Serials of the list's kind: the first letter of the kind's counter, company
// and unit.
QString serialOf(const List &l, const char *unitAndNumber)
{
    // For deductions and "TVM0000002": "D" is taken from "DQMTVM0000001", then "QM" is added,
    // giving "DQMTVM0000002".
    return l.firstSerial.left(1) + QStringLiteral("QM") + QString::fromLatin1(unitAndNumber);
}

class PayDayListTest : public InputsWindowTest {
public:
    // The list opened afresh, every other window closed; `day` set in its day box when
    // valid.
    void openPayList(const List &l, const QDate &day = kDay)
    {
        // Closing everything first means an entry window left open by an earlier case cannot be
        // what a later platform::Windows::find returns.
        closeAll();
        openList(l.kind.objectName, "FbookClient");
        // An invalid QDate leaves the box on the day the window picked for itself, which the first
        // test reads.
        if (day.isValid())
            dayBox()->setDate(day);
    }
    // The list's day box is the DtFrom control inside m_list.
    platform::DateBox *dayBox() const { return control<platform::DateBox>("DtFrom", m_list); }
    void clickInList(const char *name)
    {
        QTest::mouseClick(control<QAbstractButton>(name, m_list), Qt::LeftButton);
    }
    // Collects sheet rows 2 up to the last row, six columns each, because row 1 holds the
    // headings; an empty result means only the heading row is left.
    std::vector<QStringList> listed() const
    {
        std::vector<QStringList> rows;
        for (int r = 2; r <= m_sheet->worksheet().maxRows(); ++r) {
            QStringList row;
            for (int c = 1; c <= 6; ++c)
                row << m_sheet->text(r, c);
            rows.push_back(row);
        }
        return rows;
    }
};

// For each list and case, markers and holidays are cleared and seeded again, so no case sees
// another's. Worked case: a marker five days ago, followed by holidays four and three days ago,
// must open the list two days ago; with no marker the expected day is tomorrow.
TEST_F(PayDayListTest, EachListOpensEmptyOnTheFirstWorkingDayAfterItsUnitsLatestMarker)
{
    const QDate today = QDate::currentDate();
    const struct {
        const char *what;
        QDate marker; // of the list's type, TVM and QM
        std::vector<QDate> holidays;
        QDate expected;
    } cases[] = {
        {"no marker", QDate(), {}, today.addDays(1)},
        {"marker yesterday", today.addDays(-1), {}, today},
        {"marker followed by two holidays",
         today.addDays(-5),
         {today.addDays(-4), today.addDays(-3)},
         today.addDays(-2)},
    };
    for (const List &l : lists()) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(l.name) + ", " + c.what);
            db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
            db().exec(QStringLiteral("delete from hr0910.hr_holiday_master"));
            if (c.marker.isValid())
                nt::addMarker(l.marker, QStringLiteral("TVM"), QStringLiteral("QM"), c.marker);
            for (const QDate &h : c.holidays)
                nt::addHoliday(h);
            // Later markers of another unit, another company and the other type.
            nt::addMarker(l.marker, QStringLiteral("CRP"), QStringLiteral("QM"), today.addDays(30));
            nt::addMarker(l.marker, QStringLiteral("TVM"), QStringLiteral("QN"), today.addDays(30));
            // The other marker type: DED for the additions list, and ADD-swapped-to-DED for
            // deductions and bonus, whose marker type is ADD.
            nt::addMarker(l.marker == QStringLiteral("ADD") ? QStringLiteral("DED")
                                                            : QStringLiteral("ADD"),
                          QStringLiteral("TVM"), QStringLiteral("QM"), today.addDays(30));
            // Opened without a day, so dayBox() shows the day the window chose.
            openPayList(l, QDate());
            EXPECT_EQ(dayBox()->date(), c.expected);
            EXPECT_EQ(m_list->windowTitle(), l.kind.caption);
            // Only the heading row is present: the list opens without rows until F5.
            EXPECT_EQ(m_sheet->worksheet().maxRows(), 1);
            EXPECT_EQ(m_sheet->text(1, 4), QStringLiteral("Description"));
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        }
    }
}

// Four rows are seeded: two of company QM on kDay, in units TVM and CRP, one of company QN, and
// one a day later. Only the first two must be listed, the CRP row first. Amounts show two
// decimals, so -20.456 appears as -20.46.
TEST_F(PayDayListTest, F5ListsTheDaysEntriesOfTheCompanyInEveryUnit)
{
    for (const List &l : lists()) {
        SCOPED_TRACE(l.name);
        // Empties this list's table so that only the rows seeded below exist.
        db().exec(QStringLiteral("delete from hr0910.%1").arg(l.entries.columns.table));
        it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
        it::addEntryOf(l.entries, serialOf(l, "CRP0000001"), QStringLiteral("CRP"),
                       QStringLiteral("QM"), kDay, it::kBindu, l.head, -20.456);
        it::addEntryOf(l.entries, QStringLiteral("XQNTVM0000001"), QStringLiteral("TVM"),
                       QStringLiteral("QN"), kDay, it::kOther, l.head);
        it::addEntryOf(l.entries, serialOf(l, "TVM0000003"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay.addDays(1), it::kAnil, l.head);
        openPayList(l);
        f5();
        const std::vector<QStringList> expected = {
            {serialOf(l, "CRP0000001"), "E0001", "BINDU RAJ", l.headName, "-20.46", it::kBindu},
            {serialOf(l, "TVM0000002"), "E0001", "ANIL KUMAR", l.headName, "1500.00", it::kAnil},
        };
        EXPECT_EQ(listed(), expected);
        // The Amount column must be right-aligned both in a data row (3) and in the heading row,
        // while column 6 keeps general alignment.
        EXPECT_EQ(m_sheet->worksheet().format(3, 5).hAlign, platform::HAlign::Right);
        EXPECT_EQ(m_sheet->worksheet().format(1, 5).hAlign, platform::HAlign::Right);
        EXPECT_EQ(m_sheet->worksheet().format(1, 6).hAlign, platform::HAlign::General);

        // Another day clears the rows of the first; View and Delete do nothing.
        dayBox()->setDate(kDay.addDays(2));
        clickInList("CmView");
        clickInList("Command2");
        f5();
        EXPECT_TRUE(listed().empty());
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    }
}

// Each list gets two entries on kDay. expectDoubleClicksShow is given sheet rows 2 and 3, with the
// serial and employee name each double click must bring up in the kind's entry window.
TEST_F(PayDayListTest, ADoubleClickShowsTheEntryInViewModeWhetherOrNotTheWindowIsOpen)
{
    for (const List &l : lists()) {
        SCOPED_TRACE(l.name);
        it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
        it::addEntryOf(l.entries, serialOf(l, "TVM0000003"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kBindu, l.head, 75);
        openPayList(l);
        f5();
        expectDoubleClicksShow(m_list, m_sheet, l.kind.entryWindow,
                               {{2, serialOf(l, "TVM0000002"), QStringLiteral("ANIL KUMAR")},
                                {3, serialOf(l, "TVM0000003"), QStringLiteral("BINDU RAJ")}},
                               {});
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    }
}

// An addition changed in the entry window beside a list: the voucher payment list, whose Part
// leaves it open, reads its rows again for the day it listed last (not the day its box shows
// since); the additions day list, whose Part keeps what it listed until F5, does not.
TEST_F(PayDayListTest, AnAdditionSavedBesideTheListIsListedAsStoredWhereTheListReadsAgain)
{
    const struct
    {
        const char *list;
        QString window;
        QString amountShown;
    } cases[] = {
        {"the voucher payment list", QStringLiteral("frmVoucherPaymentList"),
         QStringLiteral("55.00")},
        {"the additions day list", PayDayListWindow::kAdditions.objectName,
         QStringLiteral("1500.00")},
    };
    const QString serial = QStringLiteral("AQMTVM0000002");
    // Each case empties the additions table, seeds one addition of 1500 on kDay, and lists it
    // before the box is moved.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        db().exec(QStringLiteral("delete from hr0910.hr_sal_additions"));
        it::addEntryOf(inputs::kAdditions, serial, QStringLiteral("TVM"), QStringLiteral("QM"),
                       kDay, it::kAnil, it::kAdditionHead, 1500);
        closeAll();
        openList(c.window, "FbookClient");
        dayBox()->setDate(kDay);
        f5();
        // Confirms the row was listed before the edit, so a changed amount afterwards can only
        // come from the list reading its rows again.
        ASSERT_EQ(m_sheet->text(2, 5), QStringLiteral("1500.00"));
        // The box now shows a day with no rows. A list that read again for the box's day would
        // lose row 2 and fail the E0001 check below.
        dayBox()->setDate(kDay.addDays(1));

        // Opens the addition in frmAdditions, edits the amount to 55 and stores it with CmNew; the
        // asserts then require no prompt and the window no longer entering.
        inputs::ui::openEntry(QStringLiteral("frmAdditions"), serial);
        activate(platform::Windows::find(QStringLiteral("frmAdditions")));
        click("CmEdit");
        type("TxAmount", QStringLiteral("55"));
        click("CmNew");
        ASSERT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        ASSERT_FALSE(entering());
        EXPECT_EQ(m_sheet->text(2, 2), QStringLiteral("E0001"));
        // 55.00 where the list read its rows again, 1500.00 where it kept what it listed.
        EXPECT_EQ(m_sheet->text(2, 5), c.amountShown);
    }
}

TEST_F(PayDayListTest, ADoubleClickOnTheHeadingsHandsItsTextOverAndNoEntryIsShown)
{
    const List &l = lists().front();
    it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                   QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
    // Runs once with the entry window closed and once after a double click on a data row has
    // opened it.
    for (const bool alreadyOpen : {false, true}) {
        SCOPED_TRACE(alreadyOpen);
        openPayList(l);
        f5();
        if (alreadyOpen) {
            expectDoubleClicksShow(m_list, m_sheet, l.kind.entryWindow,
                                   {{2, serialOf(l, "TVM0000002"), QStringLiteral("ANIL KUMAR")}},
                                   {});
        }
        // Row 1 is the heading row. The double click must open or keep the entry window with an
        // empty serial and name, and with CmNew still captioned kNewCaption.
        employeestest::doubleClickCell(m_sheet, 1, 2);
        QWidget *entry = platform::Windows::find(l.kind.entryWindow);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(control("LbSerialNo", entry)->text().isEmpty());
        EXPECT_TRUE(control("TxName", entry)->text().isEmpty());
        EXPECT_EQ(control<QAbstractButton>("CmNew", entry)->text(), masters::ui::kNewCaption);
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

// A single ADD marker for TVM/QM, ten days before kDay, is seeded. The bonus entry window must
// date a new entry kDay-9, while additions and deductions take the list's kDay. F2 and a click on
// CmNew are each tried. Either must leave CmNew captioned kSaveCaption, show the kind's first
// serial, and leave the list's own day at kDay.
TEST_F(PayDayListTest, NewStartsAnEntryOnTheListsDayAndTheBonusWindowPicksItsOwn)
{
    // The bonus window's own day: the first working day after the additions marker.
    nt::addMarker(QStringLiteral("ADD"), QStringLiteral("TVM"), QStringLiteral("QM"),
                  kDay.addDays(-10));
    for (const List &l : lists()) {
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::string(l.name) + (key ? " F2" : " click"));
            openPayList(l);
            f5();
            if (key)
                QTest::keyClick(m_list, Qt::Key_F2);
            else
                clickInList("CmNew");
            QWidget *entry = platform::Windows::find(l.kind.entryWindow);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(control<QAbstractButton>("CmNew", entry)->text(), masters::ui::kSaveCaption);
            EXPECT_EQ(control<platform::DateBox>("DtDate", entry)->date(),
                      &l.kind == &PayDayListWindow::kBonus ? kDay.addDays(-9) : kDay);
            EXPECT_EQ(control("LbSerialNo", entry)->text(), l.firstSerial);
            EXPECT_EQ(dayBox()->date(), kDay);
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        }
    }
}

TEST_F(PayDayListTest, ExportWritesTheWholeSheetWithoutAMessageAndNoOrCancelWriteNothing)
{
    const List &l = lists().at(1);
    it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                   QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deductions.xls"));
    openPayList(l);
    f5();
    prompts.savePaths = {path};
    clickInList("CmExport");
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests.front().fileName, QStringLiteral("Salary Deductions List TVM"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_FALSE(book.isEmpty()) << error.toStdString();
    const QJsonObject first = xlsreadback::sheet(book);
    EXPECT_EQ(xlsreadback::rowTexts(first, 1), (QStringList{"Sl No", "Emp Code", "Employee Name",
                                                            "Description", "Amount", "Sl No"}));
    EXPECT_EQ(xlsreadback::rowTexts(first, 2),
              (QStringList{serialOf(l, "TVM0000002"), "E0001", "ANIL KUMAR", "LIC PREMIUM",
                           "1500", it::kAnil}));

    // Cuts the file to 10 bytes so that any later write would change its size; each refusal below
    // must leave it at 10.
    QFile::resize(path, 10);
    // Two refusals: answering No when asked to overwrite the chosen path, and a dialog closed
    // without a path (nullopt).
    const struct {
        const char *what;
        std::optional<QString> chosen;
        std::deque<platform::Answer> answers;
    } refusals[] = {{"No to the overwrite", path, {platform::Answer::No}},
                    {"Cancel in the dialog", std::nullopt, {}}};
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.what);
        prompts.savePaths = {r.chosen};
        prompts.answers = r.answers;
        clickInList("CmExport");
        EXPECT_EQ(QFileInfo(path).size(), 10);
    }
}

// Uses the bonus list with one row. fillWithoutTable is run against the window and
// hr0910.hr_emp_bonus before F5, and F5 must still list the single seeded entry.
TEST_F(PayDayListTest, AFailedFillIsReportedAndTheListGoesOn)
{
    const List &l = lists().at(2);
    it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                   QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
    openPayList(l);
    fillWithoutTable(m_list, QStringLiteral("hr0910.hr_emp_bonus"));
    f5();
    EXPECT_EQ(listed().size(), 1u);
}

} // namespace

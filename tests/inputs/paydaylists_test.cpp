#include "employees/sheetclicks.h"
#include "entrywindowtest.h"
#include "inputs/ui/paydaylist.h"
#include "nighttest.h"
#include "platform/ui/sheet.h"
#include "support/xlsreadback.h"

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

const QDate kDay(2026, 6, 12);

// The three lists with what the tests need to know of each.
struct List {
    const char *name;
    const PayDayListWindow::Kind &kind;
    const inputs::PayEntryKind &entries;
    QString head;
    QString headName;
    QString marker;      // the marker type that moves the list's day
    QString firstSerial; // of a new entry in TVM
};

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
    return l.firstSerial.left(1) + QStringLiteral("QM") + QString::fromLatin1(unitAndNumber);
}

class PayDayListTest : public EntryWindowFixture {
public:
    void TearDown() override
    {
        closeLists();
        EntryWindowFixture::TearDown();
    }

    static void closeLists()
    {
        for (const List &l : lists()) {
            while (QWidget *w = platform::Windows::find(l.kind.objectName))
                platform::unloadWindow(w);
        }
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The list opened afresh; `day` set in its day box when valid.
    QWidget *openList(const List &l, const QDate &day = kDay)
    {
        closeLists();
        m_list = platform::Windows::showByName(l.kind.objectName);
        EXPECT_NE(m_list, nullptr) << l.name;
        activateList();
        m_sheet = m_list->findChild<platform::Sheet *>(QStringLiteral("FbookClient"));
        if (day.isValid())
            dayBox()->setDate(day);
        return m_list;
    }
    void activateList()
    {
        QApplication::setActiveWindow(m_list);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_list));
    }
    QDateEdit *dayBox() const { return m_list->findChild<QDateEdit *>(QStringLiteral("DtFrom")); }
    void f5() { QTest::keyClick(m_list, Qt::Key_F5); }
    void clickInList(const char *name)
    {
        QTest::mouseClick(m_list->findChild<QAbstractButton *>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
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
    // The entry window of the list, as the list left it; nullptr when not open.
    QWidget *entryWindow(const List &l)
    {
        m_window = platform::Windows::find(l.kind.entryWindow);
        return m_window;
    }

    QWidget *m_list = nullptr;
    platform::Sheet *m_sheet = nullptr;
};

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
            nt::addMarker(l.marker == QStringLiteral("ADD") ? QStringLiteral("DED")
                                                            : QStringLiteral("ADD"),
                          QStringLiteral("TVM"), QStringLiteral("QM"), today.addDays(30));
            openList(l, QDate());
            EXPECT_EQ(dayBox()->date(), c.expected);
            EXPECT_EQ(m_list->windowTitle(), l.kind.caption);
            EXPECT_EQ(m_sheet->worksheet().maxRows(), 1);
            EXPECT_EQ(m_sheet->text(1, 4), QStringLiteral("Description"));
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        }
    }
}

TEST_F(PayDayListTest, F5ListsTheDaysEntriesOfTheCompanyInEveryUnit)
{
    for (const List &l : lists()) {
        SCOPED_TRACE(l.name);
        db().exec(QStringLiteral("delete from hr0910.%1").arg(l.entries.columns.table));
        it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
        it::addEntryOf(l.entries, serialOf(l, "CRP0000001"), QStringLiteral("CRP"),
                       QStringLiteral("QM"), kDay, it::kBindu, l.head, -20.456);
        it::addEntryOf(l.entries, QStringLiteral("XQNTVM0000001"), QStringLiteral("TVM"),
                       QStringLiteral("QN"), kDay, it::kOther, l.head);
        it::addEntryOf(l.entries, serialOf(l, "TVM0000003"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay.addDays(1), it::kAnil, l.head);
        openList(l);
        f5();
        const std::vector<QStringList> expected = {
            {serialOf(l, "CRP0000001"), "E0001", "BINDU RAJ", l.headName, "-20.46", it::kBindu},
            {serialOf(l, "TVM0000002"), "E0001", "ANIL KUMAR", l.headName, "1500.00", it::kAnil},
        };
        EXPECT_EQ(listed(), expected);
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

TEST_F(PayDayListTest, ADoubleClickShowsTheEntryInViewModeWhetherOrNotTheWindowIsOpen)
{
    for (const List &l : lists()) {
        SCOPED_TRACE(l.name);
        it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
        it::addEntryOf(l.entries, serialOf(l, "TVM0000003"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kBindu, l.head, 75);
        closeWindow();
        openList(l);
        f5();
        for (const int row : {2, 3}) {
            SCOPED_TRACE(row);
            employeestest::doubleClickCell(m_sheet, row, 3);
            ASSERT_NE(entryWindow(l), nullptr);
            EXPECT_EQ(box("LbSerialNo")->text(), m_sheet->text(row, 1));
            EXPECT_EQ(box("TxSlNo")->text(), m_sheet->text(row, 6));
            EXPECT_FALSE(entering());
            activateList();
        }
        EXPECT_TRUE(mdlTarvelo::session().PassCode.isEmpty());
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    }
}

TEST_F(PayDayListTest, ADoubleClickOnTheHeadingsHandsItsTextOverAndNoEntryIsShown)
{
    const List &l = lists().front();
    it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                   QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
    for (const bool alreadyOpen : {false, true}) {
        SCOPED_TRACE(alreadyOpen);
        closeWindow();
        openList(l);
        f5();
        if (alreadyOpen) {
            employeestest::doubleClickCell(m_sheet, 2, 2);
            ASSERT_NE(entryWindow(l), nullptr);
            ASSERT_FALSE(box("LbSerialNo")->text().isEmpty());
            activateList();
        }
        employeestest::doubleClickCell(m_sheet, 1, 2);
        ASSERT_NE(entryWindow(l), nullptr);
        EXPECT_TRUE(box("LbSerialNo")->text().isEmpty());
        EXPECT_TRUE(box("TxName")->text().isEmpty());
        EXPECT_FALSE(entering());
        activateList();
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

TEST_F(PayDayListTest, NewStartsAnEntryOnTheListsDayAndTheBonusWindowPicksItsOwn)
{
    // The bonus window's own day: the first working day after the additions
    // marker.
    nt::addMarker(QStringLiteral("ADD"), QStringLiteral("TVM"), QStringLiteral("QM"),
                  kDay.addDays(-10));
    for (const List &l : lists()) {
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::string(l.name) + (key ? " F2" : " click"));
            closeWindow();
            openList(l);
            f5();
            if (key)
                QTest::keyClick(m_list, Qt::Key_F2);
            else
                clickInList("CmNew");
            ASSERT_NE(entryWindow(l), nullptr);
            EXPECT_TRUE(entering());
            EXPECT_EQ(datePicker()->date(),
                      &l.kind == &PayDayListWindow::kBonus ? kDay.addDays(-9) : kDay);
            EXPECT_EQ(box("LbSerialNo")->text(), l.firstSerial);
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
    openList(l);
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
                           "1500.00", it::kAnil}));

    QFile::resize(path, 10);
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

TEST_F(PayDayListTest, AFailedFillIsReportedAndTheListGoesOn)
{
    const List &l = lists().at(2);
    it::addEntryOf(l.entries, serialOf(l, "TVM0000002"), QStringLiteral("TVM"),
                   QStringLiteral("QM"), kDay, it::kAnil, l.head, 1500);
    openList(l);
    db().exec(QStringLiteral("rename table hr0910.hr_emp_bonus to hr0910.hr_emp_bonus_gone"));
    f5();
    db().exec(QStringLiteral("rename table hr0910.hr_emp_bonus_gone to hr0910.hr_emp_bonus"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emp_bonus")));
    f5();
    EXPECT_EQ(listed().size(), 1u);
}

} // namespace

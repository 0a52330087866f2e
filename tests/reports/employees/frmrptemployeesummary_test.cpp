/*
 * Drives the employee summary report window end to end against a seeded test database. SetUp adds
 * departments, orders units and companies, lets user 25 into two units, adds three employees,
 * registers a recording double for the split-up window and opens one window. Tests act through F5
 * (build), F11 or the export button, mouse clicks and the sheet's dblClicked signal. They read
 * back the sheet, the prompts double and what the double received. TearDown unloads every open
 * instance of both windows and flushes deferred deletes before the database goes.
 */
#include "reports/employees/ui/frmrptEmployeeSummaryList.h"

#include "platform/period.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "reports/employees/ui/registration.h"
#include "reports/employees/ui/splituptarget.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/enterkeys.h"
#include "support/listlookup.h"
#include "support/shell_builders.h"
#include "support/testdb.h"
#include "support/typedsave.h"
#include "support/xlsreadback.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using reports::employees::SplitUpHandOver;

namespace {

// Stands in for the salary split-up window until it is built: keeps what it was handed.
class SplitUpDouble : public QWidget, public reports::employees::ui::SplitUpTarget
{
public:
    // Each hand-over is appended in arrival order, so tests read the latest with received.back()
    // and prove that nothing new came by comparing the size.
    void GetValues(const SplitUpHandOver &values) override { received.push_back(values); }
    std::vector<SplitUpHandOver> received;
};

// Returns null both when no split-up window is open and when the one found is not a SplitUpDouble;
// tests use null to show that no drill-down reached it.
SplitUpDouble *splitUp()
{
    return dynamic_cast<SplitUpDouble *>(
        platform::Windows::find(reports::employees::ui::kSplitUpWindow));
}

} // namespace

class SummaryWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        using namespace employeebuilders;
        addMasters();
        addDepartment(QStringLiteral("DPTQMTVM0002"), QStringLiteral("ADVERTISEMENT"));
        addDepartment(QStringLiteral("DPTQNTVM0001"), QStringLiteral("EDITORIAL"),
                      QStringLiteral("QN"));
        // Unit and company priorities fix the sheet's order: TVM before CRP. MySQL's field() gives
        // each company its place in the list, so QM is 1, QN is 2 and QVR is 3, which is why
        // hand-overs list QM before QN.
        db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority=1 where unit_code='TVM'"));
        db().exec(QStringLiteral("update tarvelo.unitmaster set unit_priority=2 where unit_code='CRP'"));
        db().exec(QStringLiteral("update tarvelo.acc_companymaster set comp_priority="
                                 "field(comp_code,'QM','QN','QVR')"));
        // User 25 may enter exactly TVM and CRP; with no unit ticked, a total-row drill-down hands
        // over these two.
        mdlTarvelo::session().UserId = QStringLiteral("25");
        shellbuilders::allowUnit(25, QStringLiteral("TVM"));
        shellbuilders::allowUnit(25, QStringLiteral("CRP"));
        // Two employees sit in TVM/QM in two departments and one in CRP/QN, so the TVM row totals
        // 2 and the total row 3.
        add("S0001", "TVM", "QM", "DPTQMTVM0001");
        add("S0002", "TVM", "QM", "DPTQMTVM0002");
        add("S0003", "CRP", "QN", "DPTQNTVM0001");
        // Opening the split-up window yields a fresh SplitUpDouble, so splitUp() can cast what it
        // finds.
        platform::Windows::registerFactory(reports::employees::ui::kSplitUpWindow,
                                           [] { return new SplitUpDouble; });
        reports::employees::ui::registerWindows();
        open();
    }

    void TearDown() override
    {
        // The inner while unloads every instance, because some tests open a second summary window;
        // it ends only once find returns null.
        for (const QString &name : {reports::employees::ui::kSplitUpWindow,
                                    QStringLiteral("frmrptEmployeeSummaryList")})
            while (QWidget *w = platform::Windows::find(name))
                platform::unloadWindow(w);
        // Destroying one widget can post further deleteLater events, so the queue is flushed more
        // than once before the database is torn down.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // The code is the serial's last four characters, e.g. "S0001" gives "0001" and name "NAME
    // S0001". Every employee shares group EGRP0001 and product DLY, which is why each hand-over
    // carries exactly those.
    static void add(const char *serial, const char *unit, const char *company, const char *dept)
    {
        employeebuilders::ListedEmployee e;
        e.serial = QString::fromLatin1(serial);
        e.code = e.serial.right(4);
        e.name = QStringLiteral("NAME ") + e.serial;
        e.unit = QString::fromLatin1(unit);
        e.company = QString::fromLatin1(company);
        e.dept = QString::fromLatin1(dept);
        e.desig = QStringLiteral("DESQMTVM0001");
        e.type = QStringLiteral("EMPT000000001");
        employeebuilders::addListedEmployee(e);
        employeebuilders::setEmployeeColumn(e.serial, QStringLiteral("emp_group_code"),
                                            QStringLiteral("EGRP0001"));
        employeebuilders::setEmployeeColumn(e.serial, QStringLiteral("emp_product_code"),
                                            QStringLiteral("DLY"));
    }

    // A failed ASSERT here returns only from open, not from the calling test. Each call opens a
    // further window and repoints window, leaving earlier ones open.
    void open()
    {
        QWidget *shown = platform::Windows::showByName(QStringLiteral("frmrptEmployeeSummaryList"));
        ASSERT_NE(shown, nullptr);
        window = qobject_cast<frmrptEmployeeSummaryList *>(shown);
        ASSERT_NE(window, nullptr) << shown->metaObject()->className();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // A missing child records a failure naming it and still returns null.
    template<class T = QWidget>
    T *control(const char *name)
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QRadioButton *option(const char *name) { return control<QRadioButton>(name); }
    platform::DateBox *picker(const char *name) { return control<platform::DateBox>(name); }
    platform::Sheet *sheet() { return control<platform::Sheet>("FbookEmployee"); }
    // F5 builds the report in the same way as the Show button, and it reports completion or
    // refusal through prompts.
    void show()
    {
        QTest::keyClick(window, Qt::Key_F5);
    }

    // Records each message text, title and save request, and hands out the save paths and answers
    // a test queues.
    testsupport::PromptsDouble prompts;
    // A QPointer reads as null once the window is deleted instead of dangling.
    QPointer<frmrptEmployeeSummaryList> window;
};

TEST_F(SummaryWindowTest, TheOptionsEnableAndChooseAsTheirStateSays)
{
    show();
    ASSERT_EQ(prompts.lastText(), frmrptEmployeeSummaryList::kCompleted);
    // Without salary the unit rows start at row 7, with the unit code in column 2.
    EXPECT_EQ(sheet()->text(7, 2), QStringLiteral("TVM"));
    struct State
    {
        const char *name;
        const char *click; // nullptr: as opened
        bool salaryOptions;
        bool grossChosen;
        bool periodEnabled;
        int mode;
    };
    // States apply in order, each click on top of the last. CUG disables the salary options and
    // drops Gross; Salary picks Gross again.
    const State states[] = {
        {"at opening", nullptr, false, false, false, 1},
        {"Salary clicked", "ChWithSal", true, true, true, 1},
        {"CUG clicked", "ChkWithCUG", false, false, false, 0},
        {"Salary again", "ChWithSal", true, true, true, 1},
    };
    for (const State &s : states) {
        SCOPED_TRACE(s.name);
        if (s.click)
            QTest::mouseClick(option(s.click), Qt::LeftButton);
        for (const char *name : {"OpGross", "OpNet", "OpTA"})
            EXPECT_EQ(option(name)->isEnabled(), s.salaryOptions) << name;
        EXPECT_EQ(option("OpGross")->isChecked(), s.grossChosen);
        EXPECT_FALSE(option("OpNet")->isChecked());
        EXPECT_FALSE(option("OpTA")->isChecked());
        EXPECT_EQ(control<QLineEdit>("TxPeriod")->isEnabled(), s.periodEnabled);
        EXPECT_TRUE(control<QLineEdit>("TxPeriod")->text().isEmpty());
        // Drill-down values are read without rebuilding, so the mode follows the options as they
        // stand now, not as they were at the build.
        const auto values = window->drillDownValues(7, 3);
        ASSERT_TRUE(values.has_value());
        EXPECT_EQ(values->mode, s.mode);
    }
    EXPECT_TRUE(option("OpDepartment")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("ChActive")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("ChInactive")->isChecked());
    EXPECT_EQ(picker("DtFrom")->date(), QDate::currentDate());
}

TEST_F(SummaryWindowTest, ThePeriodTextComesFromTheLookUpOnly)
{
    // One finalized salary period for TVM/QM is what the F1 look-up offers.
    db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                             "entry_date,entry_period) values ('TVM','QM','SAL',?,?)"),
              {QDate(2014, 4, 30), QStringLiteral("01-Apr-2014 To 30-Apr-2014")});
    auto *period = control<QLineEdit>("TxPeriod");
    {
        SCOPED_TRACE("neither option chosen: the pickers take typing");
        picker("DTSalFrom")->setFocus();
        const QDate before = picker("DTSalFrom")->date();
        // Before Salary is chosen the From picker takes a key: Up moves its date.
        QTest::keyClick(picker("DTSalFrom"), Qt::Key_Up);
        EXPECT_NE(picker("DTSalFrom")->date(), before);
    }
    QTest::mouseClick(option("ChWithSal"), Qt::LeftButton);
    {
        SCOPED_TRACE("Salary chosen: the box takes no typing");
        period->setFocus();
        QTest::keyClicks(period, QStringLiteral("April"));
        EXPECT_TRUE(period->text().isEmpty());
    }
    {
        SCOPED_TRACE("a chosen period");
        // Choosing the period fills both pickers from its text: From 1 Apr 2014 and To 30 Apr
        // 2014.
        ASSERT_TRUE(testsupport::lookUpWithF1(window, period, QString()));
        EXPECT_EQ(picker("DTSalFrom")->date(), QDate(2014, 4, 1));
        EXPECT_EQ(picker("DtSalTo")->date(), QDate(2014, 4, 30));
        EXPECT_EQ(period->text(), QStringLiteral("01-Apr-2014 To 30-Apr-2014"));
    }
    {
        SCOPED_TRACE("no marker in the unit: nothing changes");
        // CRP has no finalized period, so the look-up chooses nothing and leaves text and dates as
        // they were. The unit is then set back to TVM for the steps below.
        mdlTarvelo::session().UnitCode = QStringLiteral("CRP");
        EXPECT_FALSE(testsupport::lookUpWithF1(window, period, QString()));
        EXPECT_EQ(period->text(), QStringLiteral("01-Apr-2014 To 30-Apr-2014"));
        EXPECT_EQ(picker("DTSalFrom")->date(), QDate(2014, 4, 1));
        mdlTarvelo::session().UnitCode = QStringLiteral("TVM");
    }
    {
        SCOPED_TRACE("Salary without a period is refused");
        // Going through CUG and back to Salary empties the period text, as the first test shows,
        // so Show refuses and puts the focus in the period box.
        QTest::mouseClick(option("ChkWithCUG"), Qt::LeftButton);
        QTest::mouseClick(option("ChWithSal"), Qt::LeftButton);
        prompts.shown.clear();
        show();
        EXPECT_EQ(prompts.texts(), QStringList{frmrptEmployeeSummaryList::kNoPeriod});
        EXPECT_TRUE(period->hasFocus());
    }
}

// With "Salary" chosen the period's dates are date boxes as any other: a date typed over the
// period the look-up chose is read whole and taken, and the report covers the period typed; a
// text that names no date, or a From after the To, is refused by Show, which builds nothing.
TEST_F(SummaryWindowTest, ADateTypedOverTheChosenPeriodIsThePeriodTheReportCovers)
{
    db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                             "entry_date,entry_period) values ('TVM','QM','SAL',?,?)"),
              {QDate(2014, 4, 30), QStringLiteral("01-Apr-2014 To 30-Apr-2014")});
    // S0001's gross pay of the month, and of a run of its first half.
    const std::pair<QDate, double> runs[] = {{QDate(2014, 4, 30), 10000},
                                             {QDate(2014, 4, 15), 4000}};
    // Both runs of S0001 start on 1 Apr; only the one whose To matches the period typed is
    // counted.
    for (const auto &[to, pay] : runs) {
        const QDate from(2014, 4, 1);
        db().exec(QStringLiteral("insert into hr0910.hr_emp_salary (unit_code,comp_code,emp_slno,"
                                 "emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_cr,"
                                 "emp_sal_type) values ('TVM','QM','S0001',?,?,?,0,"
                                 "'OTH0000000001')"),
                  {from, to, pay});
        db().exec(QStringLiteral("insert into hr0910.hr_emp_sal_det (emp_slno,emp_sal_date_from,"
                                 "emp_sal_date_to) values ('S0001',?,?)"),
                  {from, to});
    }
    // The total salary of the TVM row; 0 while the sheet holds no figures.
    const auto tvmPay = [this] {
        // Scanning row 7 leftward from the last column finds the final "Salary" heading, the total
        // column. With salary, row 7 holds the Count/Salary headings, so TVM sits on row 8.
        const platform::Worksheet &ws = sheet()->worksheet();
        int col = ws.lastCol();
        while (col > 0 && ws.text(7, col) != QLatin1String("Salary"))
            --col;
        return col > 0 && ws.text(8, 2) == QLatin1String("TVM") ? ws.number(8, col) : 0.0;
    };
    QTest::mouseClick(option("ChWithSal"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxPeriod"), QString()));
    show();
    ASSERT_EQ(tvmPay(), 10000);

    enum Outcome { Built, RefusedByTheBox, Backwards };
    struct Case
    {
        const char *name;
        const char *box;
        const char *typed;
        Outcome outcome;
        QDate to; // the period's To after Show
        double pay;
    };
    // A refused or backwards date leaves the sheet as the last build left it. After 31-04-2014 the
    // To stays 15 Apr and the pay stays 4000; after a From of 1 May the pay stays 10000.
    const Case cases[] = {
        {"To typed", "DtSalTo", "15-04-2014", Built, {2014, 4, 15}, 4000},
        {"a To that names no date", "DtSalTo", "31-04-2014", RefusedByTheBox, {2014, 4, 15}, 4000},
        {"To typed again", "DtSalTo", "30-04-2014", Built, {2014, 4, 30}, 10000},
        {"a From after the To", "DTSalFrom", "01-05-2014", Backwards, {2014, 4, 30}, 10000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::DateBox *box = picker(c.box);
        testsupport::typeOver(box, QString::fromLatin1(c.typed));
        QString said = frmrptEmployeeSummaryList::kCompleted;
        if (c.outcome == RefusedByTheBox)
            said = testsupport::refusalOf(box);
        else if (c.outcome == Backwards)
            said = platform::kPeriodEndsBeforeItStarts;
        // An empty expected message would let the comparison pass on no prompt at all.
        ASSERT_FALSE(said.isEmpty());
        prompts.shown.clear();
        show();
        EXPECT_EQ(prompts.texts(), QStringList{said});
        if (c.outcome != Built) {
            EXPECT_TRUE(box->hasFocus());
        }
        EXPECT_EQ(picker("DtSalTo")->date(), c.to);
        EXPECT_EQ(tvmPay(), c.pay);
    }
    // Typing over the dates does not rewrite the period text the look-up chose.
    EXPECT_EQ(control<QLineEdit>("TxPeriod")->text(),
              QStringLiteral("01-Apr-2014 To 30-Apr-2014"));
}

TEST_F(SummaryWindowTest, ADoubleClickHandsOverTheCellsSelection)
{
    // Two units ticked of the user's two, so the build's unit list is theirs.
    window->lists().companies()->grid()->toggleTick(3); // QVR out
    show();
    // Rows: 7 TVM, 8 CRP, 9 empty, 10 Total. Columns: 3 ADVERTISEMENT, 4 EDITORIAL (QM),
    // 5 EDITORIAL (QN), 6 Total.
    ASSERT_EQ(sheet()->text(10, 2), QStringLiteral("Total"));
    // These dates are set after the build; the hand-overs carry them, so the pickers are read at
    // double-click time.
    picker("DTSalFrom")->setDate(QDate(2026, 4, 1));
    picker("DtSalTo")->setDate(QDate(2026, 4, 15));
    struct Case
    {
        const char *name;
        int row;
        int col;
        QStringList units;
        QStringList departments;
    };
    const QStringList both{QStringLiteral("TVM"), QStringLiteral("CRP")};
    // A unit's total column hands over no department. The total row hands over every unit, with
    // the department of its column.
    const Case cases[] = {
        {"a count cell", 7, 4, {"TVM"}, {"DPTQMTVM0001"}},
        {"the same name of the other company", 8, 5, {"CRP"}, {"DPTQNTVM0001"}},
        {"the total column of a unit row", 8, 6, {"CRP"}, {}},
        {"the total row", 10, 3, both, {"DPTQMTVM0002"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Q_EMIT sheet()->dblClicked(c.row, c.col);
        ASSERT_NE(splitUp(), nullptr);
        ASSERT_FALSE(splitUp()->received.empty());
        const SplitUpHandOver &v = splitUp()->received.back();
        EXPECT_EQ(v.units, c.units);
        EXPECT_EQ(v.departments, c.departments);
        EXPECT_EQ(v.companies, (QStringList{"QM", "QN"}));
        EXPECT_EQ(v.groups, QStringList{"EGRP0001"});
        EXPECT_EQ(v.products, QStringList{"DLY"});
        // Mode 1 goes over although Salary was never chosen, matching the window's mode at
        // opening.
        EXPECT_EQ(v.mode, 1);
        EXPECT_TRUE(v.active);
        EXPECT_TRUE(v.inactive);
        EXPECT_TRUE(v.period.isEmpty());
        EXPECT_EQ(v.from, QDate(2026, 4, 1));
        EXPECT_EQ(v.to, QDate(2026, 4, 15));
    }
    const size_t handed = splitUp()->received.size();
    // Headings, the blank row before Total and rows past the sheet hand nothing over.
    for (int row : {1, 5, 6, 9, 11}) {
        SCOPED_TRACE(row);
        Q_EMIT sheet()->dblClicked(row, 4);
    }
    EXPECT_EQ(splitUp()->received.size(), handed);

    // No unit ticked: the total row hands over the units the user may enter.
    QTest::mouseClick(window->lists().units()->selectAllButton(), Qt::LeftButton);
    QTest::mouseClick(window->lists().units()->selectAllButton(), Qt::LeftButton);
    ASSERT_TRUE(window->lists().units()->tickedCodes().isEmpty());
    QTest::mouseClick(option("ChkWithCUG"), Qt::LeftButton);
    show();
    // The last row is the total row.
    Q_EMIT sheet()->dblClicked(sheet()->worksheet().lastRow(), 4);
    const SplitUpHandOver &v = splitUp()->received.back();
    EXPECT_EQ(v.units, both);
    EXPECT_EQ(v.mode, 0);
    EXPECT_TRUE(v.period.isEmpty());
}

// The salary period's dates go over with a drill-down: while one shows a text it refused, the
// box refuses it and keeps the focus and nothing is handed over; a date it takes goes over.
TEST_F(SummaryWindowTest, ADrillDownWhileASalaryDateShowsARefusedTextHandsNothingOver)
{
    show();
    ASSERT_EQ(sheet()->text(10, 2), QStringLiteral("Total"));
    for (const char *name : {"DTSalFrom", "DtSalTo"}) {
        SCOPED_TRACE(name);
        platform::DateBox *box = picker(name);
        // "31022026" names 31 Feb, which the box refuses. After each box is checked, a valid date
        // is typed back so that the next box's check is not stopped by this one.
        testsupport::typeOver(box, QStringLiteral("31022026"));
        const QString refusal = testsupport::refusalOf(box);
        ASSERT_FALSE(refusal.isEmpty());
        prompts.shown.clear();
        Q_EMIT sheet()->dblClicked(7, 4);
        EXPECT_EQ(prompts.texts(), QStringList{refusal});
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(splitUp(), nullptr);
        testsupport::typeOver(box, QStringLiteral("28022026"));
    }
    prompts.shown.clear();
    Q_EMIT sheet()->dblClicked(7, 4);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    ASSERT_NE(splitUp(), nullptr);
    ASSERT_EQ(splitUp()->received.size(), 1u);
    // Both boxes end up holding 28 Feb 2026, so From and To are equal.
    EXPECT_EQ(splitUp()->received.back().from, QDate(2026, 2, 28));
    EXPECT_EQ(splitUp()->received.back().to, QDate(2026, 2, 28));
}

TEST_F(SummaryWindowTest, WithoutTheSplitUpWindowTheDrillDownSaysSo)
{
    // With no factory the split-up window cannot open; the drill-down then shows kSplitUpMissing.
    platform::Windows::registerFactory(reports::employees::ui::kSplitUpWindow, nullptr);
    show();
    prompts.shown.clear();
    Q_EMIT sheet()->dblClicked(7, 3);
    EXPECT_EQ(prompts.texts(), QStringList{reports::employees::ui::kSplitUpMissing});
    EXPECT_EQ(splitUp(), nullptr);
}

TEST_F(SummaryWindowTest, ADepartmentToggleLaysTheHeadingsOutAnewWithoutTheOldFigures)
{
    show();
    ASSERT_EQ(sheet()->text(7, 3), QStringLiteral("1"));
    // Dropping a department lays the headings out again and clears the figures. EDITORIAL of QM
    // and of QN take columns 3 and 4, Total takes 5, and nothing lies below row 6.
    window->lists().departments()->grid()->toggleTick(1); // ADVERTISEMENT out
    EXPECT_EQ(sheet()->text(6, 3), QStringLiteral("EDITORIAL"));
    EXPECT_EQ(sheet()->text(6, 5), QStringLiteral("Total"));
    EXPECT_EQ(sheet()->worksheet().lastRow(), 6);
    EXPECT_FALSE(window->drillDownValues(7, 3).has_value());
    // A group toggle leaves the sheet alone, so the new layout stays as it was.
    window->lists().groups()->grid()->toggleTick(1); // a group toggle leaves the sheet
    EXPECT_EQ(sheet()->text(6, 5), QStringLiteral("Total"));
}

TEST_F(SummaryWindowTest, TheProductListOpensWithNineteenRowsAndGrowsWithItsProducts)
{
    // One product still gives 20 grid rows, and 20 products give 21, as if the grid held at least
    // 19 product rows plus one more.
    EXPECT_EQ(window->lists().products()->grid()->rows(), 20);
    EXPECT_EQ(window->lists().products()->codes(), QStringList{QStringLiteral("DLY")});
    for (int i = 1; i <= 19; ++i)
        employeebuilders::addProduct(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("PRODUCT %1").arg(i));
    // Only products marked for HR are listed, so all the new ones are marked before the list is
    // read again by opening.
    db().exec(QStringLiteral("update tarvelo.productmaster set product_app_hr=1"));
    open();
    EXPECT_EQ(window->lists().products()->codes().size(), 20);
    EXPECT_EQ(window->lists().products()->grid()->rows(), 21);
    EXPECT_EQ(window->lists().products()->grid()->objectName(), QStringLiteral("GrProducts"));
    EXPECT_EQ(window->lists().products()->selectAllButton()->objectName(),
              QStringLiteral("CmProducts"));
}

TEST_F(SummaryWindowTest, EveryUseOfTheMenuItemShowsAFurtherWindow)
{
    QPointer<frmrptEmployeeSummaryList> first = window;
    // The option is set on the first window only; the second opens with the default department
    // grouping while the first keeps its choice.
    option("OpGroup")->setChecked(true);
    open();
    ASSERT_NE(window, first);
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->findChild<QRadioButton *>(QStringLiteral("OpGroup"))->isChecked());
    EXPECT_TRUE(option("OpDepartment")->isChecked());
}

TEST_F(SummaryWindowTest, TheExportWritesTheBookAndNoOrCancelWriteNothing)
{
    show();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Employee List.xls"));
    prompts.shown.clear();
    // A nullopt path stands for a cancelled save dialog: no file and no message.
    prompts.savePaths = {std::nullopt};
    QTest::keyClick(window, Qt::Key_F11);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Employee List"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(path));

    prompts.savePaths = {path};
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Export complete."));
    QString error;
    const QJsonObject book = xlsreadback::read(path, &error);
    ASSERT_FALSE(book.isEmpty()) << error.toStdString();
    const QJsonObject first = xlsreadback::sheet(book, 0);
    // Read-back columns appear to count from 0, so value(2) is sheet column 3 and value(5) is the
    // Total column 6. The totals 2 and 3 show that figures, not formulas, were written.
    EXPECT_EQ(xlsreadback::rowTexts(first, 6).value(2), QStringLiteral("ADVERTISEMENT"));
    // The totals are written as their values.
    EXPECT_EQ(xlsreadback::rowTexts(first, 7).value(5), QStringLiteral("2"));
    EXPECT_EQ(xlsreadback::rowTexts(first, 10).value(5), QStringLiteral("3"));

    const qint64 size = QFileInfo(path).size();
    // Shrinking the file to 10 bytes makes any overwrite visible; after answering No it must still
    // be 10, and the first export was larger.
    QFile::resize(path, 10);
    prompts.shown.clear();
    prompts.savePaths = {path};
    prompts.answers = {platform::Answer::No};
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure you want to overwrite")});
    EXPECT_EQ(QFileInfo(path).size(), 10);
    EXPECT_GT(size, 10);
}

// With salary each department takes two columns, so a head count of more than 126 of them
// runs past the 256 columns of an .xls sheet: the window shows every column the report builds,
// and the export says why it writes nothing, before a file is asked for.
TEST_F(SummaryWindowTest, AHeadCountWiderThanAnXlsFileShowsEveryColumnAndIsNotWritten)
{
    // 128 departments are added to the three SetUp already has, making 131.
    for (int n = 3; n <= 130; ++n)
        employeebuilders::addDepartment(QStringLiteral("DPTQMTVM%1").arg(n, 4, 10, QChar('0')),
                                        QStringLiteral("DEPARTMENT %1").arg(n));
    db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                             "entry_date,entry_period) values ('TVM','QM','SAL',?,?)"),
              {QDate(2014, 4, 30), QStringLiteral("01-Apr-2014 To 30-Apr-2014")});
    // The open window read the old department list, so it is unloaded and a new one is opened.
    platform::unloadWindow(window);
    open(); // the department list is read as the window opens
    QTest::mouseClick(option("ChWithSal"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxPeriod"), QString()));
    show();

    constexpr int kDepartments = 131;
    // Two columns per department plus four: 2 × 131 + 4 = 266, the count the refusal names.
    constexpr int kColumns = 2 * kDepartments + 4;
    const platform::Worksheet &ws = sheet()->worksheet();
    EXPECT_EQ(ws.maxCols(), kColumns);
    EXPECT_EQ(ws.text(7, kColumns - 1), QStringLiteral("Count"));
    EXPECT_EQ(ws.text(7, kColumns), QStringLiteral("Salary"));
    auto *main = sheet()->findChild<QTableView *>(QStringLiteral("paneMain"));
    ASSERT_NE(main, nullptr);
    // The frozen columns and the main pane together show all 266 columns.
    EXPECT_EQ(main->model()->columnCount() + ws.frozenCols(), kColumns);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Employee List.xls"));
    prompts.shown.clear();
    prompts.savePaths = {path};
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Export did not succeed.\nThe sheet has 266 columns; an "
                                         ".xls file holds at most 256 columns a sheet.")});
    EXPECT_EQ(prompts.titles(), QStringList{QStringLiteral("Result")});
    // The width check comes before the save dialog, so no path is asked for and no file is made.
    EXPECT_TRUE(prompts.saveRequests.empty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SummaryWindowTest, EitherEnterKeyInThePeriodBoxMovesToShow)
{
    QTest::mouseClick(option("ChWithSal"), Qt::LeftButton);
    auto *period = control<QLineEdit>("TxPeriod");
    ASSERT_TRUE(period->isEnabled());
    // Both Return and the keypad Enter move the focus from the period box to CmNew.
    testsupport::expectEitherEnterMovesTo(period, control<QPushButton>("CmNew"));
}

TEST_F(SummaryWindowTest, TheDepartmentButtonMarksTheSpareRowsAndTheSearchFillsTheHelpValues)
{
    const auto &lists = window->lists();
    const platform::FlexGrid *departments = lists.departments()->grid();
    // The first row after the listed codes is a spare row with no code.
    const int spare = int(lists.departments()->codes().size()) + 1;
    ASSERT_TRUE(departments->textMatrix(spare, 2).isEmpty());
    QTest::mouseClick(lists.departments()->selectAllButton(), Qt::LeftButton);
    EXPECT_EQ(departments->textMatrix(1, 2), QStringLiteral("1"));
    EXPECT_EQ(departments->textMatrix(spare, 2), QStringLiteral("1"));
    EXPECT_EQ(departments->textMatrix(departments->rows() - 1, 2), QStringLiteral("1"));
    // The button marks every row with "1", including spare and last ones, yet no code counts as
    // ticked.
    EXPECT_TRUE(lists.departments()->tickedCodes().isEmpty());

    auto &help = mdlTarvelo::session().HelpValue;
    auto *search = control<QLineEdit>("TxDesignationSearch");
    // Typing "sub" into the search fills help values 1 and 2; clearing the box empties both.
    search->setText(QStringLiteral("sub"));
    EXPECT_EQ(help[1], QStringLiteral("SUB EDITOR"));
    EXPECT_EQ(help[2], QStringLiteral("0"));
    search->clear();
    EXPECT_TRUE(help[1].isEmpty());
    EXPECT_TRUE(help[2].isEmpty());
}

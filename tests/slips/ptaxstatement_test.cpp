/*
 * Tests the professional tax statement: the tax band, the loading of liable employees and their
 * wages, and the sheet layout. It also covers the frmrptPTaxStatement window when building,
 * exporting, filtering by unit and closing in the middle of a build. The helpers insert employees
 * through salarytest and salary lines through pftest::insertLine, and set the session company and
 * unit that the window reads. PromptsDouble records every prompt and save dialog, and supplies the
 * paths and answers queued in advance. The window fixtures find their widgets by object name, so
 * renaming a widget breaks these tests.
 */
#include "slips/ptaxstatement.h"
#include "slips/ui/frmrptPTaxStatement.h"

#include "pfbuilders.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/boxcases.h"
#include "support/doubles.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace slips;

namespace {

const QDate kApril1(2026, 4, 1);
const QDate kApril30(2026, 4, 30);
const QDate kMay1(2026, 5, 1);
const QDate kMay31(2026, 5, 31);
const QString kBasic = QStringLiteral("OTH0000000001");
const QString kOtherBasic = QStringLiteral("OTH0000000002");
const QString kDa = QStringLiteral("OTH0000000017");
const QString kHra = QStringLiteral("OTH0000000019");

// One employee to insert. The defaults give a type that is liable in
// OnlyActiveEmployeesOfTheLiableTypesAreListed, an employee who is neither disabled nor flagged,
// and a posting to TVM.
struct Liable
{
    const char *serial;
    const char *name;
    const char *type = "EMPT000000001";
    int disable = 0;
    int flag = 0;
    const char *unit = "TVM";
};

// The code is the serial without its first character, so "S1" gets code "1", which is shown as
// "E1".
pftest::Member member(const Liable &l)
{
    return {QString::fromLatin1(l.serial), QString::fromLatin1(l.serial).mid(1),
            QString::fromLatin1(l.name)};
}

// Every employee goes into company QN with designation DSG1, which insertDesignation names CLERK.
void insertLiable(const Liable &l)
{
    salarytest::NewEmployee e;
    e.serial = QString::fromLatin1(l.serial);
    e.compCode = QStringLiteral("QN");
    e.code = e.serial.mid(1);
    e.name = QString::fromLatin1(l.name);
    e.type = QString::fromLatin1(l.type);
    e.disable = l.disable;
    e.flag = l.flag;
    e.postingUnit = QString::fromLatin1(l.unit);
    e.desigCode = QStringLiteral("DSG1");
    salarytest::insertEmployee(e);
}

void insertDesignation()
{
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_designation (desig_code,"
                                          "desig_name) values ('DSG1','CLERK')"));
}

// The session in QN's head office, and the liable employees each paid 20,000 in April.
void openQnWithAprilPay(std::initializer_list<Liable> people)
{
    // The designation must exist before any employee refers to DSG1. Each person gets one 20000
    // BASIC line for April 2026.
    insertDesignation();
    mdlTarvelo::SessionState &s = mdlTarvelo::session();
    s.CompCode = QStringLiteral("QN");
    s.CompName = QStringLiteral("QN PUBLICATIONS");
    s.UnitName = QStringLiteral("HEAD OFFICE");
    s.UnitCode = QStringLiteral("TVM");
    for (const Liable &l : people) {
        insertLiable(l);
        pftest::insertLine(member(l), kApril1, kApril30, kBasic, 20000);
    }
}

} // namespace

// Each pair checks a band at its lower bound and just below the next one. Wages below 12000 give
// no tax (nullopt), and from 125000 up the tax stays at 1250.
TEST(PTaxBandTest, EachBandFromItsLowerToItsUpperBound)
{
    struct Case
    {
        double wages;
        std::optional<double> tax;
    };
    const Case cases[] = {
        {0, std::nullopt},  {11999, std::nullopt}, {12000, 120},   {17999, 120},
        {18000, 180},       {29999, 180},          {30000, 300},   {44999, 300},
        {45000, 450},       {59999, 450},          {60000, 600},   {74999, 600},
        {75000, 750},       {99999, 750},          {100000, 1000}, {124999, 1000},
        {125000, 1250},     {400000, 1250},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wages);
        EXPECT_EQ(professionalTax(c.wages), c.tax);
    }
}

// A fixture that inserts the designation before each test, since every inserted employee carries
// DSG1.
class PTaxStatementTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertDesignation();
    }

    // nullopt means no unit filter. An empty QString is a real filter that matches no one, as
    // checked at the end of OnlyActiveEmployeesOfTheLiableTypesAreListed.
    std::vector<PTaxEmployee> load(const QDate &from = kApril1, const QDate &to = kApril30,
                                   const QString &serial = {},
                                   std::optional<QString> unit = std::nullopt)
    {
        return loadPTaxStatement(db(), {QStringLiteral("QN"), from, to, serial, unit});
    }

    // Rows 5 on of a fresh sheet built from the statement.
    QStringList rows(const std::vector<PTaxEmployee> &employees)
    {
        // The fixture keeps one workbook, so every call to rows() lays out the same sheet again
        // before writing.
        platform::Worksheet &s = book.active();
        layOutPTaxSheet(s, QStringLiteral("QN PUBLICATIONS"), QStringLiteral("HEAD OFFICE"));
        writePTaxStatement(s, employees, QStringLiteral("QN PUBLICATIONS"),
                           QStringLiteral("HEAD OFFICE"), kApril1);
        // Skipping four rows drops the heading rows, so element 0 is sheet row 5.
        return pftest::sheetRows(s).mid(4);
    }

    platform::Workbook book;
};

TEST_F(PTaxStatementTest, WagesShowHalfToEvenAndTheBandFollowsTheShownWages)
{
    struct Case
    {
        double wages;
        const char *shown;
        const char *tax;
    };
    const Case cases[] = {
        {11999, "11999.00", ""},        {12000.50, "12000.00", "120"},
        {12001.50, "12002.00", "120"},  {17999.50, "18000.00", "180"},
        {125000, "125000.00", "1250"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wages);
        const std::vector<PTaxEmployee> employees{
            {QStringLiteral("E1"), QStringLiteral("S1"), QStringLiteral("ANIL"),
             QStringLiteral("CLERK"), c.wages}};
        const QStringList got = rows(employees);
        // When there is no tax, the row ends at the wages cell, so the regex strips the trailing
        // tab from the expected text.
        EXPECT_EQ(got.value(0), QStringLiteral("1\tS1\tE1\tANIL\tCLERK\t%1\t%2")
                                    .arg(QLatin1String(c.shown), QLatin1String(c.tax))
                                    .remove(QRegularExpression(QStringLiteral("\t$"))));
    }
}

// For April alone, the wages are BASIC 10000 + D.A 2000 = 12000. H.R.A is left out, and so are the
// lines of 26 March to 30 April and of 1 May to 1 June, which cross the range ends. Over April to
// May, the 8000 in kOtherBasic is added, giving 20000.
TEST_F(PTaxStatementTest, LinesInsideTheRangeAddUpAndLinesCrossingItsEndsAreLeftOut)
{
    const Liable a{"S1", "ANIL"};
    insertLiable(a);
    const pftest::Member m = member(a);
    pftest::insertLine(m, kApril1, kApril30, kBasic, 10000);
    pftest::insertLine(m, kApril1, kApril30, kDa, 2000);
    pftest::insertLine(m, kApril1, kApril30, kHra, 5000);       // not a wage head
    pftest::insertLine(m, kMay1, kMay31, kOtherBasic, 8000);    // the second month
    pftest::insertLine(m, QDate(2026, 3, 26), kApril30, kBasic, 900); // starts before
    pftest::insertLine(m, kMay1, QDate(2026, 6, 1), kBasic, 700);     // ends after

    std::vector<PTaxEmployee> got = load(kApril1, kApril30);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_DOUBLE_EQ(got[0].wages, 12000);
    EXPECT_EQ(got[0].designation, QStringLiteral("CLERK"));
    EXPECT_EQ(got[0].empCode, QStringLiteral("E1"));

    got = load(kApril1, kMay31);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_DOUBLE_EQ(got[0].wages, 20000);
}

TEST_F(PTaxStatementTest, OnlyActiveEmployeesOfTheLiableTypesAreListed)
{
    // Fields are serial, name, type, disable, flag and unit. Only ANIL, FATHIMA and GOPAN are
    // listed: DEVI is disabled, ELIAS is flagged, and BEENA and CHANDRAN have types that are not
    // liable.
    const Liable people[] = {
        {"S1", "ANIL"},
        {"S2", "BEENA", "EMPT000000002"},
        {"S3", "CHANDRAN", "EMPT000000004"},
        {"S4", "DEVI", "EMPT000000001", 1},
        {"S5", "ELIAS", "EMPT000000001", 0, 1},
        {"S6", "FATHIMA", "EMPT000000003"},
        {"S7", "GOPAN", "EMPT000000005", 0, 0, "CRP"},
    };
    for (const Liable &l : people) {
        insertLiable(l);
        pftest::insertLine(member(l), kApril1, kApril30, kBasic, 15000);
    }
    QStringList names;
    for (const PTaxEmployee &e : load())
        names << e.name;
    EXPECT_EQ(names, (QStringList{"ANIL", "FATHIMA", "GOPAN"}));

    // The employee box and the unit box narrow it; a unit without a code matches no one.
    EXPECT_TRUE(load(kApril1, kApril30, QStringLiteral("S2")).empty());
    EXPECT_EQ(load(kApril1, kApril30, QStringLiteral("S6")).size(), 1u);
    ASSERT_EQ(load(kApril1, kApril30, {}, QStringLiteral("CRP")).size(), 1u);
    EXPECT_EQ(load(kApril1, kApril30, {}, QStringLiteral("CRP"))[0].name, QStringLiteral("GOPAN"));
    // An empty unit code gives an empty list instead of the whole company.
    EXPECT_TRUE(load(kApril1, kApril30, {}, QString()).empty());
}

// 20000 pays 180 and 11000 pays nothing, so the tax total is 180.00. Row 7 is blank and the totals
// stand in row 8. With no employees, the blank row and the totals row come right after the
// heading.
TEST_F(PTaxStatementTest, TotalsStandTwoRowsBelowTheLastEmployee)
{
    const std::vector<PTaxEmployee> employees{
        {QStringLiteral("E1"), QStringLiteral("S1"), QStringLiteral("ANIL"),
         QStringLiteral("CLERK"), 20000},
        {QStringLiteral("E2"), QStringLiteral("S2"), QStringLiteral("BEENA"),
         QStringLiteral("CLERK"), 11000},
    };
    const QStringList got = rows(employees);
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[2], QString());
    EXPECT_EQ(got[3], QStringLiteral("\tTotal\t\t\t\t31000.00\t180.00"));

    EXPECT_EQ(rows({}), (QStringList{QString(), QStringLiteral("\tTotal\t\t\t\t0.00\t0.00")}));
}

// A fixture with a live window for two liable employees, with its date boxes set to April 2026.
// The window is held through a QPointer so TearDown can tell whether it was already deleted.
class PTaxWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        openQnWithAprilPay({Liable{"S1", "ANIL"}, Liable{"S2", "BEENA"}});
        window = new frmrptPTaxStatement;
        window->show();
        window->findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(kApril1);
        window->findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(kApril30);
    }

    void TearDown() override
    {
        // delete on a null pointer does nothing, so a window that is already gone is handled.
        delete window.data();
        DbTest::TearDown();
    }

    platform::Sheet *sheet() { return window->findChild<platform::Sheet *>(QStringLiteral("FBPF")); }
    QPushButton *button(const char *name)
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Keys go to the employee code box, which must have focus for the window to see them.
    void press(int key)
    {
        QWidget *box = window->findChild<QLineEdit *>(QStringLiteral("TxEmpCode"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key(key));
    }

    testsupport::PromptsDouble prompts;
    QPointer<frmrptPTaxStatement> window;
};

TEST_F(PTaxWindowTest, BuildsOnF5AndAShorterSecondBuildLeavesNoOldRows)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Professional Tax Statement"));
    EXPECT_EQ(sheet()->text(3, 1), QStringLiteral("Statement of Professional Tax"));
    EXPECT_EQ(sheet()->text(4, 7), QStringLiteral("Tax Amt"));
    // F5 builds the statement: two employee rows, a blank row 7 and totals in row 8, with 40000.00
    // in wages and 2 x 180 = 360.00 in tax.
    press(Qt::Key_F5);
    EXPECT_EQ(sheet()->text(3, 1),
              QStringLiteral("Statement of Professional Tax For the Month Of April 2026"));
    EXPECT_EQ(sheet()->text(6, 4), QStringLiteral("BEENA"));
    EXPECT_EQ(sheet()->text(8, 6), QStringLiteral("40000.00"));
    EXPECT_EQ(sheet()->text(8, 7), QStringLiteral("360.00"));

    // Flagging S2 takes BEENA out. The second build must shrink the sheet so the totals sit in row
    // 7 and nothing remains below them.
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_flag=1 where emp_slno='S2'"));
    QTest::mouseClick(button("CmShow"), Qt::LeftButton);
    EXPECT_EQ(sheet()->text(7, 6), QStringLiteral("20000.00"));
    EXPECT_EQ(sheet()->worksheet().lastRow(), 7);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(PTaxWindowTest, AFailedQueryIsReportedAndClearsTheStatement)
{
    press(Qt::Key_F5);
    // Hiding the salary table makes the second build fail. The table is renamed back before any
    // assertion, so a failing assertion cannot leave it missing for the next test.
    db().exec(QStringLiteral("rename table hr0910.hr_emp_salary to hr0910.hr_emp_salary_away"));
    press(Qt::Key_F5);
    db().exec(QStringLiteral("rename table hr0910.hr_emp_salary_away to hr0910.hr_emp_salary"));
    // Exactly one prompt shows the server error naming the table. The statement is then cleared to
    // an empty one, with a blank row 5 and totals in row 6.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emp_salary")));
    EXPECT_EQ(sheet()->text(5, 4), QString());
    EXPECT_EQ(sheet()->text(6, 2), QStringLiteral("Total"));
}

TEST_F(PTaxWindowTest, ExportWritesSilentlyAndNoOrCancelWriteNothing)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("pt.xls"));
    press(Qt::Key_F5);
    // Paths are queued before each export. The suggested file name ends with the session unit
    // code.
    prompts.savePaths.push_back(path);
    QTest::mouseClick(button("CmExport"), Qt::LeftButton);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Professional Tax Statement TVM"));
    EXPECT_TRUE(prompts.shown.empty());
    ASSERT_GT(QFileInfo(path).size(), 0);

    // The file is cut to 10 bytes so that any rewrite would change its size.
    QFile::resize(path, 10);
    prompts.savePaths.push_back(path);
    // Answering No to the overwrite prompt must leave the file untouched. A nullopt path stands
    // for a cancelled dialog, which must add no prompt.
    prompts.answers.push_back(platform::Answer::No);
    QTest::mouseClick(button("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Are you sure you want to overwrite"));
    prompts.savePaths.push_back(std::nullopt);
    QTest::mouseClick(button("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(QFileInfo(path).size(), 10);
}

// The unit master holds TVM and CRP, with CHANDRAN posted to CRP. runBoxCases types each unit case
// into TxUnit, builds with F5 and reads back the name column, comparing it against all three
// names, CHANDRAN alone, or ANIL and BEENA.
TEST_F(PTaxWindowTest, TheUnitBoxIsTakenAsItReadsOrRefused)
{
    db().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code,unit_name,unit_priority) "
                             "values ('TVM','HEAD OFFICE',1),('CRP','CORPORATE',2)"));
    const Liable chandran{"S3", "CHANDRAN", "EMPT000000001", 0, 0, "CRP"};
    insertLiable(chandran);
    pftest::insertLine(member(chandran), kApril1, kApril30, kBasic, 20000);
    // The window is activated and the test waits for it, because the box cases depend on focus
    // moving between the window's boxes.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    testsupport::runBoxCases(
        window, {QStringLiteral("TxUnit"), QStringLiteral("TxEmpCode")},
        testsupport::unitCases("TxUnit", QStringLiteral("KELAMBUR"),
                               {"ANIL", "BEENA", "CHANDRAN"}, {"CHANDRAN"}, {"ANIL", "BEENA"}),
        prompts, [this] { press(Qt::Key_F5); },
        [this] { return testsupport::cellsDown(sheet()->worksheet(), 4, 5); });
}

// The statement as the program shows it: a child of the main window's area.
class PTaxBuildTest : public DbTest
{
protected:
    // Opens five employees at 20000 each and makes the shown QMdiArea the area that
    // platform::Windows places its windows in.
    void SetUp() override
    {
        DbTest::SetUp();
        openQnWithAprilPay({Liable{"S1", "ANIL"}, Liable{"S2", "BEENA"},
                            Liable{"S3", "CHANDRAN"}, Liable{"S4", "DEVI"},
                            Liable{"S5", "ELIAS"}});
        area.show();
        platform::Windows::setArea(&area);
    }

    void TearDown() override
    {
        // Every open statement window is unloaded before its deferred deletes are flushed and the
        // area is detached. Otherwise a window could outlive the area it points to.
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmrptPTaxStatement")))
            platform::unloadWindow(w);
        deleteClosed();
        platform::Windows::setArea(nullptr);
        DbTest::TearDown();
    }

    // Sends posted deferred deletes three times, because deleting one object can post the deletion
    // of another.
    static void deleteClosed()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMdiArea area;
    testsupport::PromptsDouble prompts;
};

// Each way of closing is queued so that it runs while the build is processing events. The window
// must survive and finish all five rows. Once the build is over, the same close must delete it.
TEST_F(PTaxBuildTest, ACloseQueuedDuringTheBuildLeavesTheWindowAndItsStatementWhole)
{
    const auto key = [](int k) {
        return [k](QWidget *w) {
            QTest::keyClick(w->findChild<QLineEdit *>(QStringLiteral("TxEmpCode")), Qt::Key(k));
        };
    };
    struct Case
    {
        const char *name;
        std::function<void(QWidget *window)> close;
    };
    const Case cases[] = {
        {"the Close button",
         [](QWidget *w) {
             QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("CmClose")),
                               Qt::LeftButton);
         }},
        {"F9", key(Qt::Key_F9)},
        {"Esc", key(Qt::Key_Escape)},
        {"the close box", [](QWidget *w) { w->parentWidget()->close(); }},
    };
    // A new window is shown for each case. The previous one was deleted at the end of the last
    // iteration.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<frmrptPTaxStatement> window =
            platform::Windows::show<frmrptPTaxStatement>();
        window->findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(kApril1);
        window->findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(kApril30);
        // Handed out with the first row's pending events.
        QMetaObject::invokeMethod(
            window.data(), [&c, window] { c.close(window); }, Qt::QueuedConnection);
        // The queued close is delivered inside this call, not before it.
        window->BuildPTaxStatement();
        deleteClosed();
        // The QPointer becomes null if the window was deleted, so this catches a deletion during
        // the build.
        ASSERT_TRUE(window) << "the window was deleted under its build";
        platform::Sheet *sheet =
            window->findChild<platform::Sheet *>(QStringLiteral("FBPF"));
        // Five employees take rows 5 to 9 and the totals are in row 11. The totals are 5 x 20000 =
        // 100000.00 in wages and 5 x 180 = 900.00 in tax.
        EXPECT_EQ(sheet->text(9, 4), QStringLiteral("ELIAS"));
        EXPECT_EQ(sheet->text(11, 2), QStringLiteral("Total"));
        EXPECT_EQ(sheet->text(11, 6), QStringLiteral("100000.00"));
        EXPECT_EQ(sheet->text(11, 7), QStringLiteral("900.00"));

        // Once the build is over the same close goes through.
        c.close(window);
        // With no build running, the close now goes through, and the flushed deferred delete nulls
        // the QPointer.
        deleteClosed();
        EXPECT_FALSE(window);
    }
}

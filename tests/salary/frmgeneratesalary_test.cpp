/*
 * Drives the Generate Salary window through its controls and checks what reaches the database and
 * the messages shown. The fixture supplies company kComp with two employees, kE1 and kE2, and the
 * helpers control, text, lookup, generate and snapshots; prompts collects each message the window
 * shows, with its icon and hourglass state. The tests cover the period proposed from the server's
 * day or the latest salary marker, and the date boxes keeping the period text in step. They also
 * cover the employee lookup, whole and one-employee runs with their progress, refused periods and
 * typed dates, another workstation holding the company, a close queued during a run, and the
 * notices at a run's end.
 */
#include "generatesalarytest.h"
#include "otherworkstation.h"

#include "salary/salarymonths.h"
#include "salary/salaryrun.h"

#include "platform/format.h"
#include "platform/period.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/work.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"
#include "support/doubles.h"
#include "support/salary_builders.h"
#include "support/testdb.h"
#include "support/typedsave.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace salarytest;

using namespace generatetest;

// The run judges its period by the server's today, so the proposal starts from it too: a
// workstation's clock set wrong would propose a period that Generate refuses.
TEST_F(GenerateSalaryWindowTest, WithoutASalaryMarkerThePeriodStartsOnTheServersTomorrowAndRuns)
{
    // A day gone by, so never the workstation's today.
    const testdb::ServerToday serverToday(QDate(2025, 1, 30));
    // The server's day is 30 January, so From is 31 January and To is a month on less a day: 31
    // January plus a month is 28 February, less a day 27 February.
    frmGenerateSalary w;
    EXPECT_EQ(control<platform::DateBox>(w, "DtFrom")->date(), QDate(2025, 1, 31));
    EXPECT_EQ(control<platform::DateBox>(w, "DtTo")->date(), QDate(2025, 2, 27));
    EXPECT_EQ(control<QLineEdit>(w, "TxPeriod")->text(),
              QStringLiteral("31-Jan-2025 To 27-Feb-2025"));
    // The tick box that lets Generate run starts ticked.
    EXPECT_TRUE(control<QCheckBox>(w, "ChSalarySlip")->isChecked());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Generate Salary"));
    // Running the proposal raises no message and writes four marker rows for that period.
    generate(w);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize"), QStringLiteral("entry_period=?"),
                            {QStringLiteral("31-Jan-2025 To 27-Feb-2025")}),
              4);
}

TEST_F(GenerateSalaryWindowTest, ProposesThePeriodAfterTheCompanysLatestSalaryMarker)
{
    // A salary marker of another unit still counts for the company: the proposal begins the day
    // after its 31 March.
    insertMarker(QStringLiteral("CRP"), kComp, QStringLiteral("SAL"), QDate(2010, 3, 31));
    // Later, but not a salary marker, so it is passed over.
    insertMarker(QStringLiteral("TVM"), kComp, QStringLiteral("ADD"), QDate(2010, 5, 31));
    // Another company's salary marker is passed over too, though it is the latest.
    insertMarker(QStringLiteral("TVM"), QStringLiteral("QY"), QStringLiteral("SAL"),
                 QDate(2010, 6, 30));
    frmGenerateSalary w;
    EXPECT_EQ(control<QLineEdit>(w, "TxPeriod")->text(),
              QStringLiteral("01-Apr-2010 To 30-Apr-2010"));
}

TEST_F(GenerateSalaryWindowTest, PickersKeepThePeriodTextInStep)
{
    frmGenerateSalary w;
    auto *from = control<platform::DateBox>(w, "DtFrom");
    auto *to = control<platform::DateBox>(w, "DtTo");
    auto *period = control<QLineEdit>(w, "TxPeriod");
    struct Case
    {
        QDate from;
        QDate expectedTo;
    };
    // From plus a month less a day, with the month end clamped: 31 January 2026 gives 28 February
    // less a day, which is 27 February. In leap 2024 it gives 29 February less a day, which is 28
    // February.
    for (const Case &c : {Case{QDate(2010, 5, 15), QDate(2010, 6, 14)},
                          Case{QDate(2026, 1, 31), QDate(2026, 2, 27)},
                          Case{QDate(2024, 1, 31), QDate(2024, 2, 28)},
                          Case{QDate(2010, 4, 1), QDate(2010, 4, 30)}}) {
        SCOPED_TRACE(c.from.toString().toStdString());
        from->setDate(c.from);
        EXPECT_EQ(to->date(), c.expectedTo);
        EXPECT_EQ(period->text(),
                  longDate(c.from) + QStringLiteral(" To ") + longDate(c.expectedTo));
    }
    // Setting To leaves From at 1 April, as the last case set it, and only rewrites the text.
    to->setDate(QDate(2010, 5, 20));
    EXPECT_EQ(from->date(), QDate(2010, 4, 1));
    EXPECT_EQ(period->text(), QStringLiteral("01-Apr-2010 To 20-May-2010"));
}

// "1-11-2026" typed into From is the first of November, whatever day From showed: the run
// covers November. To and the period text follow From once the clerk leaves it, never a
// half-typed From.
TEST_F(GenerateSalaryWindowTest, AFromTypedWithAOneDigitDayRunsTheMonthTypedAndToFollowsItOnceLeft)
{
    frmGenerateSalary w;
    // Shown and active, so typed keys and Tab reach the box.
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto *from = control<platform::DateBox>(w, "DtFrom");
    auto *period = control<QLineEdit>(w, "TxPeriod");
    // From shows 14 December, so To is 13 January 2027 until From is left.
    from->setDate(QDate(2026, 12, 14));
    const QString before = period->text();
    // A half-typed date changes neither the period text nor To.
    testsupport::typeOver(from, QStringLiteral("1-11-2"));
    EXPECT_EQ(period->text(), before);
    QTest::keyClicks(from, QStringLiteral("026"));
    EXPECT_EQ(period->text(), before);
    EXPECT_EQ(control<platform::DateBox>(w, "DtTo")->date(), QDate(2027, 1, 13));
    // Leaving From with Tab reads 1-11-2026 as 1 November, and To becomes 30 November.
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(control<platform::DateBox>(w, "DtTo")->date(), QDate(2026, 11, 30));
    EXPECT_EQ(period->text(), QStringLiteral("01-Nov-2026 To 30-Nov-2026"));
    generate(w);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize"), QStringLiteral("entry_period=?"),
                            {QStringLiteral("01-Nov-2026 To 30-Nov-2026")}),
              4);
}

TEST_F(GenerateSalaryWindowTest, EnterMovesFromThePickersToTheEmployeeBox)
{
    frmGenerateSalary w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto *from = control<platform::DateBox>(w, "DtFrom");
    from->setFocus();
    // Return acts like Tab in the date boxes, moving From to To and To to the employee box.
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_TRUE(control<platform::DateBox>(w, "DtTo")->hasFocus());
    QTest::keyClick(control<platform::DateBox>(w, "DtTo"), Qt::Key_Return);
    EXPECT_TRUE(control<QLineEdit>(w, "TxEmpCode")->hasFocus());
}

TEST_F(GenerateSalaryWindowTest, LookupOffersActiveEmployeesAndFillsTheLabels)
{
    // A third employee is added with the extra argument 1, yet the lookup's answer stays "2", and
    // the first choice fills E0001 and his labels.
    addEmployee(QStringLiteral("EQXTVM0000003"), QStringLiteral("0003"),
                QStringLiteral("CHANDRAN"), QStringLiteral("TVM"), 1);
    frmGenerateSalary w;
    EXPECT_EQ(lookup(w), QStringList{QStringLiteral("2")});
    EXPECT_EQ(control<QLineEdit>(w, "TxEmpCode")->text(), QStringLiteral("E0001"));
    EXPECT_EQ(text(w, "LbName"), QStringLiteral("ANIL KUMAR"));
    EXPECT_EQ(text(w, "LbUnit"), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(text(w, "LbCompany"), QStringLiteral("QX PUBLICATIONS"));
    EXPECT_EQ(text(w, "LbSerialNo"), kE1);

    // Typed text matches the code or the name; typing drops the chosen employee.
    auto *box = control<QLineEdit>(w, "TxEmpCode");
    box->setText(QStringLiteral("beena"));
    for (const char *label : {"LbName", "LbSerialNo", "LbCompany", "LbDept", "LbDesig", "LbUnit"})
        EXPECT_TRUE(text(w, label).isEmpty()) << label;
    // The typed text matches the second employee, so the lookup picks E0002.
    EXPECT_EQ(lookup(w), QStringList{QStringLiteral("1")});
    EXPECT_EQ(box->text(), QStringLiteral("E0002"));
    EXPECT_EQ(text(w, "LbSerialNo"), kE2);

    // A lookup that finds nobody leaves the box and labels as they were.
    box->setText(QStringLiteral("NOBODY"));
    EXPECT_TRUE(lookup(w).isEmpty());
    EXPECT_EQ(box->text(), QStringLiteral("NOBODY"));
    EXPECT_TRUE(text(w, "LbName").isEmpty());
}

TEST_F(GenerateSalaryWindowTest, GenerateWithTheBoxUntickedWritesNothing)
{
    frmGenerateSalary w;
    // With the box unticked Generate writes nothing, shows nothing and leaves no override cursor
    // behind.
    generate(w, false);
    EXPECT_EQ(snapshots(), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize")), 0);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GenerateSalaryWindowTest, GenerateOnAFreshWindowRunsWithoutTouchingTheBox)
{
    frmGenerateSalary w;
    control<platform::DateBox>(w, "DtFrom")->setDate(QDate(2026, 5, 1));
    // A fresh window's box is already ticked, so a plain click on Generate runs the whole company:
    // one snapshot each.
    QTest::mouseClick(control<QPushButton>(w, "CmGenerate"), Qt::LeftButton);
    EXPECT_EQ(snapshots(), 2);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

TEST_F(GenerateSalaryWindowTest, ACodeTypedWithoutTheLookupIsRefused)
{
    frmGenerateSalary w;
    w.show();
    QApplication::setActiveWindow(&w);
    // Typed text without a lookup leaves no employee chosen, so Generate refuses with a critical
    // message and puts the focus back in the box.
    control<QLineEdit>(w, "TxEmpCode")->setText(QStringLiteral("E0001"));
    generate(w);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Please  Select the Employee.   "));
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
    EXPECT_FALSE(prompts.shown[0].hourglass);
    EXPECT_TRUE(control<QLineEdit>(w, "TxEmpCode")->hasFocus());
    EXPECT_EQ(snapshots(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // After clearing the box and a lookup, the run is of E0001 alone: one snapshot, his.
    control<QLineEdit>(w, "TxEmpCode")->clear();
    lookup(w);
    generate(w);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(snapshots(QStringLiteral("emp_slno=?"), {kE1}), 1);
}

TEST_F(GenerateSalaryWindowTest, GenerateRunsEveryActiveEmployeeShowingProgressThatARefusalClears)
{
    frmGenerateSalary w;
    // Each caption with the progress shown beside it.
    QStringList captions;
    QString postedRanAt;
    // Records each caption change together with the progress label at that moment.
    QObject::connect(&w, &QWidget::windowTitleChanged, [&](const QString &caption) {
        captions << caption + QStringLiteral(" / ") + text(w, "LbPercentage");
        if (captions.size() == 1) {
            // Posted once, at the first caption; the moment it runs shows when the event loop next
            // turned during the run.
            QMetaObject::invokeMethod(
                &w,
                [&] { postedRanAt = w.windowTitle() + " / " + text(w, "LbPercentage"); },
                Qt::QueuedConnection);
        }
    });
    control<platform::DateBox>(w, "DtFrom")->setDate(QDate(2026, 5, 1));
    generate(w);
    // It ran with E0002's caption still up and the progress at 100 %: after both employees, before
    // the caption was put back.
    EXPECT_EQ(postedRanAt, QStringLiteral("Generating Salary of E0002 / 100 %"));
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize"), QStringLiteral("entry_period=?"),
                            {QStringLiteral("01-May-2026 To 31-May-2026")}),
              4);
    // Both employees go in one slice: the caption names each employee as the run reaches
    // him, and the progress moves after each. Nothing else runs in the middle of the slice,
    // while an employee's work is open on the connection: what was posted once the run reached
    // the first employee runs only at the slice's end.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Generating Salary of E0001 / 0%"),
                                     QStringLiteral("Generating Salary of E0002 / 50 %"),
                                     QStringLiteral("Generate Salary / 100 %")}));
    EXPECT_EQ(text(w, "LbPercentage"), QStringLiteral("100 %"));
    auto *bar = control<QProgressBar>(w, "PBar");
    // The bar counts employees: 2 of 2.
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(bar->maximum(), 2);
    EXPECT_TRUE(control<QPushButton>(w, "CmGenerate")->isEnabled());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A second Generate of the same period is refused with an information message and sets the
    // progress back to 0.
    generate(w);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), salary::alreadyGeneratedMessage(true));
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
    EXPECT_FALSE(prompts.shown[0].hourglass);
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(text(w, "LbPercentage"), QStringLiteral("0%"));
    EXPECT_EQ(bar->value(), 0);
}

// Another workstation runs the period, in a process of its own: Generate and Delete pressed
// here are refused at once, with the pointer the normal one, and the run ends with both
// employees paid once.
TEST_F(GenerateSalaryWindowTest, GenerateAndDeleteWhileAnotherWorkstationRunsThePeriodAreRefused)
{
    frmGenerateSalary w;
    const QDate from = control<platform::DateBox>(w, "DtFrom")->date();
    const QDate to = control<platform::DateBox>(w, "DtTo")->date();
    // The generation runs in a process of its own. reach(1) waits until that workstation has
    // written its first employee, the one snapshot seen below.
    OtherWorkstation other(OtherWorkstation::Work::Generation, kComp, from, to);
    ASSERT_TRUE(other.reach(1));

    // Each button gets the company-held message at once, with no hourglass and no progress, and
    // writes nothing more.
    for (const char *button : {"CmGenerate", "CmDelete"}) {
        SCOPED_TRACE(button);
        prompts.shown.clear();
        QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(),
                  salary::companyHeldMessage(salary::CompanyHold::Work::Generation));
        EXPECT_FALSE(prompts.shown[0].hourglass);
        EXPECT_EQ(control<QProgressBar>(w, "PBar")->value(), 0);
        EXPECT_EQ(snapshots(), 1);
    }

    // Once the other workstation ends, each employee is paid exactly once.
    EXPECT_TRUE(other.finish());
    EXPECT_EQ(snapshots(QStringLiteral("emp_slno=?"), {kE1}), 1);
    EXPECT_EQ(snapshots(QStringLiteral("emp_slno=?"), {kE2}), 1);
}

TEST_F(GenerateSalaryWindowTest, NothingRunsWhileTheHourglassShows)
{
    frmGenerateSalary w;
    {
        // While an Hourglass object lives, Generate does nothing, and nothing is written after it
        // ends.
        const platform::Hourglass busy;
        generate(w);
    }
    EXPECT_EQ(snapshots(), 0);
}

TEST_F(GenerateSalaryWindowTest, QmAndQnRunUnderTheirOwnRules)
{
    // QM prices the nights at the type's flat rate and pays overtime; QN prices them by
    // the tiers and pays no overtime.
    const QString contract = QStringLiteral("EMPT000000003");
    // QM uses the flat 40, so 2 nights give 80. QN uses the tier of 10, so 2 nights give 20.
    insertFlatNightRate(contract, QStringLiteral("001"), 40);
    insertNightTier(contract, QString(), QStringLiteral("001"), 99, 10);
    insertNightEntry(kE1, QDate(2026, 5, 10), 2);
    insertOvertime(kE1, QDate(2026, 5, 11), 4);
    struct Case
    {
        const char *comp;
        double nights;
        int overtimeLines;
    };
    for (const Case &c : {Case{"QM", 80, 1}, Case{"QN", 20, 0}}) {
        SCOPED_TRACE(c.comp);
        const QString comp = QString::fromLatin1(c.comp);
        // The session's company and every employee move to the case's company, with settings for
        // it, before a new window runs May.
        mdlTarvelo::session().CompCode = comp;
        db().exec(QStringLiteral("update hr0910.hr_employee set comp_code=?"), {comp});
        insertPayrollSettings(QStringLiteral("TVM"), comp, NewRates{});
        frmGenerateSalary w;
        control<platform::DateBox>(w, "DtFrom")->setDate(QDate(2026, 5, 1));
        generate(w);
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(snapshots(QStringLiteral("emp_comp_code=?"), {comp}), 2);
        const auto lines = [&](const char *head) {
            return testdb::count(QStringLiteral("hr0910.hr_emp_salary"),
                                 QStringLiteral("comp_code=? and emp_slno=? and emp_sal_type=?"),
                                 {comp, kE1, QString::fromLatin1(head)});
        };
        // One overtime line in QM, none in QN.
        EXPECT_EQ(lines("OTH0000000034"), c.overtimeLines);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_salary"),
                                QStringLiteral("comp_code=? and emp_sal_type='OTH0000000012' and "
                                               "emp_sal_dr=?"),
                                {comp, c.nights}),
                  1);
    }
}

TEST_F(GenerateSalaryWindowTest, APeriodThatEndsBeforeItStartsIsRefusedWithAMessage)
{
    frmGenerateSalary w;
    control<platform::DateBox>(w, "DtFrom")->setDate(QDate(2026, 11, 20));
    control<platform::DateBox>(w, "DtTo")->setDate(QDate(2026, 11, 10));
    // To before From gives the single period message, and no table is written.
    generate(w);
    EXPECT_EQ(prompts.texts(), QStringList{platform::kPeriodEndsBeforeItStarts});
    EXPECT_EQ(snapshots(), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_salary")), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize")), 0);
}

// A period longer than a month, or reaching past next month, is refused for the company and
// for one employee before anything is read or written, the box to type again in focus. The
// lines of a month inside such a period stay as they are.
TEST_F(GenerateSalaryWindowTest, APeriodThatCannotBeMeantIsRefusedAndNothingIsWritten)
{
    // A run may reach 31 January 2027 at the latest.
    const testdb::ServerToday serverToday(QDate(2026, 12, 14));
    // November to December is two months. February 2027 lies past next month. 31 October to 1
    // December is a month and a day, since a month from 31 October ends 30 November.
    const salary::Period twoMonths{QDate(2026, 11, 1), QDate(2026, 12, 31), QString()};
    const salary::Period twoMonthsAhead{QDate(2027, 2, 1), QDate(2027, 2, 28), QString()};
    const salary::Period aWholeMonthAndADay{QDate(2026, 10, 31), QDate(2026, 12, 1), QString()};
    const QString longerThanTwoMonths = QStringLiteral(
        "The period 01-Nov-2026 To 31-Dec-2026 is longer than one month. Set To on or before "
        "30-Nov-2026.");
    const QString aheadOfNextMonth = QStringLiteral(
        "The period 01-Feb-2027 To 28-Feb-2027 ends after 31-Jan-2027, the last day of next "
        "month. Set From and To on or before 31-Jan-2027.");
    const QDate novemberEnd(2026, 11, 30);
    // A November run first, so the refused periods that cover November can be seen to leave its
    // lines alone.
    ASSERT_EQ(runSalary(runRequest(kComp, {twoMonths.from, novemberEnd,
                                           platform::periodText(twoMonths.from, novemberEnd)}))
                  .status,
              salary::RunOutcome::Status::Completed);
    // A column no run writes so: a line written again would lose it.
    db().exec(QStringLiteral("update hr0910.hr_emp_salary set emp_cpi_cur=99"));
    // Row counts of the four tables, the count of lines still carrying 99, and E0001's pay,
    // compared before and after each refusal.
    const auto written = [] {
        QStringList counts;
        for (const char *table : {"hr0910.hr_emp_salary", "hr0910.hr_emp_sal_det",
                                  "hr0910.hr_emp_sal_basic", "hr0910.hr_finalize"})
            counts << QString::number(testdb::count(QString::fromLatin1(table)));
        counts << QString::number(testdb::count(QStringLiteral("hr0910.hr_emp_salary"),
                                                QStringLiteral("emp_cpi_cur=99")))
               << QString::number(storedBasic(kE1));
        return counts;
    };
    const QStringList before = written();
    ASSERT_GT(testdb::count(QStringLiteral("hr0910.hr_emp_salary"),
                            QStringLiteral("emp_slno=?"), {kE1}),
              0);

    struct Case
    {
        const char *name;
        salary::Period period;
        bool oneEmployee;
        QString message;
        const char *retyped;
    };
    const Case cases[] = {
        {"two months, the company", twoMonths, false, longerThanTwoMonths, "DtTo"},
        {"two months, one employee", twoMonths, true, longerThanTwoMonths, "DtTo"},
        {"a month two months ahead, the company", twoMonthsAhead, false, aheadOfNextMonth,
         "DtFrom"},
        {"a month two months ahead, one employee", twoMonthsAhead, true, aheadOfNextMonth,
         "DtFrom"},
        {"a day past a whole month from the 31st", aWholeMonthAndADay, false,
         QStringLiteral("The period 31-Oct-2026 To 01-Dec-2026 is longer than one month. Set To "
                        "on or before 30-Nov-2026."),
         "DtTo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmGenerateSalary w;
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The one-employee cases look up E0001 first, then activate the window again, so the focus
        // check below is made on this window.
        if (c.oneEmployee) {
            lookup(w);
            ASSERT_EQ(text(w, "LbSerialNo"), kE1);
            QApplication::setActiveWindow(&w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        }
        control<platform::DateBox>(w, "DtFrom")->setDate(c.period.from);
        control<platform::DateBox>(w, "DtTo")->setDate(c.period.to);
        // The focus starts in the employee box, so the check sees the refusal move it to the date
        // box to retype.
        control<QLineEdit>(w, "TxEmpCode")->setFocus();
        prompts.shown.clear();
        generate(w);
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
        for (const testsupport::ShownMessage &m : prompts.shown)
            EXPECT_EQ(m.icon, platform::Icon::Critical);
        EXPECT_TRUE(control<QWidget>(w, c.retyped)->hasFocus());
        EXPECT_EQ(written(), before);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Set on by hand from the proposal, which ends on 27 February.
TEST_F(GenerateSalaryWindowTest, AWholeMonthFromTheThirtyFirstOfJanuaryRunsToTheLastOfFebruary)
{
    const testdb::ServerToday serverToday(QDate(2027, 1, 10));
    frmGenerateSalary w;
    // Setting From proposes 27 February, so To is set to 28 February by hand. A whole month from
    // the 31st is accepted and writes its four markers.
    control<platform::DateBox>(w, "DtFrom")->setDate(QDate(2027, 1, 31));
    control<platform::DateBox>(w, "DtTo")->setDate(QDate(2027, 2, 28));
    generate(w);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize"), QStringLiteral("entry_period=?"),
                            {QStringLiteral("31-Jan-2027 To 28-Feb-2027")}),
              4);
}

TEST_F(GenerateSalaryWindowTest, ACloseQueuedDuringARunWaitsForItsEnd)
{
    struct Case
    {
        const char *name;
        std::function<void(frmGenerateSalary *)> run;
        bool linesLeft;
    };
    // Generate leaves lines behind; Delete of a period that has none leaves none.
    const Case cases[] = {
        {"generate", [this](frmGenerateSalary *w) { generate(*w); }, true},
        {"delete",
         [this](frmGenerateSalary *w) {
             QTest::mouseClick(control<QPushButton>(*w, "CmDelete"), Qt::LeftButton);
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made on the heap and watched through a QPointer, which becomes null once the window is
        // deleted.
        QPointer<frmGenerateSalary> w = new frmGenerateSalary;
        control<platform::DateBox>(*w, "DtFrom")->setDate(QDate(2026, 5, 1));
        // The close is queued before the run starts, so it can only be delivered once the event
        // loop turns.
        QMetaObject::invokeMethod(
            w.data(), [w] { w->close(); }, Qt::QueuedConnection);
        c.run(w);
        // Delivers any deferred deletion now. The window must still exist, so the close did not
        // delete it under its run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(w) << "the window was deleted under its run";
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_salary")) > 0, c.linesLeft);
        // Close is enabled again after the run, and a second close then deletes the window.
        EXPECT_TRUE(control<QPushButton>(*w, "CmClose")->isEnabled());
        EXPECT_TRUE(w->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w);
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

TEST_F(GenerateSalaryWindowTest, TheRunsEndNamesTheEmployeesTheBankStatementLeavesOut)
{
    const QString e3 = QStringLiteral("EQXTVM0000003");
    addEmployee(e3, QStringLiteral("0003"), QStringLiteral("CHANDRAN"), QStringLiteral("TVM"));
    // Department DPT1 for company QX, and every employee moved into it.
    db().exec(QStringLiteral("insert into hr0910.hr_department (comp_code,dept_code,dept_name) "
                             "values ('QX','DPT1','NEWS')"));
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_dept_code='DPT1'"));
    // A pay of 10,000 brought to exactly nothing and one brought below it.
    const QString welfareFund = QStringLiteral("OTH0000000011");
    insertDatedDeduction(kE1, QDate(2026, 5, 20), welfareFund, 10000);
    insertDatedDeduction(kE2, QDate(2026, 5, 20), welfareFund, 49430);

    // Paid nothing, his run writes no line: he has nothing to pay.
    const QString e4 = QStringLiteral("EQXTVM0000004");
    addEmployee(e4, QStringLiteral("0004"), QStringLiteral("DEVI"), QStringLiteral("TVM"));
    // A pay of 0 gives this employee nothing to pay.
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_dept_code='DPT1', emp_basic=0 "
                             "where emp_slno=?"),
              {e4});

    frmGenerateSalary w;
    control<platform::DateBox>(w, "DtFrom")->setDate(QDate(2026, 5, 1));
    generate(w);
    // E0001 and E0002 fill the first list and E0004 the second. E0003, paid, is not named.
    EXPECT_EQ(prompts.texts(),
              QStringList{salary::unpaidEmployeesMessage(
                  {QStringLiteral("E0001"), QStringLiteral("E0002")}, {QStringLiteral("E0004")})});
    EXPECT_FALSE(prompts.shown[0].hourglass);
    // Four snapshots, E0004's included, though his run wrote no line.
    EXPECT_EQ(snapshots(), 4);
    ASSERT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_salary"), QStringLiteral("emp_slno=?"),
                            {e4}),
              0);

    // A deduction entered after the run, then the employee's own run: only he is named.
    prompts.shown.clear();
    // Dated 25 May, after the run. Then E0003's run alone gives a notice naming only him.
    insertDatedDeduction(e3, QDate(2026, 5, 25), welfareFund, 12000);
    control<QLineEdit>(w, "TxEmpCode")->setText(QStringLiteral("CHANDRAN"));
    lookup(w);
    ASSERT_EQ(text(w, "LbSerialNo"), e3);
    generate(w);
    EXPECT_EQ(prompts.texts(),
              QStringList{salary::unpaidEmployeesMessage({QStringLiteral("E0003")})});
}

// May's whole run stopped once ANIL was paid. BEENA's run alone pays her, and the clerk is told
// that May stays stopped all the same, with how many have their salary now.
TEST_F(GenerateSalaryWindowTest, AOneEmployeeRunOfAStoppedPeriodSaysThatItStaysStopped)
{
    // An open whole run of QX for May with no end time, as if stopped.
    db().exec(QStringLiteral("insert into hr0910.hr_sal_run (comp_code,emp_sal_date_from,"
                             "emp_sal_date_to,begun_by,begun_at,ended_at,whole_run) values "
                             "('QX','2026-05-01','2026-05-31',1,now(),null,1)"));
    // E0001 already has a May line, as paid before the stop.
    db().exec(QStringLiteral("insert into hr0910.hr_emp_salary (unit_code,comp_code,emp_code,"
                             "emp_slno,emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_type) "
                             "values ('TVM','QX','E0001',?,'2026-05-01','2026-05-31',10000,"
                             "'OTH0000000001')"),
              {generatetest::kE1});
    frmGenerateSalary w;
    control<platform::DateBox>(w, "DtFrom")->setDate(QDate(2026, 5, 1));
    control<QLineEdit>(w, "TxEmpCode")->setText(QStringLiteral("beena"));
    lookup(w);
    ASSERT_EQ(text(w, "LbSerialNo"), generatetest::kE2);
    generate(w);
    // The notice is built from {2, 2} and the session's user number.
    EXPECT_EQ(prompts.texts(), QStringList{salary::stoppedPeriodNotice(
                                   {2, 2}, mdlTarvelo::session().userIdNumber())});
    EXPECT_GT(testdb::count(QStringLiteral("hr0910.hr_emp_salary"), QStringLiteral("emp_slno=?"),
                            {generatetest::kE2}),
              0);
    // The stopped whole run stays open: its row still has no end.
    EXPECT_EQ(
        testdb::count(QStringLiteral("hr0910.hr_sal_run"), QStringLiteral("ended_at is null")), 1);
}

// Generate, Delete and Post pressed from a button that takes no focus while a date box shows
// a text it refused, the period before it that of a run: the box refuses the text, keeps the
// focus and nothing is written; a date the box takes then runs.
TEST_F(GenerateSalaryWindowTest, ARunWhileADateBoxShowsARefusedTextWritesNothing)
{
    const auto shownActive = [](frmGenerateSalary &w) {
        w.show();
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    };
    {
        frmGenerateSalary w;
        ASSERT_TRUE(shownActive(w));
        // Eight digits of a real date, then Generate clicked without taking focus. The typed date
        // is taken and both employees are written.
        testsupport::typeOver(control<platform::DateBox>(w, "DtFrom"),
                              QStringLiteral("01052026"));
        testsupport::clickWithoutFocus(control<QPushButton>(w, "CmGenerate"));
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(snapshots(), 2);
    }

    // Row counts of the three tables a run writes, compared before and after each refused click.
    const auto written = [] {
        QStringList counts;
        for (const char *table :
             {"hr0910.hr_emp_salary", "hr0910.hr_emp_sal_det", "hr0910.hr_finalize"})
            counts << QString::number(testdb::count(QString::fromLatin1(table)));
        return counts;
    };
    struct Case
    {
        const char *box;
        const char *go;
        const char *refused;
    };
    // Each text has a day its month lacks, or day 00, and is tried in each box under each button.
    const Case cases[] = {
        {"DtFrom", "CmGenerate", "31022026"}, {"DtTo", "CmGenerate", "31042026"},
        {"DtFrom", "CmPost", "29022026"},     {"DtTo", "CmPost", "00052026"},
        {"DtFrom", "CmDelete", "31062026"},   {"DtTo", "CmDelete", "31022026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.go) + " " + c.box + " " + c.refused);
        frmGenerateSalary w;
        ASSERT_TRUE(shownActive(w));
        // From is set to 1 May first, so the period before the typed text is one that runs, and
        // any write would show in the counts.
        control<platform::DateBox>(w, "DtFrom")->setDate(QDate(2026, 5, 1));
        // Types the refused text, clicks the button without focus, and checks that the box keeps
        // the focus, the messages are as expected and the counts do not change.
        testsupport::expectTypedTextRefused(&w, c.box, QString::fromLatin1(c.refused), c.go,
                                            prompts, written);
    }
}

/*
 * Tests the yearly leave credit: the pure function that works out credited earned leave against a
 * department's cap, and the Update Leave window whose button, after the user answers Yes, credits
 * every employee of the signed-in company in the database. The fixture seeds twelve leave holders,
 * each paired with the balances it should hold after one credit. Each window test presses the
 * button while a prompts double answers for the user, then compares the stored balances with
 * either those expectations or the seeded ones. Further tests cover a No answer, a second credit,
 * another user, a failure part-way through, and opening the window from the menu registry.
 */
#include "attendance/yearlycredit.h"
#include "attendance/ui/frmUpdateLeave.h"
#include "attendance/ui/registration.h"

#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/attendance_builders.h"
#include "support/doubles.h"
#include "support/testdb.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace attendance;
using namespace attendancebuilders;

namespace {

// kLarger is the department with the higher cap, and the two type codes are the employee types
// whose holders the fixture expects to get nothing (kVoucherPaid) or no earned credit
// (kNoEarnedCredit).
const QString kLarger = QStringLiteral("DPTQMTVM0006");
const QString kVoucherPaid = QStringLiteral("EMPT000000002");
const QString kNoEarnedCredit = QStringLiteral("EMPT000000004");

// The cases trace two rules. In other departments 15 is added and the sum is capped at 45: 20
// gives 35, 50 comes down to 45, 2.5 gives 17.5. In kLarger 30 is added and the sum is capped at
// 90: 50 gives 80 and 120 comes down to 90. A lower-cased kLarger falls under the general rule (0
// + 15 = 15), so the department code is compared case-sensitively.
TEST(EarnedCreditTest, CreditUpToTheCapOfTheDepartment)
{
    struct Case
    {
        const char *name;
        QVariant earned;
        QString dept;
        double expected;
    };
    const QString other = QStringLiteral("DPTQMTVM0001");
    const Case cases[] = {
        {"40 reaches the cap", 40.0, other, 45},
        {"20 gains 15", 20.0, other, 35},
        {"above the cap comes down", 50.0, other, 45},
        {"halves kept", 2.5, other, 17.5},
        {"Null counts as 0", QVariant(), other, 15},
        {"department 6: 70 reaches the cap", 70.0, kLarger, 90},
        {"department 6: 50 gains 30", 50.0, kLarger, 80},
        {"department 6: above the cap comes down", 120.0, kLarger, 90},
        {"department 6: Null counts as 0", QVariant(), kLarger, 30},
        {"the department is matched exactly", 0.0, kLarger.toLower(), 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison of doubles holds here because every expected value is a whole or half
        // number, which a double represents exactly.
        EXPECT_EQ(creditedEarnedLeave(c.earned, c.dept), c.expected);
    }
}

class YearlyCreditTest : public DbTest
{
protected:
    // One seeded holder together with the casual and earned balances the fixture expects once a
    // credit has gone through.
    struct Employee
    {
        const char *name;
        LeaveHolder holder;
        Balances after;
    };

    void SetUp() override
    {
        // The base set-up runs before any holder is added, so the holders land in the database it
        // prepares.
        DbTest::SetUp();
        for (const Employee &e : m_employees)
            addLeaveHolder(e.holder);
    }

    // With credited false, each holder must still hold its seeded casual and earned leave, so the
    // check proves that nothing changed; the stored pair is printed on failure.
    void expectBalances(bool credited)
    {
        for (const Employee &e : m_employees) {
            SCOPED_TRACE(e.name);
            const Balances expected =
                credited ? e.after : Balances{e.holder.casual, e.holder.earned};
            const Balances stored = balancesOf(e.holder.serial);
            EXPECT_EQ(stored, expected) << stored.casual << " " << stored.earned;
        }
    }

    // Presses the window's button as the signed-in user.
    static void press()
    {
        // A fresh window is built on each call. Because the ASSERT sits in a void helper, a
        // missing button returns from press() only, and the calling test goes on to its own
        // checks.
        frmUpdateLeave window;
        auto *button = window.findChild<QPushButton *>(QStringLiteral("CmUpdateLeave"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("Update Leave"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Update Leave"));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Expected results: casual leave is set to 15, not added to (3.5 and 20 both end at 15), and
    // earned leave follows creditedEarnedLeave. The type without earned credit keeps its 12,
    // voucher-paid and disabled holders end at 0 and 0, and a set emp_flag is still credited (1 +
    // 15 = 16). Holders of company QN keep their seeded 5 and 9.
    const std::vector<Employee> m_employees = {
        {"other type, other department, earned 40",
         {.serial = "EQMTVM0000001", .casual = 3.5, .earned = 40}, {15, 45}},
        {"other type, other department, earned 20",
         {.serial = "EQMTVM0000002", .casual = 0, .earned = 20}, {15, 35}},
        {"department 6, earned 70",
         {.serial = "EQMTVM0000003", .dept = kLarger, .casual = 2, .earned = 70}, {15, 90}},
        {"department 6, earned 50",
         {.serial = "EQMTVM0000004", .dept = kLarger, .casual = 20, .earned = 50}, {15, 80}},
        {"earned above the cap", {.serial = "EQMTVM0000005", .earned = 50}, {15, 45}},
        {"type without earned credit",
         {.serial = "EQMTVM0000006", .type = kNoEarnedCredit, .casual = 1, .earned = 12},
         {15, 12}},
        {"voucher-paid type",
         {.serial = "EQMTVM0000007", .type = kVoucherPaid, .casual = 5, .earned = 9}, {0, 0}},
        {"disabled", {.serial = "EQMTVM0000008", .disabled = 1, .casual = 5, .earned = 9},
         {0, 0}},
        {"disabled of the type without earned credit",
         {.serial = "EQMTVM0000009", .type = kNoEarnedCredit, .disabled = 1, .casual = 5,
          .earned = 9},
         {0, 0}},
        {"emp_flag set but not disabled",
         {.serial = "EQMTVM0000010", .flag = 1, .casual = 1, .earned = 1}, {15, 16}},
        {"employee of another company",
         {.serial = "EQNTVM0000001", .company = "QN", .casual = 5, .earned = 9}, {5, 9}},
        {"disabled employee of another company",
         {.serial = "EQNTVM0000002", .company = "QN", .disabled = 1, .casual = 5, .earned = 9},
         {5, 9}},
    };
};

TEST_F(YearlyCreditTest, TheButtonAsksForTheServersYearThenCreditsTheWholeCompanyAndSaysSo)
{
    mdlTarvelo::session().UnitCode = QStringLiteral("CRP"); // every unit of the company
    testsupport::PromptsDouble prompts;
    prompts.answers = {platform::Answer::Yes};
    press();
    expectBalances(true);
    // Exactly two prompts appear: the question with Yes and No, No being the default, and then the
    // plain confirmation.
    ASSERT_EQ(prompts.shown.size(), 2u);
    // The year in the question is read from the database server's clock, so the test asks the same
    // server rather than using the local date.
    const QString year = db().singleValue(QStringLiteral("select year(curdate())"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Credit the yearly leave of ") + year
                  + QStringLiteral(" to every employee?"));
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Question);
    EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::YesNoDefaultNo);
    EXPECT_EQ(prompts.shown[1].text, QStringLiteral("Leave Updated!"));
    EXPECT_EQ(prompts.shown[1].icon, platform::Icon::None);
    EXPECT_EQ(prompts.shown[1].buttons, platform::Buttons::Ok);
}

TEST_F(YearlyCreditTest, NoOrTheDefaultAnswerChangesNothing)
{
    // An empty answer list stands for the user taking the default button. In both cases only the
    // question is shown, and no confirmation follows.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "No" : "the default button");
        testsupport::PromptsDouble prompts;
        if (answered)
            prompts.answers = {platform::Answer::No};
        press();
        expectBalances(false);
        EXPECT_EQ(prompts.shown.size(), 1u);
    }
}

TEST_F(YearlyCreditTest, ASecondClickCreditsAgainUpToTheCap)
{
    testsupport::PromptsDouble prompts;
    prompts.answers = {platform::Answer::Yes};
    // The first credit goes straight through creditYearlyLeave for company QM; the press then adds
    // a second one. 20 becomes 35 and then 50, which is capped at 45; 50 becomes 80 and then 110,
    // capped at 90; the flagged holder goes 1, 16, 31. Casual leave stays at 15.
    creditYearlyLeave(db(), QStringLiteral("QM"));
    press();
    EXPECT_EQ(balancesOf(QStringLiteral("EQMTVM0000002")), (Balances{15, 45}));
    EXPECT_EQ(balancesOf(QStringLiteral("EQMTVM0000004")), (Balances{15, 90}));
    EXPECT_EQ(balancesOf(QStringLiteral("EQMTVM0000010")), (Balances{15, 31}));
}

TEST_F(YearlyCreditTest, AnotherUserPressingTheButtonChangesNothing)
{
    // With user 16 signed in, pressing the button shows no prompt at all, and every balance stays
    // as seeded.
    mdlTarvelo::session().UserId = QStringLiteral("16");
    testsupport::PromptsDouble prompts;
    press();
    expectBalances(false);
    EXPECT_TRUE(prompts.shown.empty());
}

// Makes the earned-leave update of one employee fail, after the three company-wide
// updates have gone through.
class FailingEarnedUpdate
{
public:
    // Any trigger left behind by an earlier run is dropped first, because creating one that
    // already exists would fail. The trigger refuses only the update that changes this serial's
    // earned leave while leaving casual leave as it was, so the casual-leave updates pass and the
    // earned-leave step fails.
    explicit FailingEarnedUpdate(const QString &serial)
    {
        drop();
        // Trigger bodies cannot be prepared, so this one goes as plain text; the serial is
        // the test's own constant.
        testdb::connect().exec(
            QStringLiteral(
                "create trigger hr0910.attendance_test_fail before update on hr0910.hr_employee "
                "for each row begin if new.emp_slno = '%1' and new.emp_earned_leave <> "
                "old.emp_earned_leave and new.emp_casual_leave = old.emp_casual_leave then "
                "signal sqlstate '45000' set message_text = 'credit refused by the test'; "
                "end if; end")
                .arg(serial));
    }
    // Dropping the trigger in the destructor removes it when the scope ends, before the later
    // press in the same test.
    ~FailingEarnedUpdate() { drop(); }

private:
    static void drop()
    {
        testdb::connect().exec(
            QStringLiteral("drop trigger if exists hr0910.attendance_test_fail"));
    }
};

TEST_F(YearlyCreditTest, AFailurePartWayLeavesEveryBalanceAndShowsTheServerText)
{
    testsupport::PromptsDouble prompts;
    // The answers are consumed in order: Yes to the question, Ok to the error box, and Yes to the
    // question of the second press. The inner scope removes the trigger before that second press.
    prompts.answers = {platform::Answer::Yes, platform::Answer::Ok, platform::Answer::Yes};
    {
        FailingEarnedUpdate failing(QStringLiteral("EQMTVM0000004"));
        press();
    }
    // Every balance is as seeded, including those of holders credited before the failing row, and
    // no transaction is left open, so the whole credit is rolled back as one unit. The second
    // prompt carries the server's own error text.
    expectBalances(false);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_TRUE(prompts.shown[1].text.contains(QStringLiteral("credit refused by the test")))
        << prompts.shown[1].text.toStdString();
    EXPECT_FALSE(db().inTransaction());

    // The program goes on: the next press credits.
    press();
    expectBalances(true);
}

// The area is set and the windows are registered before showByName, which opens frmUpdateLeave as
// a subwindow of that area. The window holds exactly one push button.
TEST_F(YearlyCreditTest, TheMenuOpensTheWindowByItsNameWhereTheAreaPlacesIt)
{
    QMainWindow main;
    auto *area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(800, 600);
    main.show();
    platform::Windows::setArea(area);
    attendance::ui::registerWindows();
    QWidget *w = platform::Windows::showByName(QStringLiteral("frmUpdateLeave"));
    ASSERT_NE(w, nullptr);
    EXPECT_NE(qobject_cast<frmUpdateLeave *>(w), nullptr);
    EXPECT_EQ(w->findChildren<QPushButton *>().size(), 1);
    // Not centred: the area's first child goes to its top left corner.
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_EQ(area->activeSubWindow()->pos(), QPoint(0, 0));
    // The window is unloaded and the area cleared, so later tests do not open windows into a main
    // window that no longer exists.
    platform::unloadWindow(w);
    platform::Windows::setArea(nullptr);
}

} // namespace

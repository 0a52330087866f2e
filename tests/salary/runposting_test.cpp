/*
 * Exercises posting of a period's salary snapshots. postSnapshots copies the employee row into
 * hr_emp_sal_det for each employee whose salary lines cover exactly the period, and
 * frmGenerateSalary's Post button is checked to post the same whole period for user 1 only. The
 * fixture seeds lines that must be skipped or merged beside two that must post, plus one existing
 * snapshot, so each test counts against that starting snapshot. A prompts double records every
 * message box the form shows.
 */
#include "salary/runposting.h"
#include "salary/salaryrun.h"
#include "salary/ui/frmGenerateSalary.h"

#include "platform/ui/datebox.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace salary;
using namespace salarytest;

namespace {

// In SetUp, kE2 to kE4 take their company from the second and third characters of the serial, so
// kE2 is in QY and the others in QX. kGhost has lines but no employee row.
const QString kE1 = QStringLiteral("EQXTVM0000001");
const QString kE2 = QStringLiteral("EQYTVM0000002");
const QString kE3 = QStringLiteral("EQXTVM0000003");
const QString kE4 = QStringLiteral("EQXTVM0000004");
const QString kGhost = QStringLiteral("EQXTVM0000099");

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

const Period kApril{d(2026, 4, 1), d(2026, 4, 30), QString()};

// Every line is written with comp_code 'QX' whatever the employee's company, so kE2's line sits
// under QX while its employee row says QY.
void insertLine(const QString &serial, const QDate &from, const QDate &to)
{
    testdb::connect().exec(
        QStringLiteral("insert into hr0910.hr_emp_salary (comp_code,emp_slno,emp_sal_date_from,"
                       "emp_sal_date_to,emp_sal_dr,emp_sal_type) values ('QX',?,?,?,100,"
                       "'OTH0000000002')"),
        {serial, from, to});
}

// Counts snapshot rows, all of them when no condition is given.
int snapshots(const QString &where = QString(), const platform::Params &params = {})
{
    return testdb::count(QStringLiteral("hr0910.hr_emp_sal_det"), where, params);
}

int snapshotsOf(const QString &serial)
{
    return snapshots(QStringLiteral("emp_slno=? and emp_sal_date_from=? and emp_sal_date_to=?"),
                     {serial, kApril.from, kApril.to});
}

} // namespace

class PostTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        NewEmployee e1;
        e1.serial = kE1;
        e1.code = QStringLiteral("0001");
        e1.compCode = QStringLiteral("QX");
        e1.postingUnit = QStringLiteral("CRP");
        e1.desigCode = QStringLiteral("DES001");
        e1.deptCode = QStringLiteral("DEP001");
        e1.classCode = QStringLiteral("CLS001");
        e1.scaleCode = QStringLiteral("SQXTVM0001");
        e1.catCode = QStringLiteral("2");
        e1.groupCode = QStringLiteral("GRP01");
        e1.type = QStringLiteral("EMPT000000003");
        e1.pfNumber = QStringLiteral("KR/123");
        e1.bankAccount = QStringLiteral("SB-77'1");
        e1.esiNumber = QStringLiteral("ESI9");
        e1.pfFlag = 1;
        e1.pfLimit = 6500;
        e1.addPfFlag = 1;
        e1.addPfRate = 2.5;
        e1.pension = 1;
        e1.esiFlag = 1;
        e1.employerEsiFlag = 1;
        insertEmployee(e1);
        // Bare employees with only serial, company and code, enough to have a row to post from.
        for (const QString &serial : {kE2, kE3, kE4}) {
            NewEmployee e;
            e.serial = serial;
            e.compCode = serial.mid(1, 2);
            e.code = serial.right(4);
            insertEmployee(e);
        }
        // Two sets of lines of the period (two runs), another company, other dates, a
        // serial without an employee row, an employee already with a run's snapshot.
        insertLine(kE1, kApril.from, kApril.to);
        // A second identical line for kE1 must still give one snapshot, not two.
        insertLine(kE1, kApril.from, kApril.to);
        insertLine(kE2, kApril.from, kApril.to);
        // Lines of kE3 that start or end on days other than April's: neither matches the period
        // exactly, so kE3 gets nothing.
        insertLine(kE3, d(2026, 4, 1), d(2026, 4, 15));
        insertLine(kE3, d(2026, 3, 1), d(2026, 4, 30));
        insertLine(kGhost, kApril.from, kApril.to);
        insertLine(kE4, kApril.from, kApril.to);
        // kE4 already has April's snapshot, written with company QX, so posting must neither add
        // another nor replace this one.
        db().exec(QStringLiteral("insert into hr0910.hr_emp_sal_det (emp_slno,emp_comp_code,"
                                 "emp_sal_date_from,emp_sal_date_to) values (?,'QX',?,?)"),
                  {kE4, kApril.from, kApril.to});
    }
};

TEST_F(PostTest, EveryEmployeeWithLinesOfExactlyThePeriodGetsOneSnapshot)
{
    // Posting again finds every snapshot in place.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        // Only kE1 and kE2 are new on the first pass. The second pass finds all three in place and
        // writes none.
        EXPECT_EQ(postSnapshots(db(), kApril), pass == 1 ? 2 : 0);
        struct Case
        {
            const QString &serial;
            int snapshots;
        };
        for (const Case &c : {Case{kE1, 1}, Case{kE2, 1}, Case{kE3, 0}, Case{kGhost, 0},
                              Case{kE4, 1}}) {
            SCOPED_TRACE(c.serial.toStdString());
            EXPECT_EQ(snapshotsOf(c.serial), c.snapshots);
        }
        // Three in all: the two posted and kE4's from SetUp.
        EXPECT_EQ(snapshots(), 3);
    }
    // kE4's row still carries the QX that SetUp gave it, while a posted snapshot leaves that field
    // empty, so this shows the old row was kept.
    EXPECT_EQ(snapshots(QStringLiteral("emp_slno=? and emp_comp_code='QX'"), {kE4}), 1);
}

TEST_F(PostTest, APostedSnapshotIsTheEmployeeRowAsItStandsWithoutTheCompany)
{
    ASSERT_EQ(postSnapshots(db(), kApril), 2);
    const platform::Reader r = db().query(
        QStringLiteral("select * from hr0910.hr_emp_sal_det where emp_slno=?"), {kE1});
    ASSERT_FALSE(r.eof());
    // Most values are those SetUp gave kE1, and the dates are the period's. emp_comp_code is
    // stored empty, and the bank number's single quote must come back unchanged.
    const std::pair<const char *, QVariant> expected[] = {
        {"emp_code", QStringLiteral("E0001")},     {"emp_comp_code", QStringLiteral("")},
        {"emp_desig_code", QStringLiteral("DES001")}, {"emp_dept_code", QStringLiteral("DEP001")},
        {"emp_unit_code", QStringLiteral("CRP")},  {"emp_class_code", QStringLiteral("CLS001")},
        {"emp_sal_code", QStringLiteral("SQXTVM0001")}, {"emp_cat_code", QStringLiteral("2")},
        {"emp_group_code", QStringLiteral("GRP01")}, {"emp_type", QStringLiteral("EMPT000000003")},
        {"emp_pf_ac_no", QStringLiteral("KR/123")}, {"emp_bank_ac_no", QStringLiteral("SB-77'1")},
        {"emp_esi_ac_no", QStringLiteral("ESI9")}, {"emp_sal_date_from", kApril.from},
        {"emp_sal_date_to", kApril.to},            {"emp_pf_flag", 1},
        {"emp_pf_limit", 6500.0},                  {"emp_add_pf_flag", 1},
        {"emp_add_pf_rate", 2.5},                  {"emp_pension", 1},
        {"emp_esi_flag", 1},                       {"emp_empr_esi_flag", 1},
    };
    for (const auto &[field, value] : expected) {
        SCOPED_TRACE(field);
        const QVariant stored = r.value(QString::fromLatin1(field));
        // Strings compare as text and dates as dates. Every other value compares as a double, so 1
        // or 6500.0 match whatever numeric type the column returns.
        if (value.typeId() == QMetaType::QString)
            EXPECT_EQ(stored.toString(), value.toString());
        else if (value.typeId() == QMetaType::QDate)
            EXPECT_EQ(stored.toDate(), value.toDate());
        else
            EXPECT_EQ(stored.toDouble(), value.toDouble());
    }
}

class PostButtonTest : public PostTest
{
protected:
    // Sets the form's From and To date boxes and clicks Post, as a user would.
    void pressPost(frmGenerateSalary &w, const QDate &from, const QDate &to)
    {
        w.findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(from);
        w.findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(to);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("CmPost")), Qt::LeftButton);
    }

    testsupport::PromptsDouble prompts;
};

TEST_F(PostButtonTest, UserOnePostsTheWholePeriodAndOthersAreRefused)
{
    struct Case
    {
        const char *user;
        const char *message;
        platform::Icon icon;
        int snapshots;
    };
    // User 16 is refused and nothing is posted, leaving kE4's one snapshot. User 1 posts kE1 and
    // kE2 for a total of 3, and pressing again as user 1 still leaves 3. The texts end in three
    // spaces and are compared exactly.
    const Case cases[] = {
        {"16", "You are not allowed to Perform this Task.   ", platform::Icon::Critical, 1},
        {"1", "Completed.   ", platform::Icon::Information, 3},
        {"1", "Completed.   ", platform::Icon::Information, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        prompts.shown.clear();
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        frmGenerateSalary w;
        // Neither the employee box nor the check box narrows the posting.
        w.findChild<QLineEdit *>(QStringLiteral("TxEmpCode"))->setText(QStringLiteral("E0002"));
        w.findChild<QCheckBox *>(QStringLiteral("ChSalarySlip"))->setChecked(false);
        pressPost(w, kApril.from, kApril.to);
        // Exactly one message box per press, whichever way it goes.
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), QString::fromLatin1(c.message));
        EXPECT_EQ(prompts.shown.back().icon, c.icon);
        EXPECT_EQ(snapshots(), c.snapshots);
    }
}

TEST_F(PostButtonTest, APeriodWithoutLinesWritesNothingAndIsCompleted)
{
    // May has no salary lines: the press still reports Completed, and only kE4's April snapshot
    // remains.
    frmGenerateSalary w;
    pressPost(w, d(2026, 5, 1), d(2026, 5, 31));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Completed.   ")});
    EXPECT_EQ(snapshots(), 1);
}

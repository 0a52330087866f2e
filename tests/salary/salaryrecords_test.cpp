/*
 * Tests SalaryRecords against a test database: how salary lines and employee snapshots are
 * written, how period-bounded deletes choose rows, and how company-level queries find periods and
 * markers. Each test gets a SalaryRecords bound to db(). It inserts rows through it or through
 * builder helpers such as insertEmployee, then reads the tables back with db().query or
 * testdb::count. Expected values are compared exactly, so any change in stored columns or in
 * rounding shows up here.
 */
#include "salary/salaryrecords.h"

#include "platform/format.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace salary;
using namespace salarytest;

namespace {

// May 2026 as a whole-month period. Its text field has the same "dd-MMM-yyyy To dd-MMM-yyyy" form
// that platform::periodText produces in the expectations below.
const Period kMay{QDate(2026, 5, 1), QDate(2026, 5, 31),
                  QStringLiteral("01-May-2026 To 31-May-2026")};
// The owner fields are unit, company, employee code and serial, in that order; tests read stored
// lines back by the serial.
const LineOwner kOwner{QStringLiteral("CRP"), QStringLiteral("QX"), QStringLiteral("E0001"),
                       QStringLiteral("EQXTVM0000001")};

// Gives two earnings and two deductions. Basic carries loss-of-pay days, DA carries price indices,
// PF is plain, and the company deduction names its own head code. The first test expects them back
// in this order, with print orders 1, 2, 7 and 9.1.
SalaryLines someLines()
{
    // 100 - 100/30 = 96.666… has no exact short form, so this amount shows how stored values are
    // rounded: it reads back as 96.6666666666667.
    SalaryLine basic = SalaryLine::of(heads::BasicScalePaid, 100.0 - 100.0 / 30);
    basic.lossOfPay = LossOfPayDays{2, 1.5};
    SalaryLine da = SalaryLine::of(heads::Da, 125);
    da.priceIndices = PriceIndices{250, 200};
    return {basic, da, SalaryLine::of(heads::PfEmployee, 780),
            SalaryLine::of(heads::CompanyDeduction, QStringLiteral("OTH0000000011"), 50)};
}

} // namespace

class SalaryRecordsTest : public DbTest
{
protected:
    SalaryRecords records{db()};
};

TEST_F(SalaryRecordsTest, LinesCarryOwnerPeriodSideAndTheirOwnColumnsOnly)
{
    records.insertLines(kOwner, kMay, someLines());
    const std::vector<StoredLine> lines = storedLines(kOwner.serial);
    ASSERT_EQ(lines.size(), 4u);
    struct Expected
    {
        const char *head;
        double dr, cr, order;
        int group;
        double lpFull, lpHalf, cpiCur, cpiLast;
    };
    // Each row gives head code, dr, cr, print order, group, full and half loss-of-pay days, and
    // current and last price index. Earnings land in dr with group 1 and deductions in cr with
    // group 2. Fields a line never sets read back as 0.
    const Expected expected[] = {
        {"OTH0000000001", 96.6666666666667, 0, 1, 1, 2, 1.5, 0, 0},
        {"OTH0000000017", 125, 0, 2, 1, 0, 0, 250, 200},
        {"OTH0000000014", 0, 780, 7, 2, 0, 0, 0, 0},
        {"OTH0000000011", 0, 50, 9.1, 2, 0, 0, 0, 0},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].head);
        const StoredLine &l = lines[i];
        EXPECT_EQ(l.unitCode, kOwner.unitCode);
        EXPECT_EQ(l.compCode, kOwner.compCode);
        EXPECT_EQ(l.empCode, kOwner.empCode);
        EXPECT_EQ(l.from, kMay.from);
        EXPECT_EQ(l.to, kMay.to);
        EXPECT_EQ(l.head, QString::fromLatin1(expected[i].head));
        // Amounts are stored as their 15-digit text always gave them.
        EXPECT_EQ(l.dr, expected[i].dr);
        EXPECT_EQ(l.cr, expected[i].cr);
        EXPECT_EQ(l.printOrder, expected[i].order);
        EXPECT_EQ(l.group, expected[i].group);
        EXPECT_EQ(l.lpFull, expected[i].lpFull);
        EXPECT_EQ(l.lpHalf, expected[i].lpHalf);
        EXPECT_EQ(l.cpiCurrent, expected[i].cpiCur);
        EXPECT_EQ(l.cpiLast, expected[i].cpiLast);
    }
}

TEST_F(SalaryRecordsTest, SnapshotKeepsTheEmployeeAsItStands)
{
    NewEmployee e;
    e.desigCode = QStringLiteral("DESQX1");
    e.deptCode = QStringLiteral("DPTQX1");
    e.postingUnit = QStringLiteral("CRP");
    e.classCode = QStringLiteral("CLS0001");
    e.scaleCode = QStringLiteral("SQXTVM0001");
    e.groupCode = QStringLiteral("EGRP0001");
    // The apostrophe checks that text containing a quote character reaches the snapshot unchanged.
    e.bankAccount = QStringLiteral("SB-1'2");
    e.esiNumber = QStringLiteral("ESI77");
    e.pfFlag = 1;
    e.pfLimit = 6500;
    e.addPfFlag = 1;
    e.addPfRate = 2.5;
    e.pension = 1;
    e.esiFlag = 1;
    insertEmployee(e);
    const std::vector<EmployeeRow> rows = EmployeeRow::readAll(db().query(
        QStringLiteral("Select ") + kSelectColumns + QStringLiteral(" from hr0910.hr_employee")));
    ASSERT_EQ(rows.size(), 1u);
    records.insertSnapshot(rows.front(), kMay);

    platform::Reader s = db().query(QStringLiteral("select * from hr0910.hr_emp_sal_det"));
    ASSERT_EQ(s.rowCount(), 1);
    // Values are compared as strings, so an int, double or date column matches its text form.
    // Fields left unset on e, such as category, PF account and employer ESI flag, are held to
    // whatever the insert gives them.
    const std::pair<const char *, QVariant> expected[] = {
        {"emp_slno", e.serial}, {"emp_code", QStringLiteral("E0001")},
        {"emp_comp_code", QStringLiteral("QX")}, {"emp_desig_code", e.desigCode},
        {"emp_dept_code", e.deptCode}, {"emp_unit_code", QStringLiteral("CRP")},
        {"emp_class_code", e.classCode}, {"emp_sal_code", e.scaleCode},
        {"emp_cat_code", QStringLiteral("1")}, {"emp_group_code", e.groupCode},
        {"emp_type", e.type}, {"emp_pf_ac_no", QString()},
        {"emp_bank_ac_no", e.bankAccount}, {"emp_esi_ac_no", e.esiNumber},
        {"emp_sal_date_from", kMay.from}, {"emp_sal_date_to", kMay.to},
        {"emp_pf_flag", 1}, {"emp_pf_limit", 6500.0}, {"emp_add_pf_flag", 1},
        {"emp_add_pf_rate", 2.5}, {"emp_pension", 1}, {"emp_esi_flag", 1},
        {"emp_empr_esi_flag", 0},
    };
    for (const auto &[field, value] : expected) {
        SCOPED_TRACE(field);
        EXPECT_EQ(s.value(QString::fromLatin1(field)).toString(), value.toString());
    }
}

// Lines and snapshots are written for May and for 15 May–14 Jun. Deleting for May removes only
// May's 4 lines and 1 snapshot. The overlapping period's rows survive because they do not lie
// wholly inside May.
TEST_F(SalaryRecordsTest, DeletesTakeOnlyWhatLiesWhollyInsideThePeriod)
{
    const Period overlapping{QDate(2026, 5, 15), QDate(2026, 6, 14), QString()};
    records.insertLines(kOwner, kMay, someLines());
    records.insertLines(kOwner, overlapping, someLines());
    EmployeeRow row;
    row.serial = kOwner.serial;
    records.insertSnapshot(row, kMay);
    records.insertSnapshot(row, overlapping);

    EXPECT_EQ(records.deleteLines(kOwner.serial, kMay), 4);
    EXPECT_EQ(records.deleteSnapshots(kOwner.serial, kMay), 1);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_salary"),
                            QStringLiteral("emp_sal_date_from=?"), {overlapping.from}),
              4);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_sal_det")), 1);
}

TEST_F(SalaryRecordsTest, TheLinesThatRefuseANewRunAreTheLinesTheDeletionRemoves)
{
    // Lines of company QX for May, of an employee on the rolls of QX unless a case says
    // otherwise; the question is about the company and period of the case.
    struct Case
    {
        const char *name;
        Period linesPeriod;
        QString comp;
        QString employeeComp;
        int employeeFlag;
        bool companyRun;
    };
    const QString qx = QStringLiteral("QX");
    const QString qy = QStringLiteral("QY");
    const Case cases[] = {
        {"the period", kMay, qx, qx, 0, true},
        {"part of the period", {QDate(2026, 5, 1), QDate(2026, 5, 15), {}}, qx, qx, 0, true},
        {"an employee now of another company", kMay, qx, qy, 0, true},
        {"a period overlapping it", {QDate(2026, 5, 15), QDate(2026, 6, 14), {}}, qx, qx, 0,
         false},
        {"the next period", {QDate(2026, 6, 1), QDate(2026, 6, 30), {}}, qx, qx, 0, false},
        {"another company", kMay, qy, qx, 0, false},
        {"an employee off the rolls", kMay, qx, qx, 1, false},
    };
    // Each case resets the employee and salary tables, so no case sees another's rows.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset(
            {QStringLiteral("hr0910.hr_employee"), QStringLiteral("hr0910.hr_emp_salary")});
        NewEmployee e;
        e.serial = kOwner.serial;
        e.compCode = c.employeeComp;
        e.flag = c.employeeFlag;
        insertEmployee(e);
        records.insertLines(kOwner, c.linesPeriod, someLines());
        // companyHasLines and deleteCompanyLines must agree. Lines covering part of May count, but
        // overlapping ones do not. The company is judged by the line's own company code, not the
        // employee's current one. Lines of an employee off the rolls (flag 1) neither count nor
        // get deleted.
        EXPECT_EQ(records.companyHasLines(c.comp, kMay), c.companyRun);
        EXPECT_EQ(records.deleteCompanyLines(c.comp, kMay), c.companyRun ? 4 : 0);
        // Whether or not anything was deleted, no qualifying lines may remain afterwards.
        EXPECT_FALSE(records.companyHasLines(c.comp, kMay));
    }
}

namespace {

// Builds a period with empty text, used only as bounds or keys.
Period days(int y1, int m1, int d1, int y2, int m2, int d2)
{
    return {QDate(y1, m1, d1), QDate(y2, m2, d2), QString()};
}

// Joins the periods' text forms with ", ". An empty list gives an empty string, so an expected ""
// means no periods were found.
QString listed(const std::vector<Period> &periods)
{
    QStringList texts;
    for (const Period &p : periods)
        texts << platform::periodText(p.from, p.to);
    return texts.join(QStringLiteral(", "));
}

} // namespace

// Ten years of months, then two months paid as one period (older data knows no limit), March
// and April; June's lines are of an employee off the rolls, so June is no period of the
// company's.
TEST_F(SalaryRecordsTest, TheCompanysPeriodsAreFoundAroundADayWhateverItsHistory)
{
    const QString qx = QStringLiteral("QX");
    NewEmployee e;
    e.serial = kOwner.serial;
    e.compCode = qx;
    insertEmployee(e);
    NewEmployee gone = e;
    gone.serial = QStringLiteral("EQXTVM0000002");
    gone.flag = 1;
    insertEmployee(gone);
    const SalaryLines line{SalaryLine::of(heads::BasicScalePaid, 100)};
    // Writes 120 monthly periods, Jan 2016 to Dec 2025. Each ends on the first of the next month
    // minus one day, e.g. Feb 2016 ends on 29 Feb.
    for (QDate month(2016, 1, 1); month < QDate(2026, 1, 1); month = month.addMonths(1))
        records.insertLines(kOwner, {month, month.addMonths(1).addDays(-1), QString()}, line);
    // January and February 2026 are paid as one period, then March and April on their own.
    for (const Period &p : {days(2026, 1, 1, 2026, 2, 28), days(2026, 3, 1, 2026, 3, 31),
                            days(2026, 4, 1, 2026, 4, 30)})
        records.insertLines(kOwner, p, line);
    LineOwner offTheRolls = kOwner;
    offTheRolls.serial = gone.serial;
    // June's only lines belong to the employee marked off the rolls.
    records.insertLines(offTheRolls, days(2026, 6, 1, 2026, 6, 30), line);

    struct Overlap
    {
        Period bounds;
        const char *expected;
    };
    // Overlapping returns each distinct company period that shares at least one day with the
    // bounds, in date order. 31 Dec 2025–1 Jan 2026 touches both December and the two-month
    // period. May has no lines, June has only off-rolls lines, and nothing lies before 2016.
    const Overlap overlaps[] = {
        {days(2026, 4, 1, 2026, 4, 30), "01-Apr-2026 To 30-Apr-2026"},
        {days(2026, 2, 15, 2026, 3, 14),
         "01-Jan-2026 To 28-Feb-2026, 01-Mar-2026 To 31-Mar-2026"},
        {days(2025, 12, 31, 2026, 1, 1),
         "01-Dec-2025 To 31-Dec-2025, 01-Jan-2026 To 28-Feb-2026"},
        {days(2020, 7, 15, 2020, 8, 14), "01-Jul-2020 To 31-Jul-2020, 01-Aug-2020 To 31-Aug-2020"},
        {days(2016, 1, 1, 2016, 1, 31), "01-Jan-2016 To 31-Jan-2016"},
        {days(2015, 12, 1, 2015, 12, 31), ""},
        {days(2026, 5, 1, 2026, 5, 31), ""},
        {days(2026, 6, 1, 2026, 6, 30), ""},
    };
    for (const Overlap &o : overlaps) {
        SCOPED_TRACE(platform::periodText(o.bounds.from, o.bounds.to).toStdString());
        EXPECT_EQ(listed(records.companyLinePeriods(qx, o.bounds,
                                                    SalaryRecords::PeriodsMeeting::Overlapping)),
                  QString::fromLatin1(o.expected));
    }

    struct Last
    {
        QDate after;
        const char *expected;
    };
    // lastCompanyLinePeriod returns the latest period that starts after the day. After 31 Mar it
    // gives April. After 1 Apr it gives nothing, since April starts on that day, not after it. A
    // 2015 day still gives April, the latest period, not the first.
    const Last lasts[] = {
        {QDate(2026, 3, 31), "01-Apr-2026 To 30-Apr-2026"},
        {QDate(2015, 12, 31), "01-Apr-2026 To 30-Apr-2026"},
        {QDate(2026, 4, 1), ""},
        {QDate(2026, 5, 31), ""},
    };
    for (const Last &l : lasts) {
        SCOPED_TRACE(l.after.toString(Qt::ISODate).toStdString());
        const std::optional<Period> last = records.lastCompanyLinePeriod(qx, l.after);
        EXPECT_EQ(last ? listed({*last}) : QString(), QString::fromLatin1(l.expected));
    }
    // A company with no lines at all yields no period.
    EXPECT_FALSE(records.lastCompanyLinePeriod(QStringLiteral("QY"), QDate(2000, 1, 1)));
}

// The marker is stored under unit CRP, but markerExists takes only type, date and company, and
// matches only when all three agree.
TEST_F(SalaryRecordsTest, MarkerTestNamesNoUnit)
{
    insertMarker(QStringLiteral("CRP"), QStringLiteral("QX"), QStringLiteral("ADD"), kMay.to);
    EXPECT_TRUE(records.markerExists(QStringLiteral("ADD"), kMay.to, QStringLiteral("QX")));
    EXPECT_FALSE(records.markerExists(QStringLiteral("SAL"), kMay.to, QStringLiteral("QX")));
    EXPECT_FALSE(records.markerExists(QStringLiteral("ADD"), kMay.to, QStringLiteral("QY")));
}

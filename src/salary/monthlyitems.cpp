/*
 * Reads the month's additions and deductions and turns them into each employee's salary lines.
 * Each step's prepare() runs every query once for the whole run. It caches the company-wide rows
 * as one list and the per-employee rows in hashes keyed by codeKey of the serial. apply() reads
 * only those caches, so prepare() must come first. It then looks up the employee, fills a
 * MonthlyAdditions or MonthlyDeductions input and appends what AddMonthlyAdditions or
 * AddMonthlyDeductions returns to the salary's lines.
 */
#include "monthlyitems.h"

namespace salary {

using platform::Db;
using platform::Params;
using platform::Reader;

namespace {

// Company-wide rows are the run's company's (the session's), whatever the employee's.
const QString kCompanyAdditions = QStringLiteral(
    "Select emp_allowance_code,emp_dr from hr0910.hr_emp_bulk_update where comp_code=? and "
    " emp_dr>0");
const QString kCompanyDeductions = QStringLiteral(
    "Select emp_allowance_code,emp_cr from hr0910.hr_emp_bulk_update where comp_code=? and "
    "emp_cr>0");

// Both days of the period count; the entries' unit and company do not.
const QString kDatedAdditions = QStringLiteral(
    "Select sal_add_emp_slno,sal_add_code,sum(sal_add_amount) as sal_add_amount from "
    "hr0910.hr_sal_additions where sal_add_date >=? and sal_add_date<=? and ");
const QString kDatedAdditionsGroup = QStringLiteral(
    " group by sal_add_emp_slno,sal_add_code order by sal_add_emp_slno,sal_add_code");

// A standing deduction runs until its end date; without one it has no end.
const QString kStandingDeductions = QStringLiteral(
    "Select emp_slno,emp_ded_code,emp_ded_amt from hr0910.hr_emp_otherdeductions where "
    "(emp_end_date>=? or emp_end_date is null) and ");
const QString kDatedDeductions = QStringLiteral(
    "Select sal_ded_emp_slno,sal_ded_code,sal_ded_amount from hr0910.hr_sal_deductions where "
    "sal_ded_date >=? and sal_ded_date<=? and sal_ded_amount>0 and ");
const QString kDatedDeductionsOrder =
    QStringLiteral(" order by sal_ded_emp_slno,sal_ded_date,sal_ded_slno");

// Binds the company code as the only parameter. The head always comes from emp_allowance_code, and
// the caller names the amount column (emp_dr for additions, emp_cr for deductions).
PayItems companyRows(Db &db, const QString &sql, const QString &compCode,
                     const QString &amountField)
{
    PayItems items;
    for (Reader r = db.query(sql, {compCode}); !r.eof(); r.next())
        items.push_back({r.text(QStringLiteral("emp_allowance_code")), r.number(amountField)});
    return items;
}

// The rows of every employee of the run, kept by serial in the order they came.
QHash<QString, PayItems> itemsBySerial(Db &db, const QString &sql, Params params,
                                       const QString &serialField, const QString &headField,
                                       const QString &amountField, const RunScope &scope)
{
    // The caller's date parameters stay first because the query text places their placeholders
    // before the employee condition, whose values go after them.
    params += scope.employeeParams();
    QHash<QString, PayItems> items;
    for (Reader r = db.query(sql, params); !r.eof(); r.next()) {
        // Serials are normalized with codeKey, so "ab12 " and "AB12" gather under one key, the
        // same key apply() looks up with. Rows keep the query's ORDER BY order.
        items[codeKey(r.text(serialField))].push_back(
            {r.text(headField), r.number(amountField)});
    }
    return items;
}

void append(SalaryLines &lines, const LineKind &kind, const PayItems &items)
{
    for (const PayItem &item : items)
        lines.push_back(SalaryLine::of(kind, item.payHead, item.amount));
}

} // namespace

SalaryLines AddMonthlyAdditions(const MonthlyAdditions &in)
{
    SalaryLines lines;
    // Company-wide additions always come first, and all of them print as monthly additions (group
    // 1, print order 6).
    append(lines, heads::MonthlyAddition, in.companyWide);
    if (!in.datedWanted)
        return lines;
    for (const PayItem &item : in.dated) {
        // Heads listed in kAdditionsPaidApart go to the apart group (group 3, print order 3)
        // instead of the earnings.
        const LineKind &kind = kAdditionsPaidApart.contains(item.payHead) ? heads::AdditionApart
                                                                          : heads::MonthlyAddition;
        lines.push_back(SalaryLine::of(kind, item.payHead, item.amount));
    }
    return lines;
}

SalaryLines AddMonthlyDeductions(const MonthlyDeductions &in)
{
    SalaryLines lines;
    append(lines, heads::StandingDeduction, in.standing);
    // The type is compared as an exact string, not through codeKey. An employee of that type gets
    // none of the company-wide deductions.
    if (in.empType != kVoucherPaidType) {
        for (const PayItem &item : in.companyWide) {
            // The two fund heads are skipped unless the employee's matching flag is set; every
            // other company-wide head is kept.
            if (item.payHead == kWelfareFundHead && !in.welfareFund)
                continue;
            if (item.payHead == kLabourWelfareFundHead && !in.labourWelfareFund)
                continue;
            lines.push_back(SalaryLine::of(heads::CompanyDeduction, item.payHead, item.amount));
        }
    }
    // The three kinds print in this order through their print orders: standing (9), company (9.1),
    // then dated (9.2).
    append(lines, heads::DatedDeduction, in.dated);
    return lines;
}

std::optional<QString> MonthlyAdditionsStep::prepare(Db &db, const RunScope &scope)
{
    m_companyWide = companyRows(db, kCompanyAdditions, scope.compCode, QStringLiteral("emp_dr"));
    m_dated = itemsBySerial(
        db,
        kDatedAdditions + scope.employeeCondition(QStringLiteral("sal_add_emp_slno"))
            + kDatedAdditionsGroup,
        {scope.period.from, scope.period.to}, QStringLiteral("sal_add_emp_slno"),
        QStringLiteral("sal_add_code"), QStringLiteral("sal_add_amount"), scope);
    return std::nullopt;
}

void MonthlyAdditionsStep::apply(Db &, const RunScope &, EmployeeRow &row, EmployeeSalary &salary)
{
    MonthlyAdditions in;
    in.companyWide = m_companyWide;
    // An employee with no dated additions gets an empty list here, so only the company-wide lines
    // are produced.
    in.dated = m_dated.value(codeKey(row.serial));
    const SalaryLines lines = AddMonthlyAdditions(in);
    salary.lines.insert(salary.lines.end(), lines.begin(), lines.end());
}

std::optional<QString> MonthlyDeductionsStep::prepare(Db &db, const RunScope &scope)
{
    // Only the period's first day is bound, matching the single placeholder. A deduction that ends
    // on that first day still counts.
    m_standing = itemsBySerial(
        db, kStandingDeductions + scope.employeeCondition(QStringLiteral("emp_slno")),
        {scope.period.from}, QStringLiteral("emp_slno"), QStringLiteral("emp_ded_code"),
        QStringLiteral("emp_ded_amt"), scope);
    m_companyWide = companyRows(db, kCompanyDeductions, scope.compCode, QStringLiteral("emp_cr"));
    m_dated = itemsBySerial(
        db,
        kDatedDeductions + scope.employeeCondition(QStringLiteral("sal_ded_emp_slno"))
            + kDatedDeductionsOrder,
        {scope.period.from, scope.period.to}, QStringLiteral("sal_ded_emp_slno"),
        QStringLiteral("sal_ded_code"), QStringLiteral("sal_ded_amount"), scope);
    return std::nullopt;
}

void MonthlyDeductionsStep::apply(Db &, const RunScope &, EmployeeRow &row,
                                  EmployeeSalary &salary)
{
    const QString serial = codeKey(row.serial);
    MonthlyDeductions in;
    in.empType = row.type;
    // Any nonzero value counts as membership.
    in.welfareFund = row.welfareFund != 0;
    in.labourWelfareFund = row.labourWelfareFund != 0;
    in.standing = m_standing.value(serial);
    in.companyWide = m_companyWide;
    in.dated = m_dated.value(serial);
    const SalaryLines lines = AddMonthlyDeductions(in);
    salary.lines.insert(salary.lines.end(), lines.begin(), lines.end());
}

} // namespace salary

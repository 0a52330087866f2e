#include "slips/pfstatement.h"

#include "platform/format.h"

#include <QHash>

namespace slips {

namespace {

const QString kQm = QStringLiteral("QM");
const QStringList kFixedWageHeads{QStringLiteral("OTH0000000001"), QStringLiteral("OTH0000000002"),
                                  QStringLiteral("OTH0000000017")};

const QString kFlaggedWageHeads =
    QStringLiteral("Select allowance_code from hr_otherallowance where allowance_pf_flag=1");

const QString kMembers = QStringLiteral(
    "SELECT hr_emp_salary.comp_code,hr_emp_salary.emp_code,hr_emp_salary.emp_slno,emp_name,emp_pf,"
    "emp_pension,sum(emp_sal_dr) as tot_amt FROM hr_emp_salary Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno and emp_pf_flag=1 where (emp_sal_date_from>=? "
    "and emp_sal_date_to<=?) and emp_sal_type in (%1) and hr_employee.comp_code=? ");
const QString kMembersOrder = QStringLiteral(
    " group by hr_emp_salary.emp_slno order by hr_emp_salary.emp_code,hr_emp_salary.unit_code");

// The E.C and additional PF lines of every member at once, rather than a statement per
// member: the same employees, the same period.
const QString kContributions = QStringLiteral(
    "Select hr_emp_salary.emp_slno,emp_sal_type,emp_sal_cr from hr_emp_salary Inner join "
    "hr_employee on hr_employee.emp_slno=hr_emp_salary.emp_slno and emp_pf_flag=1 where "
    "(emp_sal_date_from>=? and emp_sal_date_to<=?) and emp_sal_type in "
    "('OTH0000000014','OTH0000000013') and hr_employee.comp_code=? ");

const QString kOneEmployee = QStringLiteral(" and hr_emp_salary.emp_slno=?");
const QString kOneUnit = QStringLiteral(" and emp_unit_code=?");

bool newerRules(const QDate &firstDay)
{
    return firstDay >= kPfChangeOver;
}

QStringList wageHeads(platform::Db &db, const PfRequest &request)
{
    if (request.compCode == kQm || !newerRules(request.from))
        return kFixedWageHeads;
    QStringList heads;
    for (platform::Reader r = db.query(kFlaggedWageHeads); !r.eof(); r.next())
        heads << r.text(0);
    return heads;
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// The employee and unit conditions, as both statements add them.
void addChoices(const PfRequest &request, QString &sql, platform::Params &params)
{
    if (!request.employeeSerial.isEmpty()) {
        sql += kOneEmployee;
        params << request.employeeSerial;
    }
    if (!request.unitCode.isEmpty()) {
        sql += kOneUnit;
        params << request.unitCode;
    }
}

struct Contributions
{
    std::optional<double> employee;
    std::optional<double> additional;
};

void add(std::optional<double> &sum, double amount)
{
    sum = sum.value_or(0) + amount;
}

QHash<QString, Contributions> contributions(platform::Db &db, const PfRequest &request)
{
    QString sql = kContributions;
    platform::Params params{platform::sqlDate(request.from), platform::sqlDate(request.to),
                            request.compCode};
    addChoices(request, sql, params);
    QHash<QString, Contributions> bySerial;
    for (platform::Reader r = db.query(sql, params); !r.eof(); r.next()) {
        Contributions &c = bySerial[r.text(0)];
        add(r.text(1) == kEmployeePf ? c.employee : c.additional,
            r.number(QStringLiteral("emp_sal_cr")));
    }
    return bySerial;
}

} // namespace

double pfWages(double wages, const QString &compCode, const QDate &firstDay)
{
    if (compCode != kQm && newerRules(firstDay) && wages > kPfWageCeiling)
        wages = kPfWageCeiling;
    return platform::Round(wages, 0);
}

double pensionShare(double wages, const QDate &firstDay)
{
    const double cap = newerRules(firstDay) ? kPensionCapFrom : kPensionCapBefore;
    const double share = wages * 8.33 / 100;
    return platform::roundAway(share > cap ? cap : share, 0);
}

PfStatement loadPfStatement(platform::Db &db, const PfRequest &request)
{
    PfStatement statement;
    const QStringList heads = wageHeads(db, request);
    if (heads.isEmpty()) {
        statement.noWageHeads = true;
        return statement;
    }
    QString sql = kMembers.arg(placeholders(heads.size()));
    platform::Params params{platform::sqlDate(request.from), platform::sqlDate(request.to)};
    for (const QString &head : heads)
        params << head;
    params << request.compCode;
    addChoices(request, sql, params);
    sql += kMembersOrder;

    const QHash<QString, Contributions> lines = contributions(db, request);
    platform::Reader r = db.query(sql, params);
    statement.members.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        PfMember m;
        m.serial = r.text(QStringLiteral("emp_slno"));
        m.pfAccount = r.text(QStringLiteral("emp_pf"));
        m.empCode = r.text(QStringLiteral("emp_code"));
        m.name = r.text(QStringLiteral("emp_name"));
        m.wagesBeforeCeiling = r.number(QStringLiteral("tot_amt"));
        m.wages = pfWages(m.wagesBeforeCeiling, request.compCode, request.from);
        const Contributions c = lines.value(m.serial);
        m.employeeContribution = c.employee;
        m.additionalContribution = c.additional;
        if (r.integer(QStringLiteral("emp_pension")) == 1)
            m.pension = pensionShare(m.wagesBeforeCeiling, request.from);
        statement.members.push_back(std::move(m));
    }
    return statement;
}

} // namespace slips

#include "slips/pfstatement.h"

#include "platform/format.h"

#include <QHash>

#include <algorithm>

namespace slips {

namespace {

const QString kQm = QStringLiteral("QM");
const QStringList kFixedWageHeads{QStringLiteral("OTH0000000001"), QStringLiteral("OTH0000000002"),
                                  QStringLiteral("OTH0000000017")};

const QString kFlaggedWageHeads =
    QStringLiteral("Select allowance_code from hr_otherallowance where allowance_pf_flag=1");

// The period's PF wage lines and PF deduction lines of the company's PF members, in one
// statement: each member's wages, E.C and additional contribution are summed here. (One
// statement per member, or one for the members and one for their deductions, costs the
// server the same lines two or more times over.)
const QString kLines = QStringLiteral(
    "SELECT hr_emp_salary.emp_code,hr_emp_salary.unit_code,hr_emp_salary.emp_slno,emp_name,"
    "emp_pf,emp_pension,emp_sal_type,emp_sal_dr,emp_sal_cr FROM hr_emp_salary Inner join "
    "hr_employee on hr_employee.emp_slno=hr_emp_salary.emp_slno and emp_pf_flag=1 where "
    "(emp_sal_date_from>=? and emp_sal_date_to<=?) and emp_sal_type in (%1) and "
    "hr_employee.comp_code=? ");

const QString kOneEmployee = QStringLiteral(" and hr_emp_salary.emp_slno=?");
const QString kOneUnit = QStringLiteral(" and emp_unit_code=?");

bool newerRules(const QDate &firstDay)
{
    return firstDay >= kPfChangeOver;
}

// The employee and unit conditions.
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

void add(std::optional<double> &sum, double amount)
{
    sum = sum.value_or(0) + amount;
}

// A member as its lines come in; the code and unit are those of its first wage line.
struct Sums
{
    PfMember member;
    QString unitCode;
    bool paid = false; // has a PF wage line
};

// Members by their employee code as text, then by the unit of their lines.
bool before(const Sums &a, const Sums &b)
{
    const int byCode = QString::compare(a.member.empCode, b.member.empCode, Qt::CaseInsensitive);
    if (byCode != 0)
        return byCode < 0;
    return QString::compare(a.unitCode, b.unitCode, Qt::CaseInsensitive) < 0;
}

} // namespace

QStringList pfWageHeads(platform::Db &db, const QString &compCode, const QDate &firstDay)
{
    if (compCode == kQm || !newerRules(firstDay))
        return kFixedWageHeads;
    QStringList heads;
    for (platform::Reader r = db.query(kFlaggedWageHeads); !r.eof(); r.next())
        heads << r.text(0);
    return heads;
}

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
    const QStringList wageHeads = pfWageHeads(db, request.compCode, request.from);
    if (wageHeads.isEmpty()) {
        statement.noWageHeads = true;
        return statement;
    }
    QStringList heads = wageHeads;
    for (const QString &pf : {kEmployeePf, kAdditionalPf}) {
        if (!heads.contains(pf))
            heads << pf;
    }
    QString sql = kLines.arg(platform::placeholders(heads.size()));
    platform::Params params{platform::sqlDate(request.from), platform::sqlDate(request.to)};
    for (const QString &head : heads)
        params << head;
    params << request.compCode;
    addChoices(request, sql, params);

    std::vector<Sums> members;
    QHash<QString, size_t> bySerial;
    platform::Reader r = db.query(sql, params);
    const int codeField = 0, unitField = 1, serialField = 2, nameField = 3, pfField = 4,
              pensionField = 5, typeField = 6, drField = 7, crField = 8;
    for (; !r.eof(); r.next()) {
        const QString serial = r.text(serialField);
        auto found = bySerial.constFind(serial);
        if (found == bySerial.constEnd()) {
            found = bySerial.insert(serial, members.size());
            Sums sums;
            sums.member.serial = serial;
            sums.member.name = r.text(nameField);
            sums.member.pfAccount = r.text(pfField);
            if (r.value(pensionField).toInt() == 1)
                sums.member.pension = 0;
            members.push_back(std::move(sums));
        }
        Sums &sums = members[*found];
        const QString type = r.text(typeField);
        if (wageHeads.contains(type)) {
            if (!sums.paid) {
                sums.member.empCode = r.text(codeField);
                sums.unitCode = r.text(unitField);
                sums.paid = true;
            }
            sums.member.wagesBeforeCeiling += r.value(drField).toDouble();
        }
        if (type == kEmployeePf)
            add(sums.member.employeeContribution, r.value(crField).toDouble());
        else if (type == kAdditionalPf)
            add(sums.member.additionalContribution, r.value(crField).toDouble());
    }

    // Only an employee with a PF wage line is a member.
    std::erase_if(members, [](const Sums &s) { return !s.paid; });
    std::stable_sort(members.begin(), members.end(), before);
    statement.members.reserve(members.size());
    for (Sums &sums : members) {
        PfMember &m = sums.member;
        m.wages = pfWages(m.wagesBeforeCeiling, request.compCode, request.from);
        if (m.pension)
            m.pension = pensionShare(m.wagesBeforeCeiling, request.from);
        statement.members.push_back(std::move(m));
    }
    return statement;
}

} // namespace slips

/*
 * Recovers employees' shares of company phone bills as one salary deduction each. prepare() checks
 * the accounts schema name from the settings, then sums every run employee's positive shares of
 * bills entered within the period, in one grouped query, into m_totals. apply() only looks up the
 * stored total and adds a PhoneRecovery line, so prepare must run first.
 */
#include "phonerecovery.h"

#include "platform/settings.h"

#include <QRegularExpression>

namespace salary {

using platform::Db;
using platform::Reader;

namespace {

// The bills are chosen by the day they were entered, whatever month they cover; only
// shares above 0 are recovered. %1 is the accounts schema.
const QString kShares = QStringLiteral(
    "SELECT trans_sub_code,sum(trans_deduct_amt) as trans_deduct_amt FROM %1.acc_tel_exp_trans "
    "Inner join %1.acc_tel_exp on trans_bill_no=tel_bill_no where tel_entry_date>=? and "
    "tel_entry_date<=? and trans_deduct_amt>0 and ");
const QString kSharesGroup = QStringLiteral(" group by trans_sub_code");

} // namespace

std::optional<SalaryLine> AddPhoneRecovery(double total)
{
    // A total of zero or below gives no line; an employee with no bills gets 0 and so no
    // deduction.
    if (total > 0)
        return SalaryLine::of(heads::PhoneRecovery, total);
    return std::nullopt;
}

bool isPlainSchemaName(const QString &name)
{
    // Compiled once; anchoredPattern makes the whole name match, so the name is 1 to 64
    // characters.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]{0,63}")));
    return plain.match(name).hasMatch();
}

QString invalidAccountsSchemaMessage(const QString &name)
{
    return QStringLiteral("The accounts schema \"%1\" of the settings is not a valid schema "
                          "name; the phone bills cannot be read.   ")
        .arg(name);
}

std::optional<QString> PhoneRecoveryStep::prepare(Db &db, const RunScope &scope)
{
    // The name goes into the statement text, so only a plain name is taken.
    const QString schema = platform::Settings::accountsSchema();
    if (!isPlainSchemaName(schema))
        return invalidAccountsSchemaMessage(schema);

    platform::Params params{scope.period.from, scope.period.to};
    params += scope.employeeParams();
    // Cleared so that totals from an earlier prepare do not carry into this run.
    m_totals.clear();
    // Both %1 occurrences take the schema name, which has already passed the plain-name check.
    for (Reader r = db.query(kShares.arg(schema)
                                 + scope.employeeCondition(QStringLiteral("trans_sub_code"))
                                 + kSharesGroup,
                             params);
         !r.eof(); r.next()) {
        m_totals.insert(codeKey(r.text(QStringLiteral("trans_sub_code"))),
                        r.number(QStringLiteral("trans_deduct_amt")));
    }
    return std::nullopt;
}

void PhoneRecoveryStep::apply(Db &, const RunScope &, EmployeeRow &row, EmployeeSalary &salary)
{
    // A serial absent from the totals gets 0 from value(), and AddPhoneRecovery then writes no
    // line.
    const double total = m_totals.value(codeKey(row.serial));
    if (const std::optional<SalaryLine> line = AddPhoneRecovery(total))
        salary.lines.push_back(*line);
}

} // namespace salary

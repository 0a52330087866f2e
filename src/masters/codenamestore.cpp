/*
 * Serves several code-and-name master tables from one store. Each table is described by a
 * CodeNameConfig: the table, the code and name columns, the counter, whether the counter is per
 * company, and an optional right. The SQL texts carry {table}, {code} and {name} placeholders that
 * withNames fills in. insert and update normalise the name with upperTrimmed, refuse through
 * refusal when the right or the name fails, and then hand a row query and a write callback to
 * insertUnderNextCode or updateExistingRow. Those helpers supply the code or the audit stamp, and
 * the callback checks that the name fits its column before writing.
 */
#include "codenamestore.h"

#include "masters/rowsave.h"
#include "platform/columnwidth.h"

namespace masters {

namespace {

// Table and column names come from the member's configuration, never from input.
QString withNames(QString sql, const CodeNameConfig &c)
{
    // sql is a copy, so each call starts from the untouched template.
    return sql.replace(QStringLiteral("{table}"), c.table)
        .replace(QStringLiteral("{code}"), c.codeColumn)
        .replace(QStringLiteral("{name}"), c.nameColumn);
}

} // namespace

// counterPerCompany is true here, so the counter id depends on the session company.
CodeNameConfig departments()
{
    return {QStringLiteral("hr_department"),
            QStringLiteral("dept_code"),
            QStringLiteral("dept_name"),
            QStringLiteral("DPT_"),
            true,
            shell::rights::Right::SaveDepartment};
}

CodeNameConfig employeeGroups()
{
    return {QStringLiteral("hr_emp_group"),
            QStringLiteral("group_code"),
            QStringLiteral("group_name"),
            QStringLiteral("EGRP_NO"),
            false,
            shell::rights::Right::SaveEmployeeGroup};
}

CodeNameConfig classes()
{
    return {QStringLiteral("hr_class"),
            QStringLiteral("class_code"),
            QStringLiteral("class_name"),
            QStringLiteral("CLS_TVM"),
            false,
            shell::rights::Right::SaveClass};
}

// With no right set, mayChange always allows saving for this table.
CodeNameConfig salaryAdditionHeads()
{
    return {QStringLiteral("hr_sal_add"),
            QStringLiteral("add_code"),
            QStringLiteral("add_name"),
            QStringLiteral("SALA_TVM"),
            false,
            std::nullopt};
}

CodeNameConfig salaryDeductionHeads()
{
    return {QStringLiteral("hr_sal_ded"),
            QStringLiteral("ded_code"),
            QStringLiteral("ded_name"),
            QStringLiteral("SALD_TVM"),
            false,
            shell::rights::Right::SaveSalaryDeductionHead};
}

CodeNameConfig designations()
{
    return {QStringLiteral("hr_designation"),
            QStringLiteral("desig_code"),
            QStringLiteral("desig_name"),
            QStringLiteral("DES_"),
            true,
            std::nullopt};
}

CodeNameConfig bloodGroups()
{
    return {QStringLiteral("hr_bloodgroup"),
            QStringLiteral("group_code"),
            QStringLiteral("group_name"),
            QStringLiteral("BLD_TVM"),
            false,
            shell::rights::Right::SaveBloodGroup};
}

CodeNameStore::CodeNameStore(CodeNameConfig config, platform::Db &db,
                             const mdlTarvelo::SessionState &session)
    : m_config(std::move(config)),
      m_db(db),
      m_session(session)
{}

// For example, departments with company code "01" give "DPT_01_TVM", while a shared counter such
// as "EGRP_NO" is used as it stands.
QString CodeNameStore::counterId() const
{
    if (!m_config.counterPerCompany)
        return m_config.counter;
    return m_config.counter + m_session.CompCode + QStringLiteral("_TVM");
}

bool CodeNameStore::mayChange() const
{
    // An empty right means no check; otherwise the session user must hold it.
    return !m_config.right || shell::rights::allowed(*m_config.right, m_session.userIdNumber());
}

void CodeNameStore::requireNameFits(const QString &name) const
{
    // The column is named as "table.column" for the width check.
    platform::requireFits(m_db, m_config.table + QLatin1Char('.') + m_config.nameColumn, name);
}

static const QString kListSql =
    QStringLiteral("Select {code}, {name} from hr0910.{table} order by {name}, {code}");

// Every row of the table is listed, regardless of unit or company, sorted by name and then code.
// The fields are read by position, matching the select order.
std::vector<CodeName> CodeNameStore::list() const
{
    platform::Reader r = m_db.query(withNames(kListSql, m_config));
    std::vector<CodeName> rows;
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next())
        rows.push_back({r.text(0), r.text(1)});
    return rows;
}

// The stored form is compared, so a name that differs only by outer blanks or letter case
// is the same name.
static const QString kDuplicateSql =
    QStringLiteral("Select {code} from hr0910.{table} Where {name}=? and comp_code=?");
static const QString kInsertSql =
    QStringLiteral("Insert into hr0910.{table}(unit_code, comp_code, {code}, {name}, created_by, "
                   "created_date, created_time) Values(?,?,?,?,?,?,?)");

// The duplicate query looks for the same name within the session company only. The new code comes
// from insertUnderNextCode through counterId.
SaveResult CodeNameStore::insert(const QString &typedName)
{
    const QString name = upperTrimmed(typedName);
    if (const auto refused = refusal(mayChange(), name))
        return *refused;
    const RowQuery duplicate{withNames(kDuplicateSql, m_config),
                             {name, nonNull(m_session.CompCode)}};
    return insertUnderNextCode(
        m_db, counterId(), duplicate, [&](const QString &code, const AuditStamp &stamp) {
            // The length check runs inside the callback, just before the insert statement.
            requireNameFits(name);
            m_db.exec(withNames(kInsertSql, m_config),
                      {nonNull(m_session.UnitCode), nonNull(m_session.CompCode), code, name,
                       m_session.userIdNumber(), stamp.date, stamp.time});
        });
}

static const QString kEditableSql = QStringLiteral(
    "Select {code} from hr0910.{table} Where {code}=? and unit_code=? and comp_code=? "
    "for update");
static const QString kUpdateSql = QStringLiteral(
    "Update hr0910.{table} Set {name}=?,modified_by=?,modified_date=?,modified_time=? "
    "Where  {code}=? and unit_code=? and comp_code=?");

// Both the lock query and the update match code, unit and company, so a row of another unit is not
// written.
SaveResult CodeNameStore::update(const QString &code, const QString &typedName)
{
    const QString name = upperTrimmed(typedName);
    if (const auto refused = refusal(mayChange(), name))
        return *refused;
    const QString key = nonNull(code.trimmed());
    // A row of another unit or company is listed but not ours to change.
    const RowQuery editable{withNames(kEditableSql, m_config),
                            {key, nonNull(m_session.UnitCode), nonNull(m_session.CompCode)}};
    return updateExistingRow(m_db, key, editable, std::nullopt, [&](const AuditStamp &stamp) {
        // The length check is repeated for the new name before the update.
        requireNameFits(name);
        m_db.exec(withNames(kUpdateSql, m_config),
                  {name, m_session.userIdNumber(), stamp.date, stamp.time, key,
                   nonNull(m_session.UnitCode), nonNull(m_session.CompCode)});
    });
}

} // namespace masters

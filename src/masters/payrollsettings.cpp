/*
 * Reads the company's payroll settings row, its DA slabs and its leave entitlements, and saves the
 * settings together with the standing items. Loading and saving choose the row by the same
 * ordering: the current unit's row first, otherwise the company's lowest unit. The window
 * therefore edits the row it showed. The fifteen settings travel as an array indexed by Setting,
 * which settingColumn maps to hr_master columns.
 */
#include "payrollsettings.h"

#include "masters/savestatus.h"
#include "platform/format.h"

namespace masters {

QString settingColumn(Setting setting)
{
    // Entries match the Setting order one for one. A new setting needs its column at the same
    // position, because load reads each value by this name.
    static const std::array<QString, kSettingCount> columns = {
        QStringLiteral("master_PF"),         QStringLiteral("master_ESI"),
        QStringLiteral("master_ESI_EMP"),    QStringLiteral("master_MA"),
        QStringLiteral("master_PF_LIMIT"),   QStringLiteral("master_NSA"),
        QStringLiteral("master_HRA"),        QStringLiteral("master_TA"),
        QStringLiteral("master_HA"),         QStringLiteral("master_VP"),
        QStringLiteral("master_RON"),        QStringLiteral("master_CPI_Last"),
        QStringLiteral("master_CPI_Current"), QStringLiteral("master_RAI"),
        QStringLiteral("master_VDA_INC")};
    // at() throws std::out_of_range for kSettingCount or any value past it.
    return columns.at(size_t(setting));
}

PayrollSettingsStore::PayrollSettingsStore(platform::Db &db,
                                           const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

// The row the salary run takes: the unit's own first, else the lowest unit's.
static const QString kSettingsSql = QStringLiteral(
    "Select hr_master.*,unit_name from hr_master Left Outer Join tarvelo.unitmaster on "
    "unitmaster.unit_code=hr_master.unit_code where hr_master.comp_code=? order by "
    "hr_master.unit_code=? desc, hr_master.unit_code limit 1");

std::optional<PayrollSettings> PayrollSettingsStore::load() const
{
    // The equality test sorts the session unit's row first, then the rest by unit code. For
    // example, with rows for units 02 and 05, unit 05 gets its own row and unit 07 gets the row
    // for 02.
    const platform::Reader r =
        m_db.query(kSettingsSql, {nonNull(m_session.CompCode), nonNull(m_session.UnitCode)});
    if (r.eof())
        return std::nullopt;
    PayrollSettings settings;
    settings.unitCode = r.text(QStringLiteral("unit_code"));
    // The join to unitmaster is outer, so a unit missing from unitmaster still loads; only its
    // name is missing.
    settings.unitName = r.text(QStringLiteral("unit_name"));
    for (int s = 0; s < kSettingCount; ++s)
        settings.values[size_t(s)] = r.number(settingColumn(Setting(s)));
    return settings;
}

static const QString kSlabsSql =
    QStringLiteral("Select * from hr_da_slabs where comp_code=? order by hr_slab");

std::vector<DaSlab> PayrollSettingsStore::daSlabs() const
{
    platform::Reader r = m_db.query(kSlabsSql, {nonNull(m_session.CompCode)});
    std::vector<DaSlab> slabs;
    for (; !r.eof(); r.next()) {
        // The hr_per1, hr_per2 and hr_bp1 columns fill percent, orPercent and amount.
        slabs.push_back({r.number(QStringLiteral("hr_slab_from")),
                         r.number(QStringLiteral("hr_slab_to")),
                         r.number(QStringLiteral("hr_per1")), r.number(QStringLiteral("hr_per2")),
                         r.number(QStringLiteral("hr_bp1"))});
    }
    return slabs;
}

// The table has no company: its rows are the company's through their department.
static const QString kLeaveSql = QStringLiteral(
    "Select hr_leave_settings.*,emp_type_name,dept_name from hr_leave_settings Inner join "
    "hr_emptype on emp_type_code= leave_emp_type Left Outer Join hr_department on "
    "dept_code=leave_dept_code  Where comp_code=? order by leave_emp_type");

std::vector<LeaveSetting> PayrollSettingsStore::leaveSettings() const
{
    platform::Reader r = m_db.query(kLeaveSql, {nonNull(m_session.CompCode)});
    std::vector<LeaveSetting> rows;
    for (; !r.eof(); r.next()) {
        // Employee types with no hr_emptype row drop out of the inner join, while the department
        // join is outer.
        rows.push_back({r.text(QStringLiteral("emp_type_name")),
                        r.text(QStringLiteral("dept_name")),
                        r.number(QStringLiteral("leave_casual")),
                        r.number(QStringLiteral("leave_earned")),
                        r.number(QStringLiteral("leave_carry"))});
    }
    return rows;
}

SettingValues PayrollSettingsStore::parse(const SettingTexts &typed)
{
    // The array is zero-filled first, then each box is converted with platform::Val on its own.
    SettingValues values{};
    for (size_t s = 0; s < values.size(); ++s)
        values[s] = platform::Val(typed[s]);
    return values;
}

static const QString kLockSql = QStringLiteral(
    "Select unit_code from hr_master where comp_code=? order by unit_code=? desc, unit_code "
    "limit 1 for update");

// Uses the same ordering as the load query, but as a locking read. It must run inside the save's
// transaction so the lock holds until the update commits.
std::optional<QString> PayrollSettingsStore::settingsUnit()
{
    const platform::Reader r =
        m_db.query(kLockSql, {nonNull(m_session.CompCode), nonNull(m_session.UnitCode)});
    if (r.eof())
        return std::nullopt;
    return r.text(0);
}

static const QString kUpdateSql = QStringLiteral(
    "update hr_master set  master_RAI=?, master_PF=?, master_ESI=?,master_ESI_EMP=?, "
    "master_MA=?, master_NSA=?, master_HRA=?, master_TA=?, master_HA=?,master_VP=?,"
    "master_RON=?,master_CPI_Last=?,master_CPI_Current=? ,master_VDA_INC=?,master_PF_LIMIT=?  "
    "where unit_code=? and comp_code=?");

SettingsSaveResult PayrollSettingsStore::save(const SettingValues &v,
                                              const std::vector<StandingItem> &items)
{
    // An item without a pay head would be paid under no head that a slip shows.
    for (const StandingItem &item : items) {
        if (item.code.trimmed().isEmpty())
            return {SettingsOutcome::ItemWithoutHead, {}};
    }
    try {
        platform::Transaction t(m_db);
        const std::optional<QString> unit = settingsUnit();
        if (!unit)
            return {SettingsOutcome::RowMissing, {}};
        // Parameters follow the SQL's column order, not the Setting order. AnnualIncrements comes
        // first and PfLimit comes last, followed by the unit and the company.
        m_db.exec(kUpdateSql,
                  {v[AnnualIncrements], v[EmployerPf], v[EmployerEsi], v[EmployeeEsi],
                   v[MedicalAllowance], v[NightShiftAllowance], v[HouseRent], v[Transport],
                   v[Hardship], v[VariablePay], v[Neutralisation], v[CpiLast], v[CpiCurrent],
                   v[DaIncrement], v[PfLimit], *unit, nonNull(m_session.CompCode)});
        // The standing items are replaced inside the open transaction. If this throws, commit is
        // never reached, so the settings update is not committed either.
        StandingItemStore(m_db, m_session).replace(items);
        t.commit();
        return {SettingsOutcome::Saved, {}};
    } catch (const platform::DbError &e) {
        return {SettingsOutcome::Failed, e.text()};
    }
}

} // namespace masters

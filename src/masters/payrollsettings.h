#pragma once

#include "masters/bulkitems.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace masters {

// The fifteen settings of a unit and company, in the order the window shows them.
enum Setting {
    EmployerPf,
    EmployerEsi,
    EmployeeEsi,
    MedicalAllowance,
    PfLimit,
    NightShiftAllowance,
    HouseRent,
    Transport,
    Hardship,
    VariablePay,
    Neutralisation,
    CpiLast,
    CpiCurrent,
    AnnualIncrements,
    DaIncrement,
    kSettingCount
};

using SettingValues = std::array<double, kSettingCount>;
using SettingTexts = std::array<QString, kSettingCount>;

// The hr_master column of each setting.
QString settingColumn(Setting setting);

struct PayrollSettings
{
    QString unitCode; // the unit whose row this is
    QString unitName;
    SettingValues values{};
};

// One dearness-allowance slab of the company.
struct DaSlab
{
    double from = 0;
    double to = 0;
    double percent = 0;
    double orPercent = 0;
    double amount = 0;
};

// One leave entitlement of an employee type in a department.
struct LeaveSetting
{
    QString employeeType;
    QString department;
    double casual = 0;
    double earned = 0;
    double carry = 0;
};

enum class SettingsOutcome {
    Saved,
    RowMissing,      // the company has no settings row: nothing was written
    ItemWithoutHead, // a standing item has no pay head: nothing was written
    Failed,          // a database error; `error` holds the server's text
};

struct SettingsSaveResult
{
    SettingsOutcome outcome = SettingsOutcome::Failed;
    QString error;

    bool saved() const { return outcome == SettingsOutcome::Saved; }
};

// The payroll settings of the current unit and company. The salary run reads the row
// of the current unit and company, or the company's row of the lowest unit when the unit
// has none; this store reads and writes that same row, so what the window shows is what
// the run uses.
class PayrollSettingsStore
{
public:
    PayrollSettingsStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    // Nothing when the company has no settings row. Throws DbError.
    std::optional<PayrollSettings> load() const;
    // The company's slabs in their order. Throws DbError.
    std::vector<DaSlab> daSlabs() const;
    // The entitlements of the company's departments, by employee type. Throws DbError.
    std::vector<LeaveSetting> leaveSettings() const;

    // The boxes' texts as the numbers they start with (0 when they start with none).
    static SettingValues parse(const SettingTexts &typed);

    // Writes the settings and replaces the company's standing items in one transaction:
    // both are written or neither.
    SettingsSaveResult save(const SettingValues &values, const std::vector<StandingItem> &items);

private:
    std::optional<QString> settingsUnit();

    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters

#pragma once

#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <optional>
#include <vector>

namespace masters {

// The most overtime hours a department's employees may be given in a month.
struct OvertimeCeiling
{
    QString departmentCode;
    QString departmentName;
    double hours = 0;
};

enum class OvertimeOutcome {
    Saved,
    NoDepartment, // no department chosen: nothing was written
    Failed,       // a database error; `error` holds the server's text
};

struct OvertimeSaveResult
{
    OvertimeOutcome outcome = OvertimeOutcome::Failed;
    QString error;

    bool saved() const { return outcome == OvertimeOutcome::Saved; }
};

// The overtime ceilings: one row per department, whatever the unit.
class OvertimeStore
{
public:
    OvertimeStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    // The ceilings of the current company's departments, by department code. Throws
    // DbError.
    std::vector<OvertimeCeiling> list() const;
    // The ceiling of one department, of any company; nothing when it has none. Throws
    // DbError.
    std::optional<double> ceiling(const QString &departmentCode) const;
    // Sets the department's ceiling: a department without a row gets one, a department
    // with one has it updated.
    OvertimeSaveResult save(const QString &departmentCode, double hours);

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters

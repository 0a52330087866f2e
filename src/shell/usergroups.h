#pragma once

#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <optional>
#include <vector>

namespace shell {

struct UserGroup
{
    QString unitCode;
    QString code;
    QString name;
};

enum class GroupOutcome {
    Saved,
    EmptyName,      // a new group's name is empty once trimmed
    Duplicate,      // another group of the current unit has the name
    NothingSaved,   // the group is not one of the current unit (or no group was chosen)
    CounterMissing, // the unit's "GRP_" counter row is missing
    Failed,         // a database error, or a text longer than its column; `error` says which
};

struct GroupSaveResult
{
    GroupOutcome outcome = GroupOutcome::Failed;
    QString code; // the code the group is stored under
    QString error;

    bool saved() const { return outcome == GroupOutcome::Saved; }
};

// The suite's user groups. A group belongs to the unit it was created in; its name is
// unique among that unit's groups and kept in its letter case, without outer blanks.
// Codes come from the unit's counter row of the shared counter table.
class UserGroupStore
{
public:
    UserGroupStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    static QString counterId(const QString &unitCode);

    // Every group of every unit, in the order the server gives them.
    std::vector<UserGroup> list() const;
    // The code New shows: the counter's value now. Nothing when the row is missing.
    std::optional<QString> nextCode() const;

    GroupSaveResult insert(const QString &typedName);
    // Renames a group of the current unit; a group of another unit is left alone.
    GroupSaveResult rename(const QString &code, const QString &typedName);

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace shell

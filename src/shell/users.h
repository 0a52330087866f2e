#pragma once

#include "platform/db.h"
#include "shell/lookup.h"
#include "shell/session.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shell {

// One row of the list of users.
struct UserListRow
{
    int id = 0;
    QString name;
    QString groupCode;
    QString groupName;
    QString empSlno;
    bool loginAcc = false;
    bool loginAdvt = false;
    bool loginCirc = false;
    bool loginSys = false;
    bool loginInv = false;
    bool loginHr = false;
    QString fieldstaffCode;
    QString fieldstaffName;
};

// A user as the window edits it. The password is written when the user is created and
// never read back: nothing shows it.
struct UserRecord
{
    int id = 0; // 0 until the user is saved
    QString name;
    QString groupCode;
    QString groupName;
    QString password;
    QString empSlno;
    bool loginAdvt = false;
    bool loginAcc = false;
    bool loginHr = false;
    QString fieldstaffCode;
    QString fieldstaffName;
    QStringList units; // the codes of the units the user may enter, in list order
};

// The employee a user is linked to, as the user window shows it.
struct LinkedEmployee
{
    QString code; // emp_code_char followed by emp_code
    QString slno;
    QString name;
    QString designation;
    QString department;
    QString unit;
};

enum class UserOutcome {
    Saved,
    GroupMissing, // no group chosen
    NameMissing,  // the name is empty once trimmed
    NoUnits,      // a new user without a unit
    NoModule,     // a new user without an application to sign in to
    Duplicate,    // another user of any unit has the name
    NoUser,       // the edited user has no id, or its row is gone
    Failed,       // a database error, or a text longer than its column; `error` says which
};

struct UserSaveResult
{
    UserOutcome outcome = UserOutcome::Failed;
    int id = 0; // the id the user is stored under
    QString error;

    bool saved() const { return outcome == UserOutcome::Saved; }
};

// The users of the whole suite: sign-in name (unique over all units, stored without
// outer blanks), password, group, links to an employee and a field-staff member, the
// applications the user may sign in to, and the units the user may enter.
class UserStore
{
public:
    UserStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    // The users created in the current unit that have a known group and may sign in to
    // at least one application, by name.
    std::vector<UserListRow> list() const;
    // The whole user, its units included; nothing when no user has the id.
    std::optional<UserRecord> load(int id) const;
    // The linked employee by serial; nothing when there is none.
    std::optional<LinkedEmployee> employee(const QString &slno) const;

    UserSaveResult insert(const UserRecord &user);
    // Writes name, group, links, the three flags and the units; the password stays.
    UserSaveResult update(const UserRecord &user);
    // Clears all six sign-in flags; units, group, password and links stay. False when
    // no user has the id.
    bool disable(int id);

    // The next user id, inside the caller's transaction: every user row stays locked
    // until it ends, so two creations take turns and get different ids.
    static int allocateId(platform::Db &db);

    static LookupQuery groupLookup();
    LookupQuery fieldstaffLookup(const QString &typed) const;
    LookupQuery employeeLookup(const QString &typed) const;

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace shell

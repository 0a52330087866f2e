#pragma once

#include "platform/db.h"
#include "shell/session.h"

#include <QString>

namespace shell {

// The columns of a user's row that the sign-in reads.
struct UserRow
{
    int userId = 0;
    QString password;
    int loginHr = 0;
    QString admin;
    QString groupCode;
    bool userType = false;
};

enum class SignInOutcome {
    UnknownName,   // no row for the trimmed name
    WrongPassword, // the trimmed password differs from the stored one
    Denied,        // the personnel-application flag is not 1
    Admitted,
};

struct SignInResult
{
    SignInOutcome outcome = SignInOutcome::UnknownName;
    UserRow user;
    // True when the sign-in records the user (settings and session): the
    // administrator is recorded once the password matches, before the flag is looked
    // at; every other user only when admitted.
    bool records = false;
    bool isAdministrator() const { return user.userId == 1; }
};

// Looks the user up by the trimmed name (a bound value, so any character is just part
// of the name) and checks the trimmed password against the stored one exactly.
// Throws platform::DbError when the statement fails.
SignInResult checkSignIn(platform::Db &db, const QString &typedName, const QString &typedPassword);

// Writes the signed-in user into the session: the name as typed, the row's id,
// admin value and group, and the user type for users other than the administrator.
void recordSignIn(mdlTarvelo::SessionState &session, const QString &typedName,
                  const UserRow &user);

} // namespace shell

/*
 * Checks a typed name and password against the user table, and copies an accepted user's row into
 * the session. checkSignIn builds a SignInResult. Its `user` row is what recordSignIn later
 * writes, and its `records` flag marks when that write is meant to follow.
 */
#include "signin.h"

namespace shell {

namespace {
const QString kUserSql =
    QStringLiteral("Select * from tarvelo.userdetails Where user_name=?");
}

SignInResult checkSignIn(platform::Db &db, const QString &typedName, const QString &typedPassword)
{
    SignInResult result;
    const platform::Reader r = db.query(kUserSql, {typedName.trimmed()});
    // No row for the name leaves the default result: UnknownName, with records false.
    if (r.eof())
        return result;

    UserRow &u = result.user;
    u.userId = r.integer(QStringLiteral("user_id"));
    u.password = r.text(QStringLiteral("user_password"));
    u.loginHr = r.integer(QStringLiteral("user_login_hr"));
    u.admin = r.text(QStringLiteral("user_admin"));
    u.groupCode = r.text(QStringLiteral("user_group_code"));
    u.userType = r.integer(QStringLiteral("user_type")) != 0;

    // The stored value is compared untrimmed and with its letter case.
    if (typedPassword.trimmed() != u.password) {
        result.outcome = SignInOutcome::WrongPassword;
        return result;
    }
    // Example: user 1 with login flag 0 gets Denied, yet records is true. User 7 with flag 0 gets
    // Denied and records false.
    const bool admitted = u.loginHr == 1;
    result.outcome = admitted ? SignInOutcome::Admitted : SignInOutcome::Denied;
    result.records = admitted || result.isAdministrator();
    return result;
}

void recordSignIn(mdlTarvelo::SessionState &session, const QString &typedName, const UserRow &user)
{
    session.UserName = typedName;
    session.UserId = QString::number(user.userId);
    session.PassCode = user.admin;
    session.UserGroupCode = user.groupCode;
    // The administrator's caption never carries the asterisks, so his type is not read.
    if (user.userId != 1)
        session.UserType = user.userType;
}

} // namespace shell

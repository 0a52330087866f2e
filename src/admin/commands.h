#pragma once

#include "admin/request.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace admin {

struct Outcome
{
    QStringList said; // what the command did, a line each
    QString refusal;  // why it changed nothing, or where it stopped; empty when it did its work
    bool done() const { return refusal.isEmpty(); }
};

// The program administrator's password that an install of the organisation makes him with, as
// typed, or why it cannot be taken.
struct AdminPassword
{
    QString password;
    QString refusal;
};
using AskAdminPassword = std::function<AdminPassword()>;

// Runs the request's command on its server, signed in with the account's password: it takes
// the lock of the schema work, reads what the server holds, and does what decide() says to
// that, or refuses in words that say what the server holds and which command (with the options
// that name the server) does what the administrator may want instead. An install of the
// organisation asks for its administrator's password once the server has taken the account and
// is found to hold nothing, so a server that refuses is named before more is typed. A command
// whose work stops says where, and what the server holds once the stopped session has let the
// lock go; work that was whole when its connection was lost is said as done.
Outcome runCommand(const Request &request, const QString &password,
                   const AskAdminPassword &askAdminPassword = {});

} // namespace admin

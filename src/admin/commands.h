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

// Runs the request's command on its server, signed in with the account's password. An install
// of the organisation asks for its administrator's password once the server has taken the
// account and is found to hold nothing, so a server that refuses is named before more is typed.
// Each refusal says, in the administrator's words, what the server holds and which command
// (with the options that name the server) does what he may want instead.
Outcome runCommand(const Request &request, const QString &password,
                   const AskAdminPassword &askAdminPassword = {});

} // namespace admin

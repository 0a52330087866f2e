#pragma once

#include "admin/request.h"

#include <QString>
#include <QStringList>

namespace admin {

struct Outcome
{
    QStringList said; // what the command did, a line each
    QString refusal;  // why it changed nothing, or where it stopped; empty when it did its work
    bool done() const { return refusal.isEmpty(); }
};

// Runs the request's command on its server, signed in with the account's password; an install
// of the organisation makes its administrator with `adminPassword`. Each refusal says, in the
// administrator's words, what the server holds and which command (with the options that name
// the server) does what he may want instead.
Outcome runCommand(const Request &request, const QString &password,
                   const QString &adminPassword = {});

} // namespace admin

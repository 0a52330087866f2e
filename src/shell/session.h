#pragma once

#include "platform/db.h"

#include <QDate>
#include <QString>

#include <array>

namespace mdlTarvelo {

// The values the whole program shares while it runs: one set per program, created
// empty at start-up. Other windows read and write them directly.
struct SessionState
{
    QString AppVersion;
    QString ServerIP;
    QString UnitCode;
    QString UnitName;
    QString CompCode;
    QString CompName;
    QString UserId;
    QString UserName;
    QString UserGroupCode;
    bool UserType = false;
    QString PassCode;
    // HelpValue[1] to HelpValue[10]: the columns of the row chosen in the lookup list.
    std::array<QString, 11> HelpValue;
    QDate ServerDate;
    QString ServerTime;

    int userIdNumber() const { return UserId.toInt(); }
};

SessionState &session();

// The program's one connection.
platform::Db &Conn();

} // namespace mdlTarvelo

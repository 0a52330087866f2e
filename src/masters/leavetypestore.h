#pragma once

#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <vector>

namespace masters {

struct LeaveType
{
    QString code;
    QString name;
    QString shortCode;
};

// The organisation's leave types: one list for every unit and company. Names are unique
// over the whole table; a row is changed only from the unit that created it.
class LeaveTypeStore
{
public:
    LeaveTypeStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    static QString counterId() { return QStringLiteral("LEAVE_CODE"); }
    bool mayChange() const;

    std::vector<LeaveType> list() const; // by name
    SaveResult insert(const QString &typedName, const QString &typedShortCode);
    SaveResult update(const QString &code, const QString &typedName, const QString &typedShortCode);

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters

#pragma once

#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <vector>

namespace masters {

struct EmployeeType
{
    QString code;
    QString name;
};

// The employee types, common to every unit and company. Names keep their letter case;
// they are stored without outer blanks and are unique over the whole table. The codes
// EMPT000000001 to EMPT000000005 carry meanings elsewhere, so codes never change.
class EmployeeTypeStore
{
public:
    EmployeeTypeStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    static QString counterId() { return QStringLiteral("EMPT_CODE"); }

    std::vector<EmployeeType> list() const; // by code
    SaveResult insert(const QString &typedName);
    SaveResult rename(const QString &code, const QString &typedName);

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters

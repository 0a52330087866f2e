#pragma once

#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QDate>
#include <QString>

#include <vector>

namespace masters {

struct Holiday
{
    QString code;
    QDate date;
    QString description;
};

// The holidays, one per date and company. Every user may add and change them; the rest
// of the system asks only whether a date is a holiday of any company.
class HolidayStore
{
public:
    HolidayStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    static QString counterId() { return QStringLiteral("HOL_TVM"); }

    std::vector<Holiday> list() const; // every company's, oldest first
    SaveResult insert(const QDate &date, const QString &typedDescription);
    // Changes the description of the current company's holiday with this code and date.
    SaveResult update(const QString &code, const QDate &date, const QString &typedDescription);

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters

#pragma once

#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <vector>

namespace masters {

struct PayHead
{
    QString code;
    QString name;
    int flag = 0; // 0 addition, otherwise deduction
};

// The pay heads. Heads are only added here: a head's code is joined by every salary
// line, entry and standing item, so it never changes and is never reused.
class PayHeadStore
{
public:
    PayHeadStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    static QString counterId() { return QStringLiteral("OTH_CODE"); }
    bool mayChange() const;

    std::vector<PayHead> list() const; // every company's, by code
    // A head that is not marked as an addition is a deduction.
    SaveResult insert(const QString &typedName, bool addition);

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters

#pragma once

#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <vector>

namespace masters {

// A standing addition or deduction of a company: a pay head with the monthly amount the
// salary run adds to (addition) or deducts from (deduction) every employee's pay.
struct StandingItem
{
    QString code; // the pay head
    QString name;
    double addition = 0;
    double deduction = 0;
};

// The company's standing items. They belong to the company, not to a unit: every unit
// sees the same list, and a save replaces the whole list.
class StandingItemStore
{
public:
    StandingItemStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    // The company's items whose pay head exists. Throws DbError.
    std::vector<StandingItem> list() const;
    // Replaces the company's items, inside the caller's transaction. Throws DbError.
    void replace(const std::vector<StandingItem> &items);

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters

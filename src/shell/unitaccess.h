#pragma once

#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace shell {

struct Unit
{
    QString code;
    QString name;
    int priority = 0;
};

// The units each user of the suite may enter. A user's rows are written as a whole
// with the user's save (inside its transaction); the unit lists of the user window
// read them here.
class UnitAccess
{
public:
    explicit UnitAccess(platform::Db &db);

    // Every unit, by priority.
    std::vector<Unit> allUnits() const;
    // The units assigned to the user that the unit master knows, by priority.
    std::vector<Unit> assigned(int userId) const;
    // The units not assigned to the user, by priority.
    std::vector<Unit> available(int userId) const;

    // Inside the caller's transaction: the user's rows become exactly `unitCodes`.
    void rewrite(int userId, const QStringList &unitCodes);
    // In a transaction of its own: takes the units from the user; the rows deleted.
    int remove(int userId, const QStringList &unitCodes);

private:
    std::vector<Unit> units(const QString &sql, const platform::Params &params) const;

    platform::Db &m_db;
};

} // namespace shell

#pragma once

#include "inputs/daylists.h"
#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace inputs {

// The statement of the overtime list: the company's entries whose entry date lies in the
// range, both days included, of every unit; only the employee's when `employeeSerial` is
// not empty. The company is the entry's own, not the employee's present one.
ListQuery overtimeListQuery(const QString &compCode, const QDate &from, const QDate &to,
                            const QString &employeeSerial);

struct OvertimeList
{
    // Running number, entry date, the employee's present unit, employee code, name, start
    // and end of the overtime, hours (a plain number) and the entry's serial.
    std::vector<QStringList> rows;
    double totalHours = 0;
};

// The rows of the overtime list, in the order of their entry dates and serials.
OvertimeList overtimeListRows(platform::Db &db, const QString &compCode, const QDate &from,
                              const QDate &to, const QString &employeeSerial);

} // namespace inputs

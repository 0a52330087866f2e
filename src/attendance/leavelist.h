#pragma once

#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The leave list: the leave entries of every company and unit whose entry date lies in a
// period, with their status.
namespace attendance {

struct LeaveListRow
{
    QDate entryDate;
    QString unitCode; // the employee's unit of posting
    QString employeeCode;
    QString employeeName;
    QString typeName;
    QDate from;
    QDate to;
    QString employeeSerial;
    QString leaveCode;
    bool cancelled = false;
};

// The list's headings and widths (1/256 of a character; 0 hides the column).
struct LeaveListColumn
{
    QString heading;
    int width;
};
const std::vector<LeaveListColumn> &leaveListColumns();

// Where the hand-over to the leave window finds the entry in a list row (1-based columns).
inline constexpr int kListSerialColumn = 8;
inline constexpr int kListCodeColumn = 9;

inline const QString kCancelledStatus = QStringLiteral("Cancelled");

// The statement of the list with its bound values: the entries whose entry date lies from
// `from` to `to` (both included), in entry date and code order; with `employeeCode`, only
// the entries of that displayed code (trimmed; an empty code lists nothing). An entry
// without its employee row or its leave type row is not listed.
struct LeaveListQuery
{
    QString sql;
    platform::Params params;
};
LeaveListQuery leaveListQuery(const QDate &from, const QDate &to,
                              const std::optional<QString> &employeeCode = {});

// The rows of leaveListQuery. Throws DbError.
std::vector<LeaveListRow> leaveList(platform::Db &db, const QDate &from, const QDate &to,
                                    const std::optional<QString> &employeeCode = {});

// The ten texts of a list row, `number` its running number; the dates in the workstation's
// short date.
QStringList leaveListTexts(const LeaveListRow &row, int number);

} // namespace attendance

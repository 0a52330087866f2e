#pragma once

#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace masters {

struct Shift
{
    QString code;
    QString name;
    QString workHours;
    QString startTime; // as stored, "hh:mm:ss AM"
    QString endTime;
};

// The number at the start of a text, 0 when it starts with none ("7.5 hrs" gives 7.5).
double leadingNumber(const QString &text);

// The end time proposed for a start and the hours box: the start moved on by the hours
// (past midnight it wraps to the next day's time). Nothing when the box does not hold a
// number, or holds 0, so that the end time is left as it is.
std::optional<QTime> proposedEndTime(const QTime &start, const QString &hoursText);

// A time of day as the shift table keeps it: 12-hour clock with the AM or PM designator.
QString shiftTimeText(const QTime &time);

struct NewShift
{
    QString name;
    QString hoursText;
    QTime start;
    QTime end;
};

// The shifts, shared by every company and unit; they are only added.
class ShiftStore
{
public:
    ShiftStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    static QString counterId() { return QStringLiteral("SHIFT_TVM"); }
    bool mayChange() const;

    std::vector<Shift> list() const; // by code
    SaveResult insert(const NewShift &shift);

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters

#pragma once

#include "inputs/entryemployee.h"
#include "masters/rowsave.h"
#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace inputs {

// The whole minutes from one time to the other, the seconds of each dropped; a span that
// comes out negative (an end past midnight on the start's day) is taken into the next
// morning by adding one day, once.
int overtimeMinutes(const QDateTime &from, const QDateTime &to);
// Those minutes in hours, as the hours box shows them: "0.00".
QString overtimeHoursText(const QDateTime &from, const QDateTime &to);
// The form in which the entry's start and end are written: "yyyy:MM:dd HH:mm:ss". A date no
// column holds throws DbError, as sqlDate does.
QString overtimeTimeText(const QDateTime &time);

// An overtime entry as the window holds it. Texts are taken as typed; the store trims them.
struct Overtime
{
    QString serial; // the stored entry's serial (update); the insert allocates one
    QDate date;     // the entry date, which decides the salary period (insert only)
    QString employeeSerial;
    QString employeeCode;
    QDate overtimeDay; // the day the overtime was worked
    QDateTime timeFrom;
    QDateTime timeTo;
    double hours = 0;
    double maxHours = 0; // the ceiling of the employee's department; 0 when it has none
};

// A stored entry with the names of its employee's current department, designation, unit
// and company (empty where the codes name nothing).
struct ShownOvertime
{
    Overtime entry;
    QString employeeName;
    QString department;
    QString designation;
    QString unit;
    QString company;
};

// What keeps an entry from being saved, in the order the save looks.
enum class OvertimeProblem {
    None,
    NoEmployee,        // the employee code is empty
    NoHours,           // 0 hours or less
    EmployeeNotChosen, // serial and code are not an active employee of the company (nor,
                       // in an edit, the entry's own stored employee)
};

struct OvertimeSave
{
    OvertimeProblem problem = OvertimeProblem::None;
    masters::SaveResult result; // when problem is None

    bool saved() const { return problem == OvertimeProblem::None && result.saved(); }
};

// Loads, checks and saves the overtime entries (`hr_emp_overtime`) for the session's
// company and unit.
//
// The insert allows one entry per employee and overtime day over every unit and company;
// it stores the employee's own unit and company, read as it saves, and the serial taken
// from the counter "OT_" + company + "_" + unit under its row lock, entry and counter in
// one transaction. The update rewrites the employee, the overtime day, the times, the
// hours and the ceiling of the entry with that serial and keeps its unit, company, entry
// date and creation columns; it says so when no stored entry has the serial. Both ask
// again that the employee be one the lookup offers; an edit also keeps the entry's own
// employee whatever his state now. A save that finds the employee's day taken, also by a
// save of another workstation at the same moment, is a Duplicate. A save without its days
// (the entry date, the overtime day or a time) fails with a message of its own.
class OvertimeEntryStore
{
public:
    OvertimeEntryStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    QString counterId() const;

    OvertimeProblem check(const Overtime &entry) const;
    OvertimeSave insert(const Overtime &entry);
    OvertimeSave update(const Overtime &entry);
    // The entry of that serial; nothing when there is none or its employee is gone.
    std::optional<ShownOvertime> load(const QString &serial) const;

private:
    OvertimeProblem check(const Overtime &entry, SaveKind save) const;
    // The table keeps one entry per employee and day worked: a save the server refused
    // while `taken` finds another entry of them (one saved from another unit's counter at
    // the same moment, or an edit moved onto a taken day) is the window's duplicate, not
    // the server's text.
    masters::SaveResult dayTakenAsDuplicate(const masters::SaveResult &result,
                                            const masters::RowQuery &taken) const;

    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace inputs

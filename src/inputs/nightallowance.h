#pragma once

#include "inputs/entryemployee.h"
#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/session.h"

#include <QDate>
#include <QString>

#include <optional>

namespace inputs {

// The most nights one entry may carry.
inline constexpr int kMaxNights = 27;
// The employees paid on a scale: their night-allowance rate depends on their
// class, so an entry needs one.
inline const QString kScalePaidType = QStringLiteral("EMPT000000001");

// A night-allowance entry as the window holds it. Texts are taken as typed; the
// store trims them.
struct NightAllowance
{
    QString serial; // the stored entry's serial (update); ignored by the insert
    QDate date;
    QString employeeSerial;
    QString employeeCode;
    int nights = 0;
    int presentDays = 0; // written back by an update; the insert counts them itself
};

// A stored entry with what the window shows beside it: the employee's name,
// class and type, and the names of the employee's current department,
// designation, unit and company (empty where the codes name nothing).
struct ShownNightAllowance
{
    NightAllowance entry;
    QString employeeName;
    QString classCode;
    QString className;
    QString typeCode;
    QString typeName;
    QString department;
    QString designation;
    QString unit;
    QString company;
};

// What keeps an entry from being saved, in the order the save looks.
enum class NightProblem {
    None,
    NoEmployee,        // the employee code is empty
    TooManyNights,     // more than kMaxNights
    NoNights,          // 0 or less
    EmployeeNotChosen, // serial and code are not an active employee of the
                       // company (nor, in an edit, the entry's own stored
                       // employee)
    NotAllowed,        // an edit by a user without the right
};

struct NightSave
{
    NightProblem problem = NightProblem::None;
    masters::SaveResult result; // when problem is None

    bool saved() const { return problem == NightProblem::None && result.saved(); }
};

// The days over which an entry's present days are counted: from the day of the
// company's latest "SAL" marker to the same day a month later, both included.
// Before the company's first run, the month that ends on the entry's day.
struct PresentWindow
{
    QDate from;
    QDate to;
};

// Loads, checks and saves the night-allowance entries for the session's unit
// and company.
//
// The insert allows one entry per employee dated on or after the day of the
// company's latest "SAL" marker (every earlier entry counts when there is
// none), cancelled entries included; it stores the present days it counts, the
// employee's own unit and company, and the serial taken from the counter "NS_"
// + company + "_" + unit under its row lock, row and counter in one
// transaction. The update, for users with the right only, changes the employee,
// the date, the nights and the present days and keeps unit and company; its
// one-entry rule measures from the latest "SAL" marker of any company and
// leaves the entry itself out. An edit keeps the entry's own employee whatever
// his state now; a changed employee must be an active employee of the company.
// The one-entry rule holds whichever unit saves the entry. A save without a date fails
// with a message of its own.
class NightAllowanceStore
{
public:
    NightAllowanceStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    QString counterId() const;

    PresentWindow presentWindow(const QDate &entryDay) const;
    // The employee's present days: distinct dates of the window holding a present
    // row, whether or not the row is cancelled.
    int presentDays(const QString &employeeSerial, const QDate &entryDay) const;

    NightProblem check(const NightAllowance &entry) const;
    NightSave insert(const NightAllowance &entry);
    NightSave update(const NightAllowance &entry);
    // The entry of that serial; nothing when there is none or its employee is
    // gone.
    std::optional<ShownNightAllowance> load(const QString &serial) const;

private:
    NightProblem check(const NightAllowance &entry, SaveKind save) const;

    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace inputs

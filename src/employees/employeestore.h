#pragma once

#include "employees/employeerecord.h"
#include "employees/problem.h"
#include "platform/db.h"
#include "platform/format.h"

#include <QDateTime>
#include <QUrl>

#include <functional>
#include <optional>

namespace employees {

// The table of the employees, as the lists that show them name it (platform::recordsSaved).
inline const QString kEmployeeTable = QStringLiteral("hr_employee");

// What the insert of a new employee came to: the serial it was stored under and the
// notification page to open, now that the save has committed.
struct InsertResult : SaveResult
{
    QString serial;
    std::optional<QUrl> notification;
};

// What an update of a stored employee came to. Once saved, what the row holds at the update's
// commit of the values it may leave as stored rather than take from the window: the name (only
// the administrator renames an employee), the leave credits and the basic pay (written only when
// changed in the window; a leave entry or a salary run may have changed them since the window
// read them). The window shows these, not what it read.
struct UpdateResult : SaveResult
{
    QString name;
    EmployeeRecord::AsLoaded stored;
};

// The few fields that an employee window stores in a way of its own. The defaults are
// the employee form's; the older employee window (see legacy/employeesaves.h) keeps
// its own forms of the same columns.
struct StoreRules
{
    // The Sl No of a qualification, addition or deduction: its place among the filled
    // rows (blank rows dropped and the rest numbered on), or its row in the grid, which
    // is what the grid's "Sl No" column shows (a blank row keeps its number unused).
    enum class DetailNumbering { FilledRows, GridRows };
    // The leave credits on an update: written only when the user who keeps them changed
    // them, or written back on every update as the boxes hold them.
    enum class LeaveCredits { ChangedByKeeper, EveryUpdate };

    DetailNumbering numbering = DetailNumbering::FilledRows;
    LeaveCredits leaveCredits = LeaveCredits::ChangedByKeeper;
    // The text of created_date (a text column; each window keeps its own form).
    QString (*createdDate)(const QDate &) = platform::sqlDate;
};

// The saves of the employee form: a new employee, the changes to a stored one, and
// the discontinuation. Each runs in one transaction on the given connection with the
// session's unit, company and user, and returns its messages instead of showing them.
class EmployeeStore
{
public:
    using Clock = std::function<QDateTime()>;

    explicit EmployeeStore(platform::Db &db, StoreRules rules = {});
    // The workstation's clock by default; tests set a fixed day.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The counter id of the employees of the current company and unit.
    static QString counterId();
    // The serial a new employee would get now (shown on New); nothing when the
    // counter row is missing.
    std::optional<QString> nextSerial();

    // Stores a new employee under a serial drawn from the counter inside the save,
    // with its qualifications, standing items and detail row; refuses an employee
    // whose name and code exist in the current company and unit.
    InsertResult insert(const EmployeeRecord &record);

    // Writes the changes to the stored employee `record.serial`, marks the weekly off
    // days when the weekly off changes, and replaces the three detail lists. The basic pay
    // is written only when the clerk changed it, and refused when the stored pay changed
    // since the window read it.
    UpdateResult update(const EmployeeRecord &record);

    // Why the shown employee cannot be edited from the current unit; nothing when it can.
    std::optional<Problem> editRefusal(const QString &serial);

    // Marks the employee discontinued with the exit date, or without one (the flag
    // alone: an employee discontinued already is then left as it is and reported).
    SaveResult discontinue(const QString &serial, std::optional<QDate> exitDate);

private:
    QDateTime now() const { return m_clock(); }
    int exec(const QString &sql, const platform::Params &params);
    platform::Reader query(const QString &sql, const platform::Params &params);
    QString singleValue(const QString &sql, const platform::Params &params);
    std::optional<Problem> findDuplicate(const EmployeeRecord &record);
    void insertEmployeeRow(const EmployeeRecord &record, const QString &serial);
    void updateEmployeeRow(const EmployeeRecord &record, const QString &serial, int offDay);
    std::vector<QDate> weeklyOffConflicts(const QString &serial, int offDay);
    void markWeeklyOff(const EmployeeRecord &record, const QString &serial, int offDay);
    void replaceDetails(const EmployeeRecord &record, const QString &serial);
    void insertDetails(const EmployeeRecord &record, const QString &serial);
    std::optional<Problem> storedEmployeeProblem(const QString &serial);
    // Why the pay the clerk changed cannot be stored: the row's pay is no longer the one the
    // window read. Nothing when the clerk did not change it.
    std::optional<Problem> payChangedSince(const EmployeeRecord &record, const QString &serial);
    // The values of UpdateResult as the row holds them now.
    void readKeptValues(const EmployeeRecord &record, const QString &serial,
                        UpdateResult &result);
    // The unit that entered the stored employee; nothing when no employee has the serial.
    std::optional<QString> storedUnit(const QString &serial);

    platform::Db &m_db;
    StoreRules m_rules;
    Clock m_clock;
};

// The message of a day that keeps the weekly off from changing.
Problem weeklyOffConflict(const QDate &day, int offDay);

} // namespace employees

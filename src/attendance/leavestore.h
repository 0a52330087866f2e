#pragma once

#include "leaverules.h"

#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/lookup.h"
#include "shell/session.h"

#include <QDate>
#include <QString>

#include <optional>

// Leave entries (`hr_leave`) with the attendance rows and balance charges they write.
namespace attendance {

// The counter that numbers the leave entries of a company.
QString leaveCounterId(const QString &compCode);

// A leave entry as the leave window holds it. Texts are taken as shown; the store trims.
struct LeaveEntry
{
    QString code;           // the stored entry's code; the insert allocates its own
    QDate entryDate;
    QString employeeCode;   // displayed code
    QString employeeSerial;
    QString unitCode;       // the employee's unit of posting, written into the day rows
    QString compCode;       // the employee's company, written into the day rows
    QString type;           // a leave type code
    QDate from;
    QDate to;
    QString remarks;
};

// A stored entry with what the leave window shows beside it: the employee's identity and
// current balances, and the names of its codes.
struct ShownLeave
{
    LeaveEntry entry;       // compCode: the entry's own company
    QString employeeName;
    Balances balances;
    QString deptCode;
    QString deptName;
    QString desigCode;
    QString desigName;
    QString unitName;
    QString compName;
    QString typeName;
    bool cancelled = false;
};

// Where an employee chosen in the lookup is posted: the codes the leave window keeps
// beside the names.
struct Posting
{
    QString deptCode;
    QString desigCode;
    QString unitCode;
    QString compCode;
};

// What refuses a leave before anything is written.
enum class LeaveProblem {
    None,
    ToBeforeFrom,  // the period ends before it begins
    EarnedLength,  // earned leave of a length it is not granted for
    EarnedBalance, // earned leave longer than the earned balance
    PeriodTaken,   // the employee has a live row in the period
};

// What became of a save: refused by a rule, or else the save's outcome.
struct LeaveSave
{
    LeaveProblem problem = LeaveProblem::None;
    masters::SaveResult result; // when problem is None

    bool saved() const { return problem == LeaveProblem::None && result.saved(); }
};

// The number of days from `from` to `to`, both included (0 or less when `to` is earlier).
int dayCount(const QDate &from, const QDate &to);

// Loads and saves leave entries for the session's unit and company.
//
// A new entry is stored with the next code of its company's counter, taken under the
// counter's row lock inside the save, so that two saves never share a code. Every save,
// an edit and a cancellation too, locks the employee's row before it reads his leave: of
// two changes of one employee's leave at once, the second sees the first. A new entry's
// period is checked again under these locks, so that a day taken meanwhile refuses it
// rather than it being stored without its day rows; an edit skips such a day. The entry,
// one attendance row a day by the day rule, the balance charges and the counter are
// written in one transaction. Neither a new entry nor an edit is stored with its To before
// its From, without its dates, or with remarks of more characters than their column holds
// (never cut short). An edit or a cancellation gives back exactly what the entry's own live
// rows charged, so holidays, days written unpaid at a zero balance and days an earlier edit
// skipped come out right.
class LeaveStore
{
public:
    LeaveStore(platform::Db &db, const mdlTarvelo::SessionState &session);

    QString counterId() const { return leaveCounterId(m_session.CompCode); }

    // Active employees of the current company: the entry windows' columns, then the
    // casual and the earned balance.
    shell::LookupQuery employeeLookup(const QString &typed) const;
    // The leave types offered to leave entry.
    static shell::LookupQuery typeLookup();
    // Throws DbError.
    std::optional<Posting> postingOf(const QString &serial) const;

    // Earned leave's length and balance (the earned balance as the window shows it, which
    // leaves out what a stored entry took).
    static LeaveProblem checkEarned(const LeaveEntry &entry, double earnedShown);
    // The rule checks of an edit, in order: checkPeriod, checkEarned.
    static LeaveProblem checkEdit(const LeaveEntry &entry, double earnedShown);
    // The rule checks of a new entry: checkEdit's, then the period's live rows. Throws
    // DbError.
    LeaveProblem checkNew(const LeaveEntry &entry, double earnedShown) const;
    // Stores a new entry; `shown` are the balances the window shows, which decide when a
    // casual leave turns unpaid and move with the charges. Refused ToBeforeFrom or,
    // once the counter is taken, PeriodTaken; else Saved with the code stored,
    // CounterMissing when the company has no counter row, Failed with the server's text
    // (or our own for a missing date or remarks longer than their column holds).
    LeaveSave insert(const LeaveEntry &entry, Balances &shown);

    // The entry of that code and employee serial; nothing when there is none (or its
    // employee has no department, designation or unit row). Throws DbError.
    std::optional<ShownLeave> load(const QString &code, const QString &serial) const;

    // Changes the type, the period and the remarks of a stored, live entry. When the type
    // or a day changed, what the entry's live rows charged is given back (to `shown` too, so
    // the day rule sees the balance after it), its rows are deleted and the new period's
    // rows are written by the day rule, skipping days that still hold a live row. Refused
    // ToBeforeFrom; NothingSaved when the entry is not stored or is cancelled; Failed with
    // the server's text (or our own, as for a new entry).
    LeaveSave update(const LeaveEntry &stored, const LeaveEntry &edited, Balances &shown);
    // Cancels a stored, live entry: the entry and its rows flagged, and what its live rows
    // charged given back. NothingSaved when the entry is not stored or already cancelled.
    masters::SaveResult cancel(const LeaveEntry &stored);
    // The employee's stored balances; nothing when the employee row is gone. Throws DbError.
    std::optional<Balances> balancesOf(const QString &serial) const;

private:
    // ToBeforeFrom when the period ends before it begins.
    static LeaveProblem checkPeriod(const LeaveEntry &entry);
    void writeDays(const LeaveEntry &entry, const QString &code, Balances &balances,
                   const QSet<QDate> &taken);

    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace attendance

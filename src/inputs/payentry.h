#pragma once

#include "inputs/entryemployee.h"
#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/lookup.h"
#include "shell/session.h"

#include <QDate>
#include <QString>

#include <optional>

namespace inputs {

// A table of dated pay-head entries: each row is one amount of one pay head for one
// employee on one day, numbered from a counter of the company and unit it was keyed in.
struct PayEntryColumns
{
    QString table;
    QString serial;
    QString date;
    QString employeeSerial;
    QString employeeCode;
    QString head;
    QString remarks; // empty: the table keeps no remarks
    QString amount;
    QString counterPrefix; // the counter row is prefix + company + "_" + unit
};

// The pay heads a kind of entry takes: the lookup lists them and the save accepts no other.
struct PayHeads
{
    QString condition; // on hr_otherallowance, e.g. "allowance_flag=1  and allowance_sys_flag=0"
    QString caption;   // the lookup's caption
    QString heading;   // the heading of the lookup's name column
    // The heads an edit accepts, when it takes others than the lookup lists (an edit that
    // keeps the stored head also takes the heads of the entries of another kind it shows).
    QString editCondition;
};

// Whether the day of the company's latest "SAL" marker still belongs to the period in
// which the insert allows one entry per employee and pay head.
enum class MarkerDay { Included, Excluded };

// The unit a new row carries: the one it was keyed in, or the employee's unit of posting.
enum class RowUnit { Keyed, Employee };

// The stored entries an edit may change: those keyed in the current unit, or any.
enum class EditScope { CurrentUnit, AnyUnit };

// How the insert stores the employee serial, trimmed: in capitals, or as typed.
enum class SerialCase { Capitals, AsTyped };

// The statements of the kind's table, written out (payentry.cpp).
struct PayEntryStatements;

struct PayEntryKind
{
    PayEntryColumns columns;
    const PayEntryStatements &statements;
    PayHeads heads;
    MarkerDay insertFrom = MarkerDay::Included;
    RowUnit rowUnit = RowUnit::Keyed;
    EditScope editScope = EditScope::CurrentUnit;
    bool updateWritesHead = false;
    bool amountRequired = false; // an amount of 0 is refused
    SerialCase insertedSerial = SerialCase::Capitals;
};

// One-off deductions (hr_sal_deductions, counter "EMPD_").
extern const PayEntryKind kDeductions;
// Voucher payments: additions of the voucher heads (hr_sal_additions, counter "EMPA_",
// shared with the ordinary additions).
extern const PayEntryKind kVoucherPayments;
// Salary additions: the same table and counter as the voucher payments, the ordinary
// addition heads. An edit, from any unit, keeps the head, so it also changes the voucher
// payments the voucher list opens in the addition window.
extern const PayEntryKind kAdditions;
// Bonus and festival allowance (hr_emp_bonus, counter "EMPB_"): the two heads
// OTH0000000041 and OTH0000000042, no remarks, never an amount of 0; the row carries the
// employee's unit and the employee serial as typed, and an edit, from any unit, may change
// the head.
extern const PayEntryKind kBonus;

// An entry as the window holds it. Texts are taken as typed; the store trims them.
struct PayEntry
{
    QString serial; // the stored entry's serial (update); ignored by the insert
    QDate date;
    QString employeeSerial;
    QString employeeCode;
    QString head;
    QString remarks;
    double amount = 0;
};

// A stored entry with the names the window shows beside the codes (the employee's
// current department, designation, unit and company).
struct ShownPayEntry
{
    PayEntry entry;
    QString employeeName;
    QString department;
    QString designation;
    QString unit;
    QString company;
    QString headName;
};

// What keeps an entry from being saved before anything is written.
enum class EntryProblem {
    None,
    NoEmployee,        // the employee code is empty
    NoHead,            // the pay-head code is empty
    NoAmount,          // the amount is 0 where the kind needs one
    EmployeeNotChosen, // serial and code are not an active employee of the company (nor,
                       // in an edit, the entry's own stored employee)
    HeadNotOfKind,     // the pay head is not one of this kind's heads
};

struct EntrySave
{
    EntryProblem problem = EntryProblem::None;
    masters::SaveResult result; // when problem is None

    bool saved() const { return problem == EntryProblem::None && result.saved(); }
};

// Loads, checks and saves the entries of one kind for the session's unit and company.
//
// The insert allows one entry per employee and pay head of the company from the day of
// its latest "SAL" marker on (every entry when the company has none), takes the serial
// from the counter under its row lock and writes row and counter in one transaction. The
// update changes only the employee, the amount and the remarks (and the head where the
// kind says so) of an entry within the kind's edit scope; an entry outside it, or a serial
// that names no entry, is NothingSaved. An edit keeps the entry's own employee whatever
// his state now; a changed employee must be an active employee of the company. The
// one-entry rule holds whichever unit saves the entry. An insert without a date, and a save
// of remarks longer than their column holds, fail with a message of our own.
class PayEntryStore
{
public:
    PayEntryStore(platform::Db &db, const mdlTarvelo::SessionState &session,
                  const PayEntryKind &kind);

    QString counterId() const;
    shell::LookupQuery headLookup() const;

    // What keeps the entry from an insert; an update checks the employee and the head as
    // an edit takes them.
    EntryProblem check(const PayEntry &entry) const;
    EntrySave insert(const PayEntry &entry);
    EntrySave update(const PayEntry &entry);
    // The entry of that serial of any company and unit; nothing when there is none or
    // its employee or pay head no longer exists.
    std::optional<ShownPayEntry> load(const QString &serial) const;

private:
    EntryProblem check(const PayEntry &entry, SaveKind save) const;
    // Throws DbError when the kind stores remarks longer than their column holds.
    void requireRemarksFit(const QString &remarks) const;
    // The unit and the employee serial a new row carries.
    QString rowUnit(const PayEntry &entry) const;
    QString insertedSerial(const PayEntry &entry) const;

    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
    const PayEntryKind &m_kind;
};

} // namespace inputs

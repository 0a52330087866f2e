#pragma once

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
    QString remarks;
    QString amount;
    QString counterPrefix; // the counter row is prefix + company + "_" + unit
};

// The pay heads a kind of entry takes: the lookup lists them and the save accepts no other.
struct PayHeads
{
    QString condition; // on hr_otherallowance, e.g. "allowance_flag=1  and allowance_sys_flag=0"
    QString caption;   // the lookup's caption
    QString heading;   // the heading of the lookup's name column
};

// Whether the day of the company's latest "SAL" marker still belongs to the period in
// which the insert allows one entry per employee and pay head.
enum class MarkerDay { Included, Excluded };

struct PayEntryKind
{
    PayEntryColumns columns;
    PayHeads heads;
    MarkerDay insertFrom = MarkerDay::Included;
};

// One-off deductions (hr_sal_deductions, counter "EMPD_").
extern const PayEntryKind kDeductions;
// Voucher payments: additions of the voucher heads (hr_sal_additions, counter "EMPA_",
// shared with the ordinary additions).
extern const PayEntryKind kVoucherPayments;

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
    EmployeeNotChosen, // serial and code are not an active employee of the company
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
// update changes only the employee, the amount and the remarks of an entry of the current
// unit; an entry of another unit, or a serial that names no entry, is NothingSaved.
class PayEntryStore
{
public:
    PayEntryStore(platform::Db &db, const mdlTarvelo::SessionState &session,
                  const PayEntryKind &kind);

    QString counterId() const;
    shell::LookupQuery headLookup() const;

    EntryProblem check(const PayEntry &entry) const;
    EntrySave insert(const PayEntry &entry);
    EntrySave update(const PayEntry &entry);
    // The entry of that serial of any company and unit; nothing when there is none or
    // its employee or pay head no longer exists.
    std::optional<ShownPayEntry> load(const QString &serial) const;

private:
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
    const PayEntryKind &m_kind;
};

} // namespace inputs

#pragma once

#include "paylines.h"

#include <QString>

#include <optional>

namespace salary {

// How a run changed an employee's basic pay, which decides how the change is undone.
enum class BasicChange {
    None,       // the run stored no pay
    Increment,  // a stage increment: undone by taking it off the pay as it then stands
    Raise,      // a wage-board raise: undone by going back to the pay it replaced
    HeldLetGo,  // QM's held pay set to 0, the pay left as it was: undone by giving it back
};

// A new basic pay for the employee row, the pay it replaces and how it came about. A raise
// keeps the pay it replaces as the held pay; letting the held pay go writes 0 there and stores
// no new pay (`pay` is the row's own).
struct BasicPayChange
{
    double pay = 0;
    double previous = 0;
    BasicChange kind = BasicChange::Increment;
};

// What a run did to one employee's basic pay for a period. The run writes it in the
// employee's transaction, so deleting the run or running the employee again undoes
// exactly that change, whatever was corrected in the employee row since.
struct PayRecord
{
    QString serial;
    QString compCode; // the company of the run, as on its lines
    Period period;
    BasicChange change = BasicChange::None;
    // The pays the row held are kept to the last digit, so an undo gives back the very row.
    double before = 0;     // the pay the run started from
    double stored = 0;     // the pay it stored (the pay it started from when it stored none)
    double replaced = 0;   // the pay it replaced (a raise's emp_old_bp keeps it to 15 digits);
                           // 0 where it let the held pay go
    double heldBefore = 0; // emp_old_bp before the run
};

// The basic pay and the held pay (emp_old_bp) of an employee row.
struct RowPay
{
    double basic = 0;
    double held = 0;
};

// Undoes a record on the pays as the row holds them now: the row's pays once the record is
// undone, nothing when the run stored no pay. A pay that no longer holds what the run wrote
// was corrected since and stays as corrected; an increment comes off the pay as it stands.
std::optional<RowPay> undone(const PayRecord &record, const RowPay &now);

// The stored form of a change ("", "INCREMENT", "RAISE", "HELD") and back.
QString changeCode(BasicChange change);
BasicChange changeOf(const QString &code);

} // namespace salary

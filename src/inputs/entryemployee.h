#pragma once

#include "masters/rowsave.h"
#include "platform/db.h"

#include <QString>

#include <optional>

namespace inputs {

// Whether the serial and the displayed code name one active employee (neither disabled nor
// out of service) of the company, as the employee lookup offers them. The entry windows
// ask it again at save, so that a code typed without the lookup, or a serial typed beside
// another employee's code, is never stored.
bool isChosenEmployee(platform::Db &db, const QString &compCode, const QString &serial,
                      const QString &code);

// The unit of posting of that employee, read as the row is saved, so that an entry never
// takes the unit of an employee chosen before; nothing when they are not such an employee.
std::optional<QString> chosenEmployeeUnit(platform::Db &db, const QString &compCode,
                                          const QString &serial, const QString &code);

// What an entry takes of a chosen employee beyond the lookup's columns: the codes behind
// the names and the name of the employee's type, read by serial whatever his state.
struct EmployeeCodes
{
    QString department;
    QString designation;
    QString company;
    QString unit;
    QString type;
    QString typeName;
};
std::optional<EmployeeCodes> employeeCodes(platform::Db &db, const QString &employeeSerial);

// Where an entry table keeps an entry's serial and its employee's serial and code.
struct EntryEmployeeColumns
{
    QString table;
    QString serial;
    QString employeeSerial;
    QString employeeCode;
};

// A save of an entry: a new one, or an edit of a stored one.
enum class SaveKind { Insert, Update };

// Whether the save may store that employee. An insert takes an employee the lookup offers
// now (isChosenEmployee). An update of the stored entry `entrySerial` takes that too, and
// the entry's own employee (the serial and code it was stored with) whatever has become
// of him since: he may have left or moved to another company, and his entry still stands
// on the reports and in the runs made before.
bool mayStoreEmployee(platform::Db &db, const EntryEmployeeColumns &columns, SaveKind save,
                      const QString &entrySerial, const QString &compCode,
                      const QString &serial, const QString &code);

// The test of an entry an employee may hold once, holding whichever unit saves it: the
// employee's row is locked before `duplicate` looks, so that the saves of one employee's
// entries run one after the other although each unit takes its own counter, and the later
// one finds the entry the earlier one stored.
masters::OwnedDuplicate oncePerEmployee(const QString &employeeSerial,
                                        const masters::RowQuery &duplicate);

} // namespace inputs

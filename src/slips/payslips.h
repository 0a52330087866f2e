#pragma once

#include "slipblocks.h"

#include "platform/db.h"

#include <QDate>
#include <QString>

#include <vector>

namespace platform {
class Worksheet;
}

namespace slips {

// What the pay slip's boxes hold when Show is pressed.
struct SlipChoice
{
    QDate from;
    QDate to;
    QString compCode;
    QString employeeText; // the employee box: not empty asks for one employee (his displayed code)
    QString serial;       // that employee's serial, as the lookup left it
    QString unitCode;     // the unit box's code
    QString unitName;     // the unit box's text
};

// Which employees a build covers.
enum class SlipScope {
    Unit,           // the active employees posted to the unit
    Company,        // the active employees of the company
    EmployeeInUnit, // the chosen employee, when posted to the unit
    Employee,       // the chosen employee
};

SlipScope slipScope(const SlipChoice &choice);

// The lines and items a build lays out.
struct SlipData
{
    std::vector<SlipLine> lines;
    std::vector<SlipItem> items;
};

// Reads the rows of a slip statement. The line statement selects the salary line with emp_type,
// emp_name, desig_name, dept_name, allowance_name, unit_name and the snapshot's three account
// numbers; the item statement the salary line with allowance_name.
std::vector<SlipLine> readSlipLines(platform::Db &db, const QString &sql,
                                    const platform::Params &params);
std::vector<SlipItem> readSlipItems(platform::Db &db, const QString &sql,
                                    const platform::Params &params);

// A statement with its bound values.
struct SlipStatement
{
    QString sql;
    platform::Params params;
};

// The two statements of a slip build: the earnings and deductions of the period for the choice,
// and the items paid apart and employer PF shares of the same employees. Voucher-paid employees
// (by the period's snapshot) and disabled employees are left out of the unit and company builds.
struct SlipStatements
{
    SlipStatement lines;
    SlipStatement items;
};

SlipStatements slipStatements(const SlipChoice &choice, SlipKind kind);

// Runs the two statements. Throws platform::DbError.
SlipData readSlips(platform::Db &db, const SlipChoice &choice, SlipKind kind);

SlipOptions slipOptions(SlipKind kind, const QString &compCode);

// A whole build on the slip sheet: the body cleared, the slips of the choice written from row 4
// down. Returns the number of blocks. Throws platform::DbError (the body then stays empty).
int writeSlips(platform::Db &db, platform::Worksheet &sheet, const SlipChoice &choice,
               SlipKind kind);

} // namespace slips

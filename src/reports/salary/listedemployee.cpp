/*
 * Turns the rows of an employee listing into ListedEmployee values: the constructor looks up the
 * position of each wanted column in the listing once, and read then copies a row's cells by those
 * positions. A reader only fits rows of the listing it was built from, since the positions belong
 * to that column layout.
 */
#include "reports/salary/listedemployee.h"

namespace reports::salary {

ListedEmployeeReader::ListedEmployeeReader(const platform::Reader &listing, ShownCode shown)
    : serial_(listing.indexOf(QStringLiteral("emp_slno"))),
      prefix_(shown == ShownCode::PrefixAndNumber
                  ? listing.indexOf(QStringLiteral("emp_code_char"))
                  : -1),
      code_(listing.indexOf(QStringLiteral("emp_code"))),
      name_(listing.indexOf(QStringLiteral("emp_name"))),
      department_(listing.indexOf(QStringLiteral("dept_name"))),
      designation_(listing.indexOf(QStringLiteral("desig_name"))),
      unit_(listing.indexOf(QStringLiteral("unit_name")))
{
}

void ListedEmployeeReader::read(const QVariantList &row, ListedEmployee &employee) const
{
    employee.serial = row.value(serial_).toString();
    // A missing prefix or number shows as nothing, each on its own.
    employee.code = prefix_ >= 0 ? row.value(prefix_).toString() + row.value(code_).toString()
                                 : row.value(code_).toString();
    employee.name = row.value(name_).toString();
    employee.department = row.value(department_).toString();
    employee.designation = row.value(designation_).toString();
    // A null unit cell leaves unitName as it was, so a fresh ListedEmployee keeps it empty: the
    // unit has no master row.
    if (!row.value(unit_).isNull())
        employee.unitName = row.value(unit_).toString();
}

} // namespace reports::salary

#pragma once

#include "platform/db.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace reports::salary {

// The cells every pay report lists for an employee, under the heading of his unit.
struct ListedEmployee
{
    QString serial;
    QString code; // the displayed code: the prefix, when the listing has one, and the number
    QString name;
    QString department;
    QString designation;
    std::optional<QString> unitName; // nothing: the unit has no master row
};

// How a listing's code is shown: the prefix (emp_code_char) before the number, or the
// number alone.
enum class ShownCode { PrefixAndNumber, NumberOnly };

// Reads the listed cells from the rows of an employee listing: emp_slno, emp_code, emp_name,
// dept_name, desig_name, unit_name, and emp_code_char for a code shown with its prefix.
class ListedEmployeeReader
{
public:
    ListedEmployeeReader(const platform::Reader &listing, ShownCode shown);
    void read(const QVariantList &row, ListedEmployee &employee) const;

private:
    int serial_, prefix_, code_, name_, department_, designation_, unit_;
};

} // namespace reports::salary

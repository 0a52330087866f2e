#include "entryemployee.h"

namespace inputs {

namespace {

const QString kChosenSql = QStringLiteral(
    "Select emp_unit_code from hr_employee where emp_slno=? and "
    "concat(emp_code_char,emp_code)=? and comp_code=? and emp_disable=0 and emp_flag=0");

} // namespace

bool isChosenEmployee(platform::Db &db, const QString &compCode, const QString &serial,
                      const QString &code)
{
    return chosenEmployeeUnit(db, compCode, serial, code).has_value();
}

std::optional<QString> chosenEmployeeUnit(platform::Db &db, const QString &compCode,
                                          const QString &serial, const QString &code)
{
    const QString s = serial.trimmed();
    const QString c = code.trimmed();
    if (s.isEmpty() || c.isEmpty())
        return std::nullopt;
    const platform::Reader r = db.query(kChosenSql, {s, c, compCode});
    if (r.eof())
        return std::nullopt;
    return r.text(0);
}

} // namespace inputs

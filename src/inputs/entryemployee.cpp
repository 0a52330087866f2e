#include "entryemployee.h"

namespace inputs {

namespace {

const QString kChosenSql = QStringLiteral(
    "Select emp_slno from hr_employee where emp_slno=? and concat(emp_code_char,emp_code)=? "
    "and comp_code=? and emp_disable=0 and emp_flag=0");

} // namespace

bool isChosenEmployee(platform::Db &db, const QString &compCode, const QString &serial,
                      const QString &code)
{
    const QString s = serial.trimmed();
    const QString c = code.trimmed();
    if (s.isEmpty() || c.isEmpty())
        return false;
    return !db.query(kChosenSql, {s, c, compCode}).eof();
}

} // namespace inputs

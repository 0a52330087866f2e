/*
 * Seeds the control statement's test data: insertStaff maps a Staff onto salarytest::NewEmployee,
 * taking the code from the serial's last four characters, and insertLine writes one hr_emp_salary
 * row fixed to unit TVM and company QM.
 */
#include "controlbuilders.h"

#include "support/salary_builders.h"
#include "support/testdb.h"

namespace controltest {

void insertStaff(const Staff &s)
{
    salarytest::NewEmployee e;
    e.serial = s.serial;
    e.name = s.name;
    e.code = s.serial.right(4);
    e.compCode = s.comp;
    e.postingUnit = s.unit;
    e.deptCode = s.dept;
    e.desigCode = s.desig;
    e.type = s.type;
    salarytest::insertEmployee(e);
}

void insertLine(const QString &serial, const QString &head, double dr, double cr,
                const QDate &from, const QDate &to)
{
    // emp_code and emp_slno both receive the serial, and emp_sal_ad is 2 for a line with any
    // credit, otherwise 1.
    testdb::connect().exec(
        QStringLiteral("insert into hr0910.hr_emp_salary (unit_code,comp_code,emp_code,emp_slno,"
                       "emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_cr,emp_sal_type,"
                       "emp_sal_ad) values ('TVM','QM',?,?,?,?,?,?,?,?)"),
        {serial, serial, from, to, dr, cr, head, cr > 0 ? 2 : 1});
}

} // namespace controltest

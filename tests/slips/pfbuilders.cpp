/*
 * Test builders for the PF tests. insertMember copies a Member's fields onto a
 * salarytest::NewEmployee and inserts it, and insertLine adds one salary line for that member.
 * sheetRows gives each sheet row as text for comparison.
 */
#include "pfbuilders.h"

#include "support/salary_builders.h"
#include "support/testdb.h"

namespace pftest {

void insertMember(const Member &m)
{
    salarytest::NewEmployee e;
    e.serial = m.serial;
    e.compCode = m.comp;
    e.code = m.code;
    e.name = m.name;
    e.postingUnit = m.postingUnit;
    e.pfNumber = m.pfAccount;
    e.pension = m.pension;
    e.pfFlag = m.pfFlag;
    salarytest::insertEmployee(e);
}

void insertLine(const Member &m, const QDate &from, const QDate &to, const QString &head,
                double dr, double cr)
{
    // The unit is always TVM and the employee code is stored as "E" + code. emp_sal_ad is 2 when
    // cr is positive and 1 otherwise.
    testdb::connect().exec(
        QStringLiteral("insert into hr0910.hr_emp_salary (unit_code,comp_code,emp_code,emp_slno,"
                       "emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_cr,emp_sal_type,"
                       "emp_sal_ad) values ('TVM',?,?,?,?,?,?,?,?,?)"),
        {m.comp, QStringLiteral("E") + m.code, m.serial, from, to, dr, cr, head, cr > 0 ? 2 : 1});
}

QStringList sheetRows(const platform::Worksheet &sheet)
{
    QStringList rows;
    // Reads rows 1 to lastRow over the first ten columns and drops trailing empty cells, so each
    // row joins with tabs only up to its last filled cell.
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 10; ++c)
            cells << sheet.text(r, c);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

} // namespace pftest

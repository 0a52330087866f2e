/*
 * Writes the masters, employees, salary snapshots and salary lines that salary slips read, as
 * inserts with bound values through the shared connection. addEmployee goes through the salary
 * tests' insertEmployee, leaving every field it does not set at NewEmployee's defaults. Snapshots
 * and lines go straight into hr0910 tables. The designation DES1 and department DPT1 that
 * addEmployee and the Snapshot defaults use are among the rows addMasters writes. MissingTable
 * renames a table for its own lifetime, so that statements reading it fail.
 */
#include "slip_builders.h"

#include "salary_builders.h"

#include "platform/db.h"
#include "platform/format.h"

namespace slipdata {

namespace {

platform::Db &db()
{
    return platform::Db::shared();
}

// The columns are NOT NULL: an empty text is stored empty.
QString text(const QString &value)
{
    // An unset pf, bank or esi number arrives as a null string and is stored as ''. Any other
    // string passes unchanged.
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

void addMasters()
{
    // Plain literals with no bound values; the unit and company codes match the defaults of
    // Employee and Snapshot.
    db().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code,unit_name,unit_priority) "
                             "values ('TVM','HEAD OFFICE',1),('CRP','CORPORATE',2)"));
    db().exec(QStringLiteral("insert into tarvelo.acc_companymaster (comp_code,comp_name) values "
                             "('QM','QM PUBLICATIONS LTD'),('QN','QN PRINTERS')"));
    db().exec(QStringLiteral("insert into hr0910.hr_designation (comp_code,desig_code,desig_name) "
                             "values ('QM','DES1','REPORTER'),('QM','DES2','SUB EDITOR')"));
    db().exec(QStringLiteral("insert into hr0910.hr_department (comp_code,dept_code,dept_name) "
                             "values ('QM','DPT1','NEWS'),('QM','DPT2','DESK')"));
}

void addEmployee(const Employee &e)
{
    salarytest::NewEmployee row;
    row.serial = e.serial;
    row.compCode = e.comp;
    row.unitCode = e.unit;
    row.postingUnit = e.unit;
    // The displayed code splits into its first character and the rest: "E0042" stores code char
    // "E" and code "0042". An empty code gives both parts empty.
    row.codeChar = e.code.left(1);
    row.code = e.code.mid(1);
    row.name = e.name;
    row.type = e.type;
    // Every employee gets designation DES1 and department DPT1, whatever a snapshot records. The
    // posting unit is set equal to the unit of entry.
    row.desigCode = QStringLiteral("DES1");
    row.deptCode = QStringLiteral("DPT1");
    row.disable = e.disable;
    salarytest::insertEmployee(row);
}

void addSnapshot(const Snapshot &s, const QDate &from, const QDate &to)
{
    // Both dates are bound through platform::sqlDate, and pf, bank and esi go through text(). The
    // other snapshot fields are bound as given.
    db().exec(QStringLiteral("insert into hr0910.hr_emp_sal_det (emp_slno,emp_code,emp_comp_code,"
                             "emp_desig_code,emp_dept_code,emp_unit_code,emp_type,emp_pf_ac_no,"
                             "emp_bank_ac_no,emp_esi_ac_no,emp_sal_date_from,emp_sal_date_to) "
                             "values (?,?,?,?,?,?,?,?,?,?,?,?)"),
              {s.serial, s.code, s.comp, s.desig, s.dept, s.unit, s.type, text(s.pf), text(s.bank),
               text(s.esi), platform::sqlDate(from), platform::sqlDate(to)});
}

void addLine(const QString &serial, const QString &code, const QDate &from, const QDate &to,
             const QString &head, int group, double order, double dr, double cr,
             const QString &comp)
{
    // Every line is written under unit TVM, whatever the employee's unit. The head goes to
    // emp_sal_type, the order to emp_sal_slno and the group to emp_sal_ad.
    db().exec(QStringLiteral("insert into hr0910.hr_emp_salary (unit_code,comp_code,emp_code,"
                             "emp_slno,emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_cr,"
                             "emp_sal_type,emp_sal_slno,emp_sal_ad) values "
                             "('TVM',?,?,?,?,?,?,?,?,?,?)"),
              {comp, code, serial, platform::sqlDate(from), platform::sqlDate(to), dr, cr, head,
               order, group});
}

MissingTable::MissingTable(const QString &table)
    : m_table(table)
{
    // The table gets its own name with _gone appended, so hr0910.hr_emp_salary becomes
    // hr0910.hr_emp_salary_gone. The name is joined into the statement text, not bound.
    db().exec(QStringLiteral("rename table ") + m_table + QStringLiteral(" to ") + m_table
              + QStringLiteral("_gone"));
}

MissingTable::~MissingTable()
{
    // Renames it back, so the table and its rows return when the guard leaves scope. Copying is
    // deleted, so only one guard undoes a given rename.
    db().exec(QStringLiteral("rename table ") + m_table + QStringLiteral("_gone to ") + m_table);
}

} // namespace slipdata

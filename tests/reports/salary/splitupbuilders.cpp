/*
 * Seeds the hr0910 and company tables for the split-up tests through testdb::connect.
 * insertOrganisation lays down units, companies and the code lists. The per-staff helpers then add
 * an employee, its salary lines, its period snapshot and a SAL marker. Each helper reads from one
 * Staff record, so a staff member's lines and snapshot carry the same serial, company and
 * displayed code.
 */
#include "splitupbuilders.h"

#include "platform/format.h"
#include "support/salary_builders.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

namespace splituptest {

namespace {

platform::Db &db()
{
    return testdb::connect();
}

} // namespace

void insertOrganisation()
{
    shellbuilders::addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 1);
    shellbuilders::addUnit(QStringLiteral("CRP"), QStringLiteral("CORPORATE"), 2);
    shellbuilders::addUnit(QStringLiteral("NRT"), QStringLiteral("NORTH"), 3);
    // User kUser may enter TVM and CRP only; NRT is left out, so unit lists built for that user
    // show two units.
    shellbuilders::allowUnit(kUser.toInt(), QStringLiteral("TVM"));
    shellbuilders::allowUnit(kUser.toInt(), QStringLiteral("CRP"));
    shellbuilders::addCompany(QStringLiteral("QM"), QStringLiteral("QM PRESS"), 1);
    shellbuilders::addCompany(QStringLiteral("QN"), QStringLiteral("QN NEWS"), 2);
    // Each entry becomes a code and name in the named hr0910 table. The table and column names are
    // spliced into the statement because placeholders can bind only values.
    const struct
    {
        const char *table;
        const char *codeColumn;
        const char *nameColumn;
        const char *code;
        const char *name;
    } rows[] = {
        {"hr_department", "dept_code", "dept_name", "D1", "ACCOUNTS"},
        {"hr_department", "dept_code", "dept_name", "D2", "PRESS"},
        {"hr_designation", "desig_code", "desig_name", "G1", "CLERK"},
        {"hr_designation", "desig_code", "desig_name", "G2", "ACCOUNTANT"},
        {"hr_emp_group", "group_code", "group_name", "GR1", "STAFF"},
        {"hr_emp_group", "group_code", "group_name", "GR2", "WORKERS"},
    };
    for (const auto &r : rows) {
        db().exec(QStringLiteral("insert into hr0910.%1 (%2,%3) values (?,?)")
                      .arg(QString::fromLatin1(r.table), QString::fromLatin1(r.codeColumn),
                           QString::fromLatin1(r.nameColumn)),
                  {QString::fromLatin1(r.code), QString::fromLatin1(r.name)});
    }
}

void insertStaff(const Staff &s)
{
    // Each classification field of the Staff goes into the employee master; the PAN is set
    // afterwards with a separate update.
    salarytest::NewEmployee e;
    e.serial = s.serial;
    e.name = s.name;
    e.code = s.code;
    e.compCode = s.comp;
    e.postingUnit = s.unit;
    e.deptCode = s.dept;
    e.desigCode = s.desig;
    e.type = s.type;
    e.groupCode = s.group;
    e.disable = s.disable;
    salarytest::insertEmployee(e);
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_pan=? where emp_slno=?"),
              {s.pan, s.serial});
}

void insertLine(const Staff &s, const QString &head, double dr, double cr, const QDate &from,
                const QDate &to)
{
    // The line is stored under the displayed code. emp_sal_ad is 2 for any line with a credit
    // above zero and 1 otherwise, so a line with both sides set counts as 2.
    db().exec(
        QStringLiteral("insert into hr0910.hr_emp_salary (unit_code,comp_code,emp_code,emp_slno,"
                       "emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_cr,emp_sal_type,"
                       "emp_sal_ad) values (?,?,?,?,?,?,?,?,?,?)"),
        {s.unit, s.comp, s.displayedCode(), s.serial, from, to, dr, cr, head, cr > 0 ? 2 : 1});
}

void insertSnapshot(const Staff &s, const QDate &from, const QDate &to)
{
    // The snapshot copies the classification s has now, so a later change to the employee master
    // leaves the snapshot as it was; the split-up tests use this to check grouping by snapshot.
    db().exec(QStringLiteral(
                  "insert into hr0910.hr_emp_sal_det (emp_slno,emp_code,emp_comp_code,"
                  "emp_desig_code,emp_dept_code,emp_unit_code,emp_group_code,emp_type,"
                  "emp_sal_date_from,emp_sal_date_to) values (?,?,?,?,?,?,?,?,?,?)"),
              {s.serial, s.displayedCode(), s.comp, s.desig, s.dept, s.unit, s.group, s.type,
               from, to});
}

void insertSalMarker(const QString &comp, const QDate &from, const QDate &to)
{
    // The marker is always in unit TVM; its entry_date is the period's last day and its
    // entry_period the text platform::periodText makes from both dates.
    db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                             "entry_date,entry_period) values ('TVM',?,'SAL',?,?)"),
              {comp, to, platform::periodText(from, to)});
}

} // namespace splituptest

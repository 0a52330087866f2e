/*
 * Inserts the rows that the payroll-settings and salary-scale tests need, and reads some of them
 * back, all through the shared test connection. Each add function binds its arguments to one
 * INSERT. settingOf and ratesOf read the stored values back. rateColumn lets addRate and ratesOf
 * serve both rate tables. refuseStandingItem installs a trigger that makes standing-item inserts
 * of one amount fail, and dropRefusal removes it.
 */
#include "payroll_builders.h"

#include "platform/format.h"
#include "support/testdb.h"

#include <QStringList>

namespace payrollbuilders {

namespace {

// The amount column of the HRA and CCA rate tables.
QString rateColumn(const QString &table)
{
    // Any name other than hr_hra is given the CCA column.
    return table == QLatin1String("hr_hra") ? QStringLiteral("sal_hra_amt")
                                            : QStringLiteral("sal_cca_amt");
}

} // namespace

void addUnit(const QString &code, const QString &name, int priority)
{
    // Units go into a schema separate from the hr0910 tables that the other builders fill.
    testdb::connect().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code, unit_name, "
                                          "unit_priority) values (?,?,?)"),
                           {code, name, priority});
}

void addTwoUnits()
{
    // Priorities 1 and 2 put TVM before CRP.
    addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 1);
    addUnit(QStringLiteral("CRP"), QStringLiteral("CITY OFFICE"), 2);
}

void addSettingsRow(const QString &unit, const QString &comp, const std::array<double, 15> &v)
{
    // The unit and company fill the first two placeholders, then the 15 numbers follow in order:
    // 17 in all, so v[0] lands in master_PF and v[14] in master_VDA_INC. A default array is all
    // zeros.
    platform::Params values = {unit, comp};
    for (double d : v)
        values << d;
    testdb::connect().exec(
        QStringLiteral("insert into hr0910.hr_master (unit_code, comp_code, master_PF, "
                       "master_ESI, master_ESI_EMP, master_MA, master_PF_LIMIT, master_NSA, "
                       "master_HRA, master_TA, master_HA, master_VP, master_RON, "
                       "master_CPI_Last, master_CPI_Current, master_RAI, master_VDA_INC) "
                       "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        values);
}

double settingOf(const QString &unit, const QString &comp, const QString &column)
{
    // The column name is spliced in. A missing row or a NULL value reads as 0.0, because an
    // invalid QVariant converts to 0.
    return testdb::connect()
        .singleValue(QStringLiteral("select %1 from hr0910.hr_master where unit_code=? and "
                                    "comp_code=?")
                         .arg(column),
                     {unit, comp})
        .toDouble();
}

void addDepartment(const QString &comp, const QString &code, const QString &name)
{
    // The unit is fixed at TVM.
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_department (unit_code, "
                                          "comp_code, dept_code, dept_name) values "
                                          "('TVM',?,?,?)"),
                           {comp, code, name});
}

void addLeaveSetting(const QString &type, const QString &dept, double casual, double earned,
                     double carry)
{
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_leave_settings "
                                          "(leave_emp_type, leave_dept_code, leave_casual, "
                                          "leave_earned, leave_carry) values (?,?,?,?,?)"),
                           {type, dept, casual, earned, carry});
}

void addSlab(const QString &comp, int slab, double from, double to, double per1, double per2,
             double bp1)
{
    // A slab row with bounds from and to, and its percentages and base pay.
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_da_slabs (comp_code, hr_slab, "
                                          "hr_slab_from, hr_slab_to, hr_per1, hr_per2, hr_bp1) "
                                          "values (?,?,?,?,?,?,?)"),
                           {comp, slab, from, to, per1, per2, bp1});
}

void addStandingItem(const QString &unit, const QString &comp, const QString &head, double dr,
                     double cr)
{
    // A standing item is keyed by unit and company, with its debit and credit amounts.
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_emp_bulk_update (unit_code, "
                                          "comp_code, emp_allowance_code, emp_dr, emp_cr) "
                                          "values (?,?,?,?,?)"),
                           {unit, comp, head, dr, cr});
}

void addOvertime(const QString &dept, double hours)
{
    // The creating user, date and time are fixed literals, not taken from the clock.
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_ot_settings (ot_dept_code, "
                                          "ot_hours, created_by, created_date, created_time) "
                                          "values (?,?,7,'2026/01/02','10:11:12')"),
                           {dept, hours});
}

void addScale(const QString &unit, const QString &comp, const QString &code, const QString &name)
{
    // Each scale gets the same fixed stages: base 1000 step 50, 1500 step 75, 2250 step 100, 3250
    // step 0 and a fifth base of 0. Only the keys and the name vary.
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_sal_scale (unit_code, "
                                          "comp_code, scale_code, scale_bp1, scale_inc1, "
                                          "scale_bp2, scale_inc2, scale_bp3, scale_inc3, "
                                          "scale_bp4, scale_inc4, scale_bp5, scale_name) values "
                                          "(?,?,?,1000,50,1500,75,2250,100,3250,0,0,?)"),
                           {unit, comp, code, name});
}

void addRate(const QString &table, const QString &comp, const QString &scale,
             const QString &unit, double amount)
{
    // Both the table name and its amount column are spliced in, so the table must be one of the
    // two rate tables.
    testdb::connect().exec(QStringLiteral("insert into hr0910.%1 (comp_code, sal_scale_code, "
                                          "sal_unit_code, %2) values (?,?,?,?)")
                               .arg(table, rateColumn(table)),
                           {comp, scale, unit, amount});
}

QString ratesOf(const QString &table, const QString &scale)
{
    // Sorting by unit and then by amount makes the text independent of the order in which the rows
    // were inserted.
    const platform::Reader r = testdb::connect().query(
        QStringLiteral("select sal_unit_code, %1 from hr0910.%2 where sal_scale_code=? "
                       "order by sal_unit_code, %1")
            .arg(rateColumn(table), table),
        {scale});
    QStringList parts;
    for (const QVariantList &row : r.rows())
        parts << row.value(0).toString() + QLatin1Char('=')
                     + platform::numberText(row.value(1).toDouble());
    // With no rows the list is empty and the result is an empty string.
    return parts.join(QLatin1Char(','));
}

void refuseStandingItem(double addition)
{
    // Dropping first lets a second call replace the trigger, since CREATE TRIGGER fails when one
    // of the same name exists.
    dropRefusal();
    // Trigger bodies cannot be prepared, so this one goes as plain text.
    testdb::connect().exec(
        QStringLiteral("create trigger hr0910.test_refuse_item before insert on "
                       "hr0910.hr_emp_bulk_update for each row begin if new.emp_dr = %1 then "
                       "signal sqlstate '45000' set message_text = 'item refused by the test'; "
                       "end if; end")
            .arg(platform::numberText(addition)));
}

void dropRefusal()
{
    // IF EXISTS makes this a no-op when no refusal is installed, so it can run in any cleanup.
    testdb::connect().exec(QStringLiteral("drop trigger if exists hr0910.test_refuse_item"));
}

} // namespace payrollbuilders

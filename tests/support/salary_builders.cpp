/*
 * Builds the rows that a salary run reads, runs or deletes a run, and reads back what the run
 * stored. Every helper works through db(), the shared test connection, so the inserted rows and
 * the run see the same data. Text goes through t(), so a null QString is stored as an empty
 * string. Dates and percentages that are not given become typed NULLs. Rows that need their own
 * serial take it from one counter that counts up for the whole process. runRequest fixes the unit,
 * user and clock, so a run does not depend on when the test runs.
 */
#include "salary_builders.h"

#include "salary/rulesets.h"
#include "support/testdb.h"

namespace salarytest {

namespace {

platform::Db &db()
{
    return testdb::connect();
}

QVariant dateOrNull(const QDate &d)
{
    // An invalid QDate, such as a default-constructed one, becomes a null of date type, so the
    // column stores NULL rather than a bad date.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QString t(const QString &value)
{
    // Only a null QString is replaced; an empty one that is not null passes through unchanged.
    // Both end up as '' in the column.
    return value.isNull() ? QStringLiteral("") : value;
}

// One counter serves every prefix and only ever counts up, so serials differ from one another
// throughout the process.
int g_serial = 0;

QString nextSerial(const char *prefix)
{
    // For example, nextSerial("OT") followed by nextSerial("NS") gives OT00000001 and then
    // NS00000002. Padding stops at 8 digits but does not cut longer numbers.
    return QString::fromLatin1(prefix) + QString::number(++g_serial).rightJustified(8, '0');
}

} // namespace

void insertEmployee(const NewEmployee &e)
{
    // There are 35 columns and 35 values in the same order. Texts go through t(), the scale date
    // through dateOrNull, and flags and amounts are bound as they are.
    db().exec(QStringLiteral(
                  "insert into hr0910.hr_employee (unit_code,comp_code,emp_slno,emp_name,"
                  "emp_code_char,emp_code,emp_dept_code,emp_desig_code,emp_class_code,"
                  "emp_sal_code,emp_scale_date,emp_cat_code,emp_group_code,emp_type,"
                  "emp_unit_code,emp_flag,emp_disable,emp_pf,emp_esi,emp_bank,emp_add_pf_flag,"
                  "emp_add_pf_rate,emp_pension,emp_pf_flag,emp_pf_limit,emp_esi_flag,"
                  "emp_empr_esi_flag,emp_da,emp_basic,emp_performance_allowance,"
                  "emp_interim_relief,emp_wel_fund,emp_lw_fund,emp_old_bp,emp_pf_basic) values "
                  "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
              {t(e.unitCode), t(e.compCode), t(e.serial), t(e.name), t(e.codeChar), t(e.code),
               t(e.deptCode), t(e.desigCode), t(e.classCode), t(e.scaleCode),
               dateOrNull(e.scaleDate), t(e.catCode), t(e.groupCode), t(e.type),
               t(e.postingUnit), e.flag, e.disable, t(e.pfNumber), t(e.esiNumber),
               t(e.bankAccount), e.addPfFlag, e.addPfRate, e.pension, e.pfFlag, e.pfLimit,
               e.esiFlag, e.employerEsiFlag, e.fixedDa, e.basic, e.performanceAllowance,
               e.interimRelief, e.welfareFund, e.labourWelfareFund, e.oldBasic, e.pfBasic});
}

void insertPayrollSettings(const QString &unit, const QString &comp, const NewRates &r)
{
    // Only these seven settings are written; the other hr_master columns take their column
    // defaults.
    db().exec(QStringLiteral("insert into hr0910.hr_master (unit_code,comp_code,master_PF,"
                             "master_ESI,master_ESI_EMP,master_MA,master_PF_LIMIT,"
                             "master_CPI_Last,master_CPI_Current) values (?,?,?,?,?,?,?,?,?)"),
              {unit, comp, r.pf, r.esiEmployer, r.esiEmployee, r.medical, r.pfCeiling,
               r.cpiLast, r.cpiCurrent});
}

void insertScale(const QString &code, const QString &comp, const std::vector<double> &stages)
{
    platform::Params p{comp, code};
    // The stages fill the nine slots bp1, inc1 and so on up to bp5. Missing stages are 0 and any
    // past the ninth are ignored, so {1000, 50, 1500} gives bp1=1000, inc1=50, bp2=1500 and zeros
    // after.
    for (size_t i = 0; i < 9; ++i)
        p << (i < stages.size() ? stages[i] : 0.0);
    db().exec(QStringLiteral("insert into hr0910.hr_sal_scale (comp_code,scale_code,scale_bp1,"
                             "scale_inc1,scale_bp2,scale_inc2,scale_bp3,scale_inc3,scale_bp4,"
                             "scale_inc4,scale_bp5) values (?,?,?,?,?,?,?,?,?,?,?)"),
              p);
}

void insertSlab(const QString &comp, int slab, double from, double per1, double per2, double bp1)
{
    // Unlike the payroll builder's slab, this one leaves hr_slab_to unset.
    db().exec(QStringLiteral("insert into hr0910.hr_da_slabs (comp_code,hr_slab,hr_slab_from,"
                             "hr_per1,hr_per2,hr_bp1) values (?,?,?,?,?,?)"),
              {comp, slab, from, per1, per2, bp1});
}

void insertCca(const QString &scale, const QString &unit, double amount)
{
    db().exec(QStringLiteral("insert into hr0910.hr_cca (sal_scale_code,sal_unit_code,"
                             "sal_cca_amt) values (?,?,?)"),
              {scale, unit, amount});
}

void insertHraOld(const QString &scale, const QString &unit, const QVariant &percent)
{
    // An invalid percent is stored as a NULL double, so a test can give a scale a rate row with no
    // rate.
    db().exec(QStringLiteral("insert into hr0910.hr_hra_old (sal_scale_code,sal_unit_code,"
                             "sal_hra_amt) values (?,?,?)"),
              {scale, unit, percent.isValid() ? percent : QVariant(QMetaType(QMetaType::Double))});
}

void insertStandingAddition(const QString &serial, const QString &code, double amount,
                            const QDate &endDate)
{
    // A standing addition with no end date gets NULL.
    db().exec(QStringLiteral("insert into hr0910.hr_emp_otheradditions (emp_slno,emp_add_code,"
                             "emp_add_amt,emp_end_date) values (?,?,?,?)"),
              {serial, code, amount, dateOrNull(endDate)});
}

void insertAttendance(const QString &serial, const QDate &day, const QString &type,
                      int cancelFlag)
{
    // Leaves comp_code unset; insertCompanyAttendance is the variant that writes it.
    db().exec(QStringLiteral("insert into hr0910.hr_attendance (emp_slno,emp_date,emp_att_type,"
                             "emp_cancel_flag) values (?,?,?,?)"),
              {serial, day, type, cancelFlag});
}

void insertOvertime(const QString &serial, const QDate &entryDate, double hours)
{
    // A counter of its own gives each call a distinct overtime day, one day later per call from a
    // fixed base, while the row's serial comes from nextSerial.
    static int worked = 0;
    db().exec(QStringLiteral("insert into hr0910.hr_emp_overtime (emp_ot_slno,emp_slno,emp_date,"
                             "emp_ot_date,emp_hours) values (?,?,?,?,?)"),
              {nextSerial("OT"), serial, entryDate, QDate(2000, 1, 1).addDays(++worked), hours});
}

void insertNightEntry(const QString &serial, const QDate &entryDate, int nights, int cancelFlag)
{
    // The night entry's serial comes from the shared counter with prefix NS.
    db().exec(QStringLiteral("insert into hr0910.hr_night_allowance (ns_slno,ns_entry_date,"
                             "ns_emp_slno,ns_days,cancel_flag) values (?,?,?,?,?)"),
              {nextSerial("NS"), entryDate, serial, nights, cancelFlag});
}

void insertNightTier(const QString &type, const QString &classCode, const QString &code,
                     double nights, double amount)
{
    // Null type, class or code become '' through t().
    db().exec(QStringLiteral("insert into hr0910.hr_night_settings (ns_emp_type,ns_class_code,"
                             "ns_code,ns_day2,ns_amount) values (?,?,?,?,?)"),
              {t(type), t(classCode), t(code), nights, amount});
}

void insertFlatNightRate(const QString &type, const QString &code, double amount)
{
    // Flat rates have no class column and go to a table of their own.
    db().exec(QStringLiteral("insert into hr0910.hr_night_settings_zaredevod (ns_emp_type,"
                             "ns_code,ns_amount) values (?,?,?)"),
              {type, code, amount});
}

void insertMarker(const QString &unit, const QString &comp, const QString &type, const QDate &day)
{
    db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                             "entry_date) values (?,?,?,?)"),
              {unit, comp, type, day});
}

void insertUnitHra(const QString &unit, const QString &comp, const QVariant &percent)
{
    // Here the HRA rate is keyed by company and unit, and an invalid percent is stored as NULL.
    db().exec(QStringLiteral("insert into hr0910.hr_hra (comp_code,unit_code,value) values "
                             "(?,?,?)"),
              {comp, unit,
               percent.isValid() ? percent : QVariant(QMetaType(QMetaType::Double))});
}

void insertUnitTransport(const QString &unit, const QString &comp, double percent)
{
    db().exec(QStringLiteral("insert into hr0910.hr_transallow (unit_code,comp_code,value) "
                             "values (?,?,?)"),
              {unit, comp, percent});
}

void insertWageBoardScale(const QString &code, const QString &comp, double scaleMax)
{
    // Only the scale's maximum is written.
    db().exec(QStringLiteral("insert into hr0910.hr_sal_scale_zaredevod (comp_code,scale_code,"
                             "scale_max) values (?,?,?)"),
              {comp, code, scaleMax});
}

void insertCompanyAttendance(const QString &serial, const QString &comp, const QDate &day,
                             const QString &type, int cancelFlag)
{
    // Same as insertAttendance, but it also writes the company.
    db().exec(QStringLiteral("insert into hr0910.hr_attendance (comp_code,emp_slno,emp_date,"
                             "emp_att_type,emp_cancel_flag) values (?,?,?,?,?)"),
              {comp, serial, day, type, cancelFlag});
}

std::vector<StoredLine> storedLines(const QString &serial)
{
    // There is no ORDER BY, so the lines come in whatever order the server returns them.
    platform::Reader r = db().query(
        QStringLiteral("select unit_code,comp_code,emp_code,emp_sal_date_from,emp_sal_date_to,"
                       "emp_sal_dr,emp_sal_cr,emp_sal_type,emp_sal_slno,emp_sal_ad,emp_LP_Full,"
                       "emp_LP_Half,emp_cpi_cur,emp_cpi_last from hr0910.hr_emp_salary "
                       "where emp_slno=?"),
        {serial});
    std::vector<StoredLine> lines;
    // Each row becomes one StoredLine field by field; an employee with no stored lines gives an
    // empty vector.
    for (; !r.eof(); r.next()) {
        StoredLine l;
        l.unitCode = r.text(QStringLiteral("unit_code"));
        l.compCode = r.text(QStringLiteral("comp_code"));
        l.empCode = r.text(QStringLiteral("emp_code"));
        l.from = r.value(QStringLiteral("emp_sal_date_from")).toDate();
        l.to = r.value(QStringLiteral("emp_sal_date_to")).toDate();
        l.dr = r.number(QStringLiteral("emp_sal_dr"));
        l.cr = r.number(QStringLiteral("emp_sal_cr"));
        l.head = r.text(QStringLiteral("emp_sal_type"));
        l.printOrder = r.number(QStringLiteral("emp_sal_slno"));
        l.group = r.integer(QStringLiteral("emp_sal_ad"));
        l.lpFull = r.number(QStringLiteral("emp_LP_Full"));
        l.lpHalf = r.number(QStringLiteral("emp_LP_Half"));
        l.cpiCurrent = r.number(QStringLiteral("emp_cpi_cur"));
        l.cpiLast = r.number(QStringLiteral("emp_cpi_last"));
        lines.push_back(l);
    }
    return lines;
}

double storedBasic(const QString &serial)
{
    // A missing employee reads as 0.0.
    return db().singleValue(QStringLiteral("select emp_basic from hr0910.hr_employee where "
                                           "emp_slno=?"),
                            {serial})
        .toDouble();
}

double storedOldBasic(const QString &serial)
{
    // A missing employee reads as 0.0.
    return db().singleValue(QStringLiteral("select emp_old_bp from hr0910.hr_employee where "
                                           "emp_slno=?"),
                            {serial})
        .toDouble();
}

void insertCompanyItem(const QString &comp, const QString &code, double dr, double cr)
{
    // A company-wide item has no unit code, unlike payrollbuilders' addStandingItem.
    db().exec(QStringLiteral("insert into hr0910.hr_emp_bulk_update (comp_code,"
                             "emp_allowance_code,emp_dr,emp_cr) values (?,?,?,?)"),
              {comp, code, dr, cr});
}

void insertDatedAddition(const QString &serial, const QDate &day, const QString &code,
                         double amount)
{
    // Dated additions take SA serials from the shared counter.
    db().exec(QStringLiteral("insert into hr0910.hr_sal_additions (sal_add_slno,sal_add_date,"
                             "sal_add_emp_slno,sal_add_code,sal_add_amount) values (?,?,?,?,?)"),
              {nextSerial("SA"), day, serial, code, amount});
}

void insertDatedDeduction(const QString &serial, const QDate &day, const QString &code,
                          double amount)
{
    // Dated deductions take SD serials from the shared counter.
    db().exec(QStringLiteral("insert into hr0910.hr_sal_deductions (sal_ded_slno,sal_ded_date,"
                             "sal_ded_emp_slno,sal_ded_code,sal_ded_amount) values (?,?,?,?,?)"),
              {nextSerial("SD"), day, serial, code, amount});
}

void insertStandingDeduction(const QString &serial, const QString &code, double amount,
                             const QDate &endDate)
{
    db().exec(QStringLiteral("insert into hr0910.hr_emp_otherdeductions (emp_slno,emp_ded_code,"
                             "emp_ded_amt,emp_end_date) values (?,?,?,?)"),
              {serial, code, amount, dateOrNull(endDate)});
}

void insertPhoneBill(const QString &billNo, const QDate &entryDate)
{
    // Phone bills live in an accounts schema apart from hr0910, and the employee's share is linked
    // to its bill by bill number.
    db().exec(QStringLiteral("insert into accs_21_22.acc_tel_exp (tel_bill_no,tel_entry_date) "
                             "values (?,?)"),
              {billNo, entryDate});
}

void insertPhoneShare(const QString &billNo, const QString &serial, double amount)
{
    db().exec(QStringLiteral("insert into accs_21_22.acc_tel_exp_trans (trans_bill_no,"
                             "trans_sub_code,trans_deduct_amt) values (?,?,?)"),
              {billNo, serial, amount});
}

salary::RunRequest runRequest(const QString &comp, const salary::Period &period,
                              std::optional<QString> serial)
{
    salary::RunRequest r;
    r.compCode = comp;
    // The unit, user, today and now are fixed, so a run's stored dates and times do not depend on
    // the clock; the serial is passed through as given.
    r.unitCode = QStringLiteral("TVM");
    r.userId = 1;
    r.period = period;
    r.serial = std::move(serial);
    r.today = QDate(2026, 6, 10);
    r.now = QTime(10, 0, 0);
    return r;
}

salary::RunOutcome runSalary(const salary::RunRequest &request)
{
    // The rule set is chosen by company code and stays alive until this function returns, after
    // the run has finished.
    const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(request.compCode);
    return salary::SalaryRun(db(), *rules).run(request);
}

salary::DeletionOutcome deleteRun(const QString &comp, const salary::Period &period,
                                  const QDate &today, const salary::DeletionObserver &observer)
{
    salary::DeletionRequest r;
    r.compCode = comp;
    r.unitCode = QStringLiteral("TVM");
    r.userId = 1;
    r.period = period;
    r.today = today;
    const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(comp);
    // Unlike runRequest, the caller supplies today here; the rule set is passed as a pointer that
    // lives until this call returns.
    return salary::RunDeletion(db(), rules.get()).run(r, observer);
}

} // namespace salarytest

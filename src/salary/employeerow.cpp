/*
 * Turns a reader over a kSelectColumns selection into EmployeeRow values. Each column is looked up
 * by name once, then every row is copied field by field, with null dates kept as invalid QDate
 * values.
 */
#include "employeerow.h"

namespace salary {

namespace {

// A null date becomes an invalid QDate, which the header documents as "none".
QDate dateOf(const QVariant &v)
{
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

std::vector<EmployeeRow> EmployeeRow::readAll(platform::Reader r)
{
    // A run selects every employee of the company: each field is found by its name once,
    // not once a row.
    const auto at = [&r](const char *field) { return r.indexOf(QString::fromLatin1(field)); };
    const int unitCode = at("emp_unit_code");
    const int serial = at("emp_slno");
    const int compCode = at("comp_code");
    // In kSelectColumns, emp_code is the alias of concat(emp_code_char, emp_code), so this reads
    // the displayed code.
    const int code = at("emp_code");
    const int basic = at("emp_basic");
    const int performanceAllowance = at("emp_performance_allowance");
    const int interimRelief = at("emp_interim_relief");
    const int type = at("emp_type");
    const int addPfRate = at("emp_add_pf_rate");
    const int classCode = at("emp_class_code");
    const int joinDate = at("emp_doj");
    const int birthDate = at("emp_dob");
    const int scaleCode = at("emp_sal_code");
    const int scaleDate = at("emp_scale_date");
    const int esiFlag = at("emp_esi_flag");
    const int employerEsiFlag = at("emp_empr_esi_flag");
    const int pfFlag = at("emp_pf_flag");
    const int fixedDa = at("emp_da");
    const int welfareFund = at("emp_wel_fund");
    const int labourWelfareFund = at("emp_lw_fund");
    const int desigCode = at("emp_desig_code");
    const int deptCode = at("emp_dept_code");
    const int pfNumber = at("emp_pf");
    const int esiNumber = at("emp_esi");
    const int bankAccount = at("emp_bank");
    const int catCode = at("emp_cat_code");
    const int groupCode = at("emp_group_code");
    const int addPfFlag = at("emp_add_pf_flag");
    const int pfLimit = at("emp_pf_limit");
    const int pension = at("emp_pension");
    const int pfBasic = at("emp_pf_basic");
    // The column emp_old_bp fills heldPay, not a field named after it.
    const int heldPay = at("emp_old_bp");

    std::vector<EmployeeRow> rows;
    // Reserves the count the reader reports, so that push_back does not reallocate.
    rows.reserve(size_t(r.rowCount()));
    // Reads from the reader's current row to its end. The reader is taken by value, so the
    // caller's own reader does not move.
    for (; !r.eof(); r.next()) {
        EmployeeRow e;
        e.unitCode = r.text(unitCode);
        e.serial = r.text(serial);
        e.compCode = r.text(compCode);
        e.code = r.text(code);
        // Numeric columns go through QVariant conversion, so a null amount or flag reads as 0.
        e.basic = r.value(basic).toDouble();
        e.performanceAllowance = r.value(performanceAllowance).toDouble();
        e.interimRelief = r.value(interimRelief).toDouble();
        e.type = r.text(type);
        e.addPfRate = r.value(addPfRate).toDouble();
        e.classCode = r.text(classCode);
        e.joinDate = dateOf(r.value(joinDate));
        e.birthDate = dateOf(r.value(birthDate));
        e.scaleCode = r.text(scaleCode);
        e.scaleDate = dateOf(r.value(scaleDate));
        e.esiFlag = r.value(esiFlag).toInt();
        e.employerEsiFlag = r.value(employerEsiFlag).toInt();
        e.pfFlag = r.value(pfFlag).toInt();
        e.fixedDa = r.value(fixedDa).toDouble();
        e.welfareFund = r.value(welfareFund).toInt();
        e.labourWelfareFund = r.value(labourWelfareFund).toInt();
        e.desigCode = r.text(desigCode);
        e.deptCode = r.text(deptCode);
        e.pfNumber = r.text(pfNumber);
        e.esiNumber = r.text(esiNumber);
        e.bankAccount = r.text(bankAccount);
        e.catCode = r.text(catCode);
        e.groupCode = r.text(groupCode);
        e.addPfFlag = r.value(addPfFlag).toInt();
        e.pfLimit = r.value(pfLimit).toDouble();
        e.pension = r.value(pension).toInt();
        e.pfBasic = r.value(pfBasic).toDouble();
        e.heldPay = r.value(heldPay).toDouble();
        rows.push_back(e);
    }
    return rows;
}

} // namespace salary

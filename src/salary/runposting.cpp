#include "runposting.h"

namespace salary {

namespace {

// The serials are taken once each from the lines of exactly the period, as the lines
// hold them; the employee row is found by its serial.
const QString kPostSnapshots = QStringLiteral(
    " Insert into hr0910.hr_emp_sal_det(emp_slno, emp_code, emp_desig_code, emp_dept_code, "
    "emp_unit_code, emp_class_code, emp_sal_code, emp_cat_code, emp_group_code, emp_type, "
    "emp_pf_ac_no, emp_bank_ac_no, emp_esi_ac_no, emp_sal_date_from, emp_sal_date_to, "
    "emp_pf_flag, emp_pf_limit, emp_add_pf_flag, emp_add_pf_rate, emp_pension, emp_esi_flag, "
    "emp_empr_esi_flag) "
    "select s.emp_slno, concat(e.emp_code_char,e.emp_code), e.emp_desig_code, e.emp_dept_code, "
    "e.emp_unit_code, e.emp_class_code, e.emp_sal_code, e.emp_cat_code, e.emp_group_code, "
    "e.emp_type, e.emp_pf, e.emp_bank, e.emp_esi, ?, ?, e.emp_pf_flag, e.emp_pf_limit, "
    "e.emp_add_pf_flag, e.emp_add_pf_rate, e.emp_pension, e.emp_esi_flag, e.emp_empr_esi_flag "
    "from (Select distinct(emp_slno) as emp_slno from hr0910.hr_emp_salary where "
    "emp_sal_date_from=? and emp_sal_date_to=?) s inner join hr0910.hr_employee e on "
    "e.emp_slno=s.emp_slno where not exists (select 1 from hr0910.hr_emp_sal_det d where "
    "d.emp_slno=s.emp_slno and d.emp_sal_date_from=? and d.emp_sal_date_to=?) "
    "order by s.emp_slno");

} // namespace

int postSnapshots(platform::Db &db, const Period &period)
{
    return db.exec(kPostSnapshots, {period.from, period.to, period.from, period.to, period.from,
                                    period.to});
}

} // namespace salary

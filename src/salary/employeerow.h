#pragma once

#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace salary {

// An employee as the run selects it: the fields the computations take and the ones the
// salary snapshot keeps. Flags and limits stay as the row holds them, since the
// snapshot copies them unchanged.
struct EmployeeRow
{
    QString unitCode;  // emp_unit_code: the unit of posting, written on every line
    QString serial;    // emp_slno
    QString compCode;  // comp_code of the row
    QString code;      // the displayed code: emp_code_char followed by emp_code
    double basic = 0;
    double heldPay = 0; // emp_old_bp: the pay before the last raise, kept in the pay record
    double performanceAllowance = 0;
    double interimRelief = 0;
    QString type;
    double addPfRate = 0;
    QString classCode;
    QDate joinDate;    // invalid when the row has none
    QDate birthDate;
    QString scaleCode;
    QDate scaleDate;
    int esiFlag = 0;
    int employerEsiFlag = 0;
    int pfFlag = 0;
    double fixedDa = 0;
    int welfareFund = 0;
    int labourWelfareFund = 0;
    QString desigCode;
    QString deptCode;
    QString pfNumber;
    QString esiNumber;
    QString bankAccount;
    QString catCode;
    QString groupCode;
    int addPfFlag = 0;
    double pfLimit = 0;
    int pension = 0;
    double pfBasic = 0;

    // Every row of a selection made with kSelectColumns.
    static std::vector<EmployeeRow> readAll(platform::Reader r);
};

// The columns of the run's employee selection, in the order the rules list them.
inline const QString kSelectColumns = QStringLiteral(
    "emp_unit_code,emp_slno,comp_code,concat(emp_code_char,emp_code) as emp_code,emp_slno,"
    "emp_basic,emp_performance_allowance,emp_interim_relief,emp_type,emp_add_pf_rate,"
    "emp_class_code,emp_doj,emp_dob,emp_sal_code,emp_scale_date,emp_esi_flag,"
    "emp_empr_esi_flag,emp_pf_flag,emp_da,emp_wel_fund,emp_lw_fund,emp_desig_code,"
    "emp_dept_code,emp_pf,emp_esi,emp_bank,emp_cat_code,emp_group_code,emp_add_pf_flag,"
    "emp_pf_limit,emp_pension,emp_pf_basic,emp_old_bp");

} // namespace salary

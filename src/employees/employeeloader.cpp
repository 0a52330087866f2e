/*
 * Reads one stored employee by serial into the form's EmployeeRecord and writes nothing. A single
 * joined query brings the row with the names of its codes. LoadEmployee copies each column across,
 * filling missing dates from the caller's `today`, then makes separate lookups: the shift name,
 * the product name, and the company mobile number for employees still active. readDetails then
 * adds the photo, whether a fingerprint is stored, and the qualification, addition and deduction
 * lists. changingValues keeps a copy of the leave balances and basic pay as read, beside the
 * editable ones.
 */
#include "employeeloader.h"

#include "platform/format.h"
#include "shell/procedures.h"
#include "shell/session.h"

using platform::Db;
using platform::Reader;

namespace employees {

namespace {

// The wage-board companies keep their scales in a table of their own.
QString scaleTable()
{
    // The table depends on the session's company code, so employeeSql builds its text on every
    // call rather than once.
    const QString company = mdlTarvelo::session().CompCode;
    return company == QLatin1String("QM") || company == QLatin1String("QN")
               ? QStringLiteral("hr_sal_scale_zaredevod")
               : QStringLiteral("hr_sal_scale");
}

QString employeeSql()
{
    // Left outer joins keep the employee row even when a code has no match in its master table;
    // only the joined name column comes back null then.
    return QStringLiteral(
               "Select hr_employee.*,desig_name,class_name,dept_name,group_name,unit_name,"
               "comp_name,emp_type_name,scale_name from hr_employee"
               " Left outer join hr_designation on desig_code=emp_desig_code"
               " Left outer join hr_class on class_code=emp_class_code"
               " Left outer join hr_department on dept_code=emp_dept_code"
               " Left outer join hr_emp_group on group_code=emp_group_code"
               " Left outer join tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code"
               " Left outer join tarvelo.acc_companymaster"
               " on tarvelo.acc_companymaster.comp_code=hr_employee.comp_code"
               " Left outer join hr_emptype on emp_type_code=emp_type"
               " Left outer join ")
           + scaleTable()
           + QStringLiteral(" on scale_code=emp_sal_code Where emp_slno=?");
}

// A missing date shows today.
QDate dateOrToday(const Reader &r, const char *field, const QDate &today)
{
    // A null column and a value that does not convert both give an invalid date, so either falls
    // back to `today`.
    const QVariant v = r.value(QString::fromLatin1(field));
    const QDate d = v.isNull() ? QDate() : v.toDate();
    return d.isValid() ? d : today;
}

QString text(const Reader &r, const char *field)
{
    return r.text(QString::fromLatin1(field));
}

bool flag(const Reader &r, const char *field)
{
    // Only a stored 1 counts as ticked; any other value, such as 2, reads as unticked.
    return r.integer(QString::fromLatin1(field)) == 1;
}

QString amount(const Reader &r, const char *field)
{
    return platform::formatAmount(r.number(QString::fromLatin1(field)));
}

} // namespace

EmployeeRecord::AsLoaded changingValues(const Reader &row)
{
    // Braced initialisation fills AsLoaded in declaration order: earned, casual, basicPay. The
    // balances are written with numberText, while the pay uses the same amount format as the
    // record's other amounts.
    return {platform::numberText(row.number(QStringLiteral("emp_earned_leave"))),
            platform::numberText(row.number(QStringLiteral("emp_casual_leave"))),
            amount(row, "emp_basic")};
}

// Only a reference to the database is kept, so `db` must outlive the loader.
EmployeeLoader::EmployeeLoader(Db &db, QString mobileProvider)
    : m_db(db)
    , m_mobileProvider(std::move(mobileProvider))
{
}

static const QString kShiftNameSql =
    QStringLiteral("select shift_name from hr_shift where shift_code=?");
// Only numbers of the given provider and service with status 0 are found; singleValue returns the
// first match.
static const QString kCompanyMobileSql = QStringLiteral(
    "Select tel_no from tarvelo.acc_telnomaster where tel_sub_code=?"
    " and tel_provider_code=? and tel_service_code='PSRTVM0000001'"
    " and tel_status=0");

std::optional<LoadedEmployee> EmployeeLoader::LoadEmployee(const QString &serial,
                                                           const QDate &today)
{
    // Only the reader's current row is read; eof at once means no employee has the serial.
    const Reader r = m_db.query(employeeSql(), {serial});
    if (r.eof())
        return std::nullopt;

    LoadedEmployee loaded;
    EmployeeRecord &e = loaded.record;
    e.serial = text(r, "emp_slno");
    e.codeChar = text(r, "emp_code_char");
    e.code = text(r, "emp_code");
    e.name = text(r, "emp_name");
    e.address1 = text(r, "emp_address");
    e.address2 = text(r, "emp_address2");
    e.address3 = text(r, "emp_address3");
    e.pin = text(r, "emp_pin");
    e.phone = text(r, "emp_phone");
    e.mobile = text(r, "emp_mobile");
    e.deptCode = text(r, "emp_dept_code");
    e.desigCode = text(r, "emp_desig_code");
    e.desigName = text(r, "desig_name");
    e.deptName = text(r, "dept_name");
    e.classCode = text(r, "emp_class_code");
    e.className = text(r, "class_name");
    e.unitCode = text(r, "emp_unit_code");
    e.unitName = text(r, "unit_name");
    e.compCode = text(r, "comp_code");
    e.compName = text(r, "comp_name");
    e.typeCode = text(r, "emp_type");
    e.typeName = text(r, "emp_type_name");
    e.bloodGroup = text(r, "emp_blood_group");
    e.workTimeCode = text(r, "emp_worktime_code");
    // A second query per load, bound with the shift code exactly as stored, untrimmed.
    e.workTimeName = m_db.singleValue(kShiftNameSql, {e.workTimeCode});
    e.gender = r.integer(QStringLiteral("emp_gender"));
    e.scaleCode = text(r, "emp_sal_code");
    e.scaleName = text(r, "scale_name");
    e.scaleDate = dateOrToday(r, "emp_scale_date", today);
    // A stored " 2 " gives 2; a blank code gives 0 from toInt, which the next test turns into -1,
    // meaning no category chosen.
    e.category = text(r, "emp_cat_code").trimmed().toInt();
    if (text(r, "emp_cat_code").trimmed().isEmpty())
        e.category = -1;
    e.doj = dateOrToday(r, "emp_doj", today);
    e.dob = dateOrToday(r, "emp_dob", today);
    // The age in calendar years: this year less the year of birth, whatever the day.
    e.age = QString::number(today.year() - e.dob.year());
    e.pAddress1 = text(r, "emp_p_address");
    e.pAddress2 = text(r, "emp_p_address2");
    e.pAddress3 = text(r, "emp_p_address3");
    e.pPhone = text(r, "emp_p_phone");
    e.pPin = text(r, "emp_p_pin");
    e.pMobile = text(r, "emp_p_mobile");
    e.email = text(r, "emp_mail");
    e.altEmail = text(r, "emp_alt_mail");
    e.maritalStatus = r.integer(QStringLiteral("emp_m_status"));
    e.productCode = text(r, "emp_product_code");
    e.groupCode = text(r, "emp_group_code");
    e.groupName = text(r, "group_name");
    e.fatherName = text(r, "emp_father_name");
    e.motherName = text(r, "emp_mother_name");
    e.spouse = text(r, "emp_spouse_name");
    e.child1 = text(r, "emp_child1");
    e.child2 = text(r, "emp_child2");
    e.child3 = text(r, "emp_child3");
    e.eName = text(r, "emp_e_name");
    e.eRelation = text(r, "emp_e_relation");
    e.eAddress = text(r, "emp_e_address");
    e.ePhone = text(r, "emp_e_phone");
    e.eMobile = text(r, "emp_e_mobile");
    e.pan = text(r, "emp_pan");
    e.pfAccount = text(r, "emp_pf");
    e.esiNo = text(r, "emp_esi");
    e.bankAccount = text(r, "emp_bank");
    // The editable balances and pay start equal to the loaded copy, so the store can tell
    // afterwards which of them the user changed.
    e.asLoaded = changingValues(r);
    e.casual = e.asLoaded.casual;
    e.earned = e.asLoaded.earned;
    e.pension = flag(r, "emp_pension");
    e.pf = flag(r, "emp_pf_flag");
    e.pfLimit = platform::numberText(r.number(QStringLiteral("emp_pf_limit")));
    e.employeeEsi = flag(r, "emp_esi_flag");
    e.employerEsi = flag(r, "emp_empr_esi_flag");
    e.additionalPf = flag(r, "emp_add_pf_flag");
    e.additionalPfRate = amount(r, "emp_add_pf_rate");
    e.da = amount(r, "emp_da");
    e.basicPay = e.asLoaded.basicPay;
    e.performanceAllowance = amount(r, "emp_performance_allowance");
    e.interimRelief = amount(r, "emp_interim_relief");
    e.membershipNo = text(r, "emp_member_no");
    e.welfareFund = flag(r, "emp_wel_fund");
    e.lwFund = flag(r, "emp_lw_fund");
    const int offDay = r.integer(QStringLiteral("emp_off_day"));
    // A stored 3 stays 3 (Tuesday); 0, 8 or a negative value becomes 0, no weekly off.
    e.offDay = offDay >= 1 && offDay <= 7 ? offDay : 0;
    // A product code with no product still loads the employee: productName stays empty and the
    // notice tells the window.
    if (!e.productCode.isEmpty()) {
        const std::optional<QString> product = mdlTarvelo::readProductName(m_db, e.productCode);
        if (product)
            e.productName = *product;
        else
            loaded.notice = Problem{mdlTarvelo::kProductMasterMissing, Tone::Information,
                                    QString(), -1, QString()};
    }
    e.cardNo = text(r, "emp_card_no");

    // The exit date stays null for a discontinued employee without one, and such an employee gets
    // no company mobile lookup, so companyMobile stays empty.
    if (r.integer(QStringLiteral("emp_disable")) == 1) {
        e.discontinued = true;
        const QVariant exit = r.value(QStringLiteral("emp_doe"));
        e.exitDate = exit.isNull() ? QDate() : exit.toDate();
    } else {
        // The trimmed serial is the subscriber code, and the provider is the one given to the
        // constructor.
        e.companyMobile = m_db.singleValue(kCompanyMobileSql, {e.serial.trimmed(), m_mobileProvider});
    }

    // Must follow the copy of emp_slno, since readDetails queries by e.serial.
    readDetails(e);
    return loaded;
}

static const QString kPhotoSql =
    QStringLiteral("Select emp_photo from hr_emp_det where emp_slno=? and emp_photo<>''");
// Only whether a template is stored matters here; its bytes stay in the database.
static const QString kFingerprintSql =
    QStringLiteral("Select count(*) from hr_emp_det where emp_slno=? and emp_fp_val<>''");
static const QString kQualificationsSql =
    QStringLiteral("Select * from hr_emp_qual where emp_slno=? order by qual_slno");
static const QString kAdditionsSql = QStringLiteral(
    "Select hr_emp_otheradditions.*,allowance_name from hr_emp_otheradditions"
    " Inner join hr_otherallowance on allowance_code=emp_add_code where emp_slno=?"
    " order by emp_add_slno");
static const QString kDeductionsSql = QStringLiteral(
    "Select hr_emp_otherdeductions.*,allowance_name from hr_emp_otherdeductions"
    " Inner join hr_otherallowance on allowance_code=emp_ded_code where emp_slno=?"
    " order by emp_ded_slno");

void EmployeeLoader::readDetails(EmployeeRecord &e)
{
    // Every detail query is bound with the trimmed serial, unlike the main query, which uses the
    // serial as passed.
    const QString serial = e.serial.trimmed();
    const Reader photo = m_db.query(kPhotoSql, {serial});
    // Rows with an empty photo are excluded by the query; of any others only the first is taken.
    if (!photo.eof())
        e.photo = photo.value(0).toByteArray();
    e.hasFingerprint = m_db.singleValue(kFingerprintSql, {serial}).toInt() > 0;

    Reader q = m_db.query(kQualificationsSql, {serial});
    // Rows are appended in qual_slno order, so the list must start empty, as it does in the fresh
    // record LoadEmployee builds.
    for (; !q.eof(); q.next()) {
        e.qualifications.push_back({q.text(QStringLiteral("emp_qual")),
                                    q.text(QStringLiteral("emp_year")),
                                    q.text(QStringLiteral("emp_uty"))});
    }
    // Shared by additions and deductions, which differ only in the amount and code column names.
    // The inner join drops any entry whose pay-head code has no row in hr_otherallowance.
    const auto items = [&](const QString &sql, const QString &amountField,
                           const QString &codeField) {
        std::vector<StandingItem> list;
        for (Reader a = m_db.query(sql, {serial}); !a.eof(); a.next()) {
            // A null end date becomes a null QDate, which the record reads as no end.
            const QVariant end = a.value(QStringLiteral("emp_end_date"));
            list.push_back({a.text(QStringLiteral("allowance_name")),
                            platform::formatAmount(a.number(amountField)),
                            end.isNull() ? QDate() : end.toDate(), a.text(codeField)});
        }
        return list;
    };
    e.additions = items(kAdditionsSql, QStringLiteral("emp_add_amt"),
                        QStringLiteral("emp_add_code"));
    e.deductions = items(kDeductionsSql, QStringLiteral("emp_ded_amt"),
                         QStringLiteral("emp_ded_code"));
}

} // namespace employees

/*
 * Builders for employee tests that write master rows, employees and attendance straight into the
 * database through the shared Db, binding every value; only table and column names are spliced
 * into the SQL text. resetEmployees and addMasters set up the starting state, sampleEmployee gives
 * a form's input and sampleAsStored what the store should make of it, and storeEmployee runs the
 * real insert. rowsOf, employeeRow, counterValue and describe turn stored rows and records into
 * text so tests can compare them and print readable failures.
 */
#include "employee_builders.h"

#include "employees/employeestore.h"
#include "platform/db.h"
#include "shell/session.h"
#include "support/testdb.h"

namespace employeebuilders {

using employees::EmployeeRecord;

namespace {

platform::Db &db()
{
    return platform::Db::shared();
}

// Shared insert for the masters keyed by unit, company, code and name: the unit is always 'TVM',
// while the table and its two column names are spliced with arg and the company, code and name are
// bound.
void codeAndName(const QString &table, const QString &codeColumn, const QString &nameColumn,
                 const QString &code, const QString &name, const QString &company)
{
    db().exec(QStringLiteral("insert into %1 (unit_code,comp_code,%2,%3) values ('TVM',?,?,?)")
                  .arg(table, codeColumn, nameColumn),
              {company, code, name});
}

// One "field=value" line of describe.
std::string line(const char *field, const QString &value)
{
    return std::string(field) + "=" + value.toStdString();
}

// An invalid date prints as "(none)", so an unset end date still gives a line that can be
// compared.
std::string dateText(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")).toStdString() : "(none)";
}

} // namespace

void addUnit(const QString &code, const QString &name)
{
    db().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code,unit_name) values (?,?)"),
              {code, name});
}

void addCompany(const QString &code, const QString &name)
{
    db().exec(
        QStringLiteral("insert into tarvelo.acc_companymaster (comp_code,comp_name) values (?,?)"),
        {code, name});
}

// product_app_hr is always set to 1.
void addProduct(const QString &code, const QString &name)
{
    db().exec(QStringLiteral("insert into tarvelo.productmaster (product_code,product_name,"
                             "product_app_hr) values (?,?,1)"),
              {code, name});
}

// The company defaults to QM in the declaration.
void addDepartment(const QString &code, const QString &name, const QString &company)
{
    codeAndName(QStringLiteral("hr_department"), QStringLiteral("dept_code"),
                QStringLiteral("dept_name"), code, name, company);
}

void addDesignation(const QString &code, const QString &name, const QString &company)
{
    codeAndName(QStringLiteral("hr_designation"), QStringLiteral("desig_code"),
                QStringLiteral("desig_name"), code, name, company);
}

// Classes, and groups below, always belong to company QM.
void addClass(const QString &code, const QString &name)
{
    codeAndName(QStringLiteral("hr_class"), QStringLiteral("class_code"),
                QStringLiteral("class_name"), code, name, QStringLiteral("QM"));
}

void addGroup(const QString &code, const QString &name)
{
    codeAndName(QStringLiteral("hr_emp_group"), QStringLiteral("group_code"),
                QStringLiteral("group_name"), code, name, QStringLiteral("QM"));
}

// Every shift is written for unit TVM with the same fixed start and end times.
void addShift(const QString &code, const QString &name)
{
    db().exec(QStringLiteral("insert into hr_shift (unit_code,shift_code,shift_name,"
                             "shift_start_time,shift_end_time) values ('TVM',?,?,"
                             "'09:00:00 AM','05:00:00 PM')"),
              {code, name});
}

void addScale(const QString &code, const QString &name, const QString &company)
{
    db().exec(QStringLiteral("insert into hr_sal_scale (unit_code,comp_code,scale_code,"
                             "scale_name) values ('TVM',?,?,?)"),
              {company, code, name});
}

// scale_max is always 50000; no unit column is written for this table.
void addWageBoardScale(const QString &code, const QString &name, const QString &company)
{
    db().exec(QStringLiteral("insert into hr_sal_scale_zaredevod (comp_code,scale_code,"
                             "scale_name,scale_max) values (?,?,?,50000)"),
              {company, code, name});
}

// Provider and service codes are fixed, so only the number, serial and status vary between rows.
void addCompanyMobile(const QString &serial, const QString &number, int status)
{
    db().exec(QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no,tel_sub_code,"
                             "tel_provider_code,tel_service_code,tel_status) values "
                             "(?,?,'PSPTVM0000012','PSRTVM0000001',?)"),
              {number, serial, status});
}

// The row always has company QM, unit TVM and emp_code 'X1'; only the serial links it to an
// employee. A null type is stored as an empty string rather than NULL, and the day is bound as
// "yyyy-MM-dd" text.
void addAttendance(const QString &serial, const QDate &day, const QString &type, int cancelled)
{
    db().exec(QStringLiteral("insert into hr_attendance (unit_code,comp_code,emp_slno,emp_code,"
                             "emp_date,emp_att_type,emp_cancel_flag) values "
                             "('TVM','QM',?,'X1',?,?,?)"),
              {serial, day.toString(QStringLiteral("yyyy-MM-dd")),
               type.isNull() ? QStringLiteral("") : type, cancelled});
}

// The tables are named with their hr0910 schema and handed to testdb::reset together, attendance
// and numbersetup included, so counters restart along with the employee rows.
void resetEmployees()
{
    testdb::reset({QStringLiteral("hr0910.hr_employee"), QStringLiteral("hr0910.hr_emp_det"),
                   QStringLiteral("hr0910.hr_emp_qual"),
                   QStringLiteral("hr0910.hr_emp_otheradditions"),
                   QStringLiteral("hr0910.hr_emp_otherdeductions"),
                   QStringLiteral("hr0910.hr_attendance"), QStringLiteral("hr0910.numbersetup")});
}

// Every code sampleEmployee refers to gets a row here: TVM, QM, DLY, the department, designation,
// class, group, shift and the wage board scale WB0001 under QM. SQVRTVM0001 is a second scale for
// company QVR.
void addMasters()
{
    addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"));
    addUnit(QStringLiteral("CRP"), QStringLiteral("CITY OFFICE"));
    addCompany(QStringLiteral("QM"), QStringLiteral("QM DAILY"));
    addCompany(QStringLiteral("QN"), QStringLiteral("QN WEEKLY"));
    addCompany(QStringLiteral("QVR"), QStringLiteral("QVR PRINTERS"));
    addProduct(QStringLiteral("DLY"), QStringLiteral("THE DAILY"));
    addDepartment(QStringLiteral("DPTQMTVM0001"), QStringLiteral("EDITORIAL"));
    addDesignation(QStringLiteral("DESQMTVM0001"), QStringLiteral("SUB EDITOR"));
    addClass(QStringLiteral("CLS0001"), QStringLiteral("CLASS A"));
    addGroup(QStringLiteral("EGRP0001"), QStringLiteral("JOURNALISTS"));
    addShift(QStringLiteral("SFT0001"), QStringLiteral("GENERAL"));
    addWageBoardScale(QStringLiteral("WB0001"), QStringLiteral("10000 - 500 - 15000"),
                      QStringLiteral("QM"));
    addScale(QStringLiteral("SQVRTVM0001"), QStringLiteral("8000 - 400 - 12000"),
             QStringLiteral("QVR"));
}

// Several fields carry stray spaces or lower case on purpose (" e ", "  anil kumar ", " O+VE ") so
// that a test sees what the store trims and capitalises; sampleAsStored lists the expected
// results. child3 is a null QString, which the stored form gives back as "".
EmployeeRecord sampleEmployee()
{
    EmployeeRecord e;
    e.codeChar = QStringLiteral(" e ");
    e.code = QStringLiteral("0009 ");
    e.name = QStringLiteral("  anil kumar ");
    e.deptCode = QStringLiteral("DPTQMTVM0001 ");
    e.deptName = QStringLiteral("EDITORIAL");
    e.desigCode = QStringLiteral("DESQMTVM0001");
    e.desigName = QStringLiteral("SUB EDITOR");
    e.typeCode = QStringLiteral("EMPT000000001");
    e.typeName = QStringLiteral("PERMANENT");
    e.classCode = QStringLiteral("CLS0001");
    e.className = QStringLiteral("CLASS A");
    e.groupCode = QStringLiteral("EGRP0001");
    e.groupName = QStringLiteral("JOURNALISTS");
    e.category = 1;
    e.gender = 0;
    e.bloodGroup = QStringLiteral(" O+VE ");
    e.dob = QDate(1990, 12, 31);
    e.doj = QDate(2015, 6, 1);
    e.unitCode = QStringLiteral("TVM");
    e.unitName = QStringLiteral("HEAD OFFICE");
    e.compCode = QStringLiteral("QM");
    e.compName = QStringLiteral("QM DAILY");
    e.productCode = QStringLiteral("DLY");
    e.productName = QStringLiteral("THE DAILY");
    e.workTimeCode = QStringLiteral("SFT0001");
    e.workTimeName = QStringLiteral("GENERAL");
    e.scaleCode = QStringLiteral("WB0001");
    e.scaleName = QStringLiteral("10000 - 500 - 15000");
    // Mid-month on purpose: the stored form shows 1 Aug 2023 (see sampleAsStored).
    e.scaleDate = QDate(2023, 8, 17);
    e.email = QStringLiteral(" anil@example.org ");
    e.altEmail = QStringLiteral("anil.k@example.net");
    e.address1 = QStringLiteral(" tc 12/345 ");
    e.address2 = QStringLiteral("market road");
    e.address3 = QStringLiteral("kochi");
    e.pin = QStringLiteral("682001 ");
    e.phone = QStringLiteral("0484 2345678");
    e.mobile = QStringLiteral("9847000001");
    e.pAddress1 = QStringLiteral("house 7");
    e.pAddress2 = QStringLiteral("temple lane");
    e.pAddress3 = QStringLiteral("thrissur");
    e.pPin = QStringLiteral("680001");
    e.pPhone = QStringLiteral("0487 2333444");
    e.pMobile = QStringLiteral("9847000002");
    e.eName = QStringLiteral("Lakshmi ");
    e.eRelation = QStringLiteral("Wife");
    e.eAddress = QStringLiteral("house 7, thrissur");
    e.ePhone = QStringLiteral("0487 2333445");
    e.eMobile = QStringLiteral("9847000003");
    e.maritalStatus = 1;
    e.fatherName = QStringLiteral("Krishnan");
    e.motherName = QStringLiteral("Devi");
    e.spouse = QStringLiteral("Lakshmi");
    e.child1 = QStringLiteral("Arjun");
    e.child2 = QStringLiteral("Meera");
    e.child3 = QString();
    // Each qualification is qualification, year, university in that order, as describe prints
    // them.
    e.qualifications = {{QStringLiteral("B.A"), QStringLiteral("2011"),
                         QStringLiteral("Kerala University")},
                        {QStringLiteral("M.A"), QStringLiteral("2013"),
                         QStringLiteral("Calicut University")}};
    e.pan = QStringLiteral("ABCDE1234F");
    e.pfAccount = QStringLiteral("KR/1234/99");
    e.bankAccount = QStringLiteral("001234567890");
    e.esiNo = QStringLiteral("ESI-77");
    e.pf = true;
    e.pension = true;
    e.pfLimit = QStringLiteral("6500");
    e.basicPay = QStringLiteral("12500.00");
    e.da = QStringLiteral("0.00");
    e.interimRelief = QStringLiteral("250.50");
    e.performanceAllowance = QStringLiteral("1000");
    // An addition or deduction is name, amount, end date, code; the first deduction has an invalid
    // end date, which describe prints as "(none)".
    e.additions = {{QStringLiteral("CONVEYANCE ALLOWANCE"), QStringLiteral("250"),
                    QDate(2024, 3, 31), QStringLiteral("OTH0000000006")}};
    e.deductions = {{QStringLiteral("TELEPHONE RECOVERY"), QStringLiteral("120.75"), QDate(),
                     QStringLiteral("OTH0000000018")},
                    {QStringLiteral("WELFARE FUND"), QStringLiteral("50"), QDate(2025, 1, 12),
                     QStringLiteral("OTH0000000011")}};
    e.employeeEsi = true;
    e.employerEsi = true;
    e.additionalPf = true;
    e.additionalPfRate = QStringLiteral("2.5");
    e.welfareFund = true;
    e.lwFund = false;
    e.membershipNo = QStringLiteral(" SOC-42 ");
    e.offDay = 4;
    return e;
}

// Starts from the sample and overrides only the fields that differ once stored and loaded.
// Examples traced here: " e " becomes "E", "  anil kumar " becomes "ANIL KUMAR", "1000" becomes
// "1000.00", "2.5" becomes "2.50", scaleDate 17 Aug 2023 becomes 1 Aug 2023. eName and email are
// trimmed but keep their case.
EmployeeRecord sampleAsStored(const QString &serial)
{
    EmployeeRecord e = sampleEmployee();
    e.serial = serial;
    e.codeChar = QStringLiteral("E");
    e.code = QStringLiteral("0009");
    e.name = QStringLiteral("ANIL KUMAR");
    e.deptCode = QStringLiteral("DPTQMTVM0001");
    e.bloodGroup = QStringLiteral("O+VE");
    e.age = QStringLiteral("34");
    e.scaleDate = QDate(2023, 8, 1);
    e.email = QStringLiteral("anil@example.org");
    e.address1 = QStringLiteral("TC 12/345");
    e.address2 = QStringLiteral("MARKET ROAD");
    e.address3 = QStringLiteral("KOCHI");
    e.pin = QStringLiteral("682001");
    e.pAddress1 = QStringLiteral("HOUSE 7");
    e.pAddress2 = QStringLiteral("TEMPLE LANE");
    e.pAddress3 = QStringLiteral("THRISSUR");
    e.eName = QStringLiteral("Lakshmi");
    e.child3 = QStringLiteral("");
    e.pfLimit = QStringLiteral("6500");
    e.basicPay = QStringLiteral("12500.00");
    e.interimRelief = QStringLiteral("250.50");
    e.performanceAllowance = QStringLiteral("1000.00");
    e.additionalPfRate = QStringLiteral("2.50");
    // Only the amounts that lacked two decimals are rewritten; the first deduction's "120.75"
    // already has them.
    e.additions[0].amount = QStringLiteral("250.00");
    e.deductions[1].amount = QStringLiteral("50.00");
    // Chained assignment: both fields become "0".
    e.earned = e.casual = QStringLiteral("0");
    // Must come after basicPay, earned and casual are set above, since asLoaded copies their
    // current values.
    e.asLoaded = {e.earned, e.casual, e.basicPay};
    e.membershipNo = QStringLiteral("SOC-42");
    return e;
}

// Inserts through the real EmployeeStore on the shared Db. A failed insert is a non-fatal
// expectation showing the first problem's text, so the test goes on with whatever serial the
// result holds.
QString storeEmployee(const EmployeeRecord &record)
{
    employees::EmployeeStore store(db());
    const employees::InsertResult r = store.insert(record);
    EXPECT_TRUE(r.saved) << (r.problems.empty() ? "" : r.problems[0].text.toStdString());
    return r.serial;
}

// Writes straight into the object returned by mdlTarvelo::session(), so the values stay until
// another call sets them.
void useSession(const QString &company, const QString &unit, const QString &user)
{
    auto &s = mdlTarvelo::session();
    s.CompCode = company;
    s.UnitCode = unit;
    s.UserId = user;
}

// Only the first matching row is kept; no match gives an empty map, never an exception.
std::map<std::string, std::string> employeeRow(const QString &serial)
{
    const auto rows =
        rowsOf(QStringLiteral("select * from hr_employee where emp_slno=?"), {serial});
    return rows.empty() ? std::map<std::string, std::string>() : rows.front();
}

// The column name is spliced into the statement, while the value and serial are bound.
void setEmployeeColumn(const QString &serial, const QString &column, const QVariant &value)
{
    db().exec(QStringLiteral("update hr_employee set %1=? where emp_slno=?").arg(column),
              {value, serial});
}

// The counter id is built as "EMP_" + company + "_" + unit, for example "EMP_QM_TVM" with the
// defaults.
QString counterValue(const QString &company, const QString &unit)
{
    return db().singleValue(QStringLiteral("select no_value from numbersetup where no_id=?"),
                            {QStringLiteral("EMP_") + company + QStringLiteral("_") + unit});
}

// Every value becomes text so rows compare as plain strings: NULL prints as "NULL" and a date as
// "yyyy-MM-dd", while anything else goes through QVariant::toString. Columns are keyed by name in
// a std::map, so two result columns with the same name leave only the later one's value.
std::vector<std::map<std::string, std::string>> rowsOf(const QString &sql,
                                                       const QVariantList &params)
{
    const platform::Reader r = db().query(sql, params);
    std::vector<std::map<std::string, std::string>> rows;
    for (const QVariantList &row : r.rows()) {
        std::map<std::string, std::string> values;
        for (int i = 0; i < r.fieldCount(); ++i) {
            const QVariant v = row.value(i);
            QString text;
            if (v.isNull())
                text = QStringLiteral("NULL");
            else if (v.metaType().id() == QMetaType::QDate)
                text = v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
            else
                text = v.toString();
            values[r.fieldName(i).toStdString()] = text.toStdString();
        }
        rows.push_back(std::move(values));
    }
    return rows;
}

// Lines come out in a fixed order so two records can be compared line by line. Booleans print as 1
// or 0, the photo only as its byte count, and the list fields follow the scalars, one line per
// item with parts joined by '|'.
std::vector<std::string> describe(const EmployeeRecord &e)
{
    std::vector<std::string> out = {
        line("serial", e.serial), line("codeChar", e.codeChar), line("code", e.code),
        line("name", e.name), line("deptCode", e.deptCode), line("deptName", e.deptName),
        line("desigCode", e.desigCode), line("desigName", e.desigName),
        line("typeCode", e.typeCode), line("typeName", e.typeName),
        line("classCode", e.classCode), line("className", e.className),
        line("groupCode", e.groupCode), line("groupName", e.groupName),
        line("category", QString::number(e.category)), line("gender", QString::number(e.gender)),
        line("bloodGroup", e.bloodGroup), "dob=" + dateText(e.dob), line("age", e.age),
        "doj=" + dateText(e.doj), line("unitCode", e.unitCode), line("unitName", e.unitName),
        line("compCode", e.compCode), line("compName", e.compName),
        line("productCode", e.productCode), line("productName", e.productName),
        line("workTimeCode", e.workTimeCode), line("workTimeName", e.workTimeName),
        line("scaleCode", e.scaleCode), line("scaleName", e.scaleName),
        "scaleDate=" + dateText(e.scaleDate), line("email", e.email),
        line("altEmail", e.altEmail), line("discontinued", e.discontinued ? "1" : "0"),
        "exitDate=" + dateText(e.exitDate), line("cardNo", e.cardNo),
        line("companyMobile", e.companyMobile),
        line("photo", QString::number(e.photo.size()) + QStringLiteral(" bytes")),
        line("hasFingerprint", e.hasFingerprint ? "1" : "0"), line("address1", e.address1),
        line("address2", e.address2), line("address3", e.address3), line("pin", e.pin),
        line("phone", e.phone), line("mobile", e.mobile), line("pAddress1", e.pAddress1),
        line("pAddress2", e.pAddress2), line("pAddress3", e.pAddress3), line("pPin", e.pPin),
        line("pPhone", e.pPhone), line("pMobile", e.pMobile), line("eName", e.eName),
        line("eRelation", e.eRelation), line("eAddress", e.eAddress), line("ePhone", e.ePhone),
        line("eMobile", e.eMobile), line("maritalStatus", QString::number(e.maritalStatus)),
        line("fatherName", e.fatherName), line("motherName", e.motherName),
        line("spouse", e.spouse), line("child1", e.child1), line("child2", e.child2),
        line("child3", e.child3), line("pan", e.pan), line("pfAccount", e.pfAccount),
        line("bankAccount", e.bankAccount), line("esiNo", e.esiNo),
        line("pf", e.pf ? "1" : "0"), line("pension", e.pension ? "1" : "0"),
        line("pfLimit", e.pfLimit), line("basicPay", e.basicPay), line("da", e.da),
        line("interimRelief", e.interimRelief),
        line("performanceAllowance", e.performanceAllowance),
        line("employeeEsi", e.employeeEsi ? "1" : "0"),
        line("employerEsi", e.employerEsi ? "1" : "0"),
        line("additionalPf", e.additionalPf ? "1" : "0"),
        line("additionalPfRate", e.additionalPfRate),
        line("welfareFund", e.welfareFund ? "1" : "0"), line("lwFund", e.lwFund ? "1" : "0"),
        line("earned", e.earned), line("casual", e.casual),
        line("earnedAsLoaded", e.asLoaded.earned), line("casualAsLoaded", e.asLoaded.casual),
        line("basicPayAsLoaded", e.asLoaded.basicPay),
        line("membershipNo", e.membershipNo), line("offDay", QString::number(e.offDay)),
    };
    for (const auto &q : e.qualifications)
        out.push_back(line("qualification", q.qualification + "|" + q.year + "|" + q.university));
    // Addition and deduction lines are name|amount|code|end date; the date is appended outside
    // line() because dateText already returns std::string.
    for (const auto &a : e.additions) {
        out.push_back(line("addition", a.name + "|" + a.amount + "|" + a.code) + "|"
                      + dateText(a.endDate));
    }
    for (const auto &d : e.deductions) {
        out.push_back(line("deduction", d.name + "|" + d.amount + "|" + d.code) + "|"
                      + dateText(d.endDate));
    }
    return out;
}

// Writes one hr_employee row holding only the columns the employee list uses; unit fills both
// unit_code and emp_unit_code. gender is passed as given, so a null QVariant stores NULL, and
// invalid dates store NULL through the date lambda.
void addListedEmployee(const ListedEmployee &e)
{
    auto date = [](const QDate &d) {
        return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
    };
    // A text column left unset is stored empty; NULL is only for the dates.
    auto text = [](const QString &s) { return s.isNull() ? QStringLiteral("") : s; };
    db().exec(QStringLiteral(
                  "insert into hr_employee (unit_code,comp_code,emp_slno,emp_code_char,emp_code,"
                  "emp_name,emp_unit_code,emp_dept_code,emp_desig_code,emp_type,emp_blood_group,"
                  "emp_gender,emp_mobile,emp_mail,emp_phone,emp_doj,emp_dob,emp_pf,emp_esi,"
                  "emp_bank,emp_sal_code,emp_scale_date,emp_basic,emp_flag,emp_disable,emp_doe) "
                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
              {text(e.unit), text(e.company), text(e.serial), text(e.codeChar), text(e.code),
               text(e.name), text(e.unit), text(e.dept), text(e.desig), text(e.type),
               text(e.bloodGroup), e.gender, text(e.mobile), text(e.mail), text(e.phone),
               date(e.joined), date(e.born), text(e.pf), text(e.esi), text(e.bank),
               text(e.scale), date(e.scaleDate), e.basic, e.flag, e.disabled, date(e.exited)});
    // The detail row is written by default (detailRow starts true); null photo or fingerprint
    // bytes are stored as empty byte arrays rather than NULL.
    if (e.detailRow) {
        db().exec(QStringLiteral(
                      "insert into hr_emp_det (emp_slno,emp_photo,emp_fp_val) values (?,?,?)"),
                  {e.serial, e.photo.isNull() ? QByteArray("") : e.photo,
                   e.fingerprint.isNull() ? QByteArray("") : e.fingerprint});
    }
}

// Blood groups, like classes and groups, always belong to company QM.
void addBloodGroup(const QString &code, const QString &name)
{
    codeAndName(QStringLiteral("hr_bloodgroup"), QStringLiteral("group_code"),
                QStringLiteral("group_name"), code, name, QStringLiteral("QM"));
}

// Employee types are written for unit TVM with no company column.
void addEmployeeType(const QString &code, const QString &name)
{
    db().exec(QStringLiteral(
                  "insert into hr_emptype (unit_code,emp_type_code,emp_type_name) values "
                  "('TVM',?,?)"),
              {code, name});
}

// The user row is always for unit TVM with user_login_hr set to 1; a null serial is stored as an
// empty string.
void addUserOf(int userId, const QString &userName, const QString &employeeSerial)
{
    db().exec(QStringLiteral("insert into tarvelo.userdetails (unit_code,user_id,user_name,"
                             "user_emp_slno,user_login_hr) values ('TVM',?,?,?,1)"),
              {userId, userName, employeeSerial.isNull() ? QStringLiteral("") : employeeSerial});
}

} // namespace employeebuilders

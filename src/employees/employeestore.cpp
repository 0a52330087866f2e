#include "employeestore.h"

#include "employees/employeeloader.h"
#include "employees/notification.h"
#include "platform/columnwidth.h"
#include "platform/format.h"
#include "platform/workbook.h"
#include "shell/procedures.h"
#include "shell/rights.h"
#include "shell/salarywork.h"
#include "shell/session.h"

using platform::Db;
using platform::DbError;
using platform::Params;
using platform::Transaction;
using shell::rights::Right;

namespace employees {

namespace {

// An empty box is stored as an empty text: a null QString would be bound as Null,
// which the text columns refuse.
Params bound(Params values)
{
    for (QVariant &v : values) {
        if (v.metaType().id() == QMetaType::QString && !v.isNull() && v.toString().isNull())
            v = QStringLiteral("");
    }
    return values;
}

QString trimmedUpper(const QString &text)
{
    return text.trimmed().toUpper();
}

int tick(bool ticked)
{
    return ticked ? 1 : 0;
}

// A date as the statements write it; a missing date is stored as Null.
QVariant dateValue(const QDate &date)
{
    if (!date.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    return platform::sqlDate(date);
}

// Whether the clerk changed the basic pay the window read.
bool payChanged(const EmployeeRecord &r)
{
    return platform::Val(r.basicPay) != platform::Val(r.asLoaded.basicPay);
}

int userNumber()
{
    return mdlTarvelo::session().userIdNumber();
}

Problem failure(const DbError &e)
{
    return Problem{e.text(), Tone::Information, QString(), -1, QString()};
}

// A save of the employee that failed; one that waited in vain for his row says who holds it,
// which the server's text does not, and one the database undid names him.
Problem saveFailure(platform::Db &db, const DbError &e, const QString &employee,
                    const QString &compCode)
{
    const auto named = [&](const QString &text) {
        return Problem{text.arg(employee), Tone::Information, QString(), -1, QString()};
    };
    if (e.code() == platform::kDeadlock)
        return named(kSaveUndone);
    if (e.code() != platform::kLockWaitTimeout)
        return failure(e);
    bool salaryWork = false;
    try {
        salaryWork = shell::salaryWorkGoesElsewhere(db, compCode);
    } catch (const DbError &) {
        // Who holds him is then not known.
    }
    return named(salaryWork ? kHeldBySalaryWork : kHeldElsewhere);
}

template <class Result = SaveResult>
Result refused(Problem problem)
{
    Result r;
    r.problems.push_back(std::move(problem));
    return r;
}

Problem notAllowed(const QString &text)
{
    return Problem{text, Tone::Critical, QString(), -1, QString()};
}

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The columns of the employee row a statement writes and their values, in order. Each text
// is measured against its column as it is set: the server would cut a longer one without a
// word.
class EmployeeColumns
{
public:
    explicit EmployeeColumns(Db &db)
        : m_db(db)
    {}

    void set(const char *column, const QVariant &value)
    {
        m_columns << QString::fromLatin1(column);
        if (value.metaType().id() == QMetaType::QString)
            platform::requireFits(m_db, QStringLiteral("hr0910.hr_employee.") + m_columns.last(),
                                  value.toString());
        m_values << value;
    }

    QString insertSql() const
    {
        return QStringLiteral("Insert into hr0910.hr_employee(") + m_columns.join(QLatin1Char(','))
               + QStringLiteral(") Values(") + platform::placeholders(m_columns.size())
               + QStringLiteral(")");
    }
    // The assignments of an update, "column=?" each.
    QString assignments() const
    {
        QStringList set;
        for (const QString &column : m_columns)
            set << column + QStringLiteral("=?");
        return set.join(QLatin1Char(','));
    }
    const Params &values() const { return m_values; }

private:
    Db &m_db;
    QStringList m_columns;
    Params m_values;
};

// The present and the permanent address with their phones, which a new row and an edit write
// alike, in this order.
void setAddresses(EmployeeColumns &row, const EmployeeRecord &r)
{
    row.set("emp_address", trimmedUpper(r.address1));
    row.set("emp_address2", trimmedUpper(r.address2));
    row.set("emp_address3", trimmedUpper(r.address3));
    row.set("emp_pin", r.pin.trimmed());
    row.set("emp_phone", r.phone.trimmed());
    row.set("emp_mobile", r.mobile.trimmed());
    row.set("emp_p_address", trimmedUpper(r.pAddress1));
    row.set("emp_p_address2", trimmedUpper(r.pAddress2));
    row.set("emp_p_address3", trimmedUpper(r.pAddress3));
    row.set("emp_p_pin", r.pPin.trimmed());
    row.set("emp_p_phone", r.pPhone.trimmed());
    row.set("emp_p_mobile", r.pMobile.trimmed());
}

// The family, the person to tell in an emergency and the account numbers, which a new row
// and an edit write alike, in this order.
void setFamilyAndAccounts(EmployeeColumns &row, const EmployeeRecord &r)
{
    row.set("emp_father_name", r.fatherName.trimmed());
    row.set("emp_mother_name", r.motherName.trimmed());
    row.set("emp_spouse_name", r.spouse.trimmed());
    row.set("emp_child1", r.child1.trimmed());
    row.set("emp_child2", r.child2.trimmed());
    row.set("emp_child3", r.child3.trimmed());
    row.set("emp_e_name", r.eName.trimmed());
    row.set("emp_e_relation", r.eRelation.trimmed());
    row.set("emp_e_address", r.eAddress.trimmed());
    row.set("emp_e_phone", r.ePhone.trimmed());
    row.set("emp_e_mobile", r.eMobile.trimmed());
    row.set("emp_pan", r.pan.trimmed());
    row.set("emp_pf", r.pfAccount.trimmed());
    row.set("emp_esi", r.esiNo.trimmed());
    row.set("emp_bank", r.bankAccount.trimmed());
}

} // namespace

Problem weeklyOffConflict(const QDate &day, int offDay)
{
    return Problem{QStringLiteral("Leave applied for ") + platform::shortDate(day)
                       + QStringLiteral(" [ ") + weekdayName(offDay) + QStringLiteral("]"),
                   Tone::Critical, kWeeklyOffTitle, -1, QString()};
}

EmployeeStore::EmployeeStore(Db &db, StoreRules rules)
    : m_db(db)
    , m_rules(rules)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

int EmployeeStore::exec(const QString &sql, const Params &params)
{
    return m_db.exec(sql, bound(params));
}

platform::Reader EmployeeStore::query(const QString &sql, const Params &params)
{
    return m_db.query(sql, bound(params));
}

QString EmployeeStore::singleValue(const QString &sql, const Params &params)
{
    return m_db.singleValue(sql, bound(params));
}

QString EmployeeStore::counterId()
{
    const auto &s = mdlTarvelo::session();
    return QStringLiteral("EMP_") + s.CompCode + QStringLiteral("_") + s.UnitCode;
}

std::optional<QString> EmployeeStore::nextSerial()
{
    return mdlTarvelo::readNumberSetup(m_db, counterId());
}

// The same name and employee code in the current company and unit. The name is
// compared as typed; the server's collation ignores case and trailing blanks.
static const QString kDuplicateSql = QStringLiteral(
    "Select * from hr0910.hr_employee Where emp_name=? and comp_code=? and unit_code=?"
    " and emp_code_char=? and emp_code=?");

std::optional<Problem> EmployeeStore::findDuplicate(const EmployeeRecord &r)
{
    const auto &s = mdlTarvelo::session();
    const platform::Reader found = query(
        kDuplicateSql, {r.name, s.CompCode, s.UnitCode, r.codeChar.trimmed(), r.code.trimmed()});
    if (found.eof())
        return std::nullopt;
    return Problem{kSameEmployeeExists, Tone::Information, QString(), 0, QStringLiteral("TxCode")};
}

void EmployeeStore::insertEmployeeRow(const EmployeeRecord &r, const QString &serial)
{
    const QDateTime at = now();
    EmployeeColumns row(m_db);
    row.set("unit_code", mdlTarvelo::session().UnitCode);
    row.set("comp_code", r.compCode);
    row.set("emp_slno", serial);
    row.set("emp_name", trimmedUpper(r.name));
    row.set("emp_code_char", trimmedUpper(r.codeChar));
    row.set("emp_code", trimmedUpper(r.code));
    row.set("emp_dept_code", r.deptCode.trimmed());
    row.set("emp_desig_code", r.desigCode.trimmed());
    row.set("emp_gender", r.gender);
    row.set("emp_blood_group", r.bloodGroup.trimmed());
    row.set("emp_class_code", r.classCode.trimmed());
    row.set("emp_sal_code", r.scaleCode.trimmed());
    row.set("emp_scale_date", dateValue(QDate(r.scaleDate.year(), r.scaleDate.month(), 1)));
    row.set("emp_worktime_code", r.workTimeCode.trimmed());
    row.set("emp_cat_code", QString::number(r.category));
    row.set("emp_group_code", r.groupCode.trimmed());
    row.set("emp_doj", dateValue(r.doj));
    row.set("emp_dob", dateValue(r.dob));
    setAddresses(row, r);
    row.set("emp_type", r.typeCode.trimmed());
    row.set("emp_mail", r.email.trimmed());
    row.set("emp_alt_mail", r.altEmail.trimmed());
    row.set("emp_m_status", r.maritalStatus);
    row.set("emp_unit_code", r.unitCode.trimmed());
    row.set("emp_flag", 0);
    row.set("emp_disable", 0);
    row.set("emp_product_code", r.productCode.trimmed());
    setFamilyAndAccounts(row, r);
    row.set("emp_add_pf_flag", tick(r.additionalPf));
    row.set("emp_add_pf_rate", platform::Val(r.additionalPfRate));
    row.set("emp_pension", tick(r.pension));
    row.set("emp_pf_flag", tick(r.pf));
    row.set("emp_pf_limit", platform::Val(r.pfLimit));
    row.set("emp_esi_flag", tick(r.employeeEsi));
    row.set("emp_empr_esi_flag", tick(r.employerEsi));
    row.set("emp_da", platform::Val(r.da));
    row.set("emp_basic", platform::Val(r.basicPay));
    row.set("emp_performance_allowance", platform::Val(r.performanceAllowance));
    row.set("emp_interim_relief", platform::Val(r.interimRelief));
    row.set("emp_member_no", r.membershipNo.trimmed());
    row.set("emp_off_day", r.offDay);
    row.set("emp_off_status_date", platform::sqlDate(at.date()));
    row.set("emp_wel_fund", tick(r.welfareFund));
    row.set("emp_lw_fund", tick(r.lwFund));
    row.set("created_by", userNumber());
    row.set("created_date", m_rules.createdDate(at.date()));
    row.set("created_time", platform::auditTime(at.time()));
    exec(row.insertSql(), row.values());
}

static const QString kInsertQualificationSql = QStringLiteral(
    "Insert into hr0910.hr_emp_qual(unit_code,emp_slno,emp_qual,emp_year,emp_uty,qual_slno)"
    " values(?,?,?,?,?,?)");
static const QString kInsertAdditionSql = QStringLiteral(
    "Insert into hr0910.hr_emp_otheradditions(unit_code, comp_code,emp_slno, emp_add_code,"
    " emp_add_amt,emp_end_date, emp_add_slno) values(?,?,?,?,?,?,?)");
static const QString kInsertDeductionSql = QStringLiteral(
    "Insert into hr0910.hr_emp_otherdeductions(unit_code, comp_code,emp_slno, emp_ded_code,"
    " emp_ded_amt,emp_end_date, emp_ded_slno) values(?,?,?,?,?,?,?)");

// Every filled row is stored, in grid order: a blank row in between is skipped, never
// the end of the list.
void EmployeeStore::insertDetails(const EmployeeRecord &r, const QString &serial)
{
    // The Sl No of the list's entry `index`, the `filled`-th filled one.
    const auto number = [this](size_t index, int filled) {
        return m_rules.numbering == StoreRules::DetailNumbering::GridRows ? int(index) + 1
                                                                          : filled;
    };
    int filled = 0;
    for (size_t i = 0; i < r.qualifications.size(); ++i) {
        const Qualification &q = r.qualifications[i];
        if (blank(q.qualification))
            continue;
        platform::requireFits(m_db, QStringLiteral("hr0910.hr_emp_qual.emp_qual"), q.qualification);
        platform::requireFits(m_db, QStringLiteral("hr0910.hr_emp_qual.emp_year"), q.year);
        platform::requireFits(m_db, QStringLiteral("hr0910.hr_emp_qual.emp_uty"), q.university);
        exec(kInsertQualificationSql,
             {r.unitCode, serial, q.qualification, q.year, q.university, number(i, ++filled)});
    }
    const QString company = mdlTarvelo::session().CompCode;
    const auto items = [&](const std::vector<StandingItem> &list, const QString &sql) {
        int n = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const StandingItem &item = list[i];
            if (blank(item.name))
                continue;
            exec(sql, {r.unitCode, company, serial, item.code, platform::Val(item.amount),
                       dateValue(item.endDate), number(i, ++n)});
        }
    };
    items(r.additions, kInsertAdditionSql);
    items(r.deductions, kInsertDeductionSql);
}

static const QString kInsertDetailRowSql =
    QStringLiteral("Insert into hr0910.hr_emp_det(emp_slno)values(?)");

InsertResult EmployeeStore::insert(const EmployeeRecord &record)
{
    InsertResult result;
    if (!shell::rights::allowed(Right::EnterEmployee, userNumber())) {
        result.problems.push_back(notAllowed(kNotAllowedToEnter));
        return result;
    }
    try {
        if (auto duplicate = findDuplicate(record)) {
            result.problems.push_back(*duplicate);
            return result;
        }
        Transaction t(m_db);
        // Drawn with the counter row locked, so two workstations never share a
        // serial; a rollback leaves the counter as it was.
        const std::optional<QString> serial = mdlTarvelo::allocateCode(m_db, counterId());
        if (!serial || serial->trimmed().isEmpty()) {
            result.problems.push_back(
                Problem{mdlTarvelo::kNumberSetupMissing, Tone::Information, QString(), -1, {}});
            return result;
        }
        const QString slno = serial->trimmed();
        insertEmployeeRow(record, slno);
        insertDetails(record, slno);
        exec(kInsertDetailRowSql, {slno});
        t.commit();
        result.saved = true;
        result.serial = slno;
    } catch (const DbError &e) {
        result.problems.push_back(failure(e));
        return result;
    }
    // Announced only once the employee exists.
    EmployeeRecord announced = record;
    announced.serial = result.serial;
    result.notification = notificationUrl(announced);
    return result;
}

// Rows of any attendance type on a later day of the new weekly off keep it from
// changing; today does not count.
static const QString kConflictSql = QStringLiteral(
    "Select emp_date from hr_attendance where emp_slno=? and emp_date>? and emp_cancel_flag=0"
    " and DAYOFWEEK(emp_date)=? order by emp_date");

std::vector<QDate> EmployeeStore::weeklyOffConflicts(const QString &serial, int offDay)
{
    std::vector<QDate> days;
    const platform::Reader r =
        query(kConflictSql, {serial, platform::sqlDate(now().date()),
                                  offDay});
    for (const QVariantList &row : r.rows())
        days.push_back(row.value(0).toDate());
    return days;
}

static const QString kStoredOffDaySql =
    QStringLiteral("Select emp_off_day from hr_employee where emp_slno=?");
static const QString kStoredUnitSql =
    QStringLiteral("Select unit_code from hr_employee where emp_slno=?");

std::optional<QString> EmployeeStore::storedUnit(const QString &serial)
{
    const platform::Reader r = query(kStoredUnitSql, {serial});
    if (r.eof())
        return std::nullopt;
    return r.text(0);
}

// The update changes only employees entered in the current unit; anything else would
// replace the detail lists of an employee whose row stays as it was.
std::optional<Problem> EmployeeStore::storedEmployeeProblem(const QString &serial)
{
    const std::optional<QString> unit = storedUnit(serial);
    if (!unit)
        return Problem{kNoSuchEmployee, Tone::Information, QString(), -1, QString()};
    if (*unit != mdlTarvelo::session().UnitCode)
        return Problem{kOtherUnitEmployee, Tone::Information, QString(), -1, QString()};
    return std::nullopt;
}

std::optional<Problem> EmployeeStore::editRefusal(const QString &serial)
{
    const std::optional<QString> unit = storedUnit(serial.trimmed());
    if (!unit)
        return Problem{kNoStoredEmployee, Tone::Information, QString(), -1, QString()};
    if (*unit != mdlTarvelo::session().UnitCode)
        return Problem{kOtherUnitEdit, Tone::Information, QString(), -1, QString()};
    return std::nullopt;
}

UpdateResult EmployeeStore::update(const EmployeeRecord &record)
{
    if (!shell::rights::allowed(Right::EditEmployee, userNumber()))
        return refused<UpdateResult>(notAllowed(kNotAllowedToEnter));
    const QString serial = record.serial.trimmed();
    UpdateResult result;
    try {
        if (auto problem = storedEmployeeProblem(serial))
            return refused<UpdateResult>(*problem);
        const int storedDay = singleValue(kStoredOffDaySql, {serial}).toInt();
        const int newDay = record.offDay;
        const bool dayChanged = newDay != storedDay;
        if (dayChanged) {
            const std::vector<QDate> days = weeklyOffConflicts(serial, newDay);
            for (const QDate &day : days)
                result.problems.push_back(weeklyOffConflict(day, newDay));
            if (!days.empty())
                return result;
        }

        Transaction t(m_db);
        if (std::optional<Problem> problem = payChangedSince(record, serial))
            return refused<UpdateResult>(*problem);
        updateEmployeeRow(record, serial, newDay);
        if (dayChanged) {
            // A row recorded since the first check blocks the change all the same.
            const std::vector<QDate> days = weeklyOffConflicts(serial, newDay);
            if (!days.empty()) {
                result.problems.push_back(weeklyOffConflict(days.front(), newDay));
                return result;
            }
            markWeeklyOff(record, serial, newDay);
        }
        replaceDetails(record, serial);
        readKeptValues(record, serial, result);
        t.commit();
        result.saved = true;
    } catch (const DbError &e) {
        result.problems.push_back(
            saveFailure(m_db, e, record.codeChar + record.code, record.compCode));
    }
    return result;
}

void EmployeeStore::updateEmployeeRow(const EmployeeRecord &r, const QString &serial, int offDay)
{
    const QDateTime at = now();
    const int user = userNumber();
    EmployeeColumns row(m_db);
    // Only the administrator renames an employee; for anyone else the name stays.
    if (shell::rights::allowed(Right::RenameEmployee, user))
        row.set("emp_name", r.name);
    row.set("emp_code_char", r.codeChar);
    row.set("emp_code", r.code);
    setAddresses(row, r);
    row.set("emp_dept_code", r.deptCode.trimmed());
    row.set("emp_desig_code", r.desigCode.trimmed());
    row.set("emp_unit_code", r.unitCode.trimmed());
    row.set("emp_type", r.typeCode.trimmed());
    row.set("emp_class_code", r.classCode.trimmed());
    row.set("emp_blood_group", r.bloodGroup.trimmed());
    row.set("comp_code", r.compCode);
    row.set("emp_mail", r.email.trimmed());
    row.set("emp_alt_mail", r.altEmail.trimmed());
    row.set("emp_product_code", r.productCode.trimmed());
    row.set("emp_group_code", r.groupCode.trimmed());
    row.set("emp_sal_code", r.scaleCode.trimmed());
    row.set("emp_worktime_code", r.workTimeCode.trimmed());
    row.set("emp_cat_code", QString::number(r.category));
    row.set("emp_gender", r.gender);
    row.set("emp_m_status", r.maritalStatus);
    row.set("emp_scale_date", dateValue(r.scaleDate));
    row.set("emp_doj", dateValue(r.doj));
    row.set("emp_dob", dateValue(r.dob));
    setFamilyAndAccounts(row, r);
    row.set("emp_member_no", r.membershipNo.trimmed());
    row.set("emp_add_pf_flag", tick(r.additionalPf));
    row.set("emp_pension", tick(r.pension));
    row.set("emp_pf_flag", tick(r.pf));
    row.set("emp_esi_flag", tick(r.employeeEsi));
    row.set("emp_empr_esi_flag", tick(r.employerEsi));
    row.set("emp_wel_fund", tick(r.welfareFund));
    row.set("emp_lw_fund", tick(r.lwFund));
    row.set("emp_add_pf_rate", platform::Val(r.additionalPfRate));
    row.set("emp_pf_limit", platform::Val(r.pfLimit));
    row.set("emp_da", platform::Val(r.da));
    // The salary run raises the pay; a form read before it writes the pay back only when the
    // clerk changed it (payChangedSince).
    if (payChanged(r))
        row.set("emp_basic", platform::Val(r.basicPay));
    row.set("emp_performance_allowance", platform::Val(r.performanceAllowance));
    row.set("emp_interim_relief", platform::Val(r.interimRelief));
    // The balances move with every leave entry; the form writes them back only when the
    // user who keeps them changed them, so a form opened earlier cannot undo an entry.
    // The older window writes both back on every update.
    if (m_rules.leaveCredits == StoreRules::LeaveCredits::EveryUpdate) {
        row.set("emp_casual_leave", platform::Val(r.casual));
        row.set("emp_earned_leave", platform::Val(r.earned));
    } else if (shell::rights::allowed(Right::ChangeLeaveBalance, user)) {
        if (platform::Val(r.casual) != platform::Val(r.asLoaded.casual))
            row.set("emp_casual_leave", platform::Val(r.casual));
        if (platform::Val(r.earned) != platform::Val(r.asLoaded.earned))
            row.set("emp_earned_leave", platform::Val(r.earned));
    }
    row.set("emp_off_day", offDay);
    row.set("modified_by", user);
    row.set("modified_date", platform::auditDate(at.date()));
    row.set("modified_time", platform::auditTime(at.time()));
    exec(QStringLiteral("Update hr0910.hr_employee set ") + row.assignments()
             + QStringLiteral(" where emp_slno=? and unit_code=?"),
         row.values() + Params{serial, mdlTarvelo::session().UnitCode});
}

static const QString kKeptValuesSql = QStringLiteral(
    "Select emp_name,emp_earned_leave,emp_casual_leave,emp_basic from hr_employee where "
    "emp_slno=? for update");

// Read inside the update, on the row it holds until it commits: what this save leaves stored.
// Without the row, what the window holds.
void EmployeeStore::readKeptValues(const EmployeeRecord &r, const QString &serial,
                                   UpdateResult &result)
{
    const platform::Reader row = query(kKeptValuesSql, {serial});
    if (row.eof()) {
        result.name = r.name;
        result.stored = {r.earned, r.casual, r.basicPay};
        return;
    }
    result.name = row.text(QStringLiteral("emp_name"));
    result.stored = changingValues(row);
}

static const QString kStoredPaySql =
    QStringLiteral("Select emp_basic from hr_employee where emp_slno=? for update");

// A pay the clerk typed over one that changed since the window read it (a salary run raised
// it, another workstation corrected it) would undo that change unseen. Read with the row held
// until the save commits.
std::optional<Problem> EmployeeStore::payChangedSince(const EmployeeRecord &r,
                                                      const QString &serial)
{
    if (!payChanged(r))
        return std::nullopt;
    const platform::Reader stored = query(kStoredPaySql, {serial});
    if (stored.eof())
        return std::nullopt;
    const double pay = stored.number(QStringLiteral("emp_basic"));
    if (platform::Val(platform::formatAmount(pay)) == platform::Val(r.asLoaded.basicPay))
        return std::nullopt;
    // The pay box is on the form's fourth page, Other Details.
    return Problem{kPayChangedSince.arg(platform::formatNumber(pay, QStringLiteral("#,##0.00"))),
                   Tone::Information, QString(), 3, QStringLiteral("TxBasicPay")};
}

static const QString kStatusDateSql =
    QStringLiteral("Select emp_off_status_date from hr_employee where emp_slno=?");
static const QString kDayRecordedSql = QStringLiteral(
    "Select count(*) from hr_attendance where emp_slno=? and emp_date=? and emp_cancel_flag=0");
static const QString kInsertWeeklyOffSql = QStringLiteral(
    "Insert into hr_attendance(unit_code,comp_code,emp_slno,emp_code,emp_date,emp_att_type,"
    "emp_leave_code) values(?,?,?,?,?,'L0007','')");
static const QString kSetStatusDateSql =
    QStringLiteral("Update hr_employee set emp_off_status_date=? where emp_slno=?");

// Every day of the new weekly off from the day it was last set up to today that has
// no row of its own becomes a weekly-off day.
void EmployeeStore::markWeeklyOff(const EmployeeRecord &r, const QString &serial, int offDay)
{
    const QDate today = now().date();
    const platform::Reader status = query(kStatusDateSql, {serial});
    QDate day = status.eof() || status.isNull(QStringLiteral("emp_off_status_date"))
                    ? today
                    : status.value(0).toDate();
    if (!day.isValid())
        day = today;
    for (; day <= today; day = day.addDays(1)) {
        if (weekdayNumber(day) != offDay)
            continue;
        const QString date = platform::sqlDate(day);
        if (singleValue(kDayRecordedSql, {serial, date}).toInt() > 0)
            continue;
        exec(kInsertWeeklyOffSql, {r.unitCode, r.compCode, serial, r.codeChar + r.code, date});
    }
    exec(kSetStatusDateSql, {platform::sqlDate(today), serial});
}

static const QString kDeleteQualificationsSql =
    QStringLiteral("Delete from hr0910.hr_emp_qual where emp_slno=?");
static const QString kDeleteAdditionsSql =
    QStringLiteral("Delete from hr0910.hr_emp_otheradditions where emp_slno=?");
static const QString kDeleteDeductionsSql =
    QStringLiteral("Delete from hr0910.hr_emp_otherdeductions where emp_slno=?");

void EmployeeStore::replaceDetails(const EmployeeRecord &r, const QString &serial)
{
    exec(kDeleteQualificationsSql, {serial});
    exec(kDeleteAdditionsSql, {serial});
    exec(kDeleteDeductionsSql, {serial});
    insertDetails(r, serial);
}

static const QString kEmployeeExistsSql =
    QStringLiteral("Select count(*) from hr_employee where emp_slno=?");
static const QString kDiscontinueSql = QStringLiteral(
    "Update hr_employee set emp_disable=1, emp_doe = ?  where emp_slno=?");
static const QString kDisableSql =
    QStringLiteral("Update hr_employee set emp_disable=1 where emp_slno=?");

SaveResult EmployeeStore::discontinue(const QString &serial, std::optional<QDate> exitDate)
{
    if (!shell::rights::allowed(Right::DiscontinueEmployee, userNumber()))
        return refused(notAllowed(kNotAllowedToDiscontinue));
    const QString slno = serial.trimmed();
    SaveResult result;
    try {
        Transaction t(m_db);
        if (singleValue(kEmployeeExistsSql, {slno}).toInt() == 0)
            return refused(Problem{kNoSuchEmployee, Tone::Information, QString(), -1, QString()});
        if (exitDate) {
            exec(kDiscontinueSql, {dateValue(*exitDate), slno});
        } else if (exec(kDisableSql, {slno}) != 1) {
            // Only the flag changes, so no changed row means someone set it before.
            return refused(
                Problem{kAlreadyDiscontinued, Tone::Information, QString(), -1, QString()});
        }
        t.commit();
        result.saved = true;
    } catch (const DbError &e) {
        result.problems.push_back(saveFailure(m_db, e, slno, mdlTarvelo::session().CompCode));
    }
    return result;
}

} // namespace employees

#include "salaryrecords.h"

#include "platform/format.h"

namespace salary {

using platform::numberAsWritten;
using platform::Params;

namespace {

const QString kInsertLinesHead = QStringLiteral(
    "Insert into hr0910.hr_emp_salary(unit_code,comp_code,emp_code,emp_slno,emp_sal_date_from,"
    "emp_sal_date_to,emp_sal_dr,emp_sal_cr,emp_sal_type, emp_sal_slno,emp_sal_ad,emp_LP_Full,"
    "emp_LP_Half,emp_cpi_cur,emp_cpi_last) values");
const QString kLineValues = QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,");
const QString kTwoValues = QStringLiteral("?,?");
const QString kTwoDefaults = QStringLiteral("DEFAULT,DEFAULT");

const QString kInsertSnapshotHead = QStringLiteral(
    " Insert into hr_emp_sal_det(emp_slno, emp_code,emp_comp_code, emp_desig_code, "
    "emp_dept_code, emp_unit_code, emp_class_code, emp_sal_code, emp_cat_code, emp_group_code, "
    "emp_type, emp_pf_ac_no, emp_bank_ac_no, emp_esi_ac_no, emp_sal_date_from, emp_sal_date_to, "
    "emp_pf_flag, emp_pf_limit, emp_add_pf_flag, emp_add_pf_rate, emp_pension, emp_esi_flag, "
    "emp_empr_esi_flag)  ");
const QString kSnapshotValues = QStringLiteral("?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?");
const QString kInsertSnapshot =
    kInsertSnapshotHead + QStringLiteral("values(") + kSnapshotValues + QStringLiteral(")");
const QString kWhileHeld =
    QStringLiteral(" from hr0910.hr_employee where emp_slno=? and emp_basic=? and emp_old_bp=?");
// The snapshot, only while the employee row holds the pays it was read with.
const QString kInsertSnapshotWhileHeld =
    kInsertSnapshotHead + QStringLiteral("select ") + kSnapshotValues + kWhileHeld;

const QString kDeleteLines = QStringLiteral(
    "Delete from hr_emp_salary where emp_slno=? and emp_sal_date_from>=? and emp_sal_date_to<=?");
const QString kDeleteSnapshots = QStringLiteral(
    "Delete from hr_emp_sal_det where emp_slno=? and emp_sal_date_from>=? and emp_sal_date_to<=?");
const QString kBasicLineCount = QStringLiteral(
    "Select count(*) from hr_emp_salary where emp_slno=? and emp_sal_date_from>=? and "
    "emp_sal_date_to<=? and emp_sal_type in ('OTH0000000001','OTH0000000002')");
const QString kAndCompany = QStringLiteral(" and comp_code=?");
// The lines of a company's run of a period: see companyHasLines. They are read from the
// company's lines of the period, then each one's employee, on any statistics the server
// holds: stale ones (after a deletion, or in a company's first month) would otherwise have
// it read the company's lines once for every employee.
const QString kCompanyRunLines = QStringLiteral(
    " from hr0910.hr_emp_salary s force index (ix_emp_salary_comp_period) straight_join "
    "hr0910.hr_employee e on e.emp_slno=s.emp_slno where e.emp_flag=0 and s.comp_code=? and "
    "s.emp_sal_date_from>=? and s.emp_sal_date_to<=?");
const QString kCompanyLines = QStringLiteral("Select 1") + kCompanyRunLines
                              + QStringLiteral(" limit 1");
const QString kDeleteCompanyLines = QStringLiteral("Delete s") + kCompanyRunLines;
// The company's periods, one at a time in the order of the index, each one step into it:
// forward, the first from a day on, then the one after a period; backward, the last that
// starts on or before a day, then the one before a period.
const QString kLinePeriodsHead = QStringLiteral(
    "Select emp_sal_date_from, emp_sal_date_to from hr0910.hr_emp_salary force index "
    "(ix_emp_salary_comp_period) where comp_code=? and emp_sal_date_from<=?");
const QString kForward = QStringLiteral(" order by emp_sal_date_from, emp_sal_date_to limit 1");
const QString kBackward =
    QStringLiteral(" order by emp_sal_date_from desc, emp_sal_date_to desc limit 1");
const QString kFirstLinePeriod =
    kLinePeriodsHead + QStringLiteral(" and emp_sal_date_from>=?") + kForward;
const QString kNextLinePeriod =
    kLinePeriodsHead
    + QStringLiteral(
        " and (emp_sal_date_from>? or (emp_sal_date_from=? and emp_sal_date_to>?))")
    + kForward;
const QString kLastLinePeriod = kLinePeriodsHead + kBackward;
const QString kPreviousLinePeriod =
    kLinePeriodsHead
    + QStringLiteral(
        " and (emp_sal_date_from<? or (emp_sal_date_from=? and emp_sal_date_to<?))")
    + kBackward;
// Whether an employee on the rolls has lines of exactly the period.
const QString kPeriodLinesOnTheRolls = QStringLiteral(
    "Select 1 from hr0910.hr_emp_salary s force index (ix_emp_salary_comp_period) straight_join "
    "hr0910.hr_employee e on e.emp_slno=s.emp_slno where e.emp_flag=0 and s.comp_code=? and "
    "s.emp_sal_date_from=? and s.emp_sal_date_to=? limit 1");
// The run's record of exactly the period.
const QString kRunRecord = QStringLiteral(
    "Select ended_at is not null, whole_run from hr0910.hr_sal_run where comp_code=? and "
    "emp_sal_date_from=? and emp_sal_date_to=?");
const QString kRecordsBefore = QStringLiteral(
    "Select emp_sal_date_from, emp_sal_date_to, ended_at is not null, whole_run from "
    "hr0910.hr_sal_run where comp_code=? and emp_sal_date_to<? order by emp_sal_date_from, "
    "emp_sal_date_to");
// The last day a period may end on: where the walk back to the company's last period begins.
const QDate kLastDay(9999, 12, 31);
// The employees of a company's period are its employees on the rolls (emp_flag 0) who had
// joined by the period's last day, and whoever has his salary of it: the snapshot a run of the
// company wrote of him, or the company's lines of him. Of an employee on the rolls, whether he
// is one of the company's employees of the period, the company and the period's last day bound
// (an empty date of joining counts as joined).
const QString kOfThePeriod = QStringLiteral(
    "comp_code=? and emp_disable=0 and (emp_doj is null or emp_doj<=?)");
// Each employee on the rolls is looked up once among his own lines and snapshots, as values of
// his row, which the server never turns into a read of the company's lines per employee,
// whatever its statistics say; each lookup names his period whole, so it goes straight to it,
// not through his years of salary before it. Counted: those who have their salary, and how
// many of them are not among the company's employees of the period now.
const QString kPeriodEmployeesPaid =
    QStringLiteral("Select count(*), coalesce(sum(not (") + kOfThePeriod
    + QStringLiteral(
        ")),0) from (select e.comp_code, e.emp_disable, e.emp_doj, coalesce((select 1 from "
        "hr0910.hr_emp_salary s force index (ix_emp_salary_emp_period) where "
        "s.emp_slno=e.emp_slno and s.comp_code=? and s.emp_sal_date_from=? and "
        "s.emp_sal_date_to=? limit 1), (select 1 from hr0910.hr_emp_sal_det d force index "
        "(ix_emp_sal_det_emp_period) where d.emp_slno=e.emp_slno and d.emp_comp_code=? and "
        "d.emp_sal_date_from=? and d.emp_sal_date_to=? limit 1)) as paid from "
        "hr0910.hr_employee e where e.emp_flag=0) r where r.paid is not null");
// The company's employees of a period on the rolls.
const QString kPeriodEmployees =
    QStringLiteral("Select count(*) from hr0910.hr_employee force index (ix_employee_active) "
                   "where emp_flag=0 and ")
    + kOfThePeriod;
// Snapshots of the company's employees of exactly the period that no line of the period goes
// with: what a deleted run left.
const QString kRemoveStaleSnapshots = QStringLiteral(
    "Delete d from hr0910.hr_emp_sal_det d where d.emp_comp_code=? and d.emp_sal_date_from=? "
    "and d.emp_sal_date_to=? and not exists (select 1 from hr0910.hr_emp_salary s force index "
    "(ix_emp_salary_emp_period) where s.emp_slno=d.emp_slno and s.emp_sal_date_from=? and "
    "s.emp_sal_date_to=?)");

const QString kRecordPayHead = QStringLiteral(
    "Insert into hr0910.hr_emp_sal_basic (emp_slno,comp_code,emp_sal_date_from,emp_sal_date_to,"
    "basic_change,basic_before,basic_stored,basic_replaced,old_bp_before) ");
const QString kRecordPay = kRecordPayHead + QStringLiteral("values (?,?,?,?,?,?,?,?,?)");
// Pay records with the pays the employee row holds, the latest first. The rows are read as
// committed and held until the undo's commit, so a pay corrected meanwhile is seen.
const QString kPayRecordsHead = QStringLiteral(
    "Select p.*, e.emp_basic, e.emp_old_bp from hr0910.hr_emp_sal_basic p inner join "
    "hr0910.hr_employee e on e.emp_slno=p.emp_slno where ");
const QString kPayRecordsTail = QStringLiteral(" order by p.basic_slno desc for update");
const QString kEmployeePay = QStringLiteral(
    "p.emp_slno=? and p.emp_sal_date_from>=? and p.emp_sal_date_to<=?");
const QString kCompanyPay = QStringLiteral(
    "e.emp_flag=0 and p.comp_code=? and p.emp_sal_date_from>=? and p.emp_sal_date_to<=?");
const QString kDeletePayRecords = QStringLiteral(
    "Delete p from hr0910.hr_emp_sal_basic p inner join hr0910.hr_employee e on "
    "e.emp_slno=p.emp_slno where ");

const QString kMarkerTest = QStringLiteral(
    "Select * from hr_finalize where entry_date=? and entry_type=? and comp_code=?");
const QString kWritePay =
    QStringLiteral("Update hr_employee set emp_basic=?, emp_old_bp=? where emp_slno=?");
const QString kWhileRowHolds = QStringLiteral(" and emp_basic=? and emp_old_bp=?");
const QString kReplacePay = kWritePay + kWhileRowHolds;
const QString kSetBasic = QStringLiteral("Update hr_employee set emp_basic=? where emp_slno=?");
const QString kReplaceBasic = kSetBasic + kWhileRowHolds;
const QString kLetHeldPayGo =
    QStringLiteral("Update hr_employee set emp_old_bp=0 where emp_slno=?") + kWhileRowHolds;

// A text value: an empty field is written as an empty text, never as NULL.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// The print order as its one-decimal text, so 9.1 is stored as 9.1.
QString printOrderText(double order)
{
    return QString::number(order, 'g', 15);
}

// The period a step into the index of the company's periods found, if any.
std::optional<Period> periodOf(const platform::Reader &r)
{
    if (r.eof())
        return std::nullopt;
    return Period{r.value(0).toDate(), r.value(1).toDate(), QString()};
}

PayRecord payRecordOf(const platform::Reader &r)
{
    PayRecord p;
    p.serial = r.text(QStringLiteral("emp_slno"));
    p.compCode = r.text(QStringLiteral("comp_code"));
    p.period = {r.value(QStringLiteral("emp_sal_date_from")).toDate(),
                r.value(QStringLiteral("emp_sal_date_to")).toDate(), QString()};
    p.change = changeOf(r.text(QStringLiteral("basic_change")));
    p.before = r.number(QStringLiteral("basic_before"));
    p.stored = r.number(QStringLiteral("basic_stored"));
    p.replaced = r.number(QStringLiteral("basic_replaced"));
    p.heldBefore = r.number(QStringLiteral("old_bp_before"));
    return p;
}

} // namespace

LineOwner LineOwner::of(const EmployeeRow &e)
{
    return {e.unitCode, e.compCode, e.code, e.serial};
}

SalaryRecords::SalaryRecords(platform::Db &db)
    : m_db(db)
{
}

void SalaryRecords::insertSnapshot(const EmployeeRow &e, const Period &period)
{
    m_db.exec(kInsertSnapshot, snapshotValues(e, period));
}

bool SalaryRecords::insertSnapshotWhileHeld(const EmployeeRow &e, const Period &period)
{
    return m_db.exec(kInsertSnapshotWhileHeld,
                     snapshotValues(e, period) + Params{text(e.serial), e.basic, e.heldPay})
           > 0;
}

Params SalaryRecords::snapshotValues(const EmployeeRow &e, const Period &period)
{
    return {text(e.serial), text(e.code), text(e.compCode), text(e.desigCode),
            text(e.deptCode), text(e.unitCode), text(e.classCode), text(e.scaleCode),
            text(e.catCode), text(e.groupCode), text(e.type), text(e.pfNumber),
            text(e.bankAccount), text(e.esiNumber), period.from, period.to, e.pfFlag,
            numberAsWritten(e.pfLimit), e.addPfFlag, numberAsWritten(e.addPfRate),
            e.pension, e.esiFlag, e.employerEsiFlag};
}

void SalaryRecords::insertLines(const LineOwner &owner, const Period &period,
                                const SalaryLines &lines)
{
    if (lines.empty())
        return;
    QString sql = kInsertLinesHead;
    Params params;
    params.reserve(qsizetype(lines.size()) * 15);
    bool first = true;
    for (const SalaryLine &line : lines) {
        if (!first)
            sql += QLatin1Char(',');
        first = false;
        sql += kLineValues;
        params << text(owner.unitCode) << text(owner.compCode) << text(owner.empCode)
               << text(owner.serial) << period.from << period.to << numberAsWritten(line.dr())
               << numberAsWritten(line.cr()) << text(line.payHead)
               << printOrderText(line.printOrder) << line.group;
        if (line.lossOfPay) {
            sql += kTwoValues;
            params << numberAsWritten(line.lossOfPay->full)
                   << numberAsWritten(line.lossOfPay->half);
        } else {
            sql += kTwoDefaults;
        }
        sql += QLatin1Char(',');
        if (line.priceIndices) {
            sql += kTwoValues;
            params << numberAsWritten(line.priceIndices->current)
                   << numberAsWritten(line.priceIndices->last);
        } else {
            sql += kTwoDefaults;
        }
        sql += QLatin1Char(')');
    }
    m_db.exec(sql, params);
}

int SalaryRecords::deleteLines(const QString &serial, const Period &period)
{
    return m_db.exec(kDeleteLines, {serial, period.from, period.to});
}

int SalaryRecords::deleteSnapshots(const QString &serial, const Period &period)
{
    return m_db.exec(kDeleteSnapshots, {serial, period.from, period.to});
}

bool SalaryRecords::hasBasicLine(const QString &serial, const Period &period)
{
    return m_db.singleValue(kBasicLineCount, {serial, period.from, period.to}).toInt() > 0;
}

bool SalaryRecords::hasBasicLine(const QString &serial, const QString &compCode,
                                 const Period &period)
{
    return m_db.singleValue(kBasicLineCount + kAndCompany,
                            {serial, period.from, period.to, compCode})
               .toInt()
           > 0;
}

bool SalaryRecords::companyHasLines(const QString &compCode, const Period &period)
{
    return !m_db.query(kCompanyLines, {compCode, period.from, period.to}).eof();
}

RunCoverage SalaryRecords::companyRunCoverage(const QString &compCode, const Period &period)
{
    const platform::Reader run = m_db.query(
        kPeriodEmployeesPaid, {compCode, period.to, compCode, period.from, period.to, compCode,
                               period.from, period.to});
    RunCoverage coverage;
    coverage.paid = run.value(0).toInt();
    coverage.employees =
        m_db.singleValue(kPeriodEmployees, {compCode, period.to}).toInt() + run.value(1).toInt();
    return coverage;
}

int SalaryRecords::removeStaleSnapshots(const QString &compCode, const Period &period)
{
    return m_db.exec(kRemoveStaleSnapshots,
                     {compCode, period.from, period.to, period.from, period.to});
}

bool SalaryRecords::paidOnTheRolls(const QString &compCode, const Period &period)
{
    return !m_db.query(kPeriodLinesOnTheRolls, {compCode, period.from, period.to}).eof();
}

std::vector<Period> SalaryRecords::companyLinePeriods(const QString &compCode,
                                                      const Period &bounds,
                                                      PeriodsMeeting meeting)
{
    std::vector<Period> periods;
    if (meeting == PeriodsMeeting::Inside) {
        for (std::optional<Period> p =
                 periodOf(m_db.query(kFirstLinePeriod, {compCode, bounds.to, bounds.from}));
             p; p = periodOf(m_db.query(kNextLinePeriod,
                                        {compCode, bounds.to, p->from, p->from, p->to}))) {
            if (p->to <= bounds.to && paidOnTheRolls(compCode, *p))
                periods.push_back(*p);
        }
        return periods;
    }
    for (std::optional<Period> p = periodOf(m_db.query(kLastLinePeriod, {compCode, bounds.to}));
         p; p = periodOf(m_db.query(kPreviousLinePeriod,
                                    {compCode, bounds.to, p->from, p->from, p->to}))) {
        if (p->to >= bounds.from) {
            if (paidOnTheRolls(compCode, *p))
                periods.insert(periods.begin(), *p);
        } else if (platform::wholeMonthEnd(p->from) < bounds.from) {
            break;
        }
    }
    return periods;
}

std::optional<Period> SalaryRecords::lastCompanyLinePeriod(const QString &compCode,
                                                           const QDate &day)
{
    for (std::optional<Period> p = periodOf(m_db.query(kLastLinePeriod, {compCode, kLastDay}));
         p && p->from > day; p = periodOf(m_db.query(kPreviousLinePeriod,
                                                     {compCode, kLastDay, p->from, p->from,
                                                      p->to}))) {
        if (paidOnTheRolls(compCode, *p))
            return p;
    }
    return std::nullopt;
}

std::optional<SalaryRecords::RunRecord> SalaryRecords::runRecord(const QString &compCode,
                                                                 const Period &period)
{
    const platform::Reader r = m_db.query(kRunRecord, {compCode, period.from, period.to});
    if (r.eof())
        return std::nullopt;
    return RunRecord{r.value(0).toInt() != 0, r.value(1).toInt() != 0};
}

std::vector<SalaryRecords::PeriodRecord> SalaryRecords::runRecordsBefore(const QString &compCode,
                                                                         const QDate &day)
{
    std::vector<PeriodRecord> records;
    for (platform::Reader r = m_db.query(kRecordsBefore, {compCode, day}); !r.eof(); r.next())
        records.push_back({*periodOf(r), RunRecord{r.value(2).toInt() != 0,
                                                   r.value(3).toInt() != 0}});
    return records;
}

int SalaryRecords::deleteCompanyLines(const QString &compCode, const Period &period)
{
    return m_db.exec(kDeleteCompanyLines, {compCode, period.from, period.to});
}

bool SalaryRecords::markerExists(const QString &entryType, const QDate &entryDate,
                                 const QString &compCode)
{
    return !m_db.query(kMarkerTest, {entryDate, entryType, compCode}).eof();
}

void SalaryRecords::writePay(const QString &serial, double basic, double held)
{
    m_db.exec(kWritePay, {basic, held, text(serial)});
}

void SalaryRecords::setBasic(const QString &serial, double basic)
{
    m_db.exec(kSetBasic, {numberAsWritten(basic), text(serial)});
}

bool SalaryRecords::leavesPay(const EmployeeRow &row, const std::optional<BasicPayChange> &change)
{
    if (!change)
        return true;
    if (change->kind == BasicChange::HeldLetGo)
        return row.heldPay == 0;
    return numberAsWritten(change->pay) == row.basic
           && (change->kind != BasicChange::Raise
               || numberAsWritten(change->previous) == row.heldPay);
}

bool SalaryRecords::storePay(const EmployeeRow &row, const BasicPayChange &change)
{
    // (The server counts an update that leaves the row's values as they were as changing no
    // row, which would read as a pay changed elsewhere: leavesPay's changes never come here.)
    const Params whileHeld{text(row.serial), row.basic, row.heldPay};
    if (change.kind == BasicChange::HeldLetGo)
        return m_db.exec(kLetHeldPayGo, whileHeld) > 0;
    if (change.kind != BasicChange::Raise)
        return m_db.exec(kReplaceBasic, Params{numberAsWritten(change.pay)} + whileHeld) > 0;
    return m_db.exec(kReplacePay,
                     Params{numberAsWritten(change.pay), numberAsWritten(change.previous)}
                         + whileHeld)
           > 0;
}

void SalaryRecords::recordPay(const EmployeeRow &row, const QString &compCode,
                              const Period &period, const std::optional<BasicPayChange> &change)
{
    const BasicChange kind = change ? change->kind : BasicChange::None;
    // The pays the row held go in as it held them, unrounded, so the undo gives them back
    // to the last digit, and so they compare equal with the row's own; the stored pay as it
    // is written into the row, so an increment taken off the pay as stored leaves exactly the
    // pay before.
    const bool storesPay = change && change->kind != BasicChange::HeldLetGo;
    const double stored = storesPay ? numberAsWritten(change->pay) : row.basic;
    const double replaced = storesPay ? change->previous : 0;
    m_db.exec(kRecordPay, {text(row.serial), text(compCode), period.from, period.to,
                           changeCode(kind), row.basic, stored, replaced, row.heldPay});
}

QHash<QString, SalaryRecords::Undone> SalaryRecords::undoRecords(platform::Reader r)
{
    QHash<QString, Undone> undoneOf; // what each row holds as its records are undone
    for (; !r.eof(); r.next()) {
        const PayRecord record = payRecordOf(r);
        const QString key = codeKey(record.serial);
        auto now = undoneOf.find(key);
        if (now == undoneOf.end()) {
            now = undoneOf.insert(key, Undone{RowPay{r.number(QStringLiteral("emp_basic")),
                                                     r.number(QStringLiteral("emp_old_bp"))},
                                              {}});
        }
        if (const std::optional<RowPay> restored = undone(record, now->pay)) {
            writePay(record.serial, restored->basic, restored->held);
            now->pay = *restored;
        }
        now->periods.push_back(record.period);
    }
    return undoneOf;
}

std::optional<double> SalaryRecords::undoPay(const QString &serial, const Period &period)
{
    const Params params{text(serial), period.from, period.to};
    const QHash<QString, Undone> undoneOf =
        undoRecords(m_db.query(kPayRecordsHead + kEmployeePay + kPayRecordsTail, params));
    if (undoneOf.isEmpty())
        return std::nullopt;
    m_db.exec(kDeletePayRecords + kEmployeePay, params);
    return undoneOf.value(codeKey(serial)).pay.basic;
}

QHash<QString, std::vector<Period>> SalaryRecords::undoCompanyPay(const QString &compCode,
                                                                  const Period &period)
{
    const Params params{text(compCode), period.from, period.to};
    const QHash<QString, Undone> undoneOf =
        undoRecords(m_db.query(kPayRecordsHead + kCompanyPay + kPayRecordsTail, params));
    m_db.exec(kDeletePayRecords + kCompanyPay, params);
    QHash<QString, std::vector<Period>> periods;
    for (auto it = undoneOf.cbegin(); it != undoneOf.cend(); ++it)
        periods.insert(it.key(), it->periods);
    return periods;
}

} // namespace salary

/*
 * Builds the statements and reads the rows for the day lists of the month's inputs. One list is
 * the night allowance. The others are the pay-head lists for additions, deductions and bonus,
 * whose statement and column fields all come from payDayList. Each rows function runs the matching
 * query function's statement, finds its field positions once with fieldsOf, then turns every row
 * into cell texts. salaryGeneratedFrom and cancelNightAllowance are single statements run on the
 * connection the caller passes.
 */
#include "daylists.h"

#include "platform/format.h"

namespace inputs {

namespace {

// Serves only as the base of a statement: kLive, then kOneEmployee when needed, then kNightOrder
// are appended to it. Its two placeholders take the company and then the day.
const QString kNightAllowance =
    QStringLiteral("Select "
                   "hr_night_allowance.*,hr_night_allowance.ns_emp_slno,hr_night_allowance.ns_"
                   "emp_code,"
                   "emp_name,emp_unit_code From hr_night_allowance Inner join hr_employee on "
                   "hr_employee.emp_slno=hr_night_allowance.ns_emp_slno  where "
                   "hr_night_allowance.comp_code=? and  ns_entry_date=?");
const QString kLive = QStringLiteral(" and cancel_flag=0");
// Adds a third placeholder, bound only when an employee serial is given.
const QString kOneEmployee = QStringLiteral("  and ns_emp_slno=?");
const QString kNightOrder = QStringLiteral(" order by ns_entry_date,ns_slno");

// Binds the day before the company, and so do the pay-head statements.
const QString kSalaryFrom = QStringLiteral("select * from hr_finalize where entry_date>=? and "
                                           "comp_code=? and entry_type='SAL'");
const QString kCancel =
    QStringLiteral("Update hr_night_allowance set cancel_flag=1 where ns_slno=?");

// The statement of each pay-head list and the fields of its six columns.
struct PayDayListDef
{
    QString sql;
    QStringList fields;
};

// Deductions and Bonus get their own definitions; Additions, and any other value, falls through to
// the additions list.
const PayDayListDef &payDayList(PayDayList list)
{
    static const PayDayListDef additions{
        QStringLiteral("Select hr_sal_additions.*,allowance_name,emp_slno,emp_code,emp_name From "
                       "hr_sal_additions Inner join hr_employee on emp_slno=sal_add_emp_slno "
                       "Inner join hr_otherallowance on "
                       "allowance_code=hr_sal_additions.sal_add_code where sal_add_date=?  and "
                       "hr_sal_additions.comp_code=? order by sal_add_slno"),
        {QStringLiteral("sal_add_slno"), QStringLiteral("sal_add_emp_code"),
         QStringLiteral("emp_name"), QStringLiteral("allowance_name"),
         QStringLiteral("sal_add_amount"), QStringLiteral("emp_slno")}};
    static const PayDayListDef deductions{
        QStringLiteral("Select hr_sal_deductions.*,allowance_name,emp_slno,emp_code,emp_name "
                       "From hr_sal_deductions Inner join hr_employee on "
                       "emp_slno=sal_ded_emp_slno Inner join hr_otherallowance on "
                       "allowance_code=hr_sal_deductions.sal_ded_code where sal_ded_date=?  and "
                       "hr_sal_deductions.comp_code=? order by sal_ded_slno"),
        {QStringLiteral("sal_ded_slno"), QStringLiteral("sal_ded_emp_code"),
         QStringLiteral("emp_name"), QStringLiteral("allowance_name"),
         QStringLiteral("sal_ded_amount"), QStringLiteral("emp_slno")}};
    static const PayDayListDef bonus{
        QStringLiteral("Select hr_emp_bonus.*,allowance_name,hr_emp_bonus.emp_slno,hr_emp_bonus."
                       "emp_code,emp_name From hr_emp_bonus Inner join hr_employee on "
                       "hr_employee.emp_slno=hr_emp_bonus.emp_slno Inner join hr_otherallowance "
                       "on allowance_code=hr_emp_bonus.emp_allowance_code where emp_date=?  and "
                       "hr_emp_bonus.comp_code=? order by bonus_code"),
        {QStringLiteral("bonus_code"), QStringLiteral("emp_code"), QStringLiteral("emp_name"),
         QStringLiteral("allowance_name"), QStringLiteral("emp_bonus"),
         QStringLiteral("emp_slno")}};
    switch (list) {
    case PayDayList::Deductions: return deductions;
    case PayDayList::Bonus: return bonus;
    case PayDayList::Additions: break;
    }
    return additions;
}

// The positions of the named fields (the first of a name), found once for all the rows.
std::vector<int> fieldsOf(const platform::Reader &r, const QStringList &names)
{
    std::vector<int> at;
    for (const QString &name : names) {
        int i = 0;
        while (i < r.fieldCount() && r.fieldName(i).compare(name, Qt::CaseInsensitive) != 0)
            ++i;
        at.push_back(i);
    }
    return at;
}

} // namespace

ListQuery nightAllowanceQuery(const QString &compCode, const QDate &day,
                              const QString &employeeSerial)
{
    // Company and day bind the first two placeholders. The serial is trimmed, so a serial of only
    // blanks lists every employee.
    ListQuery q{kNightAllowance + kLive, {compCode, day}};
    if (!employeeSerial.trimmed().isEmpty()) {
        q.sql += kOneEmployee;
        q.params << employeeSerial.trimmed();
    }
    // The order goes last, after the optional employee filter, since it must end the statement.
    q.sql += kNightOrder;
    return q;
}

ListQuery payDayQuery(PayDayList list, const QString &compCode, const QDate &day)
{
    // The day comes first and then the company, matching the placeholder order of all three
    // pay-head statements.
    return {payDayList(list).sql, {day, compCode}};
}

std::vector<QStringList> nightAllowanceRows(platform::Db &db, const QString &compCode,
                                            const QDate &day, const QString &employeeSerial)
{
    const ListQuery q = nightAllowanceQuery(compCode, day, employeeSerial);
    platform::Reader r = db.query(q.sql, q.params);
    std::vector<QStringList> rows;
    rows.reserve(size_t(r.rowCount()));
    const std::vector<int> f =
        fieldsOf(r, {QStringLiteral("ns_entry_date"), QStringLiteral("emp_unit_code"),
                     QStringLiteral("ns_emp_code"), QStringLiteral("emp_name"),
                     QStringLiteral("ns_days"), QStringLiteral("ns_slno")});
    // number gives the first column a running count from 1. The date is formatted for the grid,
    // and the eighth cell is left empty. For example, the third row read starts with "3".
    for (int number = 1; !r.eof(); r.next(), ++number) {
        rows.push_back({QString::number(number), platform::gridDate(r.value(f[0]).toDate()),
                        r.text(f[1]), r.text(f[2]), r.text(f[3]), r.text(f[4]), r.text(f[5]),
                        QString()});
    }
    return rows;
}

bool salaryGeneratedFrom(platform::Db &db, const QString &compCode, const QDate &day)
{
    // Any single finalize row of type SAL dated on or after the day is enough, whatever its unit.
    return !db.query(kSalaryFrom, {day, compCode}).eof();
}

int cancelNightAllowance(platform::Db &db, const QString &serial)
{
    // Returns the count that exec reports, 0 when no entry has the trimmed serial; an entry
    // already cancelled is set again and counted.
    return db.exec(kCancel, {serial.trimmed()});
}

std::vector<QStringList> payDayRows(platform::Db &db, PayDayList list, const QString &compCode,
                                    const QDate &day)
{
    const ListQuery q = payDayQuery(list, compCode, day);
    platform::Reader r = db.query(q.sql, q.params);
    std::vector<QStringList> rows;
    rows.reserve(size_t(r.rowCount()));
    const std::vector<int> f = fieldsOf(r, payDayList(list).fields);
    // The fifth field is formatted as an amount from its number; the other five cells are the
    // fields' text.
    for (; !r.eof(); r.next()) {
        rows.push_back({r.text(f[0]), r.text(f[1]), r.text(f[2]), r.text(f[3]),
                        platform::formatAmount(r.value(f[4]).toDouble()), r.text(f[5])});
    }
    return rows;
}

} // namespace inputs

/*
 * Puts master rows into a known state through the shared test connection, and reads them back.
 * knownMasters overwrites the number counters and the names of the fixed leave and employee types.
 * The counter functions read, set or delete one numbersetup row each. The add functions insert one
 * row each, of the kind another unit or company would have left, and columnOf reads back a single
 * column of a row found by its code.
 */
#include "masters_builders.h"

#include "support/testdb.h"

namespace mastersbuilders {

void knownMasters()
{
    // Each pair is a counter id and the value it must hold.
    const std::pair<const char *, const char *> counters[] = {
        {"EGRP_NO", "EGRP0001"},        {"EMPT_CODE", "EMPT000000006"},
        {"LEAVE_CODE", "L0009"},        {"OTH_CODE", "OTH0000000049"},
        {"SHIFT_TVM", "SFT0001"},       {"SALA_TVM", "SALA0001"},
        {"SALD_TVM", "SALD0001"},       {"HOL_TVM", "HOL00001"},
        {"CLS_TVM", "CLS0001"},         {"BLD_TVM", "BLD0001"},
        {"DPT_QM_TVM", "DPTQMTVM0001"}, {"DPT_QN_TVM", "DPTQNTVM0001"},
        {"DES_QM_TVM", "DESQMTVM0001"}, {"DES_QN_TVM", "DESQNTVM0001"},
    };
    // setCounter updates and never inserts, so a counter missing from the table stays missing.
    for (const auto &[id, value] : counters)
        setCounter(QString::fromLatin1(id), QString::fromLatin1(value));

    const std::pair<const char *, const char *> leaveTypes[] = {
        {"L0001", "DUTY LEAVE"},           {"L0002", "EARNED LEAVE"},
        {"L0003", "CASUAL LEAVE"},         {"L0004", "HALF DAY CASUAL LEAVE"},
        {"L0005", "HALF DAY LOSS OF PAY"}, {"L0006", "LOSS OF PAY"},
        {"L0007", "WEEKLY OFF"},           {"L0008", "HALF DAY"},
    };
    // These are updates only: a code that has no row gets no row here.
    for (const auto &[code, name] : leaveTypes)
        testdb::connect().exec(
            QStringLiteral("update hr0910.hr_leavemaster set leave_name=? where leave_code=?"),
            {QString::fromLatin1(name), QString::fromLatin1(code)});
    testdb::connect().exec(QStringLiteral("update hr0910.hr_leavemaster set leave_short_code='CL' "
                                          "where leave_code='L0003'"));

    const char *types[] = {"PERMANENT", "VOUCHER PAID", "CONTRACT", "TRAINEE", "PROBATIONER"};
    // Index i maps to code EMPT00000000 followed by i+1, so PERMANENT goes to EMPT000000001 and
    // PROBATIONER to EMPT000000005.
    for (int i = 0; i < 5; ++i)
        testdb::connect().exec(
            QStringLiteral("update hr0910.hr_emptype set emp_type_name=? where emp_type_code=?"),
            {QString::fromLatin1(types[i]), QStringLiteral("EMPT00000000%1").arg(i + 1)});
}

QString counter(const QString &id)
{
    // Reads the counter's no_value by its id.
    return testdb::connect().singleValue(
        QStringLiteral("select no_value from hr0910.numbersetup where no_id=?"), {id});
}

void setCounter(const QString &id, const QString &value)
{
    testdb::connect().exec(QStringLiteral("update hr0910.numbersetup set no_value=? where no_id=?"),
                           {value, id});
}

void dropCounter(const QString &id)
{
    // Deletes the counter's row, so a test can see how code numbering behaves with no counter at
    // all.
    testdb::connect().exec(QStringLiteral("delete from hr0910.numbersetup where no_id=?"), {id});
}

void addCodeName(const masters::CodeNameConfig &member, const QString &unit, const QString &comp,
                 const QString &code, const QString &name)
{
    // The table and both column names come from the member's config and are spliced into the
    // statement text; the unit, company, code and name are bound values, and created_by is always
    // 1.
    testdb::connect().exec(QStringLiteral("insert into hr0910.%1 (unit_code, comp_code, %2, %3, "
                                          "created_by) values (?,?,?,?,1)")
                               .arg(member.table, member.codeColumn, member.nameColumn),
                           {unit, comp, code, name});
}

void addLeaveType(const QString &unit, const QString &code, const QString &name,
                  const QString &shortCode)
{
    // A null short code is stored as an empty string, so the column gets '' and not NULL.
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_leavemaster (unit_code, "
                                          "leave_code, leave_name, leave_short_code) "
                                          "values (?,?,?,?)"),
                           {unit, code, name, shortCode.isNull() ? QStringLiteral("") : shortCode});
}

void addHoliday(const QString &comp, const QString &code, const QDate &date,
                const QString &description)
{
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_holiday_master (comp_code, "
                                          "holiday_code, holiday_date, holiday_desc) "
                                          "values (?,?,?,?)"),
                           {comp, code, date.toString(QStringLiteral("yyyy-MM-dd")), description});
}

void addPayHead(const QString &comp, const QString &code, const QString &name, int flag)
{
    // The unit code is fixed at TVM; only the company, code, name and flag vary.
    testdb::connect().exec(QStringLiteral("insert into hr0910.hr_otherallowance (unit_code, "
                                          "comp_code, allowance_code, allowance_name, "
                                          "allowance_flag) values ('TVM',?,?,?,?)"),
                           {comp, code, name, flag});
}

QString columnOf(const QString &table, const QString &codeColumn, const QString &code,
                 const QString &column)
{
    // The column, table and code column are spliced into the text and only the code is bound; the
    // query reads from the hr0910 schema only.
    return testdb::connect().singleValue(
        QStringLiteral("select %1 from hr0910.%2 where %3=?").arg(column, table, codeColumn),
        {code});
}

} // namespace mastersbuilders

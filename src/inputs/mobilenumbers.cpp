/*
 * Builds the statements for the group's mobile numbers, and turns their rows into the list, the
 * contacts layout and a contacts text file. numbersQuery joins a column list, the shared from
 * clause, the condition from companyMobileCondition and an optional search. mobileListRows and
 * mobileContactRows run it and convert the cells to text. mobileContactsText formats rows that are
 * in the list's column order.
 */
#include "mobilenumbers.h"

#include "platform/printfile.h"
#include "shell/lookup.h"

namespace inputs {

namespace {

const QString kCondition =
    QStringLiteral("tel_provider_code=?  and tel_flag=0 and tel_status=0");
const QString kListColumns = QStringLiteral("tel_no,emp_name,dept_name,unit_name,emp_mail");
const QString kContactColumns =
    QStringLiteral("tel_no,emp_name,emp_dept_code,emp_unit_code,dept_name,unit_name,emp_mail");
const QString kFrom = QStringLiteral(
    " from tarvelo.acc_telnomaster Left Outer Join hr0910.hr_employee on "
    "hr0910.hr_employee.emp_slno=acc_telnomaster.tel_sub_code Left Outer Join "
    "hr0910.hr_department on dept_code=emp_dept_code and hr0910.hr_department.comp_code='QM' "
    "Left Outer join hr0910.hr_designation on desig_code=emp_desig_code and "
    "hr0910.hr_designation.comp_code='QM' Left Outer Join tarvelo.acc_companymaster on "
    "tarvelo.acc_companymaster.comp_code=hr0910.hr_employee.comp_code Left Outer Join  "
    "tarvelo.unitmaster on tarvelo.unitmaster.unit_code=hr0910.hr_employee.emp_unit_code "
    "where ");
const QString kSearch = QStringLiteral(
    " and (tel_no like ? or emp_name like ? or dept_name like ? or  unit_name like ?)");

// The condition's bound values come first and the four search patterns after them, in the same
// order as their placeholders in the where clause.
ListQuery numbersQuery(const QString &columns, const QString &search)
{
    const ListQuery condition = companyMobileCondition();
    ListQuery q{QStringLiteral("Select ") + columns + kFrom + condition.sql, condition.params};
    if (!search.isEmpty()) {
        q.sql += kSearch;
        const QString pattern = shell::likeContains(search);
        // One pattern for each placeholder of kSearch: number, holder's name, department name and
        // unit name.
        q.params << pattern << pattern << pattern << pattern;
    }
    return q;
}

void appendLine(QByteArray &out, const QString &label, const QString &value)
{
    // An empty label writes only CR LF, which is how the blank separator lines are made.
    if (!label.isEmpty())
        out += platform::printBytes(label) + '\t' + platform::printBytes(value);
    out += "\r\n";
}

} // namespace

ListQuery companyMobileCondition()
{
    return {kCondition, {kGroupProvider}};
}

ListQuery mobileListQuery(const QString &search)
{
    return numbersQuery(kListColumns, search);
}

ListQuery mobileContactsQuery(const QString &search)
{
    return numbersQuery(kContactColumns, search);
}

std::vector<QStringList> mobileListRows(platform::Db &db, const QString &search)
{
    const ListQuery q = mobileListQuery(search);
    const platform::Reader r = db.query(q.sql, q.params);
    std::vector<QStringList> rows;
    rows.reserve(size_t(r.rowCount()));
    // Every cell is converted in column order, so each row follows kListColumns: number, name,
    // department, unit, e-mail.
    for (const QVariantList &row : r.rows()) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << v.toString();
        rows.push_back(cells);
    }
    return rows;
}

std::vector<QStringList> mobileContactRows(platform::Db &db, const QString &search)
{
    const ListQuery q = mobileContactsQuery(search);
    const platform::Reader r = db.query(q.sql, q.params);
    std::vector<QStringList> rows;
    rows.reserve(size_t(r.rowCount()));
    const QString separator = QStringLiteral(", ");
    // The indices follow kContactColumns. 1 is the name, 4 the department name, 3 the unit code, 0
    // the number and 6 the e-mail.
    for (const QVariantList &row : r.rows()) {
        // number, name, department code, unit code, department, unit, e-mail
        rows.push_back({row.value(1).toString() + separator + row.value(4).toString()
                            + separator + row.value(3).toString(),
                        row.value(0).toString(), row.value(6).toString(), kGroupCompany});
    }
    return rows;
}

QByteArray mobileContactsText(const std::vector<QStringList> &listRows)
{
    QByteArray out;
    const QString dash = QStringLiteral(" - ");
    for (const QStringList &row : listRows) {
        // A blank line goes before every block except the first, and the one after the loop ends
        // the last block. Two rows therefore give block, blank, block, blank.
        if (!out.isEmpty())
            appendLine(out, QString(), QString());
        // QStringList::value gives an empty text for a missing column, so a short row still writes
        // its line, with empty parts between the dashes.
        appendLine(out, QStringLiteral("First name:"),
                   row.value(1) + dash + row.value(2) + dash + row.value(3));
        appendLine(out, QStringLiteral("Company:"), kGroupCompany);
        appendLine(out, QStringLiteral("General mobile:"), row.value(0));
    }
    if (!out.isEmpty())
        appendLine(out, QString(), QString());
    return out;
}

} // namespace inputs

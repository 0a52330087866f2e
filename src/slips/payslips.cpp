#include "payslips.h"

#include "slipsheet.h"

#include "platform/format.h"

namespace slips {

namespace {

const QString kLinesHead = QStringLiteral(
    "Select hr_emp_salary.*,hr_employee.emp_type,emp_name,desig_name,dept_name,allowance_name,"
    "hr_emp_sal_det.emp_bank_ac_no,hr_emp_sal_det.emp_pf_ac_no,hr_emp_sal_det.emp_esi_ac_no,"
    "unit_name,hr_emp_salary.emp_code from hr_emp_salary Inner Join hr_emp_sal_det on "
    "hr_emp_sal_det.emp_slno=hr_emp_salary.emp_slno and hr_emp_sal_det.emp_sal_date_from=? and "
    "hr_emp_sal_det.emp_sal_date_to=?");
const QString kLinesJoins = QStringLiteral(
    " Inner join hr_employee on hr_employee.emp_slno=hr_emp_salary.emp_slno Inner join "
    "tarvelo.unitmaster on unitmaster.unit_code=hr_emp_sal_det.emp_unit_code Inner join "
    "hr_designation on desig_code=hr_emp_sal_det.emp_desig_code Inner join hr_department on "
    "dept_code=hr_emp_sal_det.emp_dept_code ");
const QString kLinesHeads = QStringLiteral(
    " Inner Join hr_otherallowance on allowance_code=emp_sal_type and allowance_visible=0 where ");
const QString kUnitLines = kLinesHead + QStringLiteral(" ") + kLinesJoins + kLinesHeads
    + QStringLiteral("hr_emp_salary.emp_sal_date_from>=? and hr_emp_salary.emp_sal_date_to<=? "
                     "and hr_employee.comp_code=? and emp_sal_ad<>3  and "
                     "hr_employee.emp_unit_code=? and hr_emp_sal_det.emp_type<>'EMPT000000002' "
                     "and emp_disable=0  order by emp_slno,emp_sal_ad,emp_sal_slno");
const QString kCompanyLines = kLinesHead + QStringLiteral(" ") + kLinesJoins + kLinesHeads
    + QStringLiteral("hr_emp_salary.emp_sal_date_from>=? and hr_emp_salary.emp_sal_date_to<=? "
                     "and hr_employee.comp_code=? and emp_sal_ad<>3 and "
                     "hr_emp_sal_det.emp_type<>'EMPT000000002' and emp_disable=0  "
                     "order by emp_slno,emp_sal_ad,emp_sal_slno");
const QString kEmployeeInUnitLines = kLinesHead + kLinesJoins + kLinesHeads
    + QStringLiteral("  hr_emp_salary.emp_slno=? and hr_emp_salary.emp_sal_date_from>=? and "
                     "hr_emp_salary.emp_sal_date_to<=? and emp_sal_ad<>3 and "
                     "hr_employee.comp_code=? and hr_employee.emp_unit_code=?  "
                     "order by emp_sal_ad,emp_sal_slno");
const QString kEmployeeLines = kLinesHead + kLinesJoins + kLinesHeads
    + QStringLiteral(" hr_emp_sal_det.emp_slno=? and hr_emp_salary.emp_sal_date_from>=? and "
                     "hr_emp_salary.emp_sal_date_to<=? and emp_sal_ad<>3 and "
                     "hr_employee.comp_code=?  order by emp_sal_ad,emp_sal_slno");

// The third group of every employee the build covers, read once rather than once a block.
// The employer's ESI share is never shown. Lines of one number keep one order from build to
// build, so the sheet and its print come out the same each time.
const QString kItemsHead = QStringLiteral(
    "Select hr_emp_salary.*,allowance_name from hr_emp_salary Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno Inner Join hr_otherallowance on "
    "allowance_code=emp_sal_type and allowance_visible=0 where ");
const QString kItemsTail = QStringLiteral(
    " and emp_sal_date_from>=? and emp_sal_date_to<=? and emp_sal_ad=3 and "
    "emp_sal_type<>'OTH0000000031' order by hr_emp_salary.emp_slno,emp_sal_ad,emp_sal_slno,"
    "emp_sal_type,emp_sal_cr,emp_sal_dr");
const QString kUnitItems = kItemsHead
    + QStringLiteral("hr_employee.comp_code=? and hr_employee.emp_unit_code=?") + kItemsTail;
const QString kCompanyItems = kItemsHead + QStringLiteral("hr_employee.comp_code=?") + kItemsTail;
const QString kEmployeeItems = kItemsHead + QStringLiteral("hr_emp_salary.emp_slno=?") + kItemsTail;

// Field positions looked up once per statement, the first of a repeated name.
class Fields
{
public:
    explicit Fields(const platform::Reader &reader)
        : m_reader(reader)
    {
    }

    int operator[](const char *name) const
    {
        const QString wanted = QString::fromLatin1(name);
        for (int i = 0; i < m_reader.fieldCount(); ++i) {
            if (m_reader.fieldName(i).compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
        throw platform::DbError(QStringLiteral("The statement has no field ") + wanted);
    }

private:
    const platform::Reader &m_reader;
};

} // namespace

SlipScope slipScope(const SlipChoice &choice)
{
    if (choice.employeeText.isEmpty())
        return choice.unitCode.isEmpty() ? SlipScope::Company : SlipScope::Unit;
    return choice.unitName.isEmpty() ? SlipScope::Employee : SlipScope::EmployeeInUnit;
}

std::vector<SlipLine> readSlipLines(platform::Db &db, const QString &sql,
                                    const platform::Params &params)
{
    platform::Reader r = db.query(sql, params);
    std::vector<SlipLine> lines;
    if (r.eof())
        return lines;
    const Fields f(r);
    const int serial = f["emp_slno"], code = f["emp_code"], group = f["emp_sal_ad"],
              order = f["emp_sal_slno"], dr = f["emp_sal_dr"], cr = f["emp_sal_cr"],
              head = f["allowance_name"], type = f["emp_type"], name = f["emp_name"],
              desig = f["desig_name"], dept = f["dept_name"], unit = f["unit_name"],
              pf = f["emp_pf_ac_no"], bank = f["emp_bank_ac_no"], esi = f["emp_esi_ac_no"];
    lines.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        SlipLine l;
        l.serial = r.text(serial);
        l.code = r.text(code);
        l.group = r.value(group).toInt();
        l.order = r.value(order).toDouble();
        l.dr = r.value(dr).toDouble();
        l.cr = r.value(cr).toDouble();
        l.headName = r.text(head);
        l.empType = r.text(type);
        l.name = r.text(name);
        l.desig = r.text(desig);
        l.dept = r.text(dept);
        l.unit = r.text(unit);
        l.pfAccount = r.text(pf);
        l.bankAccount = r.text(bank);
        l.esiAccount = r.text(esi);
        lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<SlipItem> readSlipItems(platform::Db &db, const QString &sql,
                                    const platform::Params &params)
{
    platform::Reader r = db.query(sql, params);
    std::vector<SlipItem> items;
    if (r.eof())
        return items;
    const Fields f(r);
    const int serial = f["emp_slno"], order = f["emp_sal_slno"], dr = f["emp_sal_dr"],
              cr = f["emp_sal_cr"], head = f["allowance_name"];
    items.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        items.push_back(SlipItem{r.text(serial), r.value(order).toDouble(), r.value(dr).toDouble(),
                                 r.value(cr).toDouble(), r.text(head)});
    }
    return items;
}

SlipStatements paySlipStatements(const SlipChoice &choice)
{
    const QString from = platform::sqlDate(choice.from);
    const QString to = platform::sqlDate(choice.to);
    switch (slipScope(choice)) {
    case SlipScope::Unit:
        return {{kUnitLines, {from, to, from, to, choice.compCode, choice.unitCode}},
                {kUnitItems, {choice.compCode, choice.unitCode, from, to}}};
    case SlipScope::Company:
        return {{kCompanyLines, {from, to, from, to, choice.compCode}},
                {kCompanyItems, {choice.compCode, from, to}}};
    case SlipScope::EmployeeInUnit:
        return {{kEmployeeInUnitLines,
                 {from, to, choice.serial, from, to, choice.compCode, choice.unitCode}},
                {kEmployeeItems, {choice.serial, from, to}}};
    case SlipScope::Employee:
        break;
    }
    return {{kEmployeeLines, {from, to, choice.serial, from, to, choice.compCode}},
            {kEmployeeItems, {choice.serial, from, to}}};
}

SlipData readPaySlips(platform::Db &db, const SlipChoice &choice)
{
    const SlipStatements statements = paySlipStatements(choice);
    SlipData data;
    data.lines = readSlipLines(db, statements.lines.sql, statements.lines.params);
    if (!data.lines.empty())
        data.items = readSlipItems(db, statements.items.sql, statements.items.params);
    return data;
}

int writePaySlips(platform::Db &db, platform::Worksheet &sheet, const SlipChoice &choice)
{
    clearSlipBody(sheet);
    const SlipData data = readPaySlips(db, choice);
    const SlipTable table =
        buildSlipBlocks(data.lines, data.items, choice.to, paySlipOptions(choice.compCode));
    writeSlipTable(sheet, table);
    return table.blocks;
}

} // namespace slips

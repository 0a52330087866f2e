/*
 * Reads the salary lines behind the pay slips and remuneration slips and writes them to the sheet.
 * slipTexts builds each kind's statements, and textsOf keeps them. slipScope picks company, unit,
 * one employee or one employee in a unit from the choice, and slipStatements pairs that scope's
 * lines statement with its items statement, binding the values in placeholder order. readSlipLines
 * and readSlipItems find their fields by name through Fields. writeSlips clears the body, reads
 * the data, has buildSlipBlocks arrange the blocks and writes them out.
 */
#include "payslips.h"

#include "slipsheet.h"

#include "platform/format.h"

namespace slips {

namespace {

// The statements of the two slips differ only in the pay heads they show (the pay slip those with
// allowance_visible 0, the remuneration slip those with 1), in the column the pay slip relabels
// by, and in the remuneration slip's one-employee statements also naming the displayed code.
struct SlipTexts
{
    // The lines statements read every group but 3, together with the employee's snapshot of the
    // period; the items statements read group 3 alone.
    QString unitLines;
    QString companyLines;
    QString employeeInUnitLines;
    QString employeeLines;
    QString unitItems;
    QString companyItems;
    QString employeeItems;
};

SlipTexts slipTexts(SlipKind kind)
{
    const bool pay = kind == SlipKind::Pay;
    const QString visible = pay ? QStringLiteral("0") : QStringLiteral("1");
    // Only the pay slip adds hr_employee.emp_type. The snapshot must match the period's first and
    // last day exactly, not merely fall within them.
    const QString linesHead =
        QStringLiteral("Select hr_emp_salary.*,")
        + (pay ? QStringLiteral("hr_employee.emp_type,") : QString())
        + QStringLiteral(
            "emp_name,desig_name,dept_name,allowance_name,hr_emp_sal_det.emp_bank_ac_no,"
            "hr_emp_sal_det.emp_pf_ac_no,hr_emp_sal_det.emp_esi_ac_no,unit_name,"
            "hr_emp_salary.emp_code from hr_emp_salary Inner Join hr_emp_sal_det on "
            "hr_emp_sal_det.emp_slno=hr_emp_salary.emp_slno and hr_emp_sal_det.emp_sal_date_from=? "
            "and hr_emp_sal_det.emp_sal_date_to=?");
    const QString joins = QStringLiteral(
        " Inner join hr_employee on hr_employee.emp_slno=hr_emp_salary.emp_slno Inner join "
        "tarvelo.unitmaster on unitmaster.unit_code=hr_emp_sal_det.emp_unit_code Inner join "
        "hr_designation on desig_code=hr_emp_sal_det.emp_desig_code Inner join hr_department on "
        "dept_code=hr_emp_sal_det.emp_dept_code ");
    const QString heads =
        QStringLiteral(" Inner Join hr_otherallowance on allowance_code=emp_sal_type and "
                       "allowance_visible=")
        + visible + QStringLiteral(" where ");
    // The lines themselves must lie within the period.
    const QString period = QStringLiteral(
        "hr_emp_salary.emp_sal_date_from>=? and hr_emp_salary.emp_sal_date_to<=? ");
    // The third group of every employee the build covers, read once rather than once a block.
    // The employer's ESI share is never shown. Lines of one number keep one order from build to
    // build, so the sheet and its print come out the same each time.
    const QString itemsHead =
        QStringLiteral("Select hr_emp_salary.*,allowance_name from hr_emp_salary Inner join "
                       "hr_employee on hr_employee.emp_slno=hr_emp_salary.emp_slno Inner Join "
                       "hr_otherallowance on allowance_code=emp_sal_type and allowance_visible=")
        + visible + QStringLiteral(" where ");
    const QString itemsTail = QStringLiteral(
        " and emp_sal_date_from>=? and emp_sal_date_to<=? and emp_sal_ad=3 and "
        "emp_sal_type<>'OTH0000000031' order by hr_emp_salary.emp_slno,emp_sal_ad,emp_sal_slno,"
        "emp_sal_type,emp_sal_cr,emp_sal_dr");

    SlipTexts t;
    // The unit and company statements leave out one employee type and disabled employees; the
    // one-employee statements keep both. The values are the snapshot dates, the line dates, the
    // company, then the unit.
    t.unitLines = linesHead + QStringLiteral(" ") + joins + heads + period
        + QStringLiteral("and hr_employee.comp_code=? and emp_sal_ad<>3  and "
                         "hr_employee.emp_unit_code=? and hr_emp_sal_det.emp_type<>'EMPT000000002' "
                         "and emp_disable=0  order by emp_slno,emp_sal_ad,emp_sal_slno");
    t.companyLines = linesHead + QStringLiteral(" ") + joins + heads + period
        + QStringLiteral("and hr_employee.comp_code=? and emp_sal_ad<>3 and "
                         "hr_emp_sal_det.emp_type<>'EMPT000000002' and emp_disable=0  "
                         "order by emp_slno,emp_sal_ad,emp_sal_slno");
    // The pay slip asks by serial; the remuneration slip asks by code and then serial, matching
    // the values slipStatements prepends.
    t.employeeInUnitLines = linesHead + joins + heads
        + (pay ? QStringLiteral("  hr_emp_salary.emp_slno=? and ")
               : QStringLiteral("hr_emp_salary.emp_code=? and  hr_emp_salary.emp_slno=? and "))
        + period
        + QStringLiteral("and emp_sal_ad<>3 and hr_employee.comp_code=? and "
                         "hr_employee.emp_unit_code=?  order by emp_sal_ad,emp_sal_slno");
    t.employeeLines = linesHead + joins + heads
        + (pay ? QStringLiteral(" hr_emp_sal_det.emp_slno=? and ")
               : QStringLiteral("hr_emp_sal_det.emp_code=? and  hr_emp_sal_det.emp_slno=? and "))
        + period
        + QStringLiteral("and emp_sal_ad<>3 and hr_employee.comp_code=?  "
                         "order by emp_sal_ad,emp_sal_slno");
    // The values are the company and the unit, or the company alone, or the serial, followed by
    // the period.
    t.unitItems = itemsHead
        + QStringLiteral("hr_employee.comp_code=? and hr_employee.emp_unit_code=?") + itemsTail;
    t.companyItems = itemsHead + QStringLiteral("hr_employee.comp_code=?") + itemsTail;
    t.employeeItems = itemsHead + QStringLiteral("hr_emp_salary.emp_slno=?") + itemsTail;
    return t;
}

const SlipTexts &textsOf(SlipKind kind)
{
    // Each is built on the first call and then kept.
    static const SlipTexts pay = slipTexts(SlipKind::Pay);
    static const SlipTexts remuneration = slipTexts(SlipKind::Remuneration);
    return kind == SlipKind::Pay ? pay : remuneration;
}

// Field positions looked up once per statement, the first of a repeated name.
class Fields
{
public:
    // Holds a reference, so the reader must outlive it.
    explicit Fields(const platform::Reader &reader)
        : m_reader(reader)
    {
    }

    // A required field missing from the statement throws DbError naming it, rather than letting
    // another column be read.
    int operator[](const char *name) const
    {
        const int i = optional(name);
        if (i < 0)
            throw platform::DbError(QStringLiteral("The statement has no field ")
                                    + QString::fromLatin1(name));
        return i;
    }

    // The position of a field that not every statement selects, -1 without it.
    int optional(const char *name) const
    {
        // Compares without regard to case and returns the first match, so when hr_emp_salary.* and
        // the later hr_emp_salary.emp_code both yield emp_code, the first is used.
        const QString wanted = QString::fromLatin1(name);
        for (int i = 0; i < m_reader.fieldCount(); ++i) {
            if (m_reader.fieldName(i).compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

private:
    const platform::Reader &m_reader;
};

} // namespace

// Without employee text, the unit code decides between Unit and Company; with employee text, the
// unit name decides between EmployeeInUnit and Employee.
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
    // With no rows there are no field lookups, so an empty result never throws for a missing
    // field.
    if (r.eof())
        return lines;
    const Fields f(r);
    const int serial = f["emp_slno"], code = f["emp_code"], group = f["emp_sal_ad"],
              order = f["emp_sal_slno"], dr = f["emp_sal_dr"], cr = f["emp_sal_cr"],
              head = f["allowance_name"], type = f.optional("emp_type"), name = f["emp_name"],
              desig = f["desig_name"], dept = f["dept_name"], unit = f["unit_name"],
              pf = f["emp_pf_ac_no"], bank = f["emp_bank_ac_no"], esi = f["emp_esi_ac_no"];
    // rowCount only sizes the vector; the loop itself reads until eof.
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
        // emp_type is read only when the statement has that field.
        if (type >= 0)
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

SlipStatements slipStatements(const SlipChoice &choice, SlipKind kind)
{
    const SlipTexts &t = textsOf(kind);
    const QString from = platform::sqlDate(choice.from);
    const QString to = platform::sqlDate(choice.to);
    // The remuneration slip asks for the one employee by his displayed code as well.
    platform::Params employee{choice.serial};
    if (kind == SlipKind::Remuneration)
        employee.prepend(choice.employeeText.trimmed());
    switch (slipScope(choice)) {
    case SlipScope::Unit:
        // Lines take the snapshot dates, line dates, company and unit; items take the company,
        // unit and period.
        return {{t.unitLines, {from, to, from, to, choice.compCode, choice.unitCode}},
                {t.unitItems, {choice.compCode, choice.unitCode, from, to}}};
    case SlipScope::Company:
        return {{t.companyLines, {from, to, from, to, choice.compCode}},
                {t.companyItems, {choice.compCode, from, to}}};
    case SlipScope::EmployeeInUnit:
        // The one-employee items statement takes only the serial, whatever the kind.
        return {{t.employeeInUnitLines,
                 platform::Params{from, to} + employee
                     + platform::Params{from, to, choice.compCode, choice.unitCode}},
                {t.employeeItems, {choice.serial, from, to}}};
    case SlipScope::Employee:
        // Employee falls through to the return below, which also gives the function a return on
        // every path.
        break;
    }
    return {{t.employeeLines,
             platform::Params{from, to} + employee + platform::Params{from, to, choice.compCode}},
            {t.employeeItems, {choice.serial, from, to}}};
}

SlipData readSlips(platform::Db &db, const SlipChoice &choice, SlipKind kind)
{
    const SlipStatements statements = slipStatements(choice, kind);
    SlipData data;
    data.lines = readSlipLines(db, statements.lines.sql, statements.lines.params);
    // Items are read only when there are lines to attach them to.
    if (!data.lines.empty())
        data.items = readSlipItems(db, statements.items.sql, statements.items.params);
    return data;
}

SlipOptions slipOptions(SlipKind kind, const QString &compCode)
{
    // The pay slip's options depend on the company; the remuneration slip's do not.
    return kind == SlipKind::Pay ? paySlipOptions(compCode) : remunerationSlipOptions();
}

int writeSlips(platform::Db &db, platform::Worksheet &sheet, const SlipChoice &choice,
               SlipKind kind)
{
    // The body is cleared before reading, so a read that throws or finds nothing leaves the body
    // empty.
    clearSlipBody(sheet);
    const SlipData data = readSlips(db, choice, kind);
    const SlipTable table =
        buildSlipBlocks(data.lines, data.items, choice.to, slipOptions(kind, choice.compCode));
    writeSlipTable(sheet, table);
    // Returns the number of blocks in the table.
    return table.blocks;
}

} // namespace slips

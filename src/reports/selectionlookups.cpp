/*
 * Builds the lookup queries behind the report windows' selection boxes and turns a chosen salary
 * period into a date range. Each query is a fixed SQL text kept as a file-level constant, paired
 * with its bound values, a caption, a number and the column captions. Only periodLookup binds
 * values (company, then unit). unitLookup reuses the shell's unit query and changes only its
 * captions. periodChoice reads the marker's day and the period text of a chosen period row into
 * from and to dates.
 */
#include "reports/selectionlookups.h"

#include "platform/format.h"

namespace reports {

namespace {

// The two placeholders are bound in order, company code first and unit code second, and only rows
// of entry type "SAL" are listed.
const QString kPeriods = QStringLiteral(
    "Select entry_date,entry_period from hr_finalize where entry_type='SAL' and comp_code=? and "
    "unit_code=?");
const QString kDepartments =
    QStringLiteral("Select dept_code,dept_name  from hr0910.hr_department  Order by dept_name");
// The three pay-head lists read the same table and differ only in their flag filters: deductions
// need allowance_flag=1; voucher heads need allowance_flag=0 with allowance_sys_flag=1 and
// allowance_visible=1; additions need both flags at 0.
const QString kDeductionHeads = QStringLiteral(
    "Select allowance_code,allowance_name from hr0910.hr_otherallowance where allowance_flag=1  "
    "and allowance_sys_flag=0 order by allowance_code");
const QString kVoucherHeads = QStringLiteral(
    "Select allowance_code,allowance_name from hr0910.hr_otherallowance where allowance_flag=0  "
    "and allowance_sys_flag=1 and allowance_visible=1 order by allowance_code");
const QString kAdditionHeads = QStringLiteral(
    "Select allowance_code,allowance_name from hr0910.hr_otherallowance where allowance_flag=0  "
    "and allowance_sys_flag=0 order by allowance_code");
const QString kEmployeeTypes =
    QStringLiteral("Select emp_type_code,emp_type_name from hr_emptype order by emp_type_name");

} // namespace

shell::LookupQuery periodLookup(const QString &compCode, const QString &unitCode)
{
    return shell::LookupQuery(kPeriods, {compCode, unitCode}, QStringLiteral("Pay Periods"), 3000,
                              {{0, QStringLiteral("Pay Date")},
                               {3000, QStringLiteral("Pay Periods")}});
}

std::optional<PeriodChoice> periodChoice(const QString &markerDay, const QString &periodText,
                                         PeriodStart start)
{
    if (periodText.isEmpty())
        return std::nullopt;
    PeriodChoice choice;
    choice.text = periodText;
    // left(10) keeps just the "yyyy-MM-dd" part, so a marker that carries a time after the day
    // still parses; an empty or unreadable marker gives an invalid QDate.
    const QDate marker = QDate::fromString(markerDay.left(10), Qt::ISODate);
    // MarkersMonth applies only when there is a marker day: a marker on the 31st of a month gives
    // the 1st of that month. Otherwise the first 11 characters of the text are read as a long
    // date.
    choice.from = start == PeriodStart::MarkersMonth && !markerDay.isEmpty()
                      ? QDate(marker.year(), marker.month(), 1)
                      : platform::parseLongDate(periodText.left(11));
    // A marker that is present but unreadable leaves `to` invalid (and `from` too under
    // MarkersMonth), so the check below refuses the choice rather than using a bad date.
    choice.to = markerDay.isEmpty() ? platform::parseLongDate(periodText.right(11)) : marker;
    // Any unreadable date drops the whole choice, so the caller leaves its pickers and text
    // unchanged.
    if (!choice.from.isValid() || !choice.to.isValid())
        return std::nullopt;
    return choice;
}

shell::LookupQuery unitLookup(UnitBoxKind kind)
{
    // The `TxUnitCode` box uses the shell's query unchanged; the `TxUnit` box gets the same rows
    // and columns with new captions.
    if (kind == UnitBoxKind::UnitCode)
        return shell::unitLookup();
    shell::LookupQuery query = shell::unitLookup();
    query.caption = QStringLiteral("Unit");
    // Indexes 1 and 2 require the shell query to have at least three columns; column 0 keeps the
    // shell's caption.
    query.columns[1].caption = QStringLiteral("Code");
    query.columns[2].caption = QStringLiteral("Unit");
    return query;
}

shell::LookupQuery departmentLookup()
{
    return shell::LookupQuery(kDepartments, {}, QStringLiteral("Department"), 6000,
                              {{0, QStringLiteral("Code")}, {6000, QStringLiteral("Department")}});
}

shell::LookupQuery payHeadLookup(PayHeadList list)
{
    // `sql` is a reference to one of the file-level constants, which outlive the returned query;
    // the captions are copied into the struct.
    struct Heads
    {
        const QString &sql;
        QString caption;
        QString column;
    };
    const Heads heads = [list]() -> Heads {
        switch (list) {
        case PayHeadList::Deductions:
            return {kDeductionHeads, QStringLiteral("Salary Deduction"),
                    QStringLiteral("Salary Deductions")};
        case PayHeadList::VoucherPayments:
            return {kVoucherHeads, QStringLiteral("Voucher Payment"),
                    QStringLiteral("Voucher Payment")};
        // Additions breaks out of the switch so that it, and any value outside the enum, fall
        // through to the addition heads returned below.
        case PayHeadList::Additions:
            break;
        }
        return {kAdditionHeads, QStringLiteral("Salary Additions"),
                QStringLiteral("Salary Additions")};
    }();
    // Every pay-head list gets the same column layout; only the query, the window caption and the
    // second column's caption vary.
    return shell::LookupQuery(heads.sql, {}, heads.caption, 4000,
                              {{0, QStringLiteral("Code")}, {4000, heads.column}});
}

shell::LookupQuery employeeTypeLookup()
{
    return shell::LookupQuery(kEmployeeTypes, {}, QStringLiteral("Employee Type Help"), 4000,
                              {{0, QStringLiteral("Code")},
                               {4000, QStringLiteral("Employee Type")}});
}

} // namespace reports

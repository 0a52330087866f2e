#include "reports/salary/payheadplacement.h"

#include "reports/salary/splitupsheet.h"

namespace reports::salary {

namespace {

const QString kHeads = QStringLiteral(
    "Select allowance_code,allowance_short_name,allowance_flag from hr_otherallowance where "
    "allowance_code not in (%1) and allowance_visible=0 order by %2");
const QString kKeptOut = QStringLiteral("'OTH0000000031','OTH0000000032'");
const QString kKeptOutWithBonus =
    QStringLiteral("'OTH0000000031','OTH0000000032','OTH0000000041','OTH0000000042'");
// The code last, so heads of equal priority come in one order every time.
const QString kByPriority = QStringLiteral("allowance_priority,allowance_code");
const QString kByFlag = QStringLiteral("allowance_flag,allowance_priority,allowance_code");

const QString kSums = QStringLiteral(
    "select hr_emp_sal_det.emp_slno,sum(emp_sal_dr) as emp_sal_dr,sum(emp_sal_cr) as "
    "emp_sal_cr,hr_emp_salary.emp_code,emp_name,allowance_short_name from hr_emp_salary Inner "
    "join hr_emp_sal_det on hr_emp_sal_det.emp_slno=hr_emp_salary.emp_slno and "
    "hr_emp_sal_det.emp_sal_date_from=? and hr_emp_sal_det.emp_sal_date_to=?  Inner join "
    "hr_employee on hr_employee.emp_slno=hr_emp_salary.emp_slno  Inner join tarvelo.unitmaster "
    "on unitmaster.unit_code=hr_emp_sal_det.emp_unit_code Inner join hr_otherallowance on "
    "allowance_code=emp_sal_type and allowance_visible=0 Where "
    "hr_emp_salary.emp_sal_date_from>=? and hr_emp_salary.emp_sal_date_to<=? and emp_sal_type "
    "not in ('OTH0000000031','OTH0000000032')");
const QString kSumsGrouping = QStringLiteral(
    " group by hr_emp_sal_det.emp_slno,emp_comp_code,allowance_short_name  order by "
    "unit_priority,hr_emp_sal_det.emp_code,emp_name,emp_comp_code,%1 ");

} // namespace

std::vector<SummedAmount> loadSummedAmounts(platform::Db &db, const QDate &from, const QDate &to,
                                            const SqlCondition &where, HeadOrder order,
                                            const std::optional<QString> &key)
{
    SqlCondition sums{kSums, {from, to, from, to}};
    sums += where;
    sums.sql += kSumsGrouping.arg(order == HeadOrder::Priority
                                      ? QStringLiteral("allowance_priority")
                                      : QStringLiteral("allowance_flag,allowance_priority"));
    const platform::Reader r = db.query(sums.sql, sums.params);
    const int serial = r.indexOf(QStringLiteral("emp_slno"));
    const int head = r.indexOf(QStringLiteral("allowance_short_name"));
    const int dr = r.indexOf(QStringLiteral("emp_sal_dr"));
    const int cr = r.indexOf(QStringLiteral("emp_sal_cr"));
    std::vector<SummedAmount> amounts;
    amounts.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows()) {
        amounts.push_back({key.value_or(row.value(serial).toString()), row.value(head).toString(),
                           row.value(dr).toDouble(), row.value(cr).toDouble()});
    }
    return amounts;
}

std::vector<PayHeadColumn> payHeadColumns(platform::Db &db, const PayHeadChoice &choice)
{
    const platform::Reader r =
        db.query(kHeads.arg(choice.bonusHeads ? kKeptOut : kKeptOutWithBonus,
                            choice.order == HeadOrder::Priority ? kByPriority : kByFlag));
    std::vector<PayHeadColumn> heads;
    heads.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows())
        heads.push_back({row.value(0).toString(), row.value(1).toString(), row.value(2).toInt()});
    return heads;
}

void AmountPlaces::addRow(const QString &key, int row)
{
    if (!m_rows.contains(key))
        m_rows.insert(key, row);
}

void AmountPlaces::addColumn(const QString &head, int col)
{
    if (!m_cols.contains(head))
        m_cols.insert(head, col);
}

void AmountPlaces::addColumnsFromHeads(const platform::Worksheet &sheet, int headRow,
                                       int firstCol, int lastCol)
{
    for (int c = firstCol; c <= lastCol; ++c)
        addColumn(sheet.text(headRow, c), c);
}

std::optional<int> AmountPlaces::row(const QString &key) const
{
    const auto it = m_rows.constFind(key);
    return it == m_rows.constEnd() ? std::nullopt : std::optional(*it);
}

std::optional<int> AmountPlaces::column(const QString &head) const
{
    const auto it = m_cols.constFind(head);
    return it == m_cols.constEnd() ? std::nullopt : std::optional(*it);
}

std::map<int, RowTotals> placeAmounts(platform::Worksheet &sheet, const AmountPlaces &places,
                                      const std::vector<SummedAmount> &amounts,
                                      const QSet<QString> &outsideGross)
{
    std::map<int, RowTotals> totals;
    for (const SummedAmount &a : amounts) {
        const std::optional<int> row = places.row(a.key);
        if (!row)
            continue;
        RowTotals &t = totals[*row];
        const std::optional<int> col = places.column(a.shortName);
        if (!col)
            continue;
        if (a.dr > 0) {
            const double shown = writeAmount(sheet, *row, *col, a.dr);
            t.net += shown;
            if (!outsideGross.contains(a.shortName))
                t.gross += shown;
        } else if (a.cr > 0) {
            t.net -= writeAmount(sheet, *row, *col, a.cr);
        }
    }
    return totals;
}

} // namespace reports::salary

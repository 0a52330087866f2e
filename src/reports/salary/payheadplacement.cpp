#include "reports/salary/payheadplacement.h"

#include "reports/salary/splitupsheet.h"

#include <algorithm>
#include <tuple>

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

// The lines of the period's employees with their heads and what orders the employees.
// They are summed and ordered here: grouping and ordering them on the server goes through
// temporary tables of every line, which takes longer than reading the lines.
const QString kLines = QStringLiteral(
    "select hr_emp_sal_det.emp_slno,emp_comp_code,unit_priority,hr_emp_sal_det.emp_code,"
    "emp_name,allowance_short_name,allowance_flag,allowance_priority,emp_sal_dr,emp_sal_cr "
    "from hr_emp_salary Inner join hr_emp_sal_det on "
    "hr_emp_sal_det.emp_slno=hr_emp_salary.emp_slno and hr_emp_sal_det.emp_sal_date_from=? and "
    "hr_emp_sal_det.emp_sal_date_to=?  Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno  Inner join tarvelo.unitmaster on "
    "unitmaster.unit_code=hr_emp_sal_det.emp_unit_code Inner join hr_otherallowance on "
    "allowance_code=emp_sal_type and allowance_visible=0 Where "
    "hr_emp_salary.emp_sal_date_from>=? and hr_emp_salary.emp_sal_date_to<=? and emp_sal_type "
    "not in ('OTH0000000031','OTH0000000032')");
enum LineColumn { Serial, Company, UnitPriority, Code, Name, Head, Flag, Priority, Dr, Cr };

// An employee's place: unit priority, code, name and company as the server orders them,
// the serial last so that equal ones keep one order.
struct EmployeePlace
{
    int unitPriority = 0;
    QString code;
    QString name;
    QString company;
    QString serial;

    bool operator<(const EmployeePlace &o) const
    {
        return std::tie(unitPriority, code, name, company, serial)
               < std::tie(o.unitPriority, o.code, o.name, o.company, o.serial);
    }
};

// One sum being gathered: its employee and its head's place in the employee's order.
struct Gathered
{
    SummedAmount amount;
    int employee = 0;
    int flag = 0;
    int priority = 0;
};

// Each employee's rank when the employees are put in the order of their places.
std::vector<int> ranks(const std::vector<EmployeePlace> &places)
{
    std::vector<int> byPlace(places.size());
    for (size_t i = 0; i < byPlace.size(); ++i)
        byPlace[i] = int(i);
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [&](int a, int b) { return places[size_t(a)] < places[size_t(b)]; });
    std::vector<int> rank(places.size());
    for (size_t i = 0; i < byPlace.size(); ++i)
        rank[size_t(byPlace[i])] = int(i);
    return rank;
}

} // namespace

std::vector<SummedAmount> loadSummedAmounts(platform::Db &db, const QDate &from, const QDate &to,
                                            const SqlCondition &where, HeadOrder order,
                                            const std::optional<QString> &key)
{
    SqlCondition lines{kLines, {from, to, from, to}};
    lines += where;

    // An employee is a serial and company of his snapshot, a sum one of his short names,
    // each matched as the server matches them. An employee's lines mostly come together,
    // so the employee of the line before is tried first.
    std::vector<Gathered> sums;
    std::vector<EmployeePlace> places;
    QHash<QString, int> employees;
    QHash<QString, QString> headKeys;
    QHash<std::pair<int, QString>, size_t> sumOf;
    QString lastSerial;
    QString lastCompany;
    int e = -1;
    db.forEachRow(lines.sql, lines.params, [&](const QSqlQuery &row) {
        const QString serial = row.value(Serial).toString();
        const QString company = row.value(Company).toString();
        if (e < 0 || serial != lastSerial || company != lastCompany) {
            lastSerial = serial;
            lastCompany = company;
            const QString serialKey = platform::comparedKey(serial);
            const QString companyKey = platform::comparedKey(company);
            const QString employeeKey = serialKey + QLatin1Char('\n') + companyKey;
            auto known = employees.constFind(employeeKey);
            if (known == employees.constEnd()) {
                known = employees.insert(employeeKey, int(places.size()));
                places.push_back({row.value(UnitPriority).toInt(),
                                  platform::comparedKey(row.value(Code).toString()),
                                  platform::comparedKey(row.value(Name).toString()),
                                  companyKey, serialKey});
            }
            e = *known;
        }
        const QString head = row.value(Head).toString();
        auto headKey = headKeys.constFind(head);
        if (headKey == headKeys.constEnd())
            headKey = headKeys.insert(head, platform::comparedKey(head));
        auto it = sumOf.constFind({e, *headKey});
        if (it == sumOf.constEnd()) {
            it = sumOf.insert({e, *headKey}, sums.size());
            sums.push_back({{key.value_or(serial), head, 0, 0}, e, row.value(Flag).toInt(),
                            row.value(Priority).toInt()});
        }
        SummedAmount &a = sums[*it].amount;
        a.dr += row.value(Dr).toDouble();
        a.cr += row.value(Cr).toDouble();
    });

    const std::vector<int> rank = ranks(places);
    const bool byFlag = order == HeadOrder::FlagThenPriority;
    std::stable_sort(sums.begin(), sums.end(), [&](const Gathered &a, const Gathered &b) {
        if (a.employee != b.employee)
            return rank[size_t(a.employee)] < rank[size_t(b.employee)];
        if (byFlag && a.flag != b.flag)
            return a.flag < b.flag;
        return a.priority < b.priority;
    });
    std::vector<SummedAmount> amounts;
    amounts.reserve(sums.size());
    for (Gathered &g : sums)
        amounts.push_back(std::move(g.amount));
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
    // A row's amounts mostly come together: the row of the amount before is tried first.
    const QString *lastKey = nullptr;
    std::optional<int> row;
    RowTotals *t = nullptr;
    for (const SummedAmount &a : amounts) {
        if (!lastKey || a.key != *lastKey) {
            row = places.row(a.key);
            t = row ? &totals[*row] : nullptr;
            lastKey = &a.key;
        }
        if (!row)
            continue;
        const std::optional<int> col = places.column(a.shortName);
        if (!col)
            continue;
        if (a.dr > 0) {
            const double shown = writeAmount(sheet, *row, *col, a.dr);
            t->net += shown;
            if (!outsideGross.contains(a.shortName))
                t->gross += shown;
        } else if (a.cr > 0) {
            t->net -= writeAmount(sheet, *row, *col, a.cr);
        }
    }
    return totals;
}

} // namespace reports::salary

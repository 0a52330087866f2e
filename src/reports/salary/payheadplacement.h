#pragma once

#include "reports/ticklists.h"

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// The pay-head columns of the split-up reports and the placement of summed amounts into
// them: an amount goes into the row of its employee (or period) and the first column
// headed with its short name, found by lookup; an amount with no place is skipped.
namespace reports::salary {

struct PayHeadColumn
{
    QString code;
    QString shortName; // the column's head
    int flag = 0;      // 0 earning, 1 deduction
};

enum class HeadOrder {
    Priority,        // by allowance_priority
    FlagThenPriority // earnings before deductions, each by allowance_priority
};

struct PayHeadChoice
{
    HeadOrder order = HeadOrder::Priority;
    // Whether the bonus and festival heads (OTH0000000041, OTH0000000042) get columns.
    bool bonusHeads = false;
};

// The pay heads the pay slips show (allowance_visible 0), never the employer's ESI and PF
// shares (OTH0000000031, OTH0000000032), in the order asked for.
std::vector<PayHeadColumn> payHeadColumns(platform::Db &db, const PayHeadChoice &choice);

// One summed amount: an employee's (or a period's) earnings and deductions of one short name.
struct SummedAmount
{
    QString key; // the employee serial, or what else names the row
    QString shortName;
    double dr = 0;
    double cr = 0;
};

// The sums of earnings and deductions per employee and short name of the pay-slip heads
// (allowance_visible 0, the employer shares left out), over the lines that lie inside the
// period of the employees with a snapshot of exactly that period; `where` narrows them
// ("and ..." conditions on hr_employee, hr_emp_sal_det and hr_emp_salary). In the order of
// unit priority, code and name, each employee's heads in the order asked for. Each sum is
// keyed by the employee serial, or by `key` when it is given.
std::vector<SummedAmount> loadSummedAmounts(platform::Db &db, const QDate &from, const QDate &to,
                                            const SqlCondition &where, HeadOrder order,
                                            const std::optional<QString> &key = {});

// Where amounts go: the row of each key and the column of each head. The first row given
// for a key and the first column given for a head are kept.
class AmountPlaces
{
public:
    void addRow(const QString &key, int row);
    void addColumn(const QString &head, int col);
    // Every head of `headRow` from `firstCol` to `lastCol`, from the left.
    void addColumnsFromHeads(const platform::Worksheet &sheet, int headRow, int firstCol,
                             int lastCol);

    std::optional<int> row(const QString &key) const;
    std::optional<int> column(const QString &head) const;

private:
    QHash<QString, int> m_rows;
    QHash<QString, int> m_cols;
};

// What the placed amounts of one row add up to, each taken at its two-decimal value.
struct RowTotals
{
    double net = 0;   // earnings less deductions
    double gross = 0; // earnings, but those of the heads kept out of the gross
};

// Places each amount by lookup: the earning when above 0, else the deduction when above 0,
// as a two-decimal number cell. An amount whose row or column is unknown is skipped and
// counts nowhere. Returns the totals of every row that got at least one amount's row,
// placed or not, by row; `outsideGross` names the heads that count in the net only.
std::map<int, RowTotals> placeAmounts(platform::Worksheet &sheet, const AmountPlaces &places,
                                      const std::vector<SummedAmount> &amounts,
                                      const QSet<QString> &outsideGross = {});

} // namespace reports::salary

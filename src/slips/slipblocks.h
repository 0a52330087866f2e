#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace slips {

// The row markers of a slip sheet (its hidden fifth column). The line printer reads the sheet by
// them, so they are compared exactly.
inline const QString kDetail = QStringLiteral("det");
inline const QString kNote = QStringLiteral("n");
inline const QString kBold = QStringLiteral("bld");
inline const QString kNewSlip = QStringLiteral("np");

// The two slips of a period read the same tables: the pay slip shows the pay heads with
// allowance_visible 0, the remuneration slip those with 1.
enum class SlipKind { Pay, Remuneration };

// One earning or deduction of an employee's period, with the particulars his block shows
// (classification and account numbers of the period's snapshot, type of the present row).
struct SlipLine
{
    QString serial; // emp_slno: the block the line belongs to
    QString code;   // the displayed employee code
    int group = 0;  // emp_sal_ad
    double order = 0;
    double dr = 0;
    double cr = 0;
    QString headName;
    QString empType;
    QString name;
    QString desig;
    QString dept;
    QString unit;
    QString pfAccount;
    QString bankAccount;
    QString esiAccount;
};

// One line of the third group of an employee's period: an item paid apart (order 3 or 4, amount in
// dr) or the employer's PF share (order 6, amount in cr).
struct SlipItem
{
    QString serial;
    double order = 0;
    double dr = 0;
    double cr = 0;
    QString headName;
};

// Where a block lists the employer's PF share: on the row under "Net Pay" (pay slip) or on the row
// between the totals and "Net Pay" (remuneration slip).
enum class ShareRow { BelowNetPay, AboveNetPay };

// What sets the two slips apart; the defaults are the pay slip's.
struct SlipOptions
{
    QStringList leadRows{kDetail};                         // markers before the first block
    QStringList separatorRows{kDetail, kDetail, kNewSlip}; // between two blocks
    ShareRow shareRow = ShareRow::BelowNetPay;
    // The company QN calls "V.D.A" "D.A" for scale-paid employees and "CONSOLIDATED PAY" "STIPEND"
    // for trainees.
    bool qnLabels = false;
};

SlipOptions paySlipOptions(const QString &compCode);
// The remuneration slip: the first block straight under the heading, a detail row and a new slip
// before each later one, the employer's PF share above "Net Pay", no relabelling.
SlipOptions remunerationSlipOptions();

// The name an earning shows under the options.
QString earningLabel(const QString &headName, const QString &empType, const SlipOptions &options);

// A cell of columns 1 to 4: a text, or an amount shown with two decimals.
struct SlipCell
{
    QString text;
    std::optional<double> amount;

    bool empty() const { return text.isEmpty() && !amount; }
};

// Identity: a row of the identity texts, whose labels are padded so that their colons line up.
enum class RowStyle { Plain, Identity, Totals, NetPay };

struct SlipRow
{
    std::array<SlipCell, 4> cells;
    QString marker;
    RowStyle style = RowStyle::Plain;
};

// The slips as rows of the sheet from row kFirstRow down.
struct SlipTable
{
    static constexpr int kFirstRow = 4;
    std::vector<SlipRow> rows;
    int blocks = 0;

    int lastRow() const { return kFirstRow + int(rows.size()) - 1; }
};

// Lays out one block per employee, in the order the lines name them: identity rows, earnings beside
// deductions, their totals, "Net Pay", the employer's PF share, a new printed slip with the items
// paid apart, "PAYABLE" (rounded to whole rupees, half to even) and the reference line of
// `periodTo` and the employee's code. `lines` hold groups 1 and 2 grouped by employee; `items` the
// third group of any employees, in line order.
SlipTable buildSlipBlocks(const std::vector<SlipLine> &lines, const std::vector<SlipItem> &items,
                          const QDate &periodTo, const SlipOptions &options);

} // namespace slips

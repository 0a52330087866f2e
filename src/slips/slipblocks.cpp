/*
 * Turns a period's salary lines and separately paid items into rows of slip blocks, one block per
 * employee, without touching a sheet. buildSlipBlocks indexes the items by serial and feeds the
 * lines in order to a BlockWriter. The writer opens a block whenever the serial changes and puts
 * earnings in columns 1–2 with deductions beside them in columns 3–4. When a block closes it adds
 * totals, net pay, employer shares, items paid apart, the payable amount and a reference row. Each
 * row carries a marker and a style for whoever draws the table, and lines of one employee must
 * arrive together, because a serial that returns later starts a second block.
 */
#include "slipblocks.h"

#include "salary/paylines.h"

#include "platform/format.h"
#include "shell/procedures.h"

#include <QHash>

#include <algorithm>

namespace slips {

namespace {

// The company and employee-type codes that earningLabel compares against.
const QString kQnCompany = QStringLiteral("QN");
const QString kScalePaid = QStringLiteral("EMPT000000001");
const QString kTrainee = QStringLiteral("EMPT000000004");

// Identity labels are cut or padded to one width so that their colons line up.
constexpr int kLabelWidth = 8;

QString identity(const QString &label, const QString &value)
{
    // For example, identity("Name  ", name) gives the label at kLabelWidth characters, then " : ",
    // then the value.
    return mdlTarvelo::PadText(label, kLabelWidth, QStringLiteral("L")) + QStringLiteral(" : ")
        + value;
}

// An account number is shown only when the snapshot holds one.
QString account(const QString &label, const QString &value)
{
    return value.isEmpty() ? QString() : identity(label, value);
}

// Amounts count as the slip shows them: rounded to paise.
double shown(double amount)
{
    // Each earning, deduction and item is rounded before it is added to the block's sums, so the
    // totals equal the sum of the printed amounts.
    return platform::roundAway(amount, 2);
}

using ItemsBySerial = QHash<QString, std::vector<const SlipItem *>>;

// Lays out the blocks row by row; rows are the sheet's, from SlipTable::kFirstRow.
class BlockWriter
{
public:
    // The reference row's prefix is the period's last day as yyyyMMdd followed by "*-*"; close
    // appends the employee code as StripCodeZeros returns it.
    BlockWriter(const ItemsBySerial &items, const QDate &periodTo, const SlipOptions &options)
        : m_items(items)
        , m_reference(periodTo.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("*-*"))
        , m_options(options)
    {
    }

    void add(const SlipLine &line)
    {
        // A new block starts on the first line and whenever the serial differs from the previous
        // line's, closing the open block first. A line that is neither earning nor deduction still
        // opens a block but writes nothing.
        if (!m_open || line.serial != m_serial) {
            if (m_open)
                close();
            open(line);
        }
        if (line.group == salary::kEarning)
            earning(line);
        else if (line.group == salary::kDeduction)
            deduction(line);
    }

    SlipTable finish()
    {
        if (m_open)
            close();
        // The table is moved out, so the writer's own table should not be read afterwards.
        return std::move(m_table);
    }

private:
    SlipRow &row(int sheetRow)
    {
        // Sheet row kFirstRow is index 0. A row past the end grows the table, default-filling the
        // rows in between.
        const size_t index = size_t(sheetRow - SlipTable::kFirstRow);
        if (index >= m_table.rows.size())
            m_table.rows.resize(index + 1);
        return m_table.rows[index];
    }

    void mark(int sheetRow, const QString &marker) { row(sheetRow).marker = marker; }

    void setText(int sheetRow, int col, const QString &text)
    {
        // Columns are 1-based, as on the sheet.
        row(sheetRow).cells[size_t(col - 1)].text = text;
    }

    void setAmount(int sheetRow, int col, double amount)
    {
        row(sheetRow).cells[size_t(col - 1)].amount = amount;
    }

    void open(const SlipLine &line)
    {
        // Deductions restart below the previous block's last row.
        m_deductionRow = m_current;
        m_earnings = 0;
        m_deductions = 0;
        m_serial = line.serial;
        m_code = line.code;
        // The first block gets the lead marker rows, and every later block gets the separator
        // rows.
        const QStringList &before =
            m_table.blocks > 0 ? m_options.separatorRows : m_options.leadRows;
        for (const QString &marker : before)
            mark(++m_current, marker);
        m_open = true;
        ++m_table.blocks;

        // Writes five identity rows: code; name with PF account; designation with bank account;
        // department with ESI account; and unit. Each account cell stays empty when there is no
        // number.
        const int r = ++m_current;
        setText(r, 1, identity(QStringLiteral("Code  "), line.code));
        mark(r, kDetail);
        setText(r + 1, 1, identity(QStringLiteral("Name  "), line.name));
        setText(r + 1, 3, account(QStringLiteral("P.F A/C   "), line.pfAccount));
        mark(r + 1, kNote);
        setText(r + 2, 1, identity(QStringLiteral("Desig. "), line.desig));
        setText(r + 2, 3, account(QStringLiteral("Bank A/C  "), line.bankAccount));
        mark(r + 2, kNote);
        setText(r + 3, 1, identity(QStringLiteral("Dept.  "), line.dept));
        setText(r + 3, 3, account(QStringLiteral(" ESI A/C  "), line.esiAccount));
        mark(r + 3, kDetail);
        setText(r + 4, 1, identity(QStringLiteral("Unit. "), line.unit));
        mark(r + 4, kNote);
        for (int identityRow = r; identityRow <= r + 4; ++identityRow)
            row(identityRow).style = RowStyle::Identity;
        mark(r + 5, kNote);
        // The row after the identity rows holds only a marker; m_current points at it, so the
        // first earning lands one row below.
        m_current = r + 5;
        m_firstEarningPending = true;
    }

    // Deductions start beside the block's first earning, and again beside any later earning
    // numbered 1.
    void earning(const SlipLine &line)
    {
        // For example, if a block is opened with m_current at 20, the first earning sets
        // m_deductionRow to 20 and is written on row 21. The first deduction then goes to row 21,
        // beside it.
        if (line.order == 1 || m_firstEarningPending) {
            m_firstEarningPending = false;
            m_deductionRow = m_current;
        }
        const int r = ++m_current;
        setText(r, 1, earningLabel(line.headName, line.empType, m_options));
        setAmount(r, 2, shown(line.dr));
        mark(r, kDetail);
        m_earnings += shown(line.dr);
    }

    void deduction(const SlipLine &line)
    {
        // Once an earning has been written, each deduction goes one row below the last deduction.
        // Before any earning, it goes one below whichever column ends lower.
        m_deductionRow =
            m_firstEarningPending ? std::max(m_current, m_deductionRow) + 1 : m_deductionRow + 1;
        const int r = m_deductionRow;
        setText(r, 3, QStringLiteral(" ") + line.headName);
        setAmount(r, 4, shown(line.cr));
        mark(r, kDetail);
        m_deductions += shown(line.cr);
    }

    void close()
    {
        const std::vector<const SlipItem *> none;
        const auto found = m_items.constFind(m_serial);
        const std::vector<const SlipItem *> &items = found == m_items.cend() ? none : *found;
        std::vector<const SlipItem *> shares;
        std::vector<const SlipItem *> apart;
        // Only items of order 6 (employer shares) and orders 3 or 4 (paid apart) are shown; items
        // of any other order are ignored. An employee without items uses the empty list.
        for (const SlipItem *item : items) {
            if (item->order == 6)
                shares.push_back(item);
            else if (item->order == 3 || item->order == 4)
                apart.push_back(item);
        }

        // The totals row goes one below the longer column: earnings ending on row 30 and
        // deductions on row 27 give row 31.
        const int t = std::max(m_current, m_deductionRow) + 1;
        setText(t, 1, QStringLiteral("Total Earnings"));
        setAmount(t, 2, m_earnings);
        setText(t, 3, QStringLiteral("Total Deductions"));
        setAmount(t, 4, m_deductions);
        mark(t, kBold);
        row(t).style = RowStyle::Totals;
        mark(t + 1, kDetail);
        int r = t + 1;
        // With shares above net pay, the first share goes on t+1 and net pay follows the last
        // share. Otherwise t+1 stays an empty detail row, net pay goes on t+2 and the shares start
        // at t+3.
        if (m_options.shareRow == ShareRow::AboveNetPay) {
            r = shareRows(r, shares);
            netPay(++r);
        } else {
            netPay(++r);
            r = shareRows(r + 1, shares);
        }
        mark(++r, kNewSlip);
        mark(++r, kDetail);

        // Items paid apart are added to m_earnings after Net Pay was written, so PAYABLE includes
        // them while Net Pay does not.
        for (const SlipItem *item : apart) {
            setText(++r, 1, item->headName);
            setAmount(r, 2, shown(item->dr));
            mark(r, kDetail);
            m_earnings += shown(item->dr);
        }
        setText(++r, 1, QStringLiteral("PAYABLE"));
        // PAYABLE is rounded to whole rupees.
        setAmount(r, 2, platform::Round(m_earnings - m_deductions, 0));
        mark(r, kDetail);
        setText(++r, 1, m_reference + mdlTarvelo::StripCodeZeros(m_code));
        mark(r, kDetail);
        // The next block's rows and deductions start after this reference row.
        m_current = r;
        m_deductionRow = r;
    }

    void netPay(int r)
    {
        setText(r, 3, QStringLiteral("Net Pay"));
        setAmount(r, 4, shown(m_earnings - m_deductions));
        mark(r, kBold);
        row(r).style = RowStyle::NetPay;
    }

    // The employer's PF shares from row `first` down, each on a row of its own; the first row is
    // kept for one when there is none. Returns the last row.
    int shareRows(int first, const std::vector<const SlipItem *> &shares)
    {
        int r = first;
        mark(r, kDetail);
        // With no shares the loop writes nothing and `first` is returned unchanged.
        for (size_t i = 0; i < shares.size(); ++i) {
            if (i > 0)
                mark(++r, kDetail);
            setText(r, 1, shares[i]->headName);
            setAmount(r, 2, shown(shares[i]->cr));
        }
        return r;
    }

    // The hash and the options are held by reference and must outlive the writer. buildSlipBlocks
    // keeps both alive for the writer's whole life.
    const ItemsBySerial &m_items;
    const QString m_reference;
    const SlipOptions &m_options;
    SlipTable m_table;
    bool m_open = false;
    // m_current is the last row written, and m_deductionRow is the last row holding a deduction in
    // the current block.
    int m_current = SlipTable::kFirstRow - 1;
    int m_deductionRow = SlipTable::kFirstRow - 1;
    double m_earnings = 0;
    double m_deductions = 0;
    QString m_serial;
    QString m_code;
    // True from a block's opening until its first earning.
    bool m_firstEarningPending = false;
};

} // namespace

SlipOptions paySlipOptions(const QString &compCode)
{
    SlipOptions options;
    // Only the QN flag is set here; every other option keeps SlipOptions' defaults.
    options.qnLabels = compCode == kQnCompany;
    return options;
}

SlipOptions remunerationSlipOptions()
{
    SlipOptions options;
    // There are no lead rows before the first block. Later blocks are separated by a detail marker
    // and a new-slip marker, and shares go above net pay.
    options.leadRows = {};
    options.separatorRows = {kDetail, kNewSlip};
    options.shareRow = ShareRow::AboveNetPay;
    return options;
}

QString earningLabel(const QString &headName, const QString &empType, const SlipOptions &options)
{
    // With QN labels only, V.D.A becomes D.A for kScalePaid employees and CONSOLIDATED PAY becomes
    // STIPEND for kTrainee employees. Every other head keeps its own name.
    if (options.qnLabels) {
        if (empType == kScalePaid && headName == QStringLiteral("V.D.A"))
            return QStringLiteral("D.A");
        if (empType == kTrainee && headName == QStringLiteral("CONSOLIDATED PAY"))
            return QStringLiteral("STIPEND");
    }
    return headName;
}

SlipTable buildSlipBlocks(const std::vector<SlipLine> &lines, const std::vector<SlipItem> &items,
                          const QDate &periodTo, const SlipOptions &options)
{
    ItemsBySerial bySerial;
    // Stores pointers into `items`, which must stay unchanged while the writer runs within this
    // call. Each serial's items keep their input order.
    for (const SlipItem &item : items)
        bySerial[item.serial].push_back(&item);
    BlockWriter writer(bySerial, periodTo, options);
    for (const SlipLine &line : lines)
        writer.add(line);
    return writer.finish();
}

} // namespace slips

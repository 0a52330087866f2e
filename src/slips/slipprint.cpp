#include "slipprint.h"

#include "slipblocks.h"
#include "slipsheet.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "shell/procedures.h"

#include <optional>

namespace slips {

namespace {

using mdlTarvelo::PadText;
using platform::printAmount;

const QString kLeft = QStringLiteral("L");
const QString kRight = QStringLiteral("R");
const QString kBlank = QStringLiteral(" ");

// An amount field's text. A number cell is formatted from its value at once, which gives what
// its shown text gives and saves reading that text back on a long sheet.
QString amountAt(const platform::Worksheet &sheet, int row, int col)
{
    if (sheet.type(row, col) == platform::CellType::Number)
        return platform::formatAmount(sheet.number(row, col));
    return printAmount(sheet.text(row, col));
}

// One body row as the print reads it: its cells found once, texts read in place rather than
// copied (a copy of a shared text is an atomic count up and down, which on a sheet of many rows
// costs more than the rest of the line), any other cell through its shown text.
class BodyRow
{
public:
    BodyRow(const platform::Worksheet &sheet, int row)
        : m_sheet(sheet)
        , m_row(row)
        , m_cells(sheet.rowCells(row))
    {
    }

    platform::CellType type(int col) const { return m_cells.type(col); }
    double number(int col) const { return m_cells.storedNumber(col); }

    // The shown text; a view into the row or into `scratch`.
    QStringView text(int col, QString &scratch) const
    {
        if (const QString *stored = m_cells.storedText(col))
            return *stored;
        if (m_cells.type(col) == platform::CellType::Empty)
            return {};
        scratch = m_sheet.text(m_row, col);
        return scratch;
    }

private:
    const platform::Worksheet &m_sheet;
    int m_row;
    platform::Worksheet::RowCells m_cells;
};

// What one print keeps from line to line: the line being laid out, so a long sheet costs no
// allocation per line, and the amounts already formatted.
class LineLayout
{
public:
    // Columns 1 to 4 of a detail or bold row: two descriptions, each with its amount.
    const platform::PrintLine &detailLine(const BodyRow &row)
    {
        m_line.clear();
        m_line.field(row.text(1, m_read), 30);
        m_line.blank();
        amount(row, 2, 8);
        m_line.blank();
        m_line.field(row.text(3, m_read), 29);
        m_line.blank();
        amount(row, 4, 10);
        return m_line;
    }

    // A note: columns 1 and 3, the second as an amount field shows it, on the left; one too
    // long for 80 columns goes into 120 condensed ones.
    const platform::PrintLine &noteLine(const BodyRow &row, bool &condensed)
    {
        const QStringView left = row.text(1, m_read);
        const QStringView right = row.text(3, m_right);
        condensed = left.size() > 39 || right.size() > 40;
        m_line.clear();
        m_line.field(left, condensed ? 59 : 40);
        m_line.blank();
        amountText(right, condensed ? 60 : 39, platform::PrintLine::Left);
        return m_line;
    }

private:
    // An amount field, on the right of its width: a number cell formatted from its value at
    // once (what its shown text gives, without reading that text back), any other cell's
    // shown text as printAmount gives it.
    void amount(const BodyRow &row, int col, int width)
    {
        switch (row.type(col)) {
        case platform::CellType::Number:
            m_line.field(m_amounts.text(row.number(col)), width, platform::PrintLine::Right);
            break;
        case platform::CellType::Empty:
            m_line.field(QByteArrayView(), width, platform::PrintLine::Right);
            break;
        default:
            amountText(row.text(col, m_right), width, platform::PrintLine::Right);
        }
    }

    void amountText(QStringView text, int width, platform::PrintLine::Align align)
    {
        if (const std::optional<double> value = platform::amountValue(text))
            m_line.field(m_amounts.text(*value), width, align);
        else
            m_line.field(text, width, align);
    }

    platform::PrintLine m_line;
    QString m_read; // texts that could not be read in place
    QString m_right;
    platform::PrintAmounts m_amounts;
};

// The heading of every slip of a print: read from the sheet's first three rows, which a
// print does not change, once for the whole print.
class SlipHeading
{
public:
    explicit SlipHeading(const platform::Worksheet &sheet)
    {
        if (sheet.hasData(1, 1))
            m_title = PadText(sheet.text(1, 1), 40, kLeft);
        if (sheet.hasData(2, 1))
            m_subtitle = PadText(sheet.text(2, 1), 80, kLeft);
        // The earnings head stands on the left of its column, the amounts below it on
        // the right.
        m_heads = PadText(sheet.text(3, 1), 30, kLeft) + kBlank
                  + PadText(amountAt(sheet, 3, 2), 8, kLeft) + kBlank
                  + PadText(sheet.text(3, 3), 29, kLeft) + kBlank
                  + PadText(amountAt(sheet, 3, 4), 10, kRight);
    }

    void print(platform::PrintFile &file) const
    {
        if (m_title)
            file.line(*m_title);
        if (m_subtitle)
            file.line(*m_subtitle);
        file.rule();
        file.line(m_heads, platform::PrintCodes::Bold);
        file.rule();
        file.empty();
    }

private:
    std::optional<QString> m_title;
    std::optional<QString> m_subtitle;
    QString m_heads;
};

// Prints a body row by its marker and gives the lines it counts. Detail rows come first:
// they are most of a sheet.
int printRow(platform::PrintFile &file, const BodyRow &row, QStringView marker,
             LineLayout &layout)
{
    if (marker == kDetail) {
        file.line(layout.detailLine(row));
        return 1;
    }
    if (marker == kBold) {
        file.rule();
        file.line(layout.detailLine(row), platform::PrintCodes::Bold);
        file.rule();
        return 3;
    }
    if (marker == kNote) {
        bool condensed = false;
        const platform::PrintLine &line = layout.noteLine(row, condensed);
        file.line(line,
                  condensed ? platform::PrintCodes::CondensedBold : platform::PrintCodes::None);
        return 1;
    }
    return 0;
}

void newSlip(platform::PrintFile &file, const SlipHeading &heading, int &lines)
{
    FillSlipPage(file, lines);
    heading.print(file);
    lines = kHeadingLines;
}

} // namespace

void PrintSlipHeader(platform::PrintFile &file, const platform::Worksheet &sheet)
{
    SlipHeading(sheet).print(file);
}

void FillSlipPage(platform::PrintFile &file, int &lines)
{
    for (int i = 0; i < 4; ++i)
        file.empty();
    lines += 4;
    for (int i = lines; i < kSlipLength; ++i)
        file.empty();
}

void PrintSlips(platform::PrintFile &file, const platform::Worksheet &sheet)
{
    const SlipHeading heading(sheet);
    heading.print(file);
    int lines = kHeadingLines;
    LineLayout layout;
    QString markerText;
    const int last = sheet.maxRows();
    for (int row = SlipTable::kFirstRow; row <= last; ++row) {
        if (lines >= kSlipBreak)
            newSlip(file, heading, lines);
        sheet.readAhead(row);
        const BodyRow body(sheet, row);
        const QStringView marker = body.text(kMarkerCol, markerText);
        if (marker.isEmpty())
            continue;
        if (marker == kNewSlip) {
            if (lines != kHeadingLines)
                newSlip(file, heading, lines);
        } else {
            lines += printRow(file, body, marker, layout);
        }
    }
    FillSlipPage(file, lines);
}

} // namespace slips

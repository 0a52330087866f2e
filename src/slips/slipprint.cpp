#include "slipprint.h"

#include "slipblocks.h"
#include "slipsheet.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "shell/procedures.h"

#include <QHash>

#include <bit>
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

// What one print keeps from line to line: the line being laid out, so a long sheet costs no
// allocation per line, and the amounts already formatted, for a payroll repeats its amounts
// (the same pay, the same allowances and rates) and formatting is the dear part of a line.
// Texts are read in place rather than copied: a copy of a shared text is an atomic count up
// and down, which on a sheet of many rows costs more than the rest of the line.
class LineLayout
{
public:
    // Columns 1 to 4 of a detail or bold row: two descriptions, each with its amount.
    const platform::PrintLine &detailLine(const platform::Worksheet &sheet, int row)
    {
        using Align = platform::PrintLine::Align;
        m_line.clear();
        m_line.field(text(sheet, row, 1, m_read[0]), 30);
        m_line.blank();
        m_line.field(amount(sheet, row, 2, m_read[1]), 8, Align::Right);
        m_line.blank();
        m_line.field(text(sheet, row, 3, m_read[2]), 29);
        m_line.blank();
        m_line.field(amount(sheet, row, 4, m_read[3]), 10, Align::Right);
        return m_line;
    }

    // A cell's shown text, in place when the cell holds a text, else through `scratch`.
    static QStringView text(const platform::Worksheet &sheet, int row, int col, QString &scratch)
    {
        if (const QString *stored = sheet.storedText(row, col))
            return *stored;
        scratch = sheet.text(row, col);
        return scratch;
    }

private:
    static constexpr qsizetype kMaxKnown = 1 << 16; // bounds the memory of a print

    // An amount field's text; the known amounts stay in place as long as the print.
    QStringView amount(const platform::Worksheet &sheet, int row, int col, QString &scratch)
    {
        switch (sheet.type(row, col)) {
        case platform::CellType::Empty: return {};
        case platform::CellType::Number: break;
        default: return scratch = printAmount(sheet.text(row, col));
        }
        const double value = sheet.number(row, col);
        const quint64 key = std::bit_cast<quint64>(value);
        if (const auto it = m_known.constFind(key); it != m_known.cend())
            return *it;
        scratch = platform::formatAmount(value);
        if (m_known.size() < kMaxKnown)
            m_known.insert(key, scratch);
        return scratch;
    }

    platform::PrintLine m_line;
    QString m_read[4]; // the texts of a line that could not be read in place
    QHash<quint64, QString> m_known;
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

// A note prints columns 1 and 3; one too long for 80 columns goes into 120
// condensed ones.
void printNote(platform::PrintFile &file, const platform::Worksheet &sheet, int row)
{
    const QString left = sheet.text(row, 1);
    const QString right = sheet.text(row, 3);
    if (left.size() > 39 || right.size() > 40)
        file.line(PadText(left, 59, kLeft) + kBlank + PadText(printAmount(right), 60, kLeft),
                  platform::PrintCodes::CondensedBold);
    else
        file.line(PadText(left, 40, kLeft) + kBlank + PadText(printAmount(right), 39, kLeft));
}

// Prints a body row by its marker and gives the lines it counts. Detail rows come first:
// they are most of a sheet.
int printRow(platform::PrintFile &file, const platform::Worksheet &sheet, int row,
             QStringView marker, LineLayout &layout)
{
    if (marker == kDetail) {
        file.line(layout.detailLine(sheet, row));
        return 1;
    }
    if (marker == kBold) {
        file.rule();
        file.line(layout.detailLine(sheet, row), platform::PrintCodes::Bold);
        file.rule();
        return 3;
    }
    if (marker == kNote) {
        printNote(file, sheet, row);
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
        const QStringView marker = LineLayout::text(sheet, row, kMarkerCol, markerText);
        if (marker.isEmpty())
            continue;
        if (marker == kNewSlip) {
            if (lines != kHeadingLines)
                newSlip(file, heading, lines);
        } else {
            lines += printRow(file, sheet, row, marker, layout);
        }
    }
    FillSlipPage(file, lines);
}

} // namespace slips

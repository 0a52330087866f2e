#include "slipprint.h"

#include "slipblocks.h"
#include "slipsheet.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "shell/procedures.h"

namespace slips {

namespace {

using mdlTarvelo::PadText;
using platform::printAmount;

const QString kLeft = QStringLiteral("L");
const QString kRight = QStringLiteral("R");
const QString kBlank = QStringLiteral(" ");

// An amount field's text. A number cell is formatted from its value, which gives what its
// shown text would give without reading that text back.
QString amountAt(const platform::Worksheet &sheet, int row, int col)
{
    if (sheet.type(row, col) == platform::CellType::Number)
        return platform::formatAmount(sheet.number(row, col));
    return printAmount(sheet.text(row, col));
}

// Columns 1 to 4 of a detail or bold row: two descriptions, each with its amount. The
// column heads take the same layout, but for their earnings head, which stands on the left
// of its column where the amounts below it stand on the right.
QString detailLine(const platform::Worksheet &sheet, int row,
                   const QString &earningsAlignment = kRight)
{
    QString line;
    line.reserve(platform::PrintFile::kWidth);
    PadText(line, sheet.text(row, 1), 30, kLeft);
    line += kBlank;
    PadText(line, amountAt(sheet, row, 2), 8, earningsAlignment);
    line += kBlank;
    PadText(line, sheet.text(row, 3), 29, kLeft);
    line += kBlank;
    PadText(line, amountAt(sheet, row, 4), 10, kRight);
    return line;
}

// A note prints columns 1 and 3, the second as an amount field shows it; one too long for
// 80 columns goes into 120 condensed ones.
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

// Prints a body row by its marker and gives the lines it counts.
int printRow(platform::PrintFile &file, const platform::Worksheet &sheet, int row,
             const QString &marker)
{
    if (marker == kBold) {
        file.rule();
        file.line(detailLine(sheet, row), platform::PrintCodes::Bold);
        file.rule();
        return 3;
    }
    if (marker == kDetail) {
        file.line(detailLine(sheet, row));
        return 1;
    }
    if (marker == kNote) {
        printNote(file, sheet, row);
        return 1;
    }
    return 0;
}

// A slip's heading laid out from the sheet's first three rows. A print does not change the
// sheet, so every slip of it has the same heading, laid out once.
struct SlipHeading
{
    QString title;    // empty when row 1 is
    QString subtitle; // empty when row 2 is
    QString heads;
};

SlipHeading slipHeading(const platform::Worksheet &sheet)
{
    SlipHeading heading;
    if (sheet.hasData(1, 1))
        heading.title = PadText(sheet.text(1, 1), 40, kLeft);
    if (sheet.hasData(2, 1))
        heading.subtitle = PadText(sheet.text(2, 1), 80, kLeft);
    heading.heads = detailLine(sheet, 3, kLeft);
    return heading;
}

void printHeading(platform::PrintFile &file, const SlipHeading &heading)
{
    if (!heading.title.isEmpty())
        file.line(heading.title);
    if (!heading.subtitle.isEmpty())
        file.line(heading.subtitle);
    file.rule();
    file.line(heading.heads, platform::PrintCodes::Bold);
    file.rule();
    file.empty();
}

void newSlip(platform::PrintFile &file, const SlipHeading &heading, int &lines)
{
    FillSlipPage(file, lines);
    printHeading(file, heading);
    lines = kHeadingLines;
}

} // namespace

void PrintSlipHeader(platform::PrintFile &file, const platform::Worksheet &sheet)
{
    printHeading(file, slipHeading(sheet));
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
    const SlipHeading heading = slipHeading(sheet);
    printHeading(file, heading);
    int lines = kHeadingLines;
    const int last = sheet.maxRows();
    for (int row = SlipTable::kFirstRow; row <= last; ++row) {
        if (lines >= kSlipBreak)
            newSlip(file, heading, lines);
        const QString marker = sheet.text(row, kMarkerCol);
        if (marker == kNewSlip) {
            if (lines != kHeadingLines)
                newSlip(file, heading, lines);
        } else {
            lines += printRow(file, sheet, row, marker);
        }
    }
    FillSlipPage(file, lines);
}

} // namespace slips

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

// An amount field's text. A number cell is formatted from its value at once, which gives what
// its shown text gives and saves reading that text back on a long sheet.
QString amountAt(const platform::Worksheet &sheet, int row, int col)
{
    if (sheet.type(row, col) == platform::CellType::Number)
        return platform::formatAmount(sheet.number(row, col));
    return printAmount(sheet.text(row, col));
}

// Columns 1 to 4 of a detail or bold row: two descriptions, each with its amount. Laid out
// in `line`, which a print keeps from line to line, so a long sheet costs no allocation
// per line.
const QString &detailLine(QString &line, const platform::Worksheet &sheet, int row)
{
    line.resize(0);
    PadText(line, sheet.text(row, 1), 30, kLeft);
    line.append(kBlank);
    PadText(line, amountAt(sheet, row, 2), 8, kRight);
    line.append(kBlank);
    PadText(line, sheet.text(row, 3), 29, kLeft);
    line.append(kBlank);
    PadText(line, amountAt(sheet, row, 4), 10, kRight);
    return line;
}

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

// Prints a body row by its marker and gives the lines it counts.
int printRow(platform::PrintFile &file, const platform::Worksheet &sheet, int row,
             const QString &marker, QString &line)
{
    if (marker == kBold) {
        file.rule();
        file.line(detailLine(line, sheet, row), platform::PrintCodes::Bold);
        file.rule();
        return 3;
    }
    if (marker == kDetail) {
        file.line(detailLine(line, sheet, row));
        return 1;
    }
    if (marker == kNote) {
        printNote(file, sheet, row);
        return 1;
    }
    return 0;
}

void newSlip(platform::PrintFile &file, const platform::Worksheet &sheet, int &lines)
{
    FillSlipPage(file, lines);
    PrintSlipHeader(file, sheet);
    lines = kHeadingLines;
}

} // namespace

void PrintSlipHeader(platform::PrintFile &file, const platform::Worksheet &sheet)
{
    if (sheet.hasData(1, 1))
        file.line(PadText(sheet.text(1, 1), 40, kLeft));
    if (sheet.hasData(2, 1))
        file.line(PadText(sheet.text(2, 1), 80, kLeft));
    file.rule();
    // The earnings head stands on the left of its column, the amounts below it on
    // the right.
    file.line(PadText(sheet.text(3, 1), 30, kLeft) + kBlank
                  + PadText(amountAt(sheet, 3, 2), 8, kLeft) + kBlank
                  + PadText(sheet.text(3, 3), 29, kLeft) + kBlank
                  + PadText(amountAt(sheet, 3, 4), 10, kRight),
              platform::PrintCodes::Bold);
    file.rule();
    file.empty();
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
    PrintSlipHeader(file, sheet);
    int lines = kHeadingLines;
    QString line;
    const int last = sheet.maxRows();
    for (int row = SlipTable::kFirstRow; row <= last; ++row) {
        if (lines >= kSlipBreak)
            newSlip(file, sheet, lines);
        const QString marker = sheet.text(row, kMarkerCol);
        if (marker == kNewSlip) {
            if (lines != kHeadingLines)
                newSlip(file, sheet, lines);
        } else {
            lines += printRow(file, sheet, row, marker, line);
        }
    }
    FillSlipPage(file, lines);
}

} // namespace slips

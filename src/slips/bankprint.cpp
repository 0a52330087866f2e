/*
 * Prints the bank statement sheet as fixed-width text pages. PrintBankStatement writes a heading,
 * then walks the rows from row 5. It prints each detail row followed by an empty line, and frames
 * each total row with rules. A line counter, shared by reference with PrintBankPageFoot, decides
 * where a page ends, and the foot pads every page to 71 lines before the next heading.
 */
#include "bankprint.h"

#include "platform/workbook.h"
#include "shell/procedures.h"

namespace slips {

namespace {

using mdlTarvelo::PadText;

const QString kLeft = QStringLiteral("L");
const QString kRight = QStringLiteral("R");

// A row's six fields.
QString bankLine(const platform::Worksheet &sheet, int row)
{
    // The widths 8, 10, 20, 15, 15 and 12 add up to 80, the width of the third title line. The
    // account number and the payable amount take kRight.
    return PadText(sheet.text(row, 1), 8, kLeft) + PadText(sheet.text(row, 2), 10, kLeft)
           + PadText(sheet.text(row, 3), 20, kLeft) + PadText(sheet.text(row, 4), 15, kLeft)
           + PadText(sheet.text(row, 5), 15, kRight) + PadText(sheet.text(row, 6), 12, kRight);
}

} // namespace

void PrintBankHeader(platform::PrintFile &file, const platform::Worksheet &sheet)
{
    file.line(PadText(sheet.text(1, 1), 40, kLeft), platform::PrintCodes::ExpandedBold);
    file.line(PadText(sheet.text(2, 1), 40, kLeft), platform::PrintCodes::ExpandedCondensed);
    file.line(PadText(sheet.text(3, 1), 80, kLeft), platform::PrintCodes::ExpandedBoldCondensed);
    file.rule();
    file.line(bankLine(sheet, kBankHeadRow), platform::PrintCodes::Bold);
    file.rule();
}

void PrintBankPageFoot(platform::PrintFile &file, int &lines, bool lastPage)
{
    if (lastPage)
        file.empty();
    else
        file.rule();
    file.empty();
    file.empty();
    file.line(PadText(kBankSignature, platform::PrintFile::kWidth, kRight));
    // The foot's four lines join the count, then the rest of the page is padded: a counter of 62
    // becomes 66, and five empty lines follow to make 71.
    lines += 4;
    for (int i = lines; i < kBankPageLength; ++i)
        file.empty();
}

void PrintBankStatement(platform::PrintFile &file, const platform::Worksheet &sheet)
{
    PrintBankHeader(file, sheet);
    int lines = kBankHeadingLines;
    const int last = sheet.maxRows();
    for (int row = kBankFirstRow; row <= last; ++row) {
        // The test comes before each row, so a total block can carry the count past 62. From 61 it
        // reaches 65, and the foot still pads the page to 71.
        if (lines >= kBankBreak) {
            PrintBankPageFoot(file, lines, false);
            PrintBankHeader(file, sheet);
            // Every page as long as the first, so continuous stationery stays in
            // step.
            lines = kBankHeadingLines;
        }
        const QString marker = sheet.text(row, kBankMarkerCol);
        if (marker.isEmpty())
            break;
        if (marker == kBankTotal) {
            file.rule();
            file.line(bankLine(sheet, row), platform::PrintCodes::Bold);
            file.empty();
            file.rule();
            lines += 4;
        } else {
            file.line(bankLine(sheet, row));
            file.empty();
            lines += 2;
        }
    }
    PrintBankPageFoot(file, lines, true);
}

} // namespace slips

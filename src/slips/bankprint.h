#pragma once

#include "platform/printfile.h"

#include <QString>

namespace platform {
class Worksheet;
}

namespace slips {

// The bank statement's print file, read from its sheet: three title rows, the
// column heads in row 4, then from row 5 the rows, each marked in column 7:
// "tot" for a total, any other text for a detail row; the first row without a
// marker ends the statement. Every cell prints as the sheet shows it.
inline const QString kBankPrintFile = QStringLiteral("bs.prn");
inline constexpr int kBankMarkerCol = 7;
inline constexpr int kBankHeadRow = 4;
inline constexpr int kBankFirstRow = 5;
inline const QString kBankTotal = QStringLiteral("tot");
inline constexpr int kBankBreak = 62;       // counted lines at which a page ends
inline constexpr int kBankPageLength = 71;  // lines of a page
inline constexpr int kBankHeadingLines = 6; // the counter after every heading
inline const QString kBankSignature = QStringLiteral("Manager - HUMAN RESOURCES  ");

// Writes the statement: a heading, the rows down to the first unmarked one with
// a page foot and a new heading whenever a page has reached 62 counted lines,
// and the last page's foot. Every page is 71 lines long.
void PrintBankStatement(platform::PrintFile &file, const platform::Worksheet &sheet);

// The six lines of a page's heading: the three titles (expanded), a rule, the
// column heads in bold and a rule.
void PrintBankHeader(platform::PrintFile &file, const platform::Worksheet &sheet);

// Ends a page: a rule (an empty line on the last page, whose total block ends
// with a rule), two empty lines and the signature, which `lines` counts, then
// empty lines up to the page's length.
void PrintBankPageFoot(platform::PrintFile &file, int &lines, bool lastPage);

} // namespace slips

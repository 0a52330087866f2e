#pragma once

#include "platform/printfile.h"

#include <QString>

namespace platform {
class Worksheet;
}

namespace slips {

// The slips' print file: 36-line slips for the line printer, read from a slip
// sheet (the pay slip's or the remuneration slip's) by the markers of its fifth
// column. The texts are read as the sheet shows them; columns 2 and 4 print as
// amounts.
inline const QString kSlipPrintFile = QStringLiteral("slip.prn");
inline constexpr int kSlipLength = 36;  // lines of a slip form
inline constexpr int kSlipBreak = 65;   // counted lines at which a long slip goes on a new form
inline constexpr int kHeadingLines = 6; // the counter after a heading

// Writes the slips of the sheet from row 4 to its last row: a heading, the
// marked rows, a new slip at each "np" that follows printed rows and whenever
// the slip has reached 65 counted lines, and the padding of the last slip. Rows
// with any other marker print nothing.
void PrintSlips(platform::PrintFile &file, const platform::Worksheet &sheet);

// The six lines of a slip's heading: the two title lines (each only when its
// cell holds a value), a rule, the column heads of row 3 in bold, a rule and an
// empty line.
void PrintSlipHeader(platform::PrintFile &file, const platform::Worksheet &sheet);

// Ends a slip: 4 empty lines, which `lines` counts, then empty lines until the
// slip has 36 lines (none when it is longer already).
void FillSlipPage(platform::PrintFile &file, int &lines);

} // namespace slips

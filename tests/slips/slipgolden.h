#pragma once

#include "slips/payslips.h"

#include "platform/workbook.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace slipgolden {

// The rows of a sheet from `first` to `last`, one line a row: the row number, the shown texts of
// columns 1 to 5 and the row's colour ("T" the totals' teal, "N" the net pay's blue), separated by
// "|".
QStringList sheetLines(const platform::Worksheet &sheet, int first, int last);

// The employees' codes in the order of their blocks.
QStringList blockCodes(const slips::SlipData &data);

// The last row of a slip sheet that carries a marker, 3 when none does.
int lastMarkedRow(const platform::Worksheet &sheet);

// Compares the lines with the golden file of tests/slips/data, line by line, printing the
// differences. TARVELO_UPDATE_GOLDEN=1 writes the file instead.
void expectGolden(const QStringList &lines, const QString &fileName);

// The same for a file compared byte for byte (a print file with its CR LF line ends); the
// differing lines are printed.
void expectGoldenBytes(const QByteArray &bytes, const QString &fileName);

} // namespace slipgolden

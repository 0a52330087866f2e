#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

class Workbook;

// Writes a book as an Excel 97-2003 workbook (.xls: BIFF8 records in a compound file):
// sheet names, texts, numbers, dates, fonts, colours, fills, borders, alignment, number
// formats, column widths, hidden columns, row heights, frozen panes and merged cells. A
// formula cell is written with its computed value; a date under the built-in short date
// format, which the spreadsheet shows as the workstation's short date. The file is
// replaced only once it is written in full; on failure `error` says why and an existing
// file is left as it was.
bool exportXls(const Workbook &book, const QString &path, QString *error = nullptr);

// The same for one sheet of the book, written under `sheetName` (its own name when empty).
bool exportXlsSheet(const Workbook &book, int sheet, const QString &sheetName,
                    const QString &path, QString *error = nullptr);

// The file's bytes, for callers that store them elsewhere.
QByteArray xlsBytes(const Workbook &book);

} // namespace platform

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace platform {

class Workbook;
class Worksheet;

// What one sheet of an .xls file holds at most.
inline constexpr int kXlsRows = 65536;
inline constexpr int kXlsCols = 256;

// Column widths to write in place of a sheet's own where they are wider: by sheet, then by
// column, in the file's unit, 1/256 of the width of a "0" of the book's default font. A
// window gives them where its sheet's values need more room than their designed width.
using XlsWidths = QHash<const Worksheet *, QHash<int, int>>;

// Writes a book as an Excel 97-2003 workbook (.xls: BIFF8 records in a compound file):
// sheet names, texts, numbers, dates, fonts, colours, fills, borders, alignment, number
// formats, column widths, hidden columns, row heights, frozen panes and merged cells. A row
// whose font is larger than the default is written as tall as the font needs, or as the
// sheet sets it when that is more. A formula cell is written with its computed value; a date
// under the built-in short date format, which the spreadsheet shows as the workstation's
// short date. A sheet with a value past the rows or columns a sheet of the file holds is
// refused (tooLargeForXls), never cut. The file is replaced only once it is written in full;
// on failure `error` says why and an existing file is left as it was.
bool exportXls(const Workbook &book, const QString &path, QString *error = nullptr,
               const XlsWidths &widths = {});

// The same for one sheet of the book, written under `sheetName` (its own name when empty).
bool exportXlsSheet(const Workbook &book, int sheet, const QString &sheetName,
                    const QString &path, QString *error = nullptr, const XlsWidths &widths = {});

// Why the sheet at `sheet` (every sheet of the book when -1) cannot be written to an .xls
// file: how many rows or columns it has, and what the file holds at most. Only the values a
// sheet shows count: formats past the last value are left out of the file. Empty when it can
// be written.
QString tooLargeForXls(const Workbook &book, int sheet = -1);

// The file's bytes, for callers that store them elsewhere.
QByteArray xlsBytes(const Workbook &book, const XlsWidths &widths = {});

} // namespace platform

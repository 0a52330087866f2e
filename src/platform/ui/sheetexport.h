#pragma once

#include <QString>

#include <optional>

namespace platform {

class Sheet;
class Workbook;

// The exports of the grids to Excel workbook files (.xls).

// "Excel Files" under the program's folder, created when missing (empty when it cannot be).
QString excelFilesFolder();

// The proposed name of most exports: the unit's code, " - " and the report's name.
QString exportFileName(const QString &unitCode, const QString &reportName);
// The proposed name of the input lists', the leave list's and the statements' exports: the
// window's caption, a blank and the unit's code.
QString captionFileName(const QString &caption, const QString &unitCode);

// Both exports ask for the file through the shared save dialog, opened in "Excel Files"
// with the proposed name and the filter "Excel Files (*.xls) | *.xls", give the chosen name
// its ".xls", and ask "Are you sure you want to overwrite" when the file exists.

// ExportSheet: the export of a sheet grid. Asks for the file, writes the sheet on show
// under `sheetName`, or with `wholeBook` every sheet of the book, and reports "Export
// complete." or "Export did not succeed." (title "Result"). Cancel and a No to the
// overwrite question write nothing and show nothing more. A sheet with more rows or columns
// than an .xls file holds is refused before the file is asked for: "Export did not
// succeed." says why on its next line, followed by `tooLargeAdvice` (how a window's report
// comes in parts that fit), and nothing is written. The columns are written as wide as their
// values need (xlsWidths). True when written.
bool ExportSheet(const Sheet &sheet, const QString &defaultFileName, const QString &sheetName,
                 bool wholeBook, const QString &tooLargeAdvice = {});
// The same for a book that no widget shows.
bool ExportSheet(const Workbook &book, const QString &defaultFileName, const QString &sheetName,
                 bool wholeBook, const QString &tooLargeAdvice = {});

// How a quiet export asks for its file.
struct QuietExport
{
    // The folder the dialog opens in; none: "Excel Files" under the program's folder.
    std::optional<QString> folder{};
    // The hourglass shows from before the dialog until the file is written, and a press
    // while it already shows does nothing.
    bool hourglass = true;
};

// The quiet export of the list and statement windows: asks for the file and writes the
// sheet's whole book (Sheet::exportXls). A written file is not announced; a failure shows
// its reason, a book too large for the file before the file is asked for; Cancel and a No to
// the overwrite question write nothing.
void exportQuietly(const Sheet &sheet, const QString &defaultFileName,
                   const QuietExport &how = {});

} // namespace platform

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

// Asks for the file through the shared save dialog, opened in "Excel Files" with the
// proposed name, and asks "Are you sure you want to overwrite" when the file exists.
// Nothing when the user cancels the dialog or answers No.
std::optional<QString> chooseExcelFile(const QString &defaultFileName);
// The same, with the dialog opened in `folder`.
std::optional<QString> chooseExcelFile(const QString &defaultFileName, const QString &folder);

// ExportSheet: the export of a sheet grid. Asks for the file (chooseExcelFile), writes
// the sheet on show under `sheetName`, or with `wholeBook` every sheet of the book, and
// reports "Export complete." or "Export did not succeed." (title "Result"). Cancel and a
// No to the overwrite question write nothing and show nothing more. True when written.
bool ExportSheet(const Sheet &sheet, const QString &defaultFileName, const QString &sheetName,
                 bool wholeBook);
// The same for a book that no widget shows.
bool ExportSheet(const Workbook &book, const QString &defaultFileName, const QString &sheetName,
                 bool wholeBook);

// The quiet export of the list windows: asks for the file (chooseExcelFile) and writes the
// sheet (Sheet::exportXls) with the hourglass showing. A written file is not announced; a
// failure shows its reason. Nothing happens while the hourglass shows.
void exportQuietly(const Sheet &sheet, const QString &defaultFileName);

} // namespace platform

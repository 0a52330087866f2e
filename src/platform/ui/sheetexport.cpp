/*
 * Exports workbook grids to .xls files: a size check first, then the shared save dialog, then the
 * write under an hourglass. ExportSheet shows the result either way, while exportQuietly shows
 * only the reasons for failure. Both go through chooseExcelFile, which gives no path when the
 * dialog is cancelled, the name is blank or overwriting is declined, and both stop there without
 * writing.
 */
#include "sheetexport.h"

#include "columnfit.h"
#include "conventions.h"
#include "prompts.h"
#include "sheet.h"

#include "platform/xlswriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

const QString kFilter = QStringLiteral("Excel Files (*.xls) | *.xls");
const QString kOverwrite = QStringLiteral("Are you sure you want to overwrite");
const QString kDone = QStringLiteral("Export complete.");
const QString kFailed = QStringLiteral("Export did not succeed.");
const QString kResultTitle = QStringLiteral("Result");

// The file to write, or nothing when the user cancels the dialog or answers No.
std::optional<QString> chooseExcelFile(const QString &defaultFileName, const QString &folder)
{
    SaveRequest request;
    request.folder = folder;
    request.fileName = defaultFileName;
    request.filter = kFilter;
    std::optional<QString> chosen = Prompts::instance().saveFile(request);
    // A name of only blanks counts as a cancel, so no file named just ".xls" is written.
    if (!chosen || chosen->trimmed().isEmpty())
        return std::nullopt;
    QString path = *chosen;
    // The test ignores case: "report" becomes "report.xls", while "report.XLS" stays as typed.
    if (!path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        path += QStringLiteral(".xls");
    // The existence check comes after the extension is added, so it looks at the file that will be
    // written; any answer but Yes gives no path.
    if (QFileInfo::exists(path)
        && msgBox(kOverwrite, Icon::Information, Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    return path;
}

} // namespace

QString excelFilesFolder()
{
    const QString folder =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Excel Files"));
    // When the program's folder is not writable the dialog opens in its own folder.
    return QDir().mkpath(folder) ? folder : QString();
}

QString exportFileName(const QString &unitCode, const QString &reportName)
{
    return unitCode + QStringLiteral(" - ") + reportName;
}

QString captionFileName(const QString &caption, const QString &unitCode)
{
    return caption + QLatin1Char(' ') + unitCode;
}

bool ExportSheet(const Workbook &book, const QString &defaultFileName, const QString &sheetName,
                 bool wholeBook, const QString &tooLargeAdvice)
{
    // -1 asks tooLargeForXls and xlsWidths for the whole book rather than one sheet.
    const int sheet = wholeBook ? -1 : book.activeSheet();
    if (QString why = tooLargeForXls(book, sheet); !why.isEmpty()) {
        if (!tooLargeAdvice.isEmpty())
            why += QLatin1Char(' ') + tooLargeAdvice;
        msgBox(kFailed + QLatin1Char('\n') + why, Icon::None, Buttons::Ok, kResultTitle);
        return false;
    }
    const std::optional<QString> path = chooseExcelFile(defaultFileName, excelFilesFolder());
    if (!path)
        return false;
    bool written = false;
    {
        // The inner scope ends the hourglass before the result box shows.
        Hourglass busy;
        const XlsWidths widths = xlsWidths(book, sheet);
        written = wholeBook ? exportXls(book, *path, nullptr, widths)
                            : exportXlsSheet(book, sheet, sheetName, *path, nullptr, widths);
    }
    msgBox(written ? kDone : kFailed, Icon::None, Buttons::Ok, kResultTitle);
    return written;
}

bool ExportSheet(const Sheet &sheet, const QString &defaultFileName, const QString &sheetName,
                 bool wholeBook, const QString &tooLargeAdvice)
{
    return ExportSheet(sheet.book(), defaultFileName, sheetName, wholeBook, tooLargeAdvice);
}

void exportQuietly(const Sheet &sheet, const QString &defaultFileName, const QuietExport &how)
{
    // A press while an hourglass already shows returns at once, before any size check or dialog.
    if (how.hourglass && Hourglass::showing())
        return;
    if (const QString why = tooLargeForXls(sheet.book()); !why.isEmpty()) {
        inform(why);
        return;
    }
    // Shown from before the dialog, so a second press while the dialog is up does nothing.
    std::optional<Hourglass> busy;
    // busy lives until the function returns, so the hourglass covers both the dialog and the
    // write.
    if (how.hourglass)
        busy.emplace();
    const std::optional<QString> path =
        chooseExcelFile(defaultFileName, how.folder ? *how.folder : excelFilesFolder());
    if (!path)
        return;
    QString error;
    // exportXls fills error with the reason that is shown on failure.
    if (!sheet.exportXls(*path, &error))
        inform(error);
}

} // namespace platform

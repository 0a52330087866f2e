/*
 * Writes a statement sheet to an Excel file the user picks, while the hourglass shows.
 */
#include "slips/ui/statementexport.h"

#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "shell/session.h"

#include <optional>

namespace slips::ui {

void exportStatement(const platform::Sheet &sheet, const QString &caption)
{
    // If the hourglass is already showing, the function returns at once.
    if (platform::Hourglass::showing())
        return;
    // The hourglass stays up until the function returns, through both the file dialog and the
    // write.
    platform::Hourglass hourglass;
    const std::optional<QString> path =
        platform::chooseExcelFile(caption + QLatin1Char(' ') + mdlTarvelo::session().UnitCode);
    if (!path)
        return;
    QString error;
    if (!sheet.exportXls(*path, &error))
        platform::inform(error);
}

} // namespace slips::ui

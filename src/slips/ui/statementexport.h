#pragma once

#include <QString>

namespace platform {
class Sheet;
}

namespace slips::ui {

// Writes a statement's whole sheet to a workbook file the user picks, proposed as the
// window's caption and the current unit's code. Success shows no message; a cancel or a
// No to the overwrite question writes nothing; a failure shows its reason. Nothing
// happens while the hourglass shows.
void exportStatement(const platform::Sheet &sheet, const QString &caption);

} // namespace slips::ui

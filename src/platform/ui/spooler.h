#pragma once

#include "platform/printfile.h"

#include <QString>

#include <functional>

namespace platform {

inline const QString kCannotPrint = QStringLiteral("File Cannot be Printed.   ");

// The spooler program of the setting Printing/Spooler; a name without a folder
// lies in the program's own folder, so no search path decides which program
// receives the printout.
QString spoolerPath();

// Starts the spooler with the file's full path as its one argument (no shell,
// so blanks in the path stay in the argument); the program does not wait for
// it. False when it could not be started.
bool spool(const QString &filePath);

// A print of a window: creates the print file `fileName` anew in the user's
// data folder, lets `write` lay out its lines, closes it and hands it to the
// spooler. Any failure (the file cannot be created or written, the spooler
// cannot be started) shows kCannotPrint, with the print file's path and, when
// the spooler was tried, the program of Printing/Spooler on the next line, and
// gives false; the file is closed on every path, and a file that was written
// stays complete.
//
//     platform::printAndSpool(QStringLiteral("slip.prn"),
//                             [&](platform::PrintFile &file) {
//                             slips::PrintSlips(file, sheet); });
bool printAndSpool(const QString &fileName, const std::function<void(PrintFile &)> &write);

} // namespace platform

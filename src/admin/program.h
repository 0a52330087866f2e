#pragma once

#include "admin/request.h"

#include <QStringList>

#include <variant>

namespace admin {

using ParseArguments = std::variant<Request, QString> (*)(const QStringList &arguments);

// The whole of a command-line program of the commands: its arguments read with `parse`, the
// passwords read, the command run, and what it did written to standard output or why it did
// nothing, or where it stopped, to standard error, each line after "db: " as scripts/db speaks.
// Returns the program's exit code: 0 when the command did its work, 1 otherwise; a command that
// Ctrl-C, SIGTERM or SIGHUP asked to end while it worked says where it stopped, then ends by
// that signal (see Interruption).
int runProgram(int argc, char **argv, ParseArguments parse);

} // namespace admin

#pragma once

#include <QString>

namespace admin {

// The passwords a command is given: asked for at the terminal, unseen, when standard input is
// one; else read from standard input, a line each. Each is kept whole (blanks, backslashes,
// quotes, any character), held in memory alone and handed to the connection as it is: no
// password is put in a file or on a command line.
class Secrets
{
public:
    // Whether the passwords are typed at a terminal.
    static bool atTerminal();

    // The next password: at the terminal after `prompt` (written to standard error), with the
    // characters typed not shown; else the next line of standard input, without its line end.
    static QString read(const QString &prompt);

    // What is left of standard input, read to its end and dropped.
    static void readToEnd();
};

} // namespace admin

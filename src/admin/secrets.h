#pragma once

#include <QString>

namespace admin {

// A password as it was given, or why what was given cannot be one.
struct Secret
{
    QString password;
    QString refusal; // in the command's words; empty when the password is taken
};

// The passwords a command is given: asked for at the terminal, unseen, when standard input is
// one; else read from standard input, a line each. Each is kept whole (blanks, backslashes,
// quotes, a carriage return inside, any character), held in memory alone and handed to the
// connection as it is: no password is put in a file or on a command line.
class Secrets
{
public:
    // Whether the passwords are typed at a terminal.
    static bool atTerminal();

    // The next password: at the terminal after `prompt` (written to standard error), with the
    // characters typed not shown; else the next line of standard input. The line loses its
    // ending ("\n" or "\r\n") and nothing else. A line that is not UTF-8, or holds a NUL byte,
    // is refused, naming the password as `named` ("the password of CHIEF in the program"):
    // the server would take another password than the one given.
    //
    // The terminal shows what is typed again however the prompt ends: Enter, the end of input
    // (Ctrl-D), or a signal that ends the command (Ctrl-C, Ctrl-\, SIGTERM, SIGHUP). Stopped
    // (Ctrl-Z), the command shows it again while it waits, and SIGTERM or SIGHUP there ends it
    // as it ends any stopped command (the shell's kill of the job continues it to end); once it
    // goes on in the terminal's foreground, it asks anew for the whole password, unseen.
    static Secret read(const QString &prompt, const QString &named);

    // What is left of standard input, read to its end and dropped.
    static void readToEnd();
};

} // namespace admin

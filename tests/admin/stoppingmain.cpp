// The administrator's programs as the tests build them: the same commands, stopped or held
// after a given statement of their work, as a kill or a lost connection would stop them there.
//   TARVELO_ADMIN_KILL_AFTER=N      kills the command after its Nth statement; =COMMIT after
//                                   the commit of its rows
//   TARVELO_ADMIN_WAIT_AFTER=N      says "waiting after statement N" on standard error and waits
//                                   for the end of its standard input before it goes on
//   TARVELO_ADMIN_LOSE_AFTER=N      has the command's connection lost after its Nth statement
//                                   (=COMMIT: its commit), as when the server did the statement
//                                   and its answer was lost on the way
// The first argument chooses the program: "admin" (tarvelo-admin) or "private"
// (tarvelo-private).

#include "admin/program.h"
#include "admin/secrets.h"
#include "admin/statementwatch.h"
#include "platform/dberror.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// Whether the point a variable names is this statement.
bool at(const char *variable, int number, const QString &statement)
{
    const QByteArray point = qgetenv(variable);
    return point == QByteArray::number(number)
           || (point == "COMMIT" && statement == QStringLiteral("COMMIT"));
}

} // namespace

// This build's watch of the work's statements, in place of the one that does nothing.
void admin::statementDone(int number, const QString &statement)
{
    if (at("TARVELO_ADMIN_KILL_AFTER", number, statement))
        std::raise(SIGKILL);
    // The client's "lost connection to server during query".
    if (at("TARVELO_ADMIN_LOSE_AFTER", number, statement))
        throw platform::DbError(QStringLiteral("Lost connection to server during query"), 2013);
    if (at("TARVELO_ADMIN_WAIT_AFTER", number, statement)) {
        std::fprintf(stderr, "waiting after statement %d\n", number);
        std::fflush(stderr);
        admin::Secrets::readToEnd();
    }
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("stopping: admin or private, then the command\n", stderr);
        return 2;
    }
    const bool privateServer = std::strcmp(argv[1], "private") == 0;
    // The program's own arguments follow the choice.
    argv[1] = argv[0];
    return admin::runProgram(argc - 1, argv + 1,
                             privateServer ? admin::parsePrivateArguments
                                           : admin::parseArguments);
}

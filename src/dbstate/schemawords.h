#pragma once

#include "dbstate/schemastate.h"

#include <QString>
#include <QStringList>

// How the program's start-up and the administrator's commands say what a server holds and name
// the command that mends it, in the same words.
namespace dbstate {

// The names as a sentence names them: "a", "a and b", "a, b and c".
QString listed(const QStringList &names);

// "tarvelo, hr0910 and accs_21_22".
QString schemasText();

// "step 2", "steps 1, 2".
QString stepsText(const QList<int> &steps);

// What the server holds when it is not a database the program can work with as it is (none of
// the schemas, some of them, an install that began and did not end), as the words after the
// server's name: "holds none of the schemas tarvelo, hr0910 and accs_21_22". Nothing for a
// database that is installed or made by an earlier build.
QString heldText(const SchemaCheck &check);

// The server a text names and the commands that mend its database, each as its reader types it.
struct Mending
{
    QString server; // "the server at db.example:3307"
    QString install;
    QString undo;
    QString upgrade;
    // The checkout's private server (isPrivateServer), whose commands include start, reset and
    // demo, and whose database only scripts/db works on: what is not whole there is what one of
    // its commands left on its way, which a reset or demo makes whole again.
    bool privateServer = false;
};

// A database the program cannot work with as it is, in the words of the program's start-up and
// of every command alike: what the server holds, and what to do.
struct StateWords
{
    QString held; // "the server at db.example:3307 holds none of the schemas ..."
    QString mend; // "scripts/db install ... makes them."
};

// The words of the state `check` read; nothing for a database that is current.
StateWords stateWords(const SchemaCheck &check, const Mending &mending);

// What the schemas hold that this program never makes (SchemaCheck::foreign), as a sentence of
// its own, for the commands that work on a database holding it or refuse it for another reason:
// "The schemas hold the view hr0910.heads, which this program never makes: it is left as it
// is."; nothing when they hold none.
QString keptText(const SchemaCheck &check);

// The private server's reset or demo, refused: they drop its schemas whole, and never what this
// program does not make.
StateWords resetWords(const SchemaCheck &check, const Mending &mending);

// The administrator's command, as he types it in a checkout of the build: "scripts/db COMMAND"
// with the server options (each value quoted for the shell where it needs it) and then `more`
// as written; without a host, the command of the checkout's private server.
QString adminCommand(const QString &command, const QString &host = {}, int port = 0,
                     const QString &user = {}, const QString &more = {});

// The options of an install's first unit, company and administrator, as the administrator fills
// them in.
inline const QString kInstallOptionsToFill = QStringLiteral(
    "--unit CODE --unit-name NAME --company CODE --company-name NAME --admin NAME");

// A value as one word of a shell command line.
QString shellWord(const QString &value);

} // namespace dbstate

#pragma once

#include "platform/db.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>

// scripts/db on a private server of these tests alone: its folder is made for the run and
// removed after it, so no other server's data is ever touched. The server is started once
// for every test of the executable and stopped after them.
namespace scriptserver {

inline const QString kScript = QStringLiteral(TARVELO_SOURCE_DIR "/scripts/db");
inline const QString kRoot = QStringLiteral(TARVELO_SOURCE_DIR);

int serverPort();
QTemporaryDir &serverDir();

struct Outcome
{
    int code = -1;
    QString out;
    QString err;
    QString all() const { return out + err; }
};

// Variables of the environment a command runs with, besides the machine's.
using Environment = QList<QPair<QString, QString>>;

// Starts the program as a fresh shell would, whatever this process was started with (nohup
// ignores SIGHUP, a script's `&` SIGINT and SIGQUIT): every signal at its default, none blocked.
// Every command of these tests is started so.
void startFresh(QProcess &process, const QString &program, const QStringList &arguments);

// scripts/db with the arguments and INPUT on its standard input, on this server.
Outcome runDb(const QStringList &arguments, const QByteArray &input = {},
              const Environment &environment = {});
// The benchmarks' generator of the build (bench/generate) with the arguments.
Outcome runGenerator(const QStringList &arguments);
// The administrator's program of the build itself, as scripts/db runs it.
Outcome runTool(const QStringList &arguments, const QByteArray &input = {},
                const Environment &environment = {});
// The tests' build of the administrator's programs (tarvelo-admin-stopping), which stops or holds
// a command after a given statement (see tests/admin/stoppingmain.cpp): PROGRAM is "admin" for
// tarvelo-admin or "private" for tarvelo-private.
Outcome runStopping(const QString &program, const QStringList &arguments,
                    const QByteArray &input, const Environment &environment);
// The same started, for a test that works while it waits.
void startStopping(QProcess &command, const QString &program, const QStringList &arguments,
                   const Environment &environment);
// scripts/db started as a shell starts a job, in a process group of its own: a test signals the
// whole group as the terminal's Ctrl-C does.
void startDbAsAJob(QProcess &command, const QStringList &arguments,
                   const Environment &environment);
// The private server's socket, as scripts/db gives it to tarvelo-private.
QString serverSocket();
// A command line of the checkout run at a terminal of its own: each answer is typed once its
// prompt has been shown. The outcome's out holds everything the terminal showed.
Outcome runAtTerminal(const QString &commandLine,
                      const QList<QPair<QByteArray, QByteArray>> &answers);
// A shell command line run in the checkout's folder with scripts/db pointed at this server.
Outcome runInCheckout(const QString &commandLine, const QByteArray &input = {});
// The same in FOLDER, with the variables of ENVIRONMENT added to this one's.
Outcome runInFolder(const QString &folder, const QString &commandLine,
                    const QByteArray &input = {}, const Environment &environment = {});

QByteArray fileText(const QString &path);
// The .sql files of a folder of the checkout, in the order of their names.
QByteArray filesOf(const QString &folder);

platform::ConnectionParams rootAccount();
// The options that name this server with an account of its own.
QStringList serverOptions(const QString &user);
// The account of the README's grants that the tests of the administrator's commands sign in
// with, its password, and what they answer an install: that password and the program
// administrator's, a line each.
inline const QString kReadmeAccount = QStringLiteral("tarvelo_readme");
inline const QByteArray kReadmePassword = "the administrator's password";
inline const QByteArray kInstallAnswers = kReadmePassword + "\nchief's pass\n";
// The options of an install's first unit, company and administrator.
QStringList firstOrganisation();
// The first column of the first row, as the server's root reads it.
QString single(const QString &sql);
// Drops the program's schemas (and the tests' seed copy) from the server.
void dropTheSchemas();
// Drops the program's schemas alone.
void dropTheProgramsSchemas();
// An account of this server at 127.0.0.1 with the README's grants for the administrator: all
// rights on the program's three schemas and none elsewhere.
void makeReadmeAccount(const QString &user, const QString &password);
void dropAccount(const QString &user);
// Waits until no session holds the lock of the schema work: a killed command's session may
// take the server a moment to end.
void waitForTheLockToGo();
// Runs each statement as the server's root.
void runAsRoot(const QStringList &statements);
// Kills the server at once, as a crash of its machine would stop it, and starts it again as it
// ran, touching nothing of its databases (scripts/db start would install or upgrade them).
void crashAndRestartTheServer();

// The program's start-up on this server, from a workstation of unit UNIT (or none set): its
// refusal, or nothing when it starts.
std::optional<QString> startTheProgram(const QString &unit = {});

// The program's schemas that are there (an empty one too) with their character set and
// collation, the views, routines and events made in them, and every table of them with its rows'
// count and checksum.
using Fingerprint = QMap<QString, QString>;
Fingerprint fingerprint();
// The tables (and schemas) that differ between two fingerprints, or that only one of them has.
std::string changedTables(const Fingerprint &now, const Fingerprint &before);

} // namespace scriptserver

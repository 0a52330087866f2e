#pragma once

#include "platform/db.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// scripts/db on a private server of these tests alone: its folder is made for the run and
// removed after it, so no other server's data is ever touched. The server is started once
// for every test of the executable and stopped after them.
namespace scriptserver {

inline const QString kScript = QStringLiteral(TARVELO_SOURCE_DIR "/scripts/db");
inline const QString kRoot = QStringLiteral(TARVELO_SOURCE_DIR);
inline const QStringList kSchemas{QStringLiteral("tarvelo"), QStringLiteral("hr0910"),
                                  QStringLiteral("accs_21_22")};

int serverPort();
QTemporaryDir &serverDir();

struct Outcome
{
    int code = -1;
    QString out;
    QString err;
    QString all() const { return out + err; }
};

// scripts/db with the arguments and INPUT on its standard input, on this server.
Outcome runDb(const QStringList &arguments, const QByteArray &input = {});
// A shell command line run in the checkout's folder with scripts/db pointed at this server.
Outcome runInCheckout(const QString &commandLine, const QByteArray &input = {});
// The same in FOLDER, with the variables of ENVIRONMENT ("NAME=value") added to this one's.
Outcome runInFolder(const QString &folder, const QString &commandLine,
                    const QByteArray &input = {}, const QStringList &environment = {});

QByteArray fileText(const QString &path);
// The .sql files of a folder of the checkout, in the order of their names.
QByteArray filesOf(const QString &folder);

platform::ConnectionParams rootAccount();
// The first column of the first row, as the server's root reads it.
QString single(const QString &sql);
// Drops the program's schemas (and the tests' seed copy) from the server.
void dropTheSchemas();

} // namespace scriptserver

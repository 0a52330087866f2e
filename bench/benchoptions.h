#pragma once

#include "platform/db.h"

#include <QCommandLineParser>
#include <QDate>
#include <QString>

#include <optional>

namespace bench {

// One salary period: a calendar month, as the salary window proposes it.
struct Period
{
    QDate first;
    QDate last;

    // "dd-MMM-yyyy To dd-MMM-yyyy", the form the run stores with its markers.
    QString text() const;
};

// The month given as "yyyy-MM", or nothing when the text is no month.
std::optional<Period> monthPeriod(const QString &text);

// Options every bench program takes: the server and the month.
void addCommonOptions(QCommandLineParser &parser);

// The connection the options name: 127.0.0.1 at --port (or TARVELO_DB_PORT), or a
// local --socket, with the local root account of scripts/db. There is no default
// server, since the programs replace data: without one, a message and nothing.
std::optional<platform::ConnectionParams> connectionFrom(const QCommandLineParser &parser);

// "127.0.0.1:3327" or the socket path, for messages.
QString serverName(const platform::ConnectionParams &params);

// Whether the user allowed replacing data that is already there (--replace).
bool replaceAllowed(const QCommandLineParser &parser);

// The month of the options; an unreadable month prints a message and gives nothing.
std::optional<Period> periodFrom(const QCommandLineParser &parser);

// A positive whole number of an option, or nothing (with a message) when it is not one.
std::optional<qint64> positiveOption(const QCommandLineParser &parser, const QString &name);

// The largest resident size of the process so far, in megabytes (getrusage).
double peakMemoryMb();

// 12345 -> "12,345"; rates and seconds keep the decimals asked for.
QString grouped(qint64 value);
QString fixed(double value, int decimals);

// Prints a line on standard output at once (the programs run for a while).
void say(const QString &line);
// Prints a line on standard error.
void complain(const QString &line);

} // namespace bench

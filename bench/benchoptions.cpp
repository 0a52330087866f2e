/*
 * Reads the options every bench program shares and turns them into a connection, a month and
 * positive counts. Whenever a value is unusable, it prints a message on standard error and gives
 * an empty optional. addCommonOptions must register the options before the other readers look
 * values up on the same parser. The small output helpers live here as well: grouped and fixed
 * format numbers, say prints and flushes at once, and complain writes to standard error.
 */
#include "benchoptions.h"

#include <QLocale>

#include <sys/resource.h>

#include <cstdio>

namespace bench {

namespace {

const QString kDefaultMonth = QStringLiteral("2026-04");

QString envOr(const char *name, const QString &fallback)
{
    // An unset variable and an empty one both give the fallback.
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}

} // namespace

QString Period::text() const
{
    const QString form = QStringLiteral("dd-MMM-yyyy");
    return first.toString(form) + QStringLiteral(" To ") + last.toString(form);
}

std::optional<Period> monthPeriod(const QString &text)
{
    // Appends "-01" and parses the whole text as a date. A month number of 13, or extra
    // characters, fails and gives nothing, while surrounding spaces are trimmed. The last day is
    // the first of the next month less one day, so February of a leap year ends on the 29th.
    const QDate first
        = QDate::fromString(text.trimmed() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!first.isValid())
        return std::nullopt;
    return Period{first, first.addMonths(1).addDays(-1)};
}

void addCommonOptions(QCommandLineParser &parser)
{
    // The port's default is read from TARVELO_DB_PORT when the options are registered. An unset
    // variable leaves it empty, and connectionFrom then rejects it unless --socket is given.
    // --replace takes no value and only reports whether it was set.
    parser.addOptions({
        {QStringLiteral("host"), QStringLiteral("Server address (127.0.0.1)."),
         QStringLiteral("address"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("port"), QStringLiteral("Server port (TARVELO_DB_PORT)."),
         QStringLiteral("port"), qEnvironmentVariable("TARVELO_DB_PORT")},
        {QStringLiteral("socket"), QStringLiteral("Local socket, instead of address and port."),
         QStringLiteral("path")},
        {QStringLiteral("user"), QStringLiteral("Account (root)."), QStringLiteral("name"),
         QStringLiteral("root")},
        {QStringLiteral("password"),
         QStringLiteral("Password (TARVELO_DB_LOCAL_PASSWORD, else the local default)."),
         QStringLiteral("text"), envOr("TARVELO_DB_LOCAL_PASSWORD", QStringLiteral("9417"))},
        {QStringLiteral("replace"),
         QStringLiteral("Replace what the database already holds (employees, or the month's "
                        "salary lines).")},
        {QStringLiteral("month"),
         QStringLiteral("Salary period as yyyy-MM (%1).").arg(kDefaultMonth),
         QStringLiteral("month"), kDefaultMonth},
    });
}

std::optional<platform::ConnectionParams> connectionFrom(const QCommandLineParser &parser)
{
    platform::ConnectionParams p;
    p.socket = parser.value(QStringLiteral("socket"));
    // The client library takes the socket only for the host "localhost".
    p.host
        = p.socket.isEmpty() ? parser.value(QStringLiteral("host")) : QStringLiteral("localhost");
    // The port is checked only without a socket: a text that is no number, 0, or anything above
    // 65535 gives the message and nothing. With a socket, the port is parsed but never checked.
    bool ok = false;
    p.port = parser.value(QStringLiteral("port")).toInt(&ok);
    if (p.socket.isEmpty() && (!ok || p.port < 1 || p.port > 65535)) {
        complain(QStringLiteral("Name the server: --port (or TARVELO_DB_PORT) or --socket. "
                                "The programs replace data, so there is no default server."));
        return std::nullopt;
    }
    p.user = parser.value(QStringLiteral("user"));
    p.password = parser.value(QStringLiteral("password"));
    // The database name is fixed; only the server, account and password come from the options.
    p.database = QStringLiteral("hr0910");
    return p;
}

QString serverName(const platform::ConnectionParams &params)
{
    // A socket, when given, wins over host and port in messages as in the connection.
    return params.socket.isEmpty() ? params.host + QLatin1Char(':') + QString::number(params.port)
                                   : params.socket;
}

bool replaceAllowed(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("replace"));
}

std::optional<Period> periodFrom(const QCommandLineParser &parser)
{
    const QString text = parser.value(QStringLiteral("month"));
    std::optional<Period> period = monthPeriod(text);
    if (!period)
        complain(QStringLiteral("The month \"%1\" is not of the form yyyy-MM.").arg(text));
    return period;
}

std::optional<qint64> positiveOption(const QCommandLineParser &parser, const QString &name)
{
    bool ok = false;
    // toLongLong fails on an empty or non-numeric text, so an option with no value and no default
    // also gets the message. A text like "0" or "-3" parses but is below 1.
    const qint64 value = parser.value(name).toLongLong(&ok);
    if (!ok || value < 1) {
        complain(QStringLiteral("--%1 needs a whole number of at least 1, not \"%2\".")
                     .arg(name, parser.value(name)));
        return std::nullopt;
    }
    return value;
}

double peakMemoryMb()
{
    // The struct is zeroed first, so a failed getrusage leaves ru_maxrss at 0 and gives 0.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

QString grouped(qint64 value)
{
    // A fixed English (United States) locale keeps the comma grouping whatever the system locale
    // is: 1234567 gives "1,234,567".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Flushes after each line, so progress appears even when standard output is a pipe or file,
    // where it would otherwise wait in the buffer.
    std::fflush(stdout);
}

void complain(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
}

} // namespace bench

/*
 * Turns the arguments of tarvelo-admin or tarvelo-private into a Request, or into the first
 * refusal, worded to end in "Nothing was changed." Each parser finds the command by its first
 * argument in its own table of CommandKind, and reads every later argument with readOptions into a
 * map. It then checks the server's options and passes the map to readOrganisation, which requires
 * every option the kind lists and checks the codes and names. Server's name and command give the
 * words refusals use for the server, and adminPasswordProblem checks a typed administrator's
 * password with the same name rules.
 */
#include "request.h"

#include "admin/codes.h"
#include "dbstate/schemawords.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace admin {

namespace {

const QStringList kServerOptions{QStringLiteral("--host"), QStringLiteral("--port"),
                                 QStringLiteral("--user")};
const QString kSocket = QStringLiteral("--socket");
const QString kDemo = QStringLiteral("--demo");
const QStringList kUnitOptions{QStringLiteral("--unit"), QStringLiteral("--unit-name")};
const QStringList kCompanyOptions{QStringLiteral("--company"), QStringLiteral("--company-name")};

// Every entry in options is required by readOrganisation; flags are optional and take no value.
struct CommandKind
{
    const char *name;
    Command command;
    QStringList options; // besides the server's
    QStringList flags = {};
};

const QList<CommandKind> &commands()
{
    // An organisation's install needs all five options: --unit, --unit-name, --company,
    // --company-name and --admin.
    static const QList<CommandKind> kinds{
        {"install", Command::Install,
         kUnitOptions + kCompanyOptions + QStringList{QStringLiteral("--admin")}},
        {"undo-install", Command::UndoInstall, {}},
        {"upgrade", Command::Upgrade, {}},
        {"add-unit", Command::AddUnit, kUnitOptions},
        {"add-company", Command::AddCompany, kCompanyOptions},
    };
    return kinds;
}

// The private server's install makes no organisation: the demo's codes are its first rows.
const QList<CommandKind> &privateCommands()
{
    // Only start has a flag; the private install takes no option besides --socket, unlike
    // tarvelo-admin's.
    static const QList<CommandKind> kinds{
        {"start", Command::Start, {}, {kDemo}},
        {"install", Command::Install, {}},
        {"upgrade", Command::Upgrade, {}},
        {"reset", Command::Reset, {}},
        {"demo", Command::Demo, {}},
        {"undo-install", Command::UndoInstall, {}},
        {"add-unit", Command::AddUnit, kUnitOptions},
        {"add-company", Command::AddCompany, kCompanyOptions},
    };
    return kinds;
}

QString whatValue(const QString &option)
{
    static const QMap<QString, QString> what{
        {QStringLiteral("--host"),
         QStringLiteral("the name or address of the organisation's server")},
        {QStringLiteral("--port"), QStringLiteral("the server's port number")},
        {QStringLiteral("--user"), QStringLiteral("the account that signs in to the server")},
        {QStringLiteral("--unit"), QStringLiteral("a unit code")},
        {QStringLiteral("--unit-name"), QStringLiteral("the unit's name")},
        {QStringLiteral("--company"), QStringLiteral("a company code")},
        {QStringLiteral("--company-name"), QStringLiteral("the company's name")},
        {QStringLiteral("--admin"), QStringLiteral("the administrator's user name in the program")},
        {QStringLiteral("--socket"), QStringLiteral("the private server's socket")},
    };
    // An option not in the map yields an empty string.
    return what.value(option);
}

QString unchanged(const QString &text)
{
    return text + QStringLiteral(" Nothing was changed.");
}

qsizetype characters(const QString &text)
{
    // Counts code points, not UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts once.
    return text.toUcs4().size();
}

// Why a name cannot be stored and shown whole, or nothing.
std::optional<QString> nameProblem(const QString &what, const QString &text, int most)
{
    // Control characters are refused first, before the blank and length checks; a tab or newline
    // counts as one.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return unchanged(what + QStringLiteral(" holds a control character."));
    }
    if (text.trimmed().isEmpty())
        return unchanged(what + QStringLiteral(" is empty."));
    // For example, 101 characters against a limit of 100 gives "... has 101 characters; it may
    // have at most 100."
    if (characters(text) > most)
        return unchanged(QStringLiteral("%1 has %2 characters; it may have at most %3.")
                             .arg(what)
                             .arg(characters(text))
                             .arg(most));
    return std::nullopt;
}

std::optional<QString> portProblem(const QString &given, int &port)
{
    if (given.isEmpty())
        return unchanged(
            QStringLiteral("--port needs a value: %1.").arg(whatValue(QStringLiteral("--port"))));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    port = given.toInt();
    // The pattern refuses signs, blanks and more than five digits before the range is checked. "0"
    // and "70000" pass the pattern but fail the range; "+80" and "123456" fail the pattern.
    if (!digits.match(given).hasMatch() || port < 1 || port > 65535)
        return unchanged(QStringLiteral("--port needs a port number, not \"%1\": a whole number "
                                        "from 1 to 65535.")
                             .arg(given));
    return std::nullopt;
}

} // namespace

QString Server::name() const
{
    // privateServer() decides the wording; the private server is never named by host and port.
    if (privateServer())
        return QStringLiteral("the private server");
    return QStringLiteral("the server at %1:%2").arg(host).arg(port);
}

QString Server::command(const QString &command, const QString &more) const
{
    // The private server's command carries no host, port or user: it passes empty strings and 0 to
    // dbstate::adminCommand.
    if (privateServer())
        return dbstate::adminCommand(command, {}, 0, {}, more);
    return dbstate::adminCommand(command, host, port, user, more);
}

namespace {

using Options = QMap<QString, QString>;

// The options given after the command's name, each once with its value (a flag with none), or
// the refusal of the first that cannot be taken.
std::variant<Options, QString> readOptions(const QString &name, const QStringList &arguments,
                                           const QStringList &takes, const QStringList &flags)
{
    Options given;
    // Starts at 1 because index 0 is the command's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The option is the text before the first '=', or the whole argument when it has none.
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        // A flag must match the whole argument, so "--demo=x" is refused as unknown.
        if (!takes.contains(option) && !flags.contains(argument))
            return unchanged(QStringLiteral("scripts/db %1 takes no \"%2\" (see the head of "
                                            "scripts/db).")
                                 .arg(name, argument));
        QString value;
        if (flags.contains(argument)) {
            // A flag has no value.
        } else if (argument.contains(QLatin1Char('='))) {
            // Everything after the first '=' is the value, so "--unit=" gives an empty value and
            // "--unit-name=a=b" gives "a=b".
            value = argument.section(QLatin1Char('='), 1);
        } else if (i + 1 >= arguments.size() || takes.contains(arguments.at(i + 1))) {
            // Reached when the option is last, or when the next argument is itself a taken option
            // name: "--unit --company C" refuses --unit rather than taking "--company" as its
            // code.
            return unchanged(
                QStringLiteral("%1 needs a value: %2.").arg(option, whatValue(option)));
        } else {
            // Otherwise the next argument is the value, and the loop skips it: "--port 3307" gives
            // 3307.
            value = arguments.at(++i);
        }
        // The duplicate check uses the option's name, so "--unit=A --unit B" is refused too.
        if (given.contains(option))
            return unchanged(QStringLiteral("%1 is given twice.").arg(option));
        given.insert(option, value);
    }
    return given;
}

// The command named first, among `kinds`, or nothing.
const CommandKind *commandNamed(const QList<CommandKind> &kinds, const QString &name)
{
    // An exact, case-sensitive match on the name; an absent first argument is the empty string and
    // matches none.
    const auto kind = std::find_if(kinds.cbegin(), kinds.cend(), [&](const CommandKind &k) {
        return name == QLatin1String(k.name);
    });
    return kind == kinds.cend() ? nullptr : &*kind;
}

QString commandNames(const QList<CommandKind> &kinds)
{
    QStringList names;
    for (const CommandKind &kind : kinds)
        names << QString::fromLatin1(kind.name);
    return dbstate::listed(names);
}

// The unit, company and administrator the command names, checked; the refusal of the first
// that cannot be taken.
std::optional<QString> readOrganisation(Request &request, const CommandKind &kind,
                                        const Options &given)
{
    // Every option of the kind must be given; the server's options and the flags are not among
    // them.
    for (const QString &option : kind.options) {
        if (!given.contains(option))
            return unchanged(QStringLiteral("scripts/db %1 needs %2: %3.")
                                 .arg(request.name, option, whatValue(option)));
    }
    request.unit = given.value(QStringLiteral("--unit"));
    // Names and the administrator's name are trimmed before they are checked and stored; codes are
    // kept as given and checked by codeProblem.
    request.unitName = given.value(QStringLiteral("--unit-name")).trimmed();
    request.company = given.value(QStringLiteral("--company"));
    request.companyName = given.value(QStringLiteral("--company-name")).trimmed();
    request.admin = given.value(QStringLiteral("--admin")).trimmed();
    // Presence here follows the kind, since every option it lists was required above; the fields
    // of the others stay empty strings.
    if (given.contains(QStringLiteral("--unit"))) {
        if (const auto problem = codeProblem(QStringLiteral("unit"), request.unit))
            return *problem;
        // Unit and company names may have up to 100 characters, the administrator's user name 50.
        if (const auto problem =
                nameProblem(QStringLiteral("The unit's name"), request.unitName, 100))
            return *problem;
    }
    if (given.contains(QStringLiteral("--company"))) {
        if (const auto problem = codeProblem(QStringLiteral("company"), request.company))
            return *problem;
        if (const auto problem =
                nameProblem(QStringLiteral("The company's name"), request.companyName, 100))
            return *problem;
    }
    if (given.contains(QStringLiteral("--admin"))) {
        if (const auto problem =
                nameProblem(QStringLiteral("The administrator's user name"), request.admin, 50))
            return *problem;
    }
    return std::nullopt;
}

} // namespace

std::variant<Request, QString> parseArguments(const QStringList &arguments)
{
    const QString name = arguments.value(0);
    const CommandKind *kind = commandNamed(commands(), name);
    if (!kind)
        return unchanged(QStringLiteral("the commands are %1, not \"%2\" (see the head of "
                                        "scripts/db).")
                             .arg(commandNames(commands()), name));
    Request request;
    request.command = kind->command;
    request.name = name;
    // tarvelo-admin allows the server options with every command, and takes no flags.
    const auto options = readOptions(name, arguments, kServerOptions + kind->options, {});
    if (const QString *refusal = std::get_if<QString>(&options))
        return *refusal;
    const Options &given = std::get<Options>(options);

    Server &server = request.server;
    // A missing --host gets a different refusal when --port or --user shows the organisation's
    // server was meant.
    if (!given.contains(QStringLiteral("--host"))) {
        if (given.contains(QStringLiteral("--port")) || given.contains(QStringLiteral("--user")))
            return unchanged(QStringLiteral("--port and --user name the organisation's server, "
                                            "which also needs --host."));
        return unchanged(QStringLiteral("scripts/db %1 needs --host: %2.")
                             .arg(name, whatValue(QStringLiteral("--host"))));
    }
    server.host = given.value(QStringLiteral("--host"));
    // "--host=" counts as given but empty, and is refused here.
    if (server.host.isEmpty())
        return unchanged(
            QStringLiteral("--host needs a value: %1.").arg(whatValue(QStringLiteral("--host"))));
    server.user = given.value(QStringLiteral("--user"));
    if (server.user.isEmpty())
        return unchanged(QStringLiteral("the organisation's server needs --user: %1.")
                             .arg(whatValue(QStringLiteral("--user"))));
    // Without --port, the request keeps Server's default port.
    if (given.contains(QStringLiteral("--port"))) {
        if (const auto problem = portProblem(given.value(QStringLiteral("--port")), server.port))
            return *problem;
    }
    if (const auto problem = readOrganisation(request, *kind, given))
        return *problem;
    return request;
}

std::variant<Request, QString> parsePrivateArguments(const QStringList &arguments)
{
    const QString name = arguments.value(0);
    const CommandKind *kind = commandNamed(privateCommands(), name);
    if (!kind)
        return unchanged(QStringLiteral("the commands of the private server are %1, not "
                                        "\"%2\" (see the head of scripts/db).")
                             .arg(commandNames(privateCommands()), name));
    Request request;
    request.command = kind->command;
    request.name = name;
    // The install of an organisation is tarvelo-admin's.
    if (kind->command == Command::Install) {
        for (const QString &argument : arguments.mid(1)) {
            const QString option = argument.section(QLatin1Char('='), 0, 0);
            // commands().first() is the organisation's install. Its unit, company and admin
            // options get this refusal before readOptions would call them unknown.
            if (option != kSocket && commands().first().options.contains(option))
                return unchanged(QStringLiteral("scripts/db install with a unit, company and "
                                                "administrator works on the organisation's "
                                                "server: it needs --host and --user."));
        }
    }
    const auto options =
        readOptions(name, arguments, QStringList{kSocket} + kind->options, kind->flags);
    if (const QString *refusal = std::get_if<QString>(&options))
        return *refusal;
    const Options &given = std::get<Options>(options);
    request.server.socket = given.value(kSocket);
    if (request.server.socket.isEmpty())
        return unchanged(QStringLiteral("scripts/db %1 needs --socket: %2.")
                             .arg(name, whatValue(kSocket)));
    // The private server is always signed in as root.
    request.server.user = QStringLiteral("root");
    request.demo = given.contains(kDemo);
    if (const auto problem = readOrganisation(request, *kind, given))
        return *problem;
    return request;
}

std::optional<QString> adminPasswordProblem(const QString &password)
{
    if (password.isEmpty())
        return unchanged(QStringLiteral("the administrator's password is empty."));
    if (password.trimmed() != password)
        return unchanged(QStringLiteral("the administrator's password begins or ends with a "
                                        "blank, which the sign-in leaves out of what is typed."));
    // An empty password and blanks at either end are refused first, in their own words;
    // nameProblem then refuses control characters and more than 50 characters.
    return nameProblem(QStringLiteral("The administrator's password"), password, 50);
}

} // namespace admin

#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace admin {

// The server a command works on: the organisation's server named by --host, --port and
// --user, or the private server of a checkout, which scripts/db names by its socket and works
// on as its root (tarvelo-private).
struct Server
{
    QString host;
    int port = 3306;
    QString user;
    QString socket; // the private server's

    bool privateServer() const { return !socket.isEmpty(); }
    // "the server at HOST:PORT", or "the private server".
    QString name() const;
    // The command as the administrator types it, with the options that name this server
    // (none for the private server, which scripts/db names itself) and then `more`.
    QString command(const QString &command, const QString &more = {}) const;
};

// The commands of the organisation's server (tarvelo-admin) and those the private server adds
// (tarvelo-private): Start installs or upgrades it, Reset and Demo empty it first.
enum class Command { Install, UndoInstall, Upgrade, AddUnit, AddCompany, Start, Reset, Demo };

struct Request
{
    Command command = Command::Upgrade;
    QString name; // the command's name: "install", "add-unit", ...
    Server server;
    // A new unit, company and administrator (the names without blanks at their ends); an
    // install of the private server has none.
    QString unit;
    QString unitName;
    QString company;
    QString companyName;
    QString admin;
    // The private server's Start loads the demo organisation into a server that holds no
    // organisation.
    bool demo = false;
};

// The request the arguments of tarvelo-admin (the command's name first) make, or the refusal
// of the first of them that cannot be taken, in the administrator's words. Codes and names are
// checked here, before any password is asked for.
std::variant<Request, QString> parseArguments(const QStringList &arguments);

// The same for tarvelo-private, which scripts/db runs for the checkout's private server, named
// by --socket: start [--demo], install, upgrade, reset, demo, undo-install, add-unit and
// add-company.
std::variant<Request, QString> parsePrivateArguments(const QStringList &arguments);

// Why the administrator's password in the program cannot be taken, or nothing: the sign-in
// takes what is typed without the blanks at its ends, so a stored password with one could never
// sign in; it is not empty and has at most 50 characters.
std::optional<QString> adminPasswordProblem(const QString &password);

} // namespace admin

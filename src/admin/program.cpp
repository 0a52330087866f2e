/*
 * Runs one command-line program from start to end, with the parser as its only variable part.
 * Arguments are decoded as UTF-8 and parsed, the build's upgrade steps are checked, and the server
 * account's password is read. runCommand then gets a callback that reads the administrator's
 * password only when it is asked for. The Interruption lives from just before the command until
 * the exit code is known, so a signal still lets the outcome be written before the program ends by
 * it.
 */
#include "program.h"

#include "admin/commands.h"
#include "admin/interruption.h"
#include "admin/secrets.h"
#include "admin/sqlfiles.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cstdio>

namespace admin {

namespace {

// The commands say what they do in their own words: nothing the Qt SQL driver writes reaches
// the administrator.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void say(std::FILE *to, const QString &text, const QString &prefix = {})
{
    // Each line of a multi-line text gets the prefix, so every line of a refusal begins with "db:
    // ".
    for (const QString &line : text.split(QLatin1Char('\n')))
        std::fputs((prefix + line + QLatin1Char('\n')).toUtf8().constData(), to);
    // Flushed at once, since endIfAsked may end the process by a signal before stdio would flush
    // on its own.
    std::fflush(to);
}

// The 1 returned here becomes the program's exit code.
int refuse(const QString &text)
{
    say(stderr, text, QStringLiteral("db: "));
    return 1;
}

// A password asked for as "Password of WHOM: ", and named so in its refusal.
Secret passwordOf(const QString &whom)
{
    return Secrets::read(QStringLiteral("Password of %1: ").arg(whom),
                         QStringLiteral("the password of %1").arg(whom));
}

} // namespace

int runProgram(int argc, char **argv, ParseArguments parse)
{
    // Qt SQL finds its driver through the application.
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);

    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        // Stateless: a sequence cut short at the argument's end is an error, never dropped.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString argument = utf8(QByteArray(argv[i]));
        if (utf8.hasError())
            return refuse(QStringLiteral("the argument \"%1\" is not written in UTF-8. Nothing "
                                         "was changed.")
                              .arg(argument));
        arguments << argument;
    }
    const std::variant<Request, QString> parsed = parse(arguments);
    if (const QString *refusal = std::get_if<QString>(&parsed))
        return refuse(*refusal);
    const Request &request = std::get<Request>(parsed);
    // Checked before any password is asked, so a build whose steps are unusable refuses without a
    // prompt.
    if (const QString problem = stepsProblem(upgradeSteps()); !problem.isEmpty())
        return refuse(problem + QStringLiteral(": this build cannot work on a database. Nothing "
                                               "was changed."));

    const Secret password =
        passwordOf(QStringLiteral("%1 at %2").arg(request.server.user, request.server.host));
    if (!password.refusal.isEmpty())
        return refuse(password.refusal);
    // Captures request by reference; runCommand calls it, if at all, before runProgram returns.
    const AskAdminPassword askAdminPassword = [&request]() -> AdminPassword {
        const Secret typed = passwordOf(QStringLiteral("%1 in the program").arg(request.admin));
        if (!typed.refusal.isEmpty())
            return {{}, typed.refusal};
        // Only at a terminal is the password asked twice; read from a pipe, it is taken once.
        if (Secrets::atTerminal()) {
            const Secret again = Secrets::read(QStringLiteral("The same password again: "),
                                               QStringLiteral("the password again"));
            if (!again.refusal.isEmpty() || again.password != typed.password)
                return {{}, QStringLiteral("the two passwords differ. Nothing was changed.")};
        }
        if (const auto problem = adminPasswordProblem(typed.password))
            return {{}, *problem};
        return {typed.password, {}};
    };

    // Made after the passwords are read, so a signal at a prompt still ends the program at once by
    // its default action.
    const Interruption interruption;
    const Outcome outcome = runCommand(request, password.password, askAdminPassword);
    if (!outcome.said.isEmpty())
        say(stdout, outcome.said.join(QLatin1Char('\n')));
    // The refusal is written before endIfAsked, so where the work stopped is said before the
    // signal ends the program.
    const int code = outcome.done() ? 0 : refuse(outcome.refusal);
    Interruption::endIfAsked();
    return code;
}

} // namespace admin

#include "program.h"

#include "admin/commands.h"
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
    for (const QString &line : text.split(QLatin1Char('\n')))
        std::fputs((prefix + line + QLatin1Char('\n')).toUtf8().constData(), to);
    std::fflush(to);
}

int refuse(const QString &text)
{
    say(stderr, text, QStringLiteral("db: "));
    return 1;
}

} // namespace

int runProgram(int argc, char **argv, ParseArguments parse)
{
    // Qt SQL finds its driver through the application.
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);

    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8);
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
    if (const QString problem = stepsProblem(upgradeSteps()); !problem.isEmpty())
        return refuse(problem + QStringLiteral(": this build cannot work on a database. Nothing "
                                               "was changed."));

    const QString password = Secrets::read(
        QStringLiteral("Password of %1 at %2: ").arg(request.server.user, request.server.host));
    const AskAdminPassword askAdminPassword = [&request]() -> AdminPassword {
        const QString typed =
            Secrets::read(QStringLiteral("Password of %1 in the program: ").arg(request.admin));
        if (Secrets::atTerminal()
            && Secrets::read(QStringLiteral("The same password again: ")) != typed)
            return {{}, QStringLiteral("the two passwords differ. Nothing was changed.")};
        if (const auto problem = adminPasswordProblem(typed))
            return {{}, *problem};
        return {typed, {}};
    };

    const Outcome outcome = runCommand(request, password, askAdminPassword);
    if (!outcome.said.isEmpty())
        say(stdout, outcome.said.join(QLatin1Char('\n')));
    return outcome.done() ? 0 : refuse(outcome.refusal);
}

} // namespace admin

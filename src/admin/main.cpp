// tarvelo-admin: the administrator's commands for the organisation's database (install, the
// undo of an install that did not end, upgrade, a unit or company more). scripts/db runs it,
// and it speaks as scripts/db: its refusals begin with "db: " and name scripts/db commands.

#include "admin/commands.h"
#include "admin/request.h"
#include "admin/secrets.h"
#include "admin/sqlfiles.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cstdio>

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

// A password asked for as "Password of WHOM: ", and named so in its refusal.
admin::Secret passwordOf(const QString &whom)
{
    return admin::Secrets::read(QStringLiteral("Password of %1: ").arg(whom),
                                QStringLiteral("the password of %1").arg(whom));
}

} // namespace

int main(int argc, char **argv)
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
    const std::variant<admin::Request, QString> parsed = admin::parseArguments(arguments);
    if (const QString *refusal = std::get_if<QString>(&parsed))
        return refuse(*refusal);
    const admin::Request &request = std::get<admin::Request>(parsed);
    if (const QString problem = admin::stepsProblem(admin::upgradeSteps()); !problem.isEmpty())
        return refuse(problem + QStringLiteral(": this build cannot work on a database. Nothing "
                                               "was changed."));

    const admin::Secret password =
        passwordOf(QStringLiteral("%1 at %2").arg(request.server.user, request.server.host));
    if (!password.refusal.isEmpty())
        return refuse(password.refusal);
    const admin::AskAdminPassword askAdminPassword = [&request]() -> admin::AdminPassword {
        const admin::Secret typed =
            passwordOf(QStringLiteral("%1 in the program").arg(request.admin));
        if (!typed.refusal.isEmpty())
            return {{}, typed.refusal};
        if (admin::Secrets::atTerminal()) {
            const admin::Secret again = admin::Secrets::read(
                QStringLiteral("The same password again: "), QStringLiteral("the password again"));
            if (!again.refusal.isEmpty() || again.password != typed.password)
                return {{}, QStringLiteral("the two passwords differ. Nothing was changed.")};
        }
        if (const auto problem = admin::adminPasswordProblem(typed.password))
            return {{}, *problem};
        return {typed.password, {}};
    };

    const admin::Outcome outcome = admin::runCommand(request, password.password, askAdminPassword);
    if (!outcome.said.isEmpty())
        say(stdout, outcome.said.join(QLatin1Char('\n')));
    return outcome.done() ? 0 : refuse(outcome.refusal);
}

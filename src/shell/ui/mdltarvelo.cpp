#include "mdltarvelo.h"

#include "frmSplash.h"
#include "startorder.h"

#include "dbstate/privatemark.h"
#include "platform/settings.h"
#include "platform/ui/desktop.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"
#include "shell/startup.h"

namespace mdlTarvelo {

using namespace platform;

StartResult Main()
{
    // A setting that cannot be read as written is named before the server is tried with it.
    const QList<SettingProblem> problems = Settings::problems();
    if (!problems.isEmpty()) {
        refuse(shell::settingsNotice(problems, Settings::filePath()));
        return StartResult::Refused;
    }

    SessionState &s = session();
    s.AppVersion = shell::kAppVersion;
    s.ServerIP = Settings::serverIp();

    try {
        // What the server holds is asked before anything else is read, on a connection without
        // a default database: a server without hr0910, or with an install that stopped early,
        // is named in the program's words, as is a database of another build or one the
        // administrator works on. Nothing is written before the sign-in.
        platform::ConnectionParams server = shell::connectionFor(s.ServerIP);
        const QString database = server.database;
        server.database.clear();
        Conn().open(server);
        // The accounts schema is the one the settings name, which the phone recovery reads.
        const dbstate::SchemaCheck schema =
            dbstate::checkSchema(Conn(), dbstate::kSchemaSteps, Settings::accountsSchema());
        if (!schema.current()) {
            refuse(shell::schemaNotice(schema, s.ServerIP, server.port,
                                       dbstate::isPrivateServer(Conn())));
            return StartResult::Refused;
        }
        server.database = database;
        Conn().open(server);

        if (shell::checkVersion(Conn(), s.AppVersion) == shell::VersionState::Differs) {
            inform(shell::updateNotice(s.AppVersion));
            Desktop::instance().openUrl(shell::updatePageFor(s.ServerIP));
            return StartResult::End;
        }

        const auto unit = shell::workstationUnit(Conn());
        if (!unit) {
            QString text = QStringLiteral("The unit \"") + Settings::workstationUnit()
                           + QStringLiteral("\" of this workstation is not in the unit master.\n")
                           + QStringLiteral("Set Workstation/Unit in ") + Settings::filePath()
                           + QStringLiteral(".");
            // A checkout's private server left without the demo (a reset, or a demo stopped
            // before its rows were in) has no unit to set.
            if (dbstate::organisationOf(Conn()).isEmpty() && dbstate::isPrivateServer(Conn()))
                text += QStringLiteral("\n\nThe private server %1 %2.")
                            .arg(s.ServerIP, dbstate::demoNotLoaded());
            refuse(text);
            return StartResult::Refused;
        }
        s.UnitCode = unit->code;
        s.UnitName = unit->name;
    } catch (const DbError &e) {
        refuse(shell::runTimeError(e.text()));
        return StartResult::Refused;
    }
    const frmSplash *splash = frmSplash::showSplash();
    QObject::connect(splash, &frmSplash::finished, splash, [] { shell::ui::ShowSignIn(); });
    return StartResult::Continue;
}

} // namespace mdlTarvelo

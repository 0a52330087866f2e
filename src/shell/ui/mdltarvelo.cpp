#include "mdltarvelo.h"

#include "frmSplash.h"
#include "startorder.h"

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
        Conn().open(shell::connectionFor(s.ServerIP));

        if (shell::checkVersion(Conn(), s.AppVersion) == shell::VersionState::Differs) {
            inform(shell::updateNotice(s.AppVersion));
            Desktop::instance().openUrl(shell::updatePageFor(s.ServerIP));
            return StartResult::End;
        }

        // A database of another version than the program's is left as it is, before anyone
        // signs in.
        const shell::SchemaCheck schema = shell::checkSchemaSteps(Conn());
        if (schema.state != shell::SchemaState::Current) {
            refuse(shell::schemaNotice(schema, s.ServerIP));
            return StartResult::Refused;
        }

        const auto unit = shell::workstationUnit(Conn());
        if (!unit) {
            refuse(QStringLiteral("The unit \"") + Settings::workstationUnit()
                   + QStringLiteral("\" of this workstation is not in the unit master.\n")
                   + QStringLiteral("Set Workstation/Unit in ") + Settings::filePath()
                   + QStringLiteral("."));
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

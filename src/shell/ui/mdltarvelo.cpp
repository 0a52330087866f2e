#include "mdltarvelo.h"

#include "frmSplash.h"

#include "platform/settings.h"
#include "platform/ui/desktop.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QThread>

namespace mdlTarvelo {

using namespace platform;

namespace {
bool g_endRequested = false;
}

StartResult Main()
{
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

        const auto unit = shell::workstationUnit(Conn());
        if (!unit) {
            refuse(QStringLiteral("The unit \"") + Settings::workstationUnit()
                   + QStringLiteral("\" of this workstation is not in the unit master.\n")
                   + QStringLiteral("Set Workstation/Unit in ") + Settings::filePath()
                   + QStringLiteral("."));
            return StartResult::End;
        }
        s.UnitCode = unit->code;
        s.UnitName = unit->name;
    } catch (const DbError &e) {
        refuse(shell::runTimeError(e.text()));
        return StartResult::End;
    }
    frmSplash::showSplash();
    return StartResult::Continue;
}

void End()
{
    g_endRequested = true;
    // Only a running event loop can be ended; without one (a test driving the windows)
    // an exit would stop the next loop before it starts.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool EndRequested()
{
    return g_endRequested;
}

void ClearEndRequest()
{
    g_endRequested = false;
}

} // namespace mdlTarvelo

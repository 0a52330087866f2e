#include "app/allwindows.h"
#include "app/screenshots.h"
#include "platform/ui/conventions.h"
#include "platform/ui/look.h"
#include "shell/session.h"
#include "shell/ui/mdltarvelo.h"

#include <QApplication>
#include <QScopeGuard>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    platform::installLook(app);
    platform::installButtonKeys(app);
    // Every way out of the program passes here, a start refused as well as the event loop
    // ended: the connection is closed, so the server sees the program leave rather than lose
    // it. The guard runs before the application object goes, as Qt SQL needs.
    const auto closeConnection = qScopeGuard([] { mdlTarvelo::Conn().close(); });

    // The menus open every window by its name.
    registerAllWindows();

    // Pictures of every window for a look at them (scripts/screenshots).
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QStringLiteral("--screenshots"))
        return takeScreenshots(arguments.at(2), arguments.mid(3));

    // Main shows the splash, which leads to the sign-in, the company choice and the
    // main window; the program ends with its last window or when a window ends it.
    switch (mdlTarvelo::Main()) {
    case mdlTarvelo::StartResult::End:
        return 0;
    case mdlTarvelo::StartResult::Refused:
        return 1;
    case mdlTarvelo::StartResult::Continue:
        break;
    }
    return app.exec();
}

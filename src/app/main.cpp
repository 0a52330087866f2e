#include "app/allwindows.h"
#include "app/screenshots.h"
#include "platform/ui/conventions.h"
#include "platform/ui/look.h"
#include "shell/ui/mdltarvelo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    platform::installLook(app);
    platform::installButtonKeys(app);

    // The menus open every window by its name.
    registerAllWindows();

    // Pictures of every window for a look at them (scripts/screenshots).
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QStringLiteral("--screenshots"))
        return takeScreenshots(arguments.at(2), arguments.mid(3));

    // Main shows the splash, which leads to the sign-in, the company choice and the
    // main window; the program ends with its last window or when a window ends it.
    const mdlTarvelo::StartResult start = mdlTarvelo::Main();
    if (start == mdlTarvelo::StartResult::Refused)
        return 1;
    if (start == mdlTarvelo::StartResult::End)
        return 0;
    return app.exec();
}

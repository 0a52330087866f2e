/*
 * Sets up the application's names, look, button keys and window registry when the object is made,
 * and closes the shared connection when it ends.
 */
#include "app/program.h"

#include "app/allwindows.h"
#include "platform/ui/conventions.h"
#include "platform/ui/look.h"
#include "shell/session.h"

#include <QApplication>

ProgramSetup::ProgramSetup(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    platform::installLook(app);
    platform::installButtonKeys(app);
    registerAllWindows();
}

ProgramSetup::~ProgramSetup()
{
    mdlTarvelo::Conn().close();
}

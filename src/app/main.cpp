#include "app/screenshots.h"
#include "attendance/ui/registration.h"
#include "employees/ui/employeelistwindows.h"
#include "employees/ui/registration.h"
#include "inputs/ui/registration.h"
#include "legacy/ui/registration.h"
#include "masters/ui/registration.h"
#include "platform/ui/look.h"
#include "reports/employees/ui/registration.h"
#include "reports/inputs/ui/registration.h"
#include "reports/salary/ui/registration.h"
#include "salary/ui/frmGenerateSalary.h"
#include "shell/ui/mdltarvelo.h"
#include "shell/ui/userwindows.h"
#include "slips/ui/registration.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    platform::installLook(app);

    // The menus open every window by its name.
    registerUserWindows();
    registerMastersWindows();
    registerEmployeeWindows();
    registerEmployeeListWindows();
    attendance::registerWindows();
    salary::registerWindows();
    inputs::ui::registerWindows();
    legacy::registerWindows();
    slips::registerWindows();
    reports::inputs::registerWindows();
    reports::employees::registerWindows();
    reports::salary::registerWindows();

    // Pictures of every window for a look at them (scripts/screenshots).
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QStringLiteral("--screenshots"))
        return takeScreenshots(arguments.at(2), arguments.mid(3));

    // Main shows the splash, which leads to the sign-in, the company choice and the
    // main window; the program ends with its last window or when a window ends it.
    if (mdlTarvelo::Main() == mdlTarvelo::StartResult::End)
        return 0;
    return app.exec();
}

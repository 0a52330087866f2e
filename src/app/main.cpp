#include "attendance/ui/registration.h"
#include "employees/ui/employeelistwindows.h"
#include "employees/ui/registration.h"
#include "inputs/ui/registration.h"
#include "legacy/ui/registration.h"
#include "masters/ui/registration.h"
#include "salary/ui/frmGenerateSalary.h"
#include "shell/ui/mdltarvelo.h"
#include "shell/ui/userwindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));

    // The menus open every window by its name.
    registerUserWindows();
    registerMastersWindows();
    registerEmployeeWindows();
    registerEmployeeListWindows();
    attendance::registerWindows();
    salary::registerWindows();
    inputs::ui::registerWindows();
    legacy::registerWindows();

    // Main shows the splash, which leads to the sign-in, the company choice and the
    // main window; the program ends with its last window or when a window ends it.
    if (mdlTarvelo::Main() == mdlTarvelo::StartResult::End)
        return 0;
    return app.exec();
}

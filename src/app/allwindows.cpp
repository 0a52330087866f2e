/*
 * Registers the windows of every module with the shell's window registry by calling each module's
 * registerWindows once. Windows must be registered before the menus try to open any of them by
 * name.
 */
#include "app/allwindows.h"

#include "attendance/ui/registration.h"
#include "employees/ui/registration.h"
#include "inputs/ui/registration.h"
#include "legacy/ui/registration.h"
#include "masters/ui/registration.h"
#include "reports/employees/ui/registration.h"
#include "reports/inputs/ui/registration.h"
#include "reports/salary/ui/registration.h"
#include "salary/ui/registration.h"
#include "shell/ui/registration.h"
#include "slips/ui/registration.h"

void registerAllWindows()
{
    // The calls run in the order listed, with the shell first and the reports last.
    shell::ui::registerWindows();
    masters::ui::registerWindows();
    employees::ui::registerWindows();
    attendance::ui::registerWindows();
    salary::ui::registerWindows();
    inputs::ui::registerWindows();
    legacy::ui::registerWindows();
    slips::ui::registerWindows();
    reports::inputs::ui::registerWindows();
    reports::employees::ui::registerWindows();
    reports::salary::ui::registerWindows();
}

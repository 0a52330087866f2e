#include "app/allwindows.h"

#include "attendance/ui/registration.h"
#include "employees/ui/employeelistwindows.h"
#include "employees/ui/registration.h"
#include "inputs/ui/registration.h"
#include "legacy/ui/registration.h"
#include "masters/ui/registration.h"
#include "reports/employees/ui/registration.h"
#include "reports/inputs/ui/registration.h"
#include "reports/salary/ui/registration.h"
#include "salary/ui/frmGenerateSalary.h"
#include "shell/ui/userwindows.h"
#include "slips/ui/registration.h"

void registerAllWindows()
{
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
}

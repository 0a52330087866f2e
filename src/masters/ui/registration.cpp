/*
 * Registers each master window's class with platform::Windows under its own class name, so a
 * window can be built from its name alone. Each factory builds a new window with no parent every
 * time it is called.
 */
#include "masters/ui/registration.h"

#include "masters/ui/codenamewindow.h"
#include "masters/ui/frmEmployeeType.h"
#include "masters/ui/frmHoliday.h"
#include "masters/ui/frmLeaveTypeMaster.h"
#include "masters/ui/frmMaster.h"
#include "masters/ui/frmOtherAllowance.h"
#include "masters/ui/frmSalaryScale.h"
#include "masters/ui/frmShiftSettings.h"
#include "platform/ui/windows.h"

namespace {

// W needs a constructor that can be called with no arguments; the windows here take a parent that
// defaults to nullptr.
template <class W>
void registerWindow(const char *name)
{
    // The lambda captures nothing, so each call builds a separate window and hands it to the
    // caller.
    platform::Windows::registerFactory(QString::fromLatin1(name), [] { return new W(); });
}

} // namespace

namespace masters::ui {

void registerWindows()
{
    // showByName loads what the factory builds.
    registerWindow<frmEmployeeType>("frmEmployeeType");
    registerWindow<frmShiftSettings>("frmShiftSettings");
    registerWindow<frmDepartmentMaster>("frmDepartmentMaster");
    registerWindow<frmEmployeeGroup>("frmEmployeeGroup");
    registerWindow<frmClass>("frmClass");
    registerWindow<frmDesignation>("frmDesignation");
    registerWindow<frmBloodGroup>("frmBloodGroup");
    registerWindow<frmLeaveTypeMaster>("frmLeaveTypeMaster");
    registerWindow<frmHoliday>("frmHoliday");
    registerWindow<frmOtherAllowance>("frmOtherAllowance");
    registerWindow<frmMaster>("frmMaster");
    registerWindow<frmSalaryScale>("frmSalaryScale");
    // Nothing opens the salary heads' windows; they are registered for direct use.
    registerWindow<frmSalAdditionsMaster>("frmSalAdditionsMaster");
    registerWindow<frmSalDeductionsMaster>("frmSalDeductionsMaster");
}

} // namespace masters::ui

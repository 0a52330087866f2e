#include "registration.h"

#include "inputs/ui/finalizewindow.h"
#include "inputs/ui/frmAdditions.h"
#include "inputs/ui/frmBonusFA.h"
#include "inputs/ui/frmCUGBSNL.h"
#include "inputs/ui/frmDeductions.h"
#include "inputs/ui/frmNightAllowance.h"
#include "inputs/ui/frmNightAllowanceList.h"
#include "inputs/ui/frmOvertime.h"
#include "inputs/ui/frmOvertimeList.h"
#include "inputs/ui/frmVoucherPayment.h"
#include "inputs/ui/frmVoucherPaymentList.h"
#include "inputs/ui/paydaylist.h"
#include "platform/ui/windows.h"

namespace inputs::ui {

namespace {

template <class W>
void registerWindow(const char *name)
{
    platform::Windows::registerFactory(QString::fromLatin1(name), [] { return new W(); });
}

// The windows of one class, each built for its kind and registered under the kind's name.
template <class W>
void registerKinds(std::initializer_list<const typename W::Kind *> kinds)
{
    for (const typename W::Kind *kind : kinds)
        platform::Windows::registerFactory(kind->objectName, [kind] { return new W(*kind); });
}

} // namespace

void registerWindows()
{
    // showByName loads what the factory builds; no menu item opens these windows.
    registerWindow<frmDeductions>("frmDeductions");
    registerWindow<frmVoucherPayment>("frmVoucherPayment");
    registerWindow<frmAdditions>("frmAdditions");
    registerWindow<frmBonusFA>("frmBonusFA");
    registerWindow<frmNightAllowance>("frmNightAllowance");
    // The Transaction menu's "Voucher Payment" and "Night Allowance" open these.
    registerWindow<frmVoucherPaymentList>("frmVoucherPaymentList");
    registerWindow<frmNightAllowanceList>("frmNightAllowanceList");
    // Reached by name only: the main window keeps "Overtime List" hidden. The list opens
    // the entry window.
    registerWindow<frmOvertimeList>("frmOvertimeList");
    registerWindow<frmOvertime>("frmOvertime");
    // The Administration menu's "CUG Numbers".
    registerWindow<frmCUGBSNL>("frmCUGBSNL");
    // "Salary Additions", "Salary Deductions" and "Bonus & Festival Allowance".
    registerKinds<PayDayListWindow>({&PayDayListWindow::kAdditions,
                                     &PayDayListWindow::kDeductions, &PayDayListWindow::kBonus});
    // Transaction > Finalize.
    registerKinds<FinalizeWindow>({&FinalizeWindow::kAdditions, &FinalizeWindow::kDeductions,
                                   &FinalizeWindow::kNightAllowance});
}

} // namespace inputs::ui

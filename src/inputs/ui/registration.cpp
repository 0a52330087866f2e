#include "registration.h"

#include "inputs/ui/frmAdditions.h"
#include "inputs/ui/frmBonusFA.h"
#include "inputs/ui/frmDeductions.h"
#include "inputs/ui/frmNightAllowance.h"
#include "inputs/ui/frmNightAllowanceList.h"
#include "inputs/ui/frmVoucherPayment.h"
#include "inputs/ui/frmVoucherPaymentList.h"
#include "platform/ui/windows.h"

namespace inputs::ui {

namespace {

template <class W>
void registerWindow(const char *name)
{
    platform::Windows::registerFactory(QString::fromLatin1(name), [] { return new W(); });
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
}

} // namespace inputs::ui

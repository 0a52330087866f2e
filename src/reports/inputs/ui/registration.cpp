/*
 * Registers each payroll input and control report window with platform::Windows under a name. Each
 * factory builds a fresh window on every call.
 */
#include "reports/inputs/ui/registration.h"

#include "reports/inputs/ui/frmrptControl.h"
#include "reports/inputs/ui/frmrptEmpVoucherPaymentList.h"
#include "reports/inputs/ui/frmrptNightAllowance.h"
#include "reports/inputs/ui/frmrptSalaryAdditions.h"
#include "reports/inputs/ui/frmrptSalaryDeductions.h"

#include "platform/ui/windows.h"

namespace reports::inputs::ui {

// Each registered name equals the object name the window sets on itself and its name in the report
// key table, so all three agree.
void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmrptControl"),
                                       [] { return new frmrptControl; });
    platform::Windows::registerFactory(QStringLiteral("frmrptSalaryDeductions"),
                                       [] { return new frmrptSalaryDeductions; });
    platform::Windows::registerFactory(QStringLiteral("frmrptEmpVoucherPaymentList"),
                                       [] { return new frmrptEmpVoucherPaymentList; });
    platform::Windows::registerFactory(QStringLiteral("frmrptNightAllowance"),
                                       [] { return new frmrptNightAllowance; });
    platform::Windows::registerFactory(QStringLiteral("frmrptSalaryAdditions"),
                                       [] { return new frmrptSalaryAdditions; });
    // Nothing opens the voucher twin of the additions report; it is there by name.
    platform::Windows::registerFactory(QStringLiteral("frmrptVoucherPayment"),
                                       [] { return new frmrptVoucherPayment; });
}

} // namespace reports::inputs::ui

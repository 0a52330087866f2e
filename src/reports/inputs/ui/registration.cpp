#include "reports/inputs/ui/registration.h"

#include "reports/inputs/ui/frmrptControl.h"
#include "reports/inputs/ui/frmrptEmpVoucherPaymentList.h"
#include "reports/inputs/ui/frmrptNightAllowance.h"
#include "reports/inputs/ui/frmrptSalaryDeductions.h"

#include "platform/ui/windows.h"

namespace reports::inputs {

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
}

} // namespace reports::inputs

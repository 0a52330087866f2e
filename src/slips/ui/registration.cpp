/*
 * Registers a factory for each of the five slip and statement windows under a name, so that a
 * window is made only when it is asked for by that name.
 */
#include "slips/ui/registration.h"

#include "slips/ui/frmAllowanceSlip.h"
#include "slips/ui/frmrptBankStatement.h"
#include "slips/ui/frmSalarySlip.h"
#include "slips/ui/frmrptPFContribution.h"
#include "slips/ui/frmrptPTaxStatement.h"

#include "platform/ui/windows.h"

namespace slips::ui {

void registerWindows()
{
    // Each call of a factory makes a new window with no parent. For the professional-tax window,
    // the key is the same text its constructor sets as the object name.
    platform::Windows::registerFactory(QStringLiteral("frmAllowanceSlip"),
                                       [] { return new frmAllowanceSlip; });
    platform::Windows::registerFactory(QStringLiteral("frmrptBankStatement"),
                                       [] { return new frmrptBankStatement; });
    platform::Windows::registerFactory(QStringLiteral("frmrptPFContribution"),
                                       [] { return new frmrptPFContribution; });
    platform::Windows::registerFactory(QStringLiteral("frmSalarySlip"),
                                       [] { return new frmSalarySlip; });
    platform::Windows::registerFactory(QStringLiteral("frmrptPTaxStatement"),
                                       [] { return new frmrptPTaxStatement; });
}

} // namespace slips::ui

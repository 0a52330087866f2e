#include "reports/salary/ui/frmrptPaySplitup.h"

#include "reports/salary/paysplitup.h"

#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

#include <QCheckBox>

frmrptPaySplitup::frmrptPaySplitup(QWidget *parent)
    : SplitupFrame({QStringLiteral("frmrptPaySplitup"), reports::ReportWindow::PaySplitup, true,
                    reports::DesignationOrder::ByCode, true, employees::ui::Listed::Active,
                    false, true},
                   parent)
{
    Load();
}

void frmrptPaySplitup::SetupSheet(const QString &title, const QString &subtitle)
{
    try {
        m_heads = reports::salary::paySplitupHeads(mdlTarvelo::Conn());
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        m_heads.clear();
    }
    reports::salary::setUpPaySplitupSheet(FbSalary->worksheet(), m_heads, title, subtitle,
                                          ChLop->isChecked());
}

void frmrptPaySplitup::CmShow_Click()
{
    const reports::salary::SplitupSelection chosen = selection();
    const bool lossOfPay = ChLop->isChecked();
    const bool built = build([&] {
        m_heads = reports::salary::paySplitupHeads(mdlTarvelo::Conn());
        const reports::salary::PaySplitup report =
            reports::salary::loadPaySplitup(mdlTarvelo::Conn(), chosen, lossOfPay);
        const QString last = reports::salary::writePaySplitup(FbSalary->worksheet(), m_heads,
                                                              chosen.from, chosen.to, report);
        FbSalary->setTopRow(1);
        if (!last.isEmpty())
            setWindowTitle(last);
    });
    if (built)
        platform::msgBox(reports::salary::ui::kPaySplitupCompleted, platform::Icon::None);
}

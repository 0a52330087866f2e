#include "reports/salary/ui/frmrptSalarySplitupII.h"

#include "reports/salary/grossnet.h"

#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

frmrptSalarySplitupII::frmrptSalarySplitupII(QWidget *parent)
    : SplitupFrame({QStringLiteral("frmrptSalarySplitupII"),
                    reports::ReportWindow::SalarySplitupII, true,
                    reports::DesignationOrder::ByName},
                   parent)
{
    Load();
}

void frmrptSalarySplitupII::SetupSheet(const QString &title, const QString &subtitle)
{
    reports::salary::setUpGrossNetSheet(FbSalary->worksheet(), title, subtitle);
}

void frmrptSalarySplitupII::CmShow_Click()
{
    const reports::salary::SplitupSelection chosen = selection();
    const bool built = build([&] {
        const std::vector<reports::salary::GrossNetRow> rows =
            reports::salary::loadGrossNet(mdlTarvelo::Conn(), chosen);
        reports::salary::writeGrossNet(FbSalary->worksheet(), chosen.from, chosen.to, rows);
        FbSalary->setTopRow(1);
    });
    if (built)
        platform::msgBox(kGrossNetCompleted, platform::Icon::None);
}

/*
 * Shows the pay split-up summary on the shared split-up frame. summaryPieces configures the frame,
 * the constructor renames its lists, and makeOptions adds joining and status boxes before Load.
 * SetupSheet reads the current pay heads and lays the sheet out with them; on a database error it
 * lays it out with no head columns. CmShow_Click checks the period and takes the selection. Inside
 * the frame's build it rereads the heads, then loads and writes the summary, and it reports
 * completion only when the build returns true.
 */
#include "legacy/ui/frmrptSalarySplitupSummary.h"

#include "legacy/splitupsummary.h"

#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "reports/employees/ui/employeereportframe.h"
#include "reports/ui/reportcontrols.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// These settings choose the key set, the designation order, active employees, products for groups,
// a wide unit employee column and an export before close for the frame.
reports::salary::ui::FramePieces summaryPieces()
{
    reports::salary::ui::FramePieces pieces;
    pieces.name = QStringLiteral("frmrptSalarySplitupSummary");
    pieces.keys = reports::ReportWindow::SalarySplitupSummary;
    pieces.designations = reports::DesignationOrder::ByCode;
    pieces.employees = shell::Listed::Active;
    pieces.productsForGroups = true;
    pieces.employeeCaption = QStringLiteral("Employee Code");
    pieces.employeeColumns = shell::EmployeeColumns::WideUnit;
    pieces.exportBeforeClose = true;
    return pieces;
}

} // namespace

frmrptSalarySplitupSummary::frmrptSalarySplitupSummary(QWidget *parent)
    : SplitupFrame(summaryPieces(), parent)
{
    // The frames of the lists, as this window names them.
    unitList()->setObjectName(QStringLiteral("FrProduct"));
    companyList()->setObjectName(QStringLiteral("Frame2"));
    departmentList()->setObjectName(QStringLiteral("Frame3"));
    designationList()->setObjectName(QStringLiteral("Frame4"));
    typeList()->setObjectName(QStringLiteral("Frame5"));
    // The options page is completed before Load runs.
    makeOptions();
    Load();
}

void frmrptSalarySplitupSummary::makeOptions()
{
    using reports::employees::ui::checkBox;
    QWidget *page = optionsPage();
    const reports::employees::ui::JoiningFrame joining =
        reports::employees::ui::joiningFrame(page, "DTPicker1", "DTPicker2");
    joining.frame->setObjectName(QStringLiteral("Frame7"));
    ChFrom = joining.from;
    DTPicker1 = joining.fromDate;
    ChTo = joining.to;
    DTPicker2 = joining.toDate;

    auto *status = new QGroupBox(page);
    status->setObjectName(QStringLiteral("Frame9"));
    ChActive = checkBox(status, "ChActive", QStringLiteral("Active"));
    ChInactive = checkBox(status, "ChInactive", QStringLiteral("Inactive"));
    auto *statusLayout = new QGridLayout(status);
    statusLayout->addWidget(ChActive, 0, 0);
    statusLayout->addWidget(ChInactive, 0, 1);

    // Above the products list, which the page already holds.
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    // The cast is valid only while the frame gives the options page a QVBoxLayout. Inserting at 0
    // and then 1 puts the joining frame first and the status box second.
    layout->insertWidget(0, joining.frame);
    layout->insertWidget(1, status);
}

void frmrptSalarySplitupSummary::SetupSheet(const QString &title, const QString &subtitle)
{
    // On a DbError the user is told and m_heads is emptied, so the sheet gets no head columns
    // rather than stale ones.
    try {
        m_heads = legacy::splitupSummaryHeads(mdlTarvelo::Conn());
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        m_heads.clear();
    }
    legacy::setUpSplitupSummarySheet(FbSalary->worksheet(), m_heads, title, subtitle);
}

void frmrptSalarySplitupSummary::CmShow_Click()
{
    // An out-of-order period stops the show before any database work.
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    // The selection is read once, before the build, so the lambda works on the choices made at
    // click time.
    const reports::salary::SplitupSelection chosen = selection();
    const bool built = build([&] {
        // The columns follow the pay-head table as it stands now.
        m_heads = legacy::splitupSummaryHeads(mdlTarvelo::Conn());
        const reports::salary::PaySplitup report =
            legacy::loadSplitupSummary(mdlTarvelo::Conn(), chosen);
        legacy::writeSplitupSummary(FbSalary->worksheet(), m_heads, chosen.from, chosen.to,
                                    report);
        FbSalary->setTopRow(1);
    });
    // The completion message appears only when build reports success.
    if (built)
        platform::msgBox(reports::salary::ui::kPaySplitupCompleted, platform::Icon::None);
}

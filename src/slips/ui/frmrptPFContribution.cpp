#include "slips/ui/frmrptPFContribution.h"

#include "slips/pfsheet.h"
#include "slips/pfstatement.h"
#include "slips/ui/statementexport.h"

#include "employees/ui/employeeboxes.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/reportwindowkeys.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("PF Contribution Statement");

} // namespace

using reports::ui::button;
using reports::ui::datePicker;
using reports::ui::sampleBox;

frmrptPFContribution::frmrptPFContribution(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmrptPFContribution"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    TxPeriod = sampleBox(this, "TxPeriod", QStringLiteral("30-Sep-2026 To 30-Sep-2026"));
    DtFrom = datePicker(this, "DtFrom");
    DtTo = datePicker(this, "DtTo");
    TxUnit = sampleBox(this, "TxUnit", QStringLiteral("THIRUVANANTHAPURAM"));
    TxEmpCode = sampleBox(this, "TxEmpCode", QStringLiteral("EMP000000"));
    TxName = sampleBox(this, "TxName", QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMM"));
    TxName->setReadOnly(true);
    CmShow = button(this, "CmShow", QStringLiteral("Show - F5"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));
    FBPF = reports::ui::sheet(this, "FBPF");

    auto *boxes = new QGridLayout;
    reports::ui::labelled(boxes, 0, 0, QStringLiteral("Salary Period"), TxPeriod);
    reports::ui::labelled(boxes, 0, 2, QStringLiteral("From"), DtFrom);
    reports::ui::labelled(boxes, 0, 4, QStringLiteral("To"), DtTo);
    reports::ui::labelled(boxes, 1, 0, QStringLiteral("Unit"), TxUnit);
    reports::ui::labelled(boxes, 1, 2, QStringLiteral("Emp Code"), TxEmpCode);
    boxes->addWidget(TxName, 1, 4, 1, 2);
    boxes->setColumnStretch(6, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(FBPF, 1);
    layout->addLayout(platform::buttonRow({CmShow, CmExport, CmClose}));
    resize(1180, 600);

    connect(CmShow, &QPushButton::clicked, this, &frmrptPFContribution::BuildPFStatement);
    connect(CmExport, &QPushButton::clicked, this, &frmrptPFContribution::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmrptPFContribution::CmClose_Click);
    platform::enterMovesAlong({DtFrom, DtTo, TxUnit});
    platform::enterMovesAlong({TxPeriod, TxUnit, TxEmpCode, CmShow});
    new reports::ui::PeriodBox(TxPeriod, DtFrom, DtTo);
    m_unit = new reports::ui::UnitBox(TxUnit, reports::UnitBoxKind::Unit);
    m_employee = new employees::ui::EmployeeBox(TxEmpCode, TxName);
    reports::ui::installReportKeys(
        this, reports::ReportWindow::PFContribution, [this] { BuildPFStatement(); },
        [this] { CmClose_Click(); });

    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    slips::layOutPfSheet(FBPF->worksheet(), s.CompName, s.UnitName);
}

void frmrptPFContribution::BuildPFStatement()
{
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    platform::Worksheet &sheet = FBPF->worksheet();
    slips::writePfHeading(sheet, s.CompName, s.UnitName);
    FBPF->setTopRow(slips::kPfFirstMemberRow);
    if (TxPeriod->text().isEmpty()) {
        platform::msgBox(kSelectSalaryPeriod, platform::Icon::Critical);
        TxPeriod->setFocus();
        return;
    }

    slips::PfRequest request;
    request.compCode = s.CompCode;
    request.from = DtFrom->date();
    request.to = DtTo->date();
    request.employeeSerial = m_employee->serial();
    request.unitCode = m_unit->code();
    slips::PfStatement statement;
    try {
        statement = slips::loadPfStatement(mdlTarvelo::Conn(), request);
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        return;
    }
    if (statement.noWageHeads) {
        platform::inform(kNoPfWageHeads);
        return;
    }
    const int totalsRow = slips::writePfStatement(sheet, statement, request.to);
    // The view follows the newest rows: the totals row stands ten rows under the top.
    if (totalsRow > 10)
        FBPF->setTopRow(totalsRow - 10);
}

void frmrptPFContribution::CmExport_Click()
{
    slips::ui::exportStatement(*FBPF, windowTitle());
}

void frmrptPFContribution::CmClose_Click()
{
    platform::unloadWindow(this);
}

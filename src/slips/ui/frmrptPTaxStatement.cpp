#include "slips/ui/frmrptPTaxStatement.h"

#include "slips/ptaxstatement.h"
#include "slips/ui/statementexport.h"

#include "employees/ui/employeeboxes.h"
#include "platform/ui/conventions.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/reportwindowkeys.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

using reports::ui::button;
using reports::ui::datePicker;
using reports::ui::sampleBox;

frmrptPTaxStatement::frmrptPTaxStatement(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmrptPTaxStatement"));
    setWindowTitle(QStringLiteral("Professional Tax Statement"));
    setAttribute(Qt::WA_DeleteOnClose);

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
    reports::ui::labelled(boxes, 0, 0, QStringLiteral("From"), DtFrom);
    reports::ui::labelled(boxes, 0, 2, QStringLiteral("To"), DtTo);
    reports::ui::labelled(boxes, 1, 0, QStringLiteral("Unit"), TxUnit);
    reports::ui::labelled(boxes, 1, 2, QStringLiteral("Emp Code"), TxEmpCode);
    boxes->addWidget(TxName, 1, 4);
    boxes->setColumnStretch(5, 1);
        auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(FBPF, 1);
    layout->addLayout(platform::buttonRow({CmShow, CmExport, CmClose}));
    resize(1000, 600);

    connect(CmShow, &QPushButton::clicked, this, &frmrptPTaxStatement::BuildPTaxStatement);
    connect(CmExport, &QPushButton::clicked, this, &frmrptPTaxStatement::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmrptPTaxStatement::CmClose_Click);
    platform::enterMovesAlong({DtFrom, DtTo, TxUnit, TxEmpCode, CmShow});
    m_unit = new reports::ui::UnitBox(TxUnit, reports::UnitBoxKind::Unit);
    m_employee = new employees::ui::EmployeeBox(TxEmpCode, TxName);
    reports::ui::installReportKeys(
        this, reports::ReportWindow::PTaxStatement, [this] { BuildPTaxStatement(); },
        [this] { CmClose_Click(); });

    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    slips::layOutPTaxSheet(FBPF->worksheet(), s.CompName, s.UnitName);
}

void frmrptPTaxStatement::BuildPTaxStatement()
{
    if (m_building)
        return;
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    slips::PTaxRequest request;
    request.compCode = s.CompCode;
    request.from = DtFrom->date();
    request.to = DtTo->date();
    request.employeeSerial = m_employee->serial();
    if (!TxUnit->text().isEmpty())
        request.unitCode = m_unit->code();

    platform::Worksheet &sheet = FBPF->worksheet();
    FBPF->setTopRow(slips::kPTaxFirstRow);
    std::vector<slips::PTaxEmployee> employees;
    try {
        employees = slips::loadPTaxStatement(mdlTarvelo::Conn(), request);
    } catch (const platform::DbError &e) {
        // The rows of an earlier statement would pass for this one's.
        slips::writePTaxStatement(sheet, {}, s.CompName, s.UnitName, request.from);
        platform::inform(e.text());
        return;
    }
    m_building = true;
    const int totalsRow = slips::writePTaxStatement(
        sheet, employees, s.CompName, s.UnitName, request.from, [this](int r) {
            if (r > 10)
                FBPF->setTopRow(r - 10);
            QCoreApplication::processEvents();
        });
    m_building = false;
    if (totalsRow > 10)
        FBPF->setTopRow(totalsRow - 10);
}

void frmrptPTaxStatement::CmExport_Click()
{
    if (!m_building)
        slips::ui::exportStatement(*FBPF, windowTitle());
}

void frmrptPTaxStatement::CmClose_Click()
{
    platform::unloadWindow(this);
}

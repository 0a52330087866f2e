#include "slips/ui/frmSalarySlip.h"

#include "slips/payslips.h"
#include "slips/slipprint.h"
#include "slips/slipsheet.h"

#include "employees/ui/employeeboxes.h"
#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/spooler.h"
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
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using reports::ui::button;
using reports::ui::datePicker;
using reports::ui::sampleBox;
using reports::ui::valueLabel;

namespace {

const QString kCaption = QStringLiteral("Salary Slip");
const QString kHeading = QStringLiteral("Pay Slip For The Month of  ");
const QString kMonthCaption = QStringLiteral("Pay Slip For The Month of ");
const QString kLabelSample = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");

// The month a period text ends in, as the slips name it ("April-2026"); empty when the
// text does not end in a date.
QString slipMonth(const QString &periodText)
{
    const QDate last = platform::parseLongDate(periodText.right(11));
    return last.isValid() ? QLocale::c().toString(last, QStringLiteral("MMMM-yyyy")) : QString();
}

} // namespace

frmSalarySlip::frmSalarySlip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSalarySlip"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    TxEmpCode = sampleBox(this, "TxEmpCode", QStringLiteral("EMP000000"));
    LbName = valueLabel(this, "LbName", kLabelSample);
    LbDesig = valueLabel(this, "LbDesig", kLabelSample);
    LbDept = valueLabel(this, "LbDept", kLabelSample);
    LbUnit = valueLabel(this, "LbUnit", kLabelSample);
    LbCompany = valueLabel(this, "LbCompany", kLabelSample);
    LbSerialNo = valueLabel(this, "LbSerialNo", kLabelSample);
    TxPeriod = sampleBox(this, "TxPeriod", QStringLiteral("30-Sep-2026 To 30-Sep-2026"));
    DtFrom = datePicker(this, "DtFrom");
    DtTo = datePicker(this, "DtTo");
    TxUnitCode = sampleBox(this, "TxUnitCode", QStringLiteral("THIRUVANANTHAPURAM"));
    TxUnitCode->setReadOnly(true);
    FbSalary = new platform::Sheet(this);
    FbSalary->setObjectName(QStringLiteral("FbSalary"));
    CmShow = button(this, "CmShow", QStringLiteral("Show - F5"));
    CmPrint = button(this, "CmPrint", QStringLiteral("Print - F6"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F7"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));

    auto *boxes = new QGridLayout;
    auto label = [this](const char *text) { return new QLabel(QString::fromLatin1(text), this); };
    boxes->addWidget(label("Emp Code"), 0, 0);
    boxes->addWidget(TxEmpCode, 0, 1);
    boxes->addWidget(label("Serial No"), 0, 2);
    boxes->addWidget(LbSerialNo, 0, 3);
    boxes->addWidget(label("Company"), 0, 4);
    boxes->addWidget(LbCompany, 0, 5);
    boxes->addWidget(label("Name"), 1, 0);
    boxes->addWidget(LbName, 1, 1, 1, 3);
    boxes->addWidget(label("Designation"), 1, 4);
    boxes->addWidget(LbDesig, 1, 5);
    boxes->addWidget(label("Department"), 2, 0);
    boxes->addWidget(LbDept, 2, 1, 1, 3);
    boxes->addWidget(label("Unit"), 2, 4);
    boxes->addWidget(LbUnit, 2, 5);
    boxes->addWidget(label("Period"), 3, 0);
    boxes->addWidget(TxPeriod, 3, 1, 1, 3);
    boxes->addWidget(label("Unit"), 3, 4);
    boxes->addWidget(TxUnitCode, 3, 5);
    auto *pickers = new QHBoxLayout;
    pickers->addWidget(label("From"));
    pickers->addWidget(DtFrom);
    pickers->addWidget(label("To"));
    pickers->addWidget(DtTo);
    pickers->addStretch(1);
    boxes->addLayout(pickers, 4, 1, 1, 3);
    boxes->setColumnStretch(6, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {CmShow, CmPrint, CmExport, CmClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(FbSalary, 1);
    layout->addLayout(buttons);
    resize(1000, 650);

    connect(CmShow, &QPushButton::clicked, this, &frmSalarySlip::BuildSalarySlips);
    connect(CmPrint, &QPushButton::clicked, this, &frmSalarySlip::PrintSlips);
    connect(CmExport, &QPushButton::clicked, this, &frmSalarySlip::ExportGridToExcel);
    connect(CmClose, &QPushButton::clicked, this, &frmSalarySlip::CmClose_Click);
    platform::enterMovesAlong({TxEmpCode, TxPeriod, TxUnitCode});
    // A past period's slip is asked for employees who have left since, too.
    m_employee = new employees::ui::EmployeeLabelsBox(
        TxEmpCode, {LbName, LbDesig, LbDept, LbUnit, LbCompany, LbSerialNo},
        employees::ui::Listed::Everyone);
    new reports::ui::PeriodBox(TxPeriod, DtFrom, DtTo);
    m_unit = new reports::ui::UnitBox(TxUnitCode, reports::UnitBoxKind::UnitCode, CmShow);
    reports::ui::installReportKeys(this, reports::ReportWindow::SalarySlip, {}, {});

    FbSalary->setHeadersVisible(false);
    QString title1;
    QString title2;
    SetupSlipGrid(title1, title2);
}

void frmSalarySlip::SetupSlipGrid(QString &title1, QString &title2)
{
    slips::layOutSlipSheet(FbSalary->worksheet(),
                           title1.isEmpty() ? mdlTarvelo::session().CompName : title1, title2);
}

// The build reads the boxes, lays out every block as one table and writes it at once. It lets
// no events through meanwhile, so a click on Show, Print, Export or Close waits until the
// sheet is complete.
void frmSalarySlip::BuildSalarySlips()
{
    platform::Worksheet &sheet = FbSalary->worksheet();
    slips::clearSlipBody(sheet);
    const QString period = TxPeriod->text();
    const QString month = slipMonth(period);
    sheet.setText(slips::kHeadingRow, 1, kHeading + QStringLiteral("  ") + month);
    setWindowTitle(kMonthCaption + QStringLiteral(" ") + month);
    // A typed text that does not end in a date is no period either.
    if (period.isEmpty() || month.isEmpty()) {
        platform::msgBox(kSelectSalaryPeriodSlip, platform::Icon::Critical);
        TxPeriod->setFocus();
        return;
    }

    const mdlTarvelo::SessionState &session = mdlTarvelo::session();
    slips::SlipChoice choice;
    choice.from = DtFrom->date();
    choice.to = DtTo->date();
    choice.compCode = session.CompCode;
    choice.employeeText = TxEmpCode->text();
    choice.serial = LbSerialNo->text().trimmed();
    choice.unitCode = m_unit->code();
    choice.unitName = TxUnitCode->text();
    int blocks = 0;
    try {
        blocks = slips::writePaySlips(mdlTarvelo::Conn(), sheet, choice);
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        return;
    }
    FbSalary->setTopRow(slips::SlipTable::kFirstRow);
    platform::msgBox(blocks == 0 ? kNoSalaryDetails : kPaySlipGenerated);
}

// Prints whatever the sheet holds: before any Show that is one slip of the heading alone.
void frmSalarySlip::PrintSlips()
{
    const platform::Worksheet &sheet = FbSalary->worksheet();
    platform::printAndSpool(slips::kSlipPrintFile,
                            [&](platform::PrintFile &file) { slips::PrintSlips(file, sheet); });
}

void frmSalarySlip::ExportGridToExcel()
{
    platform::ExportSheet(*FbSalary, windowTitle(), windowTitle(), false);
}

void frmSalarySlip::CmClose_Click()
{
    platform::unloadWindow(this);
}

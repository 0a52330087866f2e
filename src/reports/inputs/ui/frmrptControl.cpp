/*
 * Builds the control statement window: a salary-period box tied to the From and To pickers, an
 * employee code box that fills a read-only name, five tick lists on tabs, and a sheet with Show,
 * Export and Close buttons. Show checks that the period is in order and that the employee box
 * accepts its text. It then copies the tick choices, the dates and the employee serial into a
 * ControlRequest and loads the totals inside an error guard. Finally it writes the statement onto
 * the sheet and ends with a "Completed" message. SetupSheet lays out the empty sheet through
 * reports::inputs::setUpControlSheet.
 */
#include "reports/inputs/ui/frmrptControl.h"

#include "reports/inputs/controltotals.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/reportwindowkeys.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using reports::ui::SelectAll;
using Toggle = platform::FlexGrid::TickToggle;
using reports::ui::button;
using reports::ui::datePicker;
using reports::ui::sampleBox;

namespace {

const QString kCaption = QStringLiteral("Control");

} // namespace

frmrptControl::frmrptControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmrptControl"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    TxPeriod = sampleBox(this, "TxPeriod", QStringLiteral("30-Sep-2026 To 30-Sep-2026"));
    DtFrom = datePicker(this, "DtFrom");
    DtTo = datePicker(this, "DtTo");
    TxEmpCode = sampleBox(this, "TxEmpCode", QStringLiteral("EMP000000"));
    TxName = sampleBox(this, "TxName", QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMM"));
    TxName->setReadOnly(true);
    // Each tab ties one grid of m_lists to its caption and to the names of its frame, grid,
    // heading and select-all button. Company and Dept use SelectAll::Invert, and Designation uses
    // SelectAll::BySwitch with Toggle::ClickOrEnter and the search box TxDesignationSearch.
    SSTab1 = reports::ui::tickTabs(
        this, m_lists.tickSwitch,
        {{&m_lists.units, QStringLiteral("Unit"),
          {QStringLiteral("FrProduct"), QStringLiteral("GrUnit"), QStringLiteral("Units"),
           QStringLiteral("CmSelectAllUnit"), 18}},
         {&m_lists.companies, QStringLiteral("Company"),
          {QStringLiteral("Frame2"), QStringLiteral("GrCompany"), QStringLiteral("Company"),
           QStringLiteral("CmSelectAllCompany"), 14, SelectAll::Invert}},
         {&m_lists.departments, QStringLiteral("Dept"),
          {QStringLiteral("Frame3"), QStringLiteral("GrDepartment"), QStringLiteral("Department"),
           QStringLiteral("CmSelectAllDept"), 15, SelectAll::Invert}},
         {&m_lists.designations, QStringLiteral("Designation"),
          {QStringLiteral("Frame4"), QStringLiteral("GrDesignation"),
           QStringLiteral("Designation"), QStringLiteral("CmSelectAllDesig"), 15,
           SelectAll::BySwitch, Toggle::ClickOrEnter, QStringLiteral("TxDesignationSearch")}},
         {&m_lists.types, QStringLiteral("Type"),
          {QStringLiteral("Frame5"), QStringLiteral("GrType"), QStringLiteral("Employee Type"),
           QStringLiteral("CmSelectAllType"), 7}}});
    CmShow = button(this, "CmShow", QStringLiteral("Show - F5"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));
    FbSalary = new platform::Sheet(this);
    FbSalary->setObjectName(QStringLiteral("FbSalary"));

    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Salary Period"), this), 0, 0);
    boxes->addWidget(TxPeriod, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("From"), this), 0, 2);
    boxes->addWidget(DtFrom, 0, 3);
    boxes->addWidget(new QLabel(QStringLiteral("To"), this), 0, 4);
    boxes->addWidget(DtTo, 0, 5);
    boxes->addWidget(new QLabel(QStringLiteral("Employee Code"), this), 1, 0);
    boxes->addWidget(TxEmpCode, 1, 1);
    // The name spans grid columns 2 to 5 under the dates, and the stretch on column 6 keeps all
    // the boxes to the left.
    boxes->addWidget(TxName, 1, 2, 1, 4);
    boxes->setColumnStretch(6, 1);
    auto *middle = new QHBoxLayout;
    // The tabs keep their own height at the top while the sheet takes all the spare width.
    middle->addWidget(SSTab1, 0, Qt::AlignTop);
    middle->addWidget(FbSalary, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {CmShow, CmExport, CmClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(1000, 640);

    connect(CmShow, &QPushButton::clicked, this, &frmrptControl::CmShow_Click);
    connect(CmExport, &QPushButton::clicked, this, &frmrptControl::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmrptControl::CmClose_Click);
    // There are three separate Enter chains: From to To, the period box to Show, and the employee
    // code to Show.
    platform::enterMovesAlong({DtFrom, DtTo});
    platform::enterMovesAlong({TxPeriod, CmShow});
    platform::enterMovesAlong({TxEmpCode, CmShow});
    new reports::ui::PeriodBox(TxPeriod, DtFrom, DtTo);
    m_employee = new shell::ui::EmployeeCodeBox(TxEmpCode, {.name = TxName});
    // The Control row of the key table passes F5 on, so F5 reaches the Show button through its
    // caption. F2, F9 and Esc follow the row.
    reports::ui::installReportKeys(
        this, reports::ReportWindow::Control, [this] { CmShow_Click(); },
        [this] { CmClose_Click(); });

    SetupSheet(QString(), QString());
    m_lists.load();
    SetupSheet(QString(), QString());
}

void frmrptControl::SetupSheet(const QString &title, const QString &subtitle)
{
    reports::inputs::setUpControlSheet(FbSalary->worksheet(), title, subtitle);
}

void frmrptControl::CmShow_Click()
{
    // An out-of-order period ends Show before the employee box or the database is touched.
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    // A refusal from the employee box ends Show with nothing read.
    if (!m_employee->take())
        return;
    reports::inputs::ControlRequest request;
    // This assigns through the TickChoices base, so only the inherited part of request takes the
    // five lists' choices. The dates and the serial are set below.
    static_cast<reports::TickChoices &>(request) = m_lists.choices();
    request.from = DtFrom->date();
    request.to = DtTo->date();
    request.employeeSerial = m_employee->serial();
    std::vector<reports::inputs::ControlTotal> totals;
    // The query runs inside showingErrors. On failure Show returns before the sheet is written, so
    // the previous statement stays.
    if (!platform::showingErrors(
            [&] { totals = reports::inputs::loadControlTotals(mdlTarvelo::Conn(), request); }))
        return;
    reports::inputs::writeControlStatement(FbSalary->worksheet(), request.from, request.to,
                                           totals);
    // The message follows every successful write, even when no totals came back.
    platform::msgBox(kControlCompleted, platform::Icon::None);
}

void frmrptControl::CmExport_Click()
{
    platform::ExportSheet(*FbSalary, windowTitle(), windowTitle(), false);
}

void frmrptControl::CmClose_Click()
{
    platform::unloadWindow(this);
}

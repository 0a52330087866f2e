/*
 * Holds the frame shared by the split-up windows. The constructor builds the widgets that
 * FramePieces asks for, lays them out, and wires the buttons, the Enter order, the period boxes,
 * the employee lookup and the window keys. Load, called from the derived constructor, fills the
 * lists and dates and calls the window's SetupSheet. selection() gathers the dates and ticks for a
 * build. build() uses m_building to refuse a second build and holds the buttons while work runs.
 * Export, Close and the close event all do nothing while that flag is set.
 */
#include "reports/salary/ui/splitupframe.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/reportwindowkeys.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reports::salary::ui {

using reports::ui::SelectAll;
using Toggle = platform::FlexGrid::TickToggle;

// The pieces are copied into the frame, because makeLists, Load and selection read them after
// construction.
SplitupFrame::SplitupFrame(const FramePieces &pieces, QWidget *parent)
    : QWidget(parent)
    , m_pieces(pieces)
{
    setObjectName(pieces.name);
    setWindowTitle(kSplitupCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    using reports::ui::button;
    using reports::ui::datePicker;
    using reports::ui::sampleBox;
    const QString periodSample = QStringLiteral("30-Sep-2026 To 30-Sep-2026");
    TxPeriod = sampleBox(this, "TxPeriod", periodSample);
    DtFrom = datePicker(this, "DtFrom");
    DtTo = datePicker(this, "DtTo");
    // Optional widgets are made only when the pieces ask for them; otherwise they stay nullptr,
    // and the code below checks those pointers before using them.
    if (pieces.secondPeriod) {
        TxPeriod2 = sampleBox(this, "TxPeriod2", periodSample);
        DtFrom2 = datePicker(this, "DtFrom2");
        DtTo2 = datePicker(this, "DtTo2");
    }
    if (pieces.employeeBox) {
        TxEmpCode = sampleBox(this, "TxEmpCode", QStringLiteral("EMP000000"));
        TxName = sampleBox(this, "TxName", QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMM"));
        TxName->setReadOnly(true);
    }
    if (pieces.lossOfPay) {
        ChLop = new QCheckBox(QStringLiteral("Loss Of Pay"), this);
        ChLop->setObjectName(QStringLiteral("ChLop"));
    }
    if (pieces.details) {
        ChDetails = new QCheckBox(QStringLiteral("Detailed Report"), this);
        ChDetails->setObjectName(QStringLiteral("ChDetails"));
    }
    // The lists are made before the layout, because the middle row places SSTab1 only when it
    // exists.
    if (pieces.tickLists)
        makeLists();
    CmShow = button(this, "CmShow", QStringLiteral("Show - F5"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F11"));
    FbSalary = reports::ui::sheet(this, "FbSalary");

    auto *boxes = new QGridLayout;
    int row = 0;
    // Places one period row in columns 0 to 5: caption, period box, "From" and its picker, "To"
    // and its picker, then moves to the next grid row.
    const auto periodRow = [&](const QString &caption, QLineEdit *box, QWidget *from,
                               QWidget *to) {
        boxes->addWidget(new QLabel(caption, this), row, 0);
        boxes->addWidget(box, row, 1);
        boxes->addWidget(new QLabel(QStringLiteral("From"), this), row, 2);
        boxes->addWidget(from, row, 3);
        boxes->addWidget(new QLabel(QStringLiteral("To"), this), row, 4);
        boxes->addWidget(to, row, 5);
        ++row;
    };
    if (pieces.secondPeriod) {
        periodRow(QStringLiteral("Salary Period From"), TxPeriod, DtFrom, DtTo);
        periodRow(QStringLiteral("Salary Period To"), TxPeriod2, DtFrom2, DtTo2);
    } else {
        periodRow(QStringLiteral("Salary Period"), TxPeriod, DtFrom, DtTo);
    }
    if (TxEmpCode) {
        boxes->addWidget(new QLabel(pieces.employeeCaption, this), row, 0);
        boxes->addWidget(TxEmpCode, row, 1);
        // TxName spans columns 2 to 5, beside the code box.
        boxes->addWidget(TxName, row, 2, 1, 4);
        ++row;
    }
    if (ChLop)
        boxes->addWidget(ChLop, row++, 1);
    if (ChDetails)
        boxes->addWidget(ChDetails, row++, 1);
    // The empty seventh column takes the spare width, keeping the boxes to the left.
    boxes->setColumnStretch(6, 1);
    auto *middle = new QHBoxLayout;
    if (SSTab1)
        middle->addWidget(SSTab1, 0, Qt::AlignTop);
    // The sheet takes the width left beside the tabs.
    middle->addWidget(FbSalary, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    // The lists and the sheet take the spare height.
    layout->addLayout(middle, 1);
    layout->addLayout(pieces.exportBeforeClose
                          ? platform::buttonRow({CmShow, CmExport, CmClose})
                          : platform::buttonRow({CmShow, CmClose, CmExport}));
    resize(1000, 640);

    // Called through a lambda, so the derived window's override runs.
    connect(CmShow, &QPushButton::clicked, this, [this] { CmShow_Click(); });
    connect(CmExport, &QPushButton::clicked, this, &SplitupFrame::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, &SplitupFrame::CmClose_Click);
    // With a second period, Enter goes from the first period box to the second, then to the
    // employee code, then to Show.
    platform::enterMovesAlong({DtFrom, DtTo});
    if (pieces.secondPeriod)
        platform::enterMovesAlong({TxPeriod, TxPeriod2, TxEmpCode, CmShow});
    else
        platform::enterMovesAlong({TxPeriod, CmShow});
    // Single-period windows with an employee box get their own Enter step from the code to Show.
    if (TxEmpCode && !pieces.secondPeriod)
        platform::enterMovesAlong({TxEmpCode, CmShow});
    new reports::ui::PeriodBox(TxPeriod, DtFrom, DtTo);
    if (pieces.secondPeriod)
        new reports::ui::PeriodBox(TxPeriod2, DtFrom2, DtTo2);
    if (TxEmpCode) {
        // The lookup lists the kind of employees the pieces name, by name, and fills TxName.
        m_employee = new shell::ui::EmployeeCodeBox(
            TxEmpCode, {.name = TxName},
            shell::listedEmployees(pieces.employees, shell::ListedBy::Name));
        m_employee->setColumns(pieces.employeeColumns);
    }
    // F5 and F9 go through the same methods as the buttons, so the build guard applies to them
    // too.
    reports::ui::installReportKeys(
        this, pieces.keys, [this] { CmShow_Click(); }, [this] { CmClose_Click(); });
}

void SplitupFrame::makeLists()
{
    // The sixth tab is the products page or the groups list, chosen by productsForGroups, so Load
    // and selection check which of the two grids is set.
    SSTab1 = reports::ui::tickTabs(
        this, m_switch,
        {{&m_units, QStringLiteral("Unit"),
          {QStringLiteral("FrUnit"), QStringLiteral("GrUnit"), QStringLiteral("Units"),
           QStringLiteral("CmSelectAllUnit"), 18}},
         {&m_companies, QStringLiteral("Comp"),
          {QStringLiteral("FrCompany"), QStringLiteral("GrCompany"), QStringLiteral("Company"),
           QStringLiteral("CmSelectAllCompany"), 14, SelectAll::Invert}},
         {&m_departments, QStringLiteral("Dept"),
          {QStringLiteral("FrDepartment"), QStringLiteral("GrDepartment"),
           QStringLiteral("Department"), QStringLiteral("CmSelectAllDept"), 15,
           m_pieces.productsForGroups ? SelectAll::InvertEveryRow : SelectAll::Invert}},
         {&m_designations, QStringLiteral("Desig"),
          {QStringLiteral("FrDesignation"), QStringLiteral("GrDesignation"),
           QStringLiteral("Designation"), QStringLiteral("CmSelectAllDesig"), 15,
           SelectAll::BySwitch, Toggle::ClickOrEnter, QStringLiteral("TxDesignationSearch")}},
         {&m_types, QStringLiteral("Type"),
          {QStringLiteral("FrType"), QStringLiteral("GrType"), QStringLiteral("Employee Type"),
           QStringLiteral("CmSelectAllType"), 7}},
         m_pieces.productsForGroups
             ? reports::ui::TickTab{&m_products, QStringLiteral("Options"),
                                    {.frameName = QStringLiteral("Frame12"),
                                     .gridName = QStringLiteral("GrProducts"),
                                     .heading = QStringLiteral("Products"),
                                     .buttonName = QStringLiteral("CmProducts"),
                                     .visibleRows = 7,
                                     .leastRows = reports::ui::kLeastProductRows}}
             : reports::ui::TickTab{&m_groups, QStringLiteral("Group"),
                                    {QStringLiteral("FrGroup"), QStringLiteral("GrGroup"),
                                     QStringLiteral("Employee Group"),
                                     QStringLiteral("CmSelectAllGroup"), 16}}});
    // Taken after the tabs exist, from the designation grid.
    TxDesignationSearch = m_designations->searchBox();
}

void SplitupFrame::Load()
{
    // Load runs at the end of the derived constructor, so this virtual call reaches the window's
    // own SetupSheet, which it could not do from the base constructor.
    SetupSheet(QString(), QString());
    // Windows without tick lists have null grids, so nothing is loaded.
    if (m_pieces.tickLists) {
        LoadUnits();
        LoadCompanies();
        LoadDepartments();
        LoadDesignations();
        LoadEmpTypes();
        if (m_groups)
            LoadGroups();
        if (m_products)
            LoadProducts();
    }
    const QDate today = QDate::currentDate();
    // The second-period pickers are null in single-period windows and are skipped.
    for (platform::DateBox *picker : {DtFrom, DtTo, DtFrom2, DtTo2}) {
        if (picker)
            picker->setDate(today);
    }
    // Laid out again after the dates are set, so a layout that reads the boxes sees them filled.
    SetupSheet(QString(), QString());
}

void SplitupFrame::LoadUnits()
{
    m_units->load(
        [] { return reports::unitTicks(mdlTarvelo::Conn(), mdlTarvelo::session().UserId); });
}

void SplitupFrame::LoadCompanies()
{
    m_companies->load([] { return reports::companyTicks(mdlTarvelo::Conn()); });
}

void SplitupFrame::LoadDepartments()
{
    m_departments->load([] { return reports::departmentTicks(mdlTarvelo::Conn()); });
}

void SplitupFrame::LoadDesignations()
{
    const reports::DesignationOrder order = m_pieces.designations;
    // The order is captured by value for the loader.
    m_designations->load(
        [order] { return reports::designationTicks(mdlTarvelo::Conn(), order); });
}

void SplitupFrame::LoadEmpTypes()
{
    m_types->load([] { return reports::employeeTypeTicks(mdlTarvelo::Conn()); });
}

void SplitupFrame::LoadGroups()
{
    m_groups->load([] { return reports::groupTicks(mdlTarvelo::Conn()); });
}

void SplitupFrame::LoadProducts()
{
    m_products->load([] { return reports::productTicks(mdlTarvelo::Conn()); });
}

SplitupSelection SplitupFrame::selection() const
{
    SplitupSelection s;
    s.from = DtFrom->date();
    s.to = DtTo->date();
    // Without tick lists, the selection holds only the two dates.
    if (!m_pieces.tickLists)
        return s;
    s.units = m_units->tickedCodes();
    // Every code in the unit list, ticked or not.
    s.permittedUnits = m_units->codes();
    s.companies = m_companies->tickedCodes();
    s.departments = m_departments->tickedCodes();
    s.designations = m_designations->tickedCodes();
    s.types = m_types->tickedCodes();
    // The groups are passed only when the groups list exists; the products are never passed.
    if (m_groups)
        s.groups = m_groups->tickedCodes();
    return s;
}

QString SplitupFrame::employeeSerial() const
{
    // An empty string without an employee box.
    return m_employee ? m_employee->serial() : QString();
}

void SplitupFrame::restrictEmployeesToUnits(const QStringList &units)
{
    // Does nothing in a window without an employee box.
    if (m_employee)
        m_employee->restrictToUnits(units);
}

bool SplitupFrame::build(const std::function<void()> &work)
{
    // A build started while another runs returns false at once, without running its work.
    if (m_building)
        return false;
    m_building = true;
    holdButtons(true);
    // showingErrors reports a failure as its result, so the lines after it run after a failed
    // build as after a good one: the buttons come back and the flag clears.
    const bool done = platform::showingErrors(work);
    holdButtons(false);
    m_building = false;
    return done;
}

void SplitupFrame::holdButtons(bool held)
{
    // Show, Export and Close are held and released together.
    for (QPushButton *b : {CmShow, CmExport, CmClose})
        b->setEnabled(!held);
}

void SplitupFrame::CmExport_Click()
{
    // Export does nothing while a build runs.
    if (m_building)
        return;
    platform::ExportSheet(*FbSalary, windowTitle(), windowTitle(), false);
}

void SplitupFrame::CmClose_Click()
{
    // Close does nothing while a build runs.
    if (m_building)
        return;
    platform::unloadWindow(this);
}

void SplitupFrame::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open while a build runs, even when it is closed from the
    // title bar or by the window system.
    if (m_building) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace reports::salary::ui

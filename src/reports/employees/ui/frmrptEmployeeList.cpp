#include "reports/employees/ui/frmrptEmployeeList.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using reports::ui::SelectAll;
using reports::ui::TickGrid;
using reports::ui::TickGridSetup;
using Toggle = platform::FlexGrid::TickToggle;
using reports::ui::button;
using reports::ui::datePicker;

namespace {

const QString kCaption = QStringLiteral("Employee List");
const QString kEmployeeWindow = QStringLiteral("frmEmployee");

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmrptEmployeeList::frmrptEmployeeList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmrptEmployeeList"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false);
    FbookEmployee = new platform::Sheet(SSTab1);
    FbookEmployee->setObjectName(QStringLiteral("FbookEmployee"));
    SSTab1->addTab(FbookEmployee, kCaption);

    const struct
    {
        TickGrid **list;
        int page;
        TickGridSetup setup;
    } lists[] = {
        {&m_units, 0,
         {QStringLiteral("FrUnit"), QStringLiteral("GrUnit"), QStringLiteral("Units"),
          QStringLiteral("CmSelectAllUnit"), 18}},
        {&m_companies, 0,
         {QStringLiteral("FrCompany"), QStringLiteral("GrCompany"), QStringLiteral("Company"),
          QStringLiteral("CmSelectAllCompany"), 14, SelectAll::Invert}},
        {&m_departments, 0,
         {QStringLiteral("FrDepartment"), QStringLiteral("GrDepartment"),
          QStringLiteral("Department"), QStringLiteral("CmSelectAllDept"), 15, SelectAll::Invert}},
        {&m_designations, 1,
         {QStringLiteral("FrDesignation"), QStringLiteral("GrDesignation"),
          QStringLiteral("Designation"), QStringLiteral("CmSelectAllDesig"), 15,
          SelectAll::BySwitch, Toggle::ClickOrEnter, QStringLiteral("TxDesignationSearch")}},
        {&m_types, 1,
         {QStringLiteral("FrType"), QStringLiteral("GrType"), QStringLiteral("Employee Type"),
          QStringLiteral("CmSelectAllType"), 7}},
        {&m_groups, 1,
         {QStringLiteral("FrGroup"), QStringLiteral("GrGroup"), QStringLiteral("Employee Group"),
          QStringLiteral("CmSelectAllGroup"), 16}},
    };
    QWidget *pages[2] = {new QWidget(SSTab1), new QWidget(SSTab1)};
    QHBoxLayout *pageLayouts[2] = {new QHBoxLayout(pages[0]), new QHBoxLayout(pages[1])};
    for (const auto &l : lists) {
        *l.list = new TickGrid(l.setup, m_switch, pages[l.page]);
        pageLayouts[l.page]->addWidget(*l.list, 0, Qt::AlignTop);
    }
    for (QHBoxLayout *pl : pageLayouts)
        pl->addStretch(1);
    SSTab1->addTab(pages[0], QStringLiteral("Unit, Company && Department"));
    SSTab1->addTab(pages[1], QStringLiteral("Employee Type && Designation"));

    auto *options = new QWidget(SSTab1);
    auto *joining = new QGroupBox(QStringLiteral("Date of Join"), options);
    ChFrom = checkBox(joining, "ChFrom", QStringLiteral("DOJ From"));
    DtFrom = datePicker(joining, "DtFrom");
    ChTo = checkBox(joining, "ChTo", QStringLiteral("DOJ To"));
    DtTo = datePicker(joining, "DtTo");
    auto *joiningLayout = new QGridLayout(joining);
    joiningLayout->addWidget(ChFrom, 0, 0);
    joiningLayout->addWidget(DtFrom, 0, 1);
    joiningLayout->addWidget(ChTo, 1, 0);
    joiningLayout->addWidget(DtTo, 1, 1);
    auto *display = new QGroupBox(QStringLiteral("Display"), options);
    opComp = new QRadioButton(QStringLiteral("Company in Sheets"), display);
    opComp->setObjectName(QStringLiteral("opComp"));
    opUnit = new QRadioButton(QStringLiteral("Unit in Sheets"), display);
    opUnit->setObjectName(QStringLiteral("opUnit"));
    auto *displayLayout = new QVBoxLayout(display);
    displayLayout->addWidget(opComp);
    displayLayout->addWidget(opUnit);
    ChActive = checkBox(options, "ChActive", QStringLiteral("Active"));
    ChInactive = checkBox(options, "ChInactive", QStringLiteral("Inactive"));
    CbProduct = new QComboBox(options);
    CbProduct->setObjectName(QStringLiteral("CbProduct"));
    CbProduct->setMinimumWidth(CbProduct->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 40);
    ChCompSubGroup = checkBox(options, "ChCompSubGroup", QStringLiteral("Subgroup By Company"));
    auto *optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(joining, 0, 0, 1, 2);
    optionsLayout->addWidget(display, 1, 0, 1, 2);
    optionsLayout->addWidget(ChActive, 2, 0);
    optionsLayout->addWidget(ChInactive, 2, 1);
    optionsLayout->addWidget(new QLabel(QStringLiteral("Product"), options), 3, 0);
    optionsLayout->addWidget(CbProduct, 3, 1);
    optionsLayout->addWidget(ChCompSubGroup, 4, 0, 1, 2);
    optionsLayout->setRowStretch(5, 1);
    optionsLayout->setColumnStretch(2, 1);
    SSTab1->addTab(options, QStringLiteral("Options"));

    CmNew = button(this, "CmNew", QStringLiteral("Show - F5"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));
    CmView = button(this, "CmView", QStringLiteral("View - F3"));
    Command2 = button(this, "Command2", QStringLiteral("Delete - F6"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {CmNew, CmView, Command2, CmExport, CmClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
    resize(1000, 640);

    // The pickers stay enabled at opening; only the boxes decide whether a date counts.
    connect(ChFrom, &QCheckBox::clicked, this, [this] { DtFrom->setEnabled(ChFrom->isChecked()); });
    connect(ChTo, &QCheckBox::clicked, this, [this] { DtTo->setEnabled(ChTo->isChecked()); });
    connect(CmNew, &QPushButton::clicked, this, &frmrptEmployeeList::BuildEmployeeList);
    connect(CmExport, &QPushButton::clicked, this, &frmrptEmployeeList::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmrptEmployeeList::CmClose_Click);
    connect(FbookEmployee, &platform::Sheet::dblClicked, this,
            [this](int row, int) { openEmployee(row); });
    (new platform::FormKeys(this))
        ->on(Qt::Key_F2, [this] { BuildEmployeeList(); })
        .on(Qt::Key_F5, [this] { BuildEmployeeList(); })
        .on(Qt::Key_F9, [this] { CmClose_Click(); })
        .on(Qt::Key_F11, [this] { CmExport_Click(); })
        .on(Qt::Key_F3, [] {})
        .unloadOnEsc();

    LoadUnits();
    LoadCompanies();
    LoadDepartments();
    LoadDesignations();
    LoadEmpTypes();
    LoadGroups();
    LoadProducts();
    SetupSheet(QString(), QString(), QString());
    FbookEmployee->setTextTips(true);
}

void frmrptEmployeeList::LoadUnits()
{
    m_units->load([] {
        return reports::unitTicks(mdlTarvelo::Conn(), mdlTarvelo::session().UserId);
    });
}

void frmrptEmployeeList::LoadCompanies()
{
    m_companies->load([] { return reports::companyTicks(mdlTarvelo::Conn()); });
}

void frmrptEmployeeList::LoadDepartments()
{
    m_departments->load([] { return reports::departmentTicks(mdlTarvelo::Conn()); });
}

void frmrptEmployeeList::LoadDesignations()
{
    m_designations->load([] { return reports::designationTicks(mdlTarvelo::Conn()); });
}

void frmrptEmployeeList::LoadEmpTypes()
{
    m_types->load([] { return reports::employeeTypeTicks(mdlTarvelo::Conn()); });
}

void frmrptEmployeeList::LoadGroups()
{
    m_groups->load([] { return reports::groupTicks(mdlTarvelo::Conn()); });
}

void frmrptEmployeeList::LoadProducts()
{
    CbProduct->addItem(QStringLiteral("All"));
    try {
        CbProduct->addItems(reports::employees::publicationCodes(mdlTarvelo::Conn()));
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
    }
    CbProduct->setCurrentIndex(-1);
}

void frmrptEmployeeList::SetupSheet(const QString &unitName, const QString &companyName,
                                    const QString &title)
{
    reports::employees::setUpEmployeeSheet(FbookEmployee->worksheet(), unitName, companyName,
                                           title);
}

reports::employees::EmployeeListRequest frmrptEmployeeList::request() const
{
    reports::employees::EmployeeListRequest r;
    r.units = m_units->tickedCodes();
    r.permittedUnits = m_units->codes();
    r.companies = m_companies->tickedCodes();
    r.departments = m_departments->tickedCodes();
    r.designations = m_designations->tickedCodes();
    r.types = m_types->tickedCodes();
    r.groups = m_groups->tickedCodes();
    if (ChFrom->isChecked())
        r.joinedFrom = DtFrom->date();
    if (ChTo->isChecked())
        r.joinedTo = DtTo->date();
    r.active = ChActive->isChecked();
    r.inactive = ChInactive->isChecked();
    // "All" and no choice filter by no publication; every other entry by its own code.
    if (CbProduct->currentIndex() > 0)
        r.product = CbProduct->currentText();
    r.grouping = opComp->isChecked()   ? reports::employees::SheetGrouping::Company
                 : opUnit->isChecked() ? reports::employees::SheetGrouping::Unit
                                       : reports::employees::SheetGrouping::None;
    r.subGroupByCompany = ChCompSubGroup->isChecked();
    return r;
}

void frmrptEmployeeList::BuildEmployeeList()
{
    const reports::employees::EmployeeListRequest r = request();
    std::vector<reports::employees::ListedEmployeeRow> rows;
    try {
        rows = reports::employees::loadEmployeeList(mdlTarvelo::Conn(), r);
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        return;
    }
    SSTab1->setCurrentIndex(0);
    reports::employees::writeEmployeeList(FbookEmployee->book(), r, rows);
    FbookEmployee->setActiveSheet(0);
    FbookEmployee->setTopRow(1);
}

void frmrptEmployeeList::CmExport_Click()
{
    platform::ExportSheet(*FbookEmployee, kCaption, kCaption, true);
}

void frmrptEmployeeList::CmClose_Click()
{
    platform::unloadWindow(this);
}

void frmrptEmployeeList::openEmployee(int row)
{
    if (row < 1)
        return;
    const platform::Worksheet &sheet = FbookEmployee->worksheet();
    if (!sheet.hasData(row, reports::employees::kEmployeeSerialColumn))
        return; // a title, a group heading or an empty row
    const QString serial = sheet.text(row, reports::employees::kEmployeeSerialColumn);
    mdlTarvelo::session().PassCode = serial;
    const bool wasOpen = platform::Windows::find(kEmployeeWindow) != nullptr;
    QWidget *form = platform::Windows::showByName(kEmployeeWindow);
    if (!form)
        return;
    // An open form is told which employee to show, every control reset; a new one reads
    // PassCode as it loads and Cancel puts it in view mode.
    if (wasOpen)
        QMetaObject::invokeMethod(form, "ShowEmployee", Qt::DirectConnection,
                                  Q_ARG(QString, serial));
    else
        QMetaObject::invokeMethod(form, "CmCancel_Click", Qt::DirectConnection);
}

/*
 * The employee particulars list window. It builds an EmployeeReportFrame that supplies the tabs,
 * sheet, tick lists, joining dates and buttons, and passes it callbacks for building and
 * exporting; it then adds its own options (grouping, status, product, company subgroup) to the
 * frame's options page. A build checks the joining dates, gathers every choice into an
 * EmployeeListRequest, loads the rows over the session connection and writes them into the sheet's
 * book. A double-click reads a row's employee serial and opens that employee in the form.
 */
#include "reports/employees/ui/frmrptEmployeeList.h"

#include "employees/ui/employeelistpieces.h"
#include "reports/employees/ui/employeereportframe.h"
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

using reports::employees::ui::checkBox;

namespace {

// The same caption serves as window title, worksheet name, export file name and export title.
const QString kCaption = QStringLiteral("Employee List");

} // namespace

frmrptEmployeeList::frmrptEmployeeList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmrptEmployeeList"));
    setWindowTitle(kCaption);
    // Closing the window deletes it, and with it m_frame and everything the frame owns.
    setAttribute(Qt::WA_DeleteOnClose);

    // The frame calls back into this window for a build and an export. Its widget pointers are
    // copied below for shorter access, and the frame keeps ownership.
    m_frame = std::make_unique<reports::employees::ui::EmployeeReportFrame>(
        this, kCaption, [this] { BuildEmployeeList(); }, [this] { CmExport_Click(); });
    SSTab1 = m_frame->SSTab1;
    FbookEmployee = m_frame->FbookEmployee;
    // A borrowed pointer: the frame's unique_ptr owns the lists, so this stays valid only as long
    // as m_frame lives.
    m_lists = m_frame->lists.get();

    QWidget *options = m_frame->options;
    // The two radio buttons share this box, so they are exclusive. Both start unchecked, which
    // request() maps to SheetGrouping::None.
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
    // Wide enough for ten capital M's, with 40 pixels to spare.
    CbProduct->setMinimumWidth(CbProduct->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 40);
    ChCompSubGroup = checkBox(options, "ChCompSubGroup", QStringLiteral("Subgroup By Company"));
    // The joining frame, the display box and the subgroup box each span both columns. The stretch
    // on row 5 and column 2 keeps the controls at the top left.
    auto *optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(m_frame->joining, 0, 0, 1, 2);
    optionsLayout->addWidget(display, 1, 0, 1, 2);
    optionsLayout->addWidget(ChActive, 2, 0);
    optionsLayout->addWidget(ChInactive, 2, 1);
    optionsLayout->addWidget(new QLabel(QStringLiteral("Product"), options), 3, 0);
    optionsLayout->addWidget(CbProduct, 3, 1);
    optionsLayout->addWidget(ChCompSubGroup, 4, 0, 1, 2);
    optionsLayout->setRowStretch(5, 1);
    optionsLayout->setColumnStretch(2, 1);
    resize(1000, 640);

    connect(FbookEmployee, &platform::Sheet::dblClicked, this,
            [this](int row, int) { openEmployee(row); });

    // The tick lists are filled before the product box and before the sheet is first laid out.
    m_lists->loadAll();
    LoadProducts();
    // Its one sheet is written under the list's name, as every run names it.
    FbookEmployee->worksheet().setName(kCaption);
    // Empty unit, company and title give the sheet its bare layout before any build.
    SetupSheet(QString(), QString(), QString());
    FbookEmployee->setTextTips(true);
}

void frmrptEmployeeList::LoadProducts()
{
    // "All" comes first, at index 0, ahead of the publication codes.
    CbProduct->addItem(QStringLiteral("All"));
    // A failed load is reported and leaves only "All" in the box.
    platform::showingErrors(
        [this] { CbProduct->addItems(reports::employees::publicationCodes(mdlTarvelo::Conn())); });
    // Index -1 leaves the box blank until the user picks an entry.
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
    // Assigning through the base reference copies only the TickChoices part; the fields below are
    // filled one by one.
    static_cast<reports::TickChoices &>(r) = m_lists->choices();
    r.groups = m_lists->groups()->tickedCodes();
    r.joinedFrom = m_frame->joinedFrom();
    r.joinedTo = m_frame->joinedTo();
    r.active = ChActive->isChecked();
    r.inactive = ChInactive->isChecked();
    // "All" and no choice filter by no publication; every other entry by its own code.
    if (CbProduct->currentIndex() > 0)
        r.product = CbProduct->currentText();
    // With neither radio ticked, as when the window opens, the grouping is None and everything
    // goes on one sheet.
    r.grouping = opComp->isChecked()   ? reports::employees::SheetGrouping::Company
                 : opUnit->isChecked() ? reports::employees::SheetGrouping::Unit
                                       : reports::employees::SheetGrouping::None;
    r.subGroupByCompany = ChCompSubGroup->isChecked();
    return r;
}

void frmrptEmployeeList::BuildEmployeeList()
{
    // A refused date range returns before anything is loaded, so the sheet on show is left as it
    // was.
    if (!m_frame->joiningInOrder())
        return;
    const reports::employees::EmployeeListRequest r = request();
    std::vector<reports::employees::ListedEmployeeRow> rows;
    // If the load fails, the error is reported and the previous sheet stays untouched.
    if (!platform::showingErrors(
            [&] { rows = reports::employees::loadEmployeeList(mdlTarvelo::Conn(), r); }))
        return;
    // The first tab holds the sheet, so the result comes into view.
    SSTab1->setCurrentIndex(0);
    reports::employees::writeEmployeeList(FbookEmployee->book(), r, rows, kCaption);
    // The first sheet is shown, scrolled to its top row, even when the rows were split over a
    // sheet per company or unit.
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

// Rows below 1 are ignored, and so is any row without text in the serial column; the serial's text
// is what identifies the employee to the form.
void frmrptEmployeeList::openEmployee(int row)
{
    if (row < 1)
        return;
    const platform::Worksheet &sheet = FbookEmployee->worksheet();
    if (!sheet.hasData(row, reports::employees::kEmployeeSerialColumn))
        return; // a title, a group heading or an empty row
    employees::ui::openEmployeeForm(sheet.text(row, reports::employees::kEmployeeSerialColumn));
}

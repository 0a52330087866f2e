/*
 * Builds the groupwise head-count window on a shared EmployeeReportFrame. The frame supplies the
 * tab, the sheet, the tick lists, the joining box and the date boxes, and its two callbacks run
 * BuildGroupSummary and CmExport_Click. The constructor keeps pointers into the frame and adds
 * display, status and subgroup boxes plus a products page to the frame's options page. SetupSheet
 * lays the sheet out from the ticked groups; it runs at start, on every department toggle, and
 * again at the start of each build. BuildGroupSummary checks the dates, reads request(), loads the
 * figures, and keeps the returned rows so WriteSumFormulas can find the total row.
 */
#include "legacy/ui/frmrptEmployeeSummaryGroup.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "shell/session.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using reports::employees::ui::checkBox;

namespace {

const QString kSheetCaption = QStringLiteral("Employee Summary List");
const QString kFileName = QStringLiteral("Employee List");

} // namespace

frmrptEmployeeSummaryGroup::frmrptEmployeeSummaryGroup(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmrptEmployeeSummaryGroup"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    // SSTab1, FbookEmployee and m_lists are taken from m_frame, so they are used only while
    // m_frame lives.
    m_frame = std::make_unique<reports::employees::ui::EmployeeReportFrame>(
        this, kSheetCaption, [this] { BuildGroupSummary(); }, [this] { CmExport_Click(); });
    SSTab1 = m_frame->SSTab1;
    FbookEmployee = m_frame->FbookEmployee;
    m_lists = m_frame->lists.get();
    QWidget *options = m_frame->options;

    // The display options and the subgroup box are offered, but no build reads them.
    auto *display = new QGroupBox(QStringLiteral("Display"), options);
    opComp = platform::makeNamed<QRadioButton>(
        display, "opComp", QStringLiteral("Company in Sheets"));
    opUnit = platform::makeNamed<QRadioButton>(display, "opUnit", QStringLiteral("Unit in Sheets"));
    auto *displayLayout = new QVBoxLayout(display);
    displayLayout->addWidget(opComp);
    displayLayout->addWidget(opUnit);
    auto *status = new QGroupBox(options);
    ChActive = checkBox(status, "ChActive", QStringLiteral("Active"));
    ChInactive = checkBox(status, "ChInactive", QStringLiteral("Inactive"));
    // Only Active starts ticked, so an untouched window asks for active employees alone.
    ChActive->setChecked(true);
    auto *statusLayout = new QVBoxLayout(status);
    statusLayout->addWidget(ChActive);
    statusLayout->addWidget(ChInactive);
    auto *subGroup = new QGroupBox(options);
    ChCompSubGroup = checkBox(subGroup, "ChCompSubGroup", QStringLiteral("Subgroup By Company"));
    (new QVBoxLayout(subGroup))->addWidget(ChCompSubGroup);

    auto *optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(m_frame->joining, 0, 0);
    optionsLayout->addWidget(display, 1, 0);
    optionsLayout->addWidget(status, 2, 0);
    optionsLayout->addWidget(subGroup, 3, 0);
    auto *productPage = new QWidget(options);
    m_lists->addProducts(productPage);
    // The products page spans grid rows 0 to 4 of column 1. The stretch on row 4 and on column 2
    // keeps everything packed to the top left.
    optionsLayout->addWidget(productPage, 0, 1, 5, 1, Qt::AlignTop);
    optionsLayout->setRowStretch(4, 1);
    optionsLayout->setColumnStretch(2, 1);
    resize(1000, 640);

    // The lists must be loaded before the first SetupSheet, because the sheet's columns come from
    // the ticked groups.
    m_lists->loadAll();
    m_lists->onDepartmentToggled([this] { SetupSheet(); });
    SetupSheet();
    FbookEmployee->setTextTips(true);
}

frmrptEmployeeSummaryGroup::~frmrptEmployeeSummaryGroup() = default;

// The ticked codes are copied from the lists' choices and the products list. The join dates come
// from the frame. Only DtFrom feeds shownFrom.
legacy::GroupSummaryRequest frmrptEmployeeSummaryGroup::request() const
{
    legacy::GroupSummaryRequest r;
    const reports::TickChoices ticks = m_lists->choices();
    r.units = ticks.units;
    r.permittedUnits = ticks.permittedUnits;
    r.companies = ticks.companies;
    r.departments = ticks.departments;
    r.products = m_lists->products()->tickedCodes();
    r.joinedFrom = m_frame->joinedFrom();
    r.joinedTo = m_frame->joinedTo();
    r.shownFrom = m_frame->DtFrom->date();
    r.active = ChActive->isChecked();
    r.inactive = ChInactive->isChecked();
    return r;
}

// Groups are taken in list order, not tick order. For example, with entries A, B, C and ticks on C
// and A, the columns come out as A, C. m_rows is reset, so WriteSumFormulas does nothing until the
// next build records a total row.
void frmrptEmployeeSummaryGroup::SetupSheet(const QString &, const QString &, const QString &)
{
    const reports::ui::TickGrid *groups = m_lists->groups();
    const QStringList ticked = groups->tickedCodes();
    reports::TickEntries chosen;
    for (const shell::CodeName &g : groups->entries())
        if (ticked.contains(g.code))
            chosen.push_back(g);
    m_layout = std::make_unique<reports::employees::SummaryLayout>(legacy::groupLayout(chosen));
    legacy::setUpGroupSheet(FbookEmployee->worksheet(), *m_layout);
    m_rows = {};
}

void frmrptEmployeeSummaryGroup::BuildGroupSummary()
{
    // Both boxes are asked, whichever is ticked: the title names From even when only To is.
    if (!platform::typedValuesHold(m_frame->DtFrom) || !platform::typedValuesHold(m_frame->DtTo))
        return;
    // A joining range out of order stops the build before any query.
    if (!m_frame->joiningInOrder())
        return;
    // The layout is rebuilt from the ticks at build time, so the same m_layout both shapes the
    // sheet and guides writeGroupSummary.
    SetupSheet();
    const legacy::GroupSummaryRequest r = request();
    std::vector<reports::employees::SummaryFigure> figures;
    if (!platform::showingErrors(
            [&] { figures = legacy::loadGroupSummary(mdlTarvelo::Conn(), r); }))
        return;
    // The first tab is brought to the front only after a successful load.
    SSTab1->setCurrentIndex(0);
    m_rows = legacy::writeGroupSummary(FbookEmployee->worksheet(), *m_layout, r, figures);
    FbookEmployee->setTopRow(1);
}

void frmrptEmployeeSummaryGroup::WriteSumFormulas()
{
    // This needs both a layout and a total row recorded by a build; otherwise nothing is written.
    if (m_layout && m_rows.totalRow > 0)
        reports::employees::WriteSumFormulas(FbookEmployee->worksheet(), *m_layout, m_rows.totalRow);
}

void frmrptEmployeeSummaryGroup::RunReport()
{
    // A wait cursor already in place is taken as a build under way, so a second one is refused.
    // The Hourglass lives only to the end of this call.
    if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
        return;
    platform::Hourglass busy;
    BuildGroupSummary();
}

void frmrptEmployeeSummaryGroup::CmExport_Click()
{
    platform::ExportSheet(*FbookEmployee, kFileName, kCaption, true);
}

void frmrptEmployeeSummaryGroup::CmClose_Click()
{
    platform::unloadWindow(this);
}

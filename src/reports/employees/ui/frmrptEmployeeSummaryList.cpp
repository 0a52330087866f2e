/*
 * The head-count summary window. It builds an EmployeeReportFrame and adds options for status,
 * grouping (departments or employee groups), kind (CUG, or salary as gross, net or T.A. for a
 * chosen period) and a product list. SetupSheet turns the current request and the entries of the
 * grouping's list into a SummaryLayout, lays the sheet out from it and clears m_rows; it runs at
 * start, on each department toggle and at each build. BuildSummary checks the dates, loads the
 * figures and writes them, then keeps the request in m_built and the written rows in m_rows.
 * drillDown maps a double-clicked cell through m_built, m_layout and m_rows to a hand-over for the
 * salary split-up.
 */
#include "reports/employees/ui/frmrptEmployeeSummaryList.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "reports/employees/ui/employeereportframe.h"
#include "reports/employees/ui/splituptarget.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using reports::employees::SummaryGrouping;
using reports::employees::SummaryKind;
using reports::employees::ui::checkBox;
using reports::ui::datePicker;

namespace {

const QString kCaption = QStringLiteral("Employee Summary List");
// The export file is named differently from the caption it carries as its title.
const QString kFileName = QStringLiteral("Employee List");

// Leaves none of the options chosen.
void clearOptions(std::initializer_list<QRadioButton *> options)
{
    // Qt ignores setChecked(false) on a checked auto-exclusive radio button, so exclusivity is
    // switched off for the moment of unchecking.
    for (QRadioButton *b : options) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

} // namespace

frmrptEmployeeSummaryList::frmrptEmployeeSummaryList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmrptEmployeeSummaryList"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    m_frame = std::make_unique<reports::employees::ui::EmployeeReportFrame>(
        this, kCaption, [this] { BuildSummary(); }, [this] { CmExport_Click(); });
    SSTab1 = m_frame->SSTab1;
    FbookEmployee = m_frame->FbookEmployee;
    m_lists = m_frame->lists.get();
    QWidget *options = m_frame->options;

    // Both status boxes start ticked, so by default active and inactive employees are both
    // counted.
    auto *status = new QGroupBox(options);
    ChActive = checkBox(status, "ChActive", QStringLiteral("Active"));
    ChInactive = checkBox(status, "ChInactive", QStringLiteral("Inactive"));
    ChActive->setChecked(true);
    ChInactive->setChecked(true);
    auto *statusLayout = new QHBoxLayout(status);
    statusLayout->addWidget(ChActive);
    statusLayout->addWidget(ChInactive);

    auto *grouping = new QGroupBox(QStringLiteral("Grouping"), options);
    OpDepartment = platform::makeNamed<QRadioButton>(
        grouping, "OpDepartment", QStringLiteral("Department"));
    OpGroup = platform::makeNamed<QRadioButton>(
        grouping, "OpGroup", QStringLiteral("Employee Group"));
    OpDepartment->setChecked(true);
    auto *groupingLayout = new QVBoxLayout(grouping);
    groupingLayout->addWidget(OpDepartment);
    groupingLayout->addWidget(OpGroup);

    // CUG and Salary share the kinds box and so exclude each other. The three salary figures sit
    // in their own child box and exclude only each other. Neither kind is chosen at start.
    auto *kinds = new QGroupBox(options);
    ChkWithCUG = platform::makeNamed<QRadioButton>(kinds, "ChkWithCUG", QStringLiteral("CUG"));
    ChWithSal = platform::makeNamed<QRadioButton>(kinds, "ChWithSal", QStringLiteral("Salary"));
    auto *salaries = new QGroupBox(kinds);
    OpGross = platform::makeNamed<QRadioButton>(salaries, "OpGross", QStringLiteral("Gross"));
    OpNet = platform::makeNamed<QRadioButton>(salaries, "OpNet", QStringLiteral("NET"));
    OpTA = platform::makeNamed<QRadioButton>(salaries, "OpTA", QStringLiteral("T.A"));
    auto *salariesLayout = new QHBoxLayout(salaries);
    for (QRadioButton *b : {OpGross, OpNet, OpTA})
        salariesLayout->addWidget(b);
    TxPeriod = new QLineEdit(kinds);
    TxPeriod->setObjectName(QStringLiteral("TxPeriod"));
    // The period's text comes from the look-up only, so a period named is one the company
    // ran; its dates, which the figures and the drill-down cover, take a date typed over them.
    TxPeriod->setReadOnly(true);
    // Sized to fit a period written as two dates, plus 16 pixels.
    TxPeriod->setMinimumWidth(TxPeriod->fontMetrics().horizontalAdvance(
                                  QStringLiteral("01-Apr-2014 To 30-Apr-2014")) + 16);
    DTSalFrom = datePicker(kinds, "DTSalFrom");
    DtSalTo = datePicker(kinds, "DtSalTo");
    auto *kindsLayout = new QGridLayout(kinds);
    kindsLayout->addWidget(ChkWithCUG, 0, 0);
    kindsLayout->addWidget(ChWithSal, 0, 1);
    kindsLayout->addWidget(salaries, 1, 0, 1, 4);
    kindsLayout->addWidget(new QLabel(QStringLiteral("Salary Period"), kinds), 2, 0);
    kindsLayout->addWidget(TxPeriod, 2, 1, 1, 3);
    kindsLayout->addWidget(new QLabel(QStringLiteral("From"), kinds), 3, 0);
    kindsLayout->addWidget(DTSalFrom, 3, 1);
    kindsLayout->addWidget(new QLabel(QStringLiteral("To"), kinds), 3, 2);
    kindsLayout->addWidget(DtSalTo, 3, 3);

    auto *optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(m_frame->joining, 0, 0);
    optionsLayout->addWidget(status, 1, 0);
    optionsLayout->addWidget(grouping, 2, 0);
    optionsLayout->addWidget(kinds, 3, 0);
    // The product list gets a page of its own in column 1, spanning the rows of the other boxes.
    auto *productPage = new QWidget(options);
    m_lists->addProducts(productPage);
    optionsLayout->addWidget(productPage, 0, 1, 5, 1, Qt::AlignTop);
    optionsLayout->setRowStretch(4, 1);
    optionsLayout->setColumnStretch(2, 1);
    // The frame's Delete button is disabled in this window.
    m_frame->Command2->setEnabled(false);
    resize(1000, 660);

    m_period = new reports::ui::PeriodBox(TxPeriod, DTSalFrom, DtSalTo);
    platform::enterMovesAlong({TxPeriod, m_frame->CmNew});
    // Only clicked is connected, so these handlers run on user clicks and not on setChecked calls.
    connect(ChWithSal, &QRadioButton::clicked, this, &frmrptEmployeeSummaryList::ChWithSal_Click);
    connect(ChkWithCUG, &QRadioButton::clicked, this,
            &frmrptEmployeeSummaryList::ChkWithCUG_Click);
    connect(FbookEmployee, &platform::Sheet::dblClicked, this,
            [this](int row, int col) { drillDown(row, col); });

    m_lists->loadAll();
    // The layout is built from the department list's entries, so once the lists are loaded each
    // department toggle lays the sheet out anew and drops the figures on show.
    m_lists->onDepartmentToggled([this] { SetupSheet(); });
    // The salary choices and the period stay disabled until Salary is clicked.
    for (QWidget *w : std::initializer_list<QWidget *>{OpGross, OpNet, OpTA, TxPeriod})
        w->setEnabled(false);
    SetupSheet();
    FbookEmployee->setTextTips(true);
}

frmrptEmployeeSummaryList::~frmrptEmployeeSummaryList() = default;

reports::employees::SummaryRequest frmrptEmployeeSummaryList::request() const
{
    reports::employees::SummaryRequest r;
    static_cast<reports::TickChoices &>(r) = m_lists->choices();
    r.groups = m_lists->groups()->tickedCodes();
    r.products = m_lists->products()->tickedCodes();
    // Any state other than OpDepartment being checked gives Group.
    r.grouping = OpDepartment->isChecked() ? SummaryGrouping::Department : SummaryGrouping::Group;
    // With Salary ticked but no figure chosen, the kind falls back to Gross. With neither kind
    // ticked, r.kind keeps its default.
    if (ChWithSal->isChecked())
        r.kind = OpNet->isChecked() ? SummaryKind::Net
                 : OpTA->isChecked() ? SummaryKind::TravelAllowance
                                     : SummaryKind::Gross;
    else if (ChkWithCUG->isChecked())
        r.kind = SummaryKind::Cug;
    // The period dates are read whatever the kind, and are taken even for CUG.
    r.periodFrom = DTSalFrom->date();
    r.periodTo = DtSalTo->date();
    r.joinedFrom = m_frame->joinedFrom();
    r.joinedTo = m_frame->joinedTo();
    r.active = ChActive->isChecked();
    r.inactive = ChInactive->isChecked();
    return r;
}

reports::employees::SummaryLayout
frmrptEmployeeSummaryList::layout(const reports::employees::SummaryRequest &r) const
{
    // The list whose entries become the layout's lines follows the grouping: departments or
    // employee groups.
    const reports::ui::TickGrid *source =
        r.grouping == SummaryGrouping::Department ? m_lists->departments() : m_lists->groups();
    return reports::employees::SummaryLayout(source->entries(), r);
}

void frmrptEmployeeSummaryList::SetupSheet()
{
    // The layout follows the options as they stand at this call. Rows written under an earlier
    // layout no longer match it, so they are dropped.
    m_layout = std::make_unique<reports::employees::SummaryLayout>(layout(request()));
    reports::employees::setUpSummarySheet(FbookEmployee->worksheet(), *m_layout);
    m_rows = {}; // the figures went with the old layout
}

void frmrptEmployeeSummaryList::BuildSummary()
{
    // The salary period's dates are the look-up's or typed over them: read and checked as
    // every period is, before the sheet is laid out anew.
    const bool salary = ChWithSal->isChecked();
    // The period is checked only for a salary summary. A refusal returns before the sheet is laid
    // out anew, so the figures on show and m_rows survive it.
    if (!m_frame->joiningInOrder() || (salary && !platform::periodInOrder(DTSalFrom, DtSalTo)))
        return;
    // The layout is rebuilt before the period check below. A missing period therefore leaves a
    // fresh, empty layout with m_rows cleared.
    SetupSheet();
    const reports::employees::SummaryRequest r = request();
    // A CUG summary needs no period; ChkWithCUG_Click empties TxPeriod anyway.
    if (salary && TxPeriod->text().isEmpty()) {
        platform::inform(kNoPeriod);
        TxPeriod->setFocus();
        return;
    }
    std::vector<reports::employees::SummaryFigure> figures;
    if (!platform::showingErrors(
            [&] { figures = reports::employees::loadSummary(mdlTarvelo::Conn(), r); }))
        return;
    SSTab1->setCurrentIndex(0);
    // The rows returned here, the request in m_built and m_layout together are what
    // drillDownValues maps a cell through. A later SetupSheet clears m_rows but keeps m_built.
    m_rows = reports::employees::writeSummary(FbookEmployee->worksheet(), *m_layout, r, figures);
    m_built = r;
    FbookEmployee->setTopRow(1);
    platform::inform(kCompleted);
}

void frmrptEmployeeSummaryList::CmExport_Click()
{
    platform::ExportSheet(*FbookEmployee, kFileName, kCaption, true);
}

void frmrptEmployeeSummaryList::CmClose_Click()
{
    platform::unloadWindow(this);
}

void frmrptEmployeeSummaryList::ChWithSal_Click()
{
    // Clicking Salary when it is already checked still lands here and resets the figure to Gross.
    // For example, with Net chosen, a second click on Salary switches the choice back to Gross.
    if (!ChWithSal->isChecked())
        return;
    for (QRadioButton *b : {OpGross, OpNet, OpTA})
        b->setEnabled(true);
    OpGross->setChecked(true);
    TxPeriod->setEnabled(true);
}

void frmrptEmployeeSummaryList::ChkWithCUG_Click()
{
    // Choosing CUG disables the salary figures, unticks them and empties the period text.
    for (QRadioButton *b : {OpGross, OpNet, OpTA})
        b->setEnabled(false);
    clearOptions({OpGross, OpNet, OpTA});
    TxPeriod->setEnabled(false);
    TxPeriod->clear();
}

std::optional<reports::employees::SplitUpHandOver>
frmrptEmployeeSummaryList::drillDownValues(int row, int col) const
{
    // m_layout is null only before the first SetupSheet.
    if (!m_layout)
        return std::nullopt;
    // These options are read live from the controls, not from m_built. Changing a box after a
    // build therefore changes what the drill-down hands over.
    reports::employees::DrillDownOptions o;
    o.cug = ChkWithCUG->isChecked();
    o.active = ChActive->isChecked();
    o.inactive = ChInactive->isChecked();
    o.period = TxPeriod->text();
    o.from = DTSalFrom->date();
    o.to = DtSalTo->date();
    return reports::employees::drillDown(m_built, *m_layout, m_rows, row, col, o);
}

void frmrptEmployeeSummaryList::drillDown(int row, int col)
{
    // The salary period's dates go over with the cell's choice: where the cell opens the
    // split-up, each box's text is read before the values are taken.
    if (!drillDownValues(row, col) || !platform::typedValuesHold(DTSalFrom)
        || !platform::typedValuesHold(DtSalTo))
        return;
    const auto values = drillDownValues(row, col);
    // A failure while handing over to the split-up is reported and changes nothing here.
    platform::showingErrors([&] { reports::employees::ui::handOverToSplitUp(*values); });
}

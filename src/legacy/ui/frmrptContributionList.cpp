/*
 * Runs the contribution list window: a sheet beside a tab of two tick lists (units and companies),
 * a salary-period row, and a frame of buttons. F5 and F2 call BuildEmployeeList. It reads the
 * ticked codes through request(), loads the rows under showingErrors, and writes them into a
 * freshly laid-out sheet. F11 and the Export button export the sheet. F9 and the Close button
 * unload the window. Both tick lists are built with the same m_switch. A double-click on the sheet
 * goes through openEmployee, which passes on only rows whose serial cell holds data.
 */
#include "legacy/ui/frmrptContributionList.h"

#include "employees/ui/employeelistpieces.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "reports/ui/reportcontrols.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using reports::ui::TickGrid;

namespace {

const QString kFileName = QStringLiteral("Employee List");

// Puts the list on a new page of the tab widget. The list is reparented first, so the page owns
// it. The top-left alignment and the stretch below keep it at its own size instead of spreading
// over the page.
QWidget *listPage(QTabWidget *tabs, TickGrid *list, const QString &caption)
{
    auto *page = new QWidget(tabs);
    list->setParent(page);
    auto *l = new QVBoxLayout(page);
    l->addWidget(list, 0, Qt::AlignTop | Qt::AlignLeft);
    l->addStretch(1);
    tabs->addTab(page, caption);
    return page;
}

} // namespace

frmrptContributionList::frmrptContributionList(QWidget *parent)
    : QWidget(parent)
{
    using reports::ui::button;
    setObjectName(QStringLiteral("frmrptContributionList"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);

    FbookEmployee = new platform::Sheet(this);
    FbookEmployee->setObjectName(QStringLiteral("FbookEmployee"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Both lists take the same m_switch. The company list differs only in its names, its number
    // argument and its SelectAll::Invert mode.
    m_units = new TickGrid({QStringLiteral("FrProduct"), QStringLiteral("GrUnit"),
                            QStringLiteral("Units"), QStringLiteral("CmSelectAllUnit"), 16},
                           m_switch);
    m_companies = new TickGrid({QStringLiteral("Frame2"), QStringLiteral("GrCompany"),
                                QStringLiteral("Company"), QStringLiteral("CmSelectAllCompany"), 14,
                                reports::ui::SelectAll::Invert},
                               m_switch);
    listPage(SSTab1, m_units, QStringLiteral("Unit"));
    listPage(SSTab1, m_companies, QStringLiteral("Company"));

    TxPeriod = new QLineEdit(this);
    TxPeriod->setObjectName(QStringLiteral("TxPeriod"));
    // The box is made wide enough for a full sample period text plus 16 pixels, so a "from To to"
    // period shows without scrolling.
    TxPeriod->setMinimumWidth(TxPeriod->fontMetrics().horizontalAdvance(
                                  QStringLiteral("01-Apr-2014 To 30-Apr-2014")) + 16);
    DtFrom = reports::ui::datePicker(this, "DtFrom");
    DtTo = reports::ui::datePicker(this, "DtTo");
    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Salary Period"), this));
    period->addWidget(TxPeriod);
    period->addWidget(new QLabel(QStringLiteral("From"), this));
    period->addWidget(DtFrom);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(DtTo);
    period->addStretch(1);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    CmShow = button(frame, "CmShow", QStringLiteral("Show - F5"));
    Command2 = button(frame, "Command2", QStringLiteral("Delete - F6"));
    CmExport = button(frame, "CmExport", QStringLiteral("Export - F11"));
    CmView = button(frame, "CmView", QStringLiteral("View - F3"));
    CmClose = button(frame, "CmClose", QStringLiteral("Close - F9"));
    auto *buttons = new QHBoxLayout(frame);
    for (QPushButton *b : {CmShow, Command2, CmExport, CmView, CmClose})
        buttons->addWidget(b);

    auto *top = new QHBoxLayout;
    top->addWidget(FbookEmployee, 1);
    top->addWidget(SSTab1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(period);
    layout->addWidget(frame, 0, Qt::AlignLeft);
    resize(1000, 600);

    // Show, View and Delete answer no click: the report runs on F5 and F2.
    connect(CmExport, &QPushButton::clicked, this, &frmrptContributionList::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmrptContributionList::CmClose_Click);
    (new platform::FormKeys(this))
        ->on(Qt::Key_F5, [this] { BuildEmployeeList(); })
        .on(Qt::Key_F2, [this] { BuildEmployeeList(); })
        .on(Qt::Key_F11, [this] { CmExport_Click(); })
        .on(Qt::Key_F9, [this] { CmClose_Click(); })
        .on(Qt::Key_F3, [] {})
        .unloadOnEsc();
    // This list starts its period on the first day of the marker's month.
    new reports::ui::PeriodBox(TxPeriod, DtFrom, DtTo, reports::PeriodStart::MarkersMonth);
    // Pressing Enter in the period box carries the user along to the Show button.
    platform::enterMovesAlong({TxPeriod, CmShow});
    // Only the row matters here; the column of the double-click is dropped.
    connect(FbookEmployee, &platform::Sheet::dblClicked, this,
            [this](int row, int) { openEmployee(row); });

    // The tick lists are filled before the empty sheet is laid out. The empty title and subtitle
    // give a bare heading layout until the first build.
    FillUnitGrid();
    FillCompanyGrid();
    SetupEmployeeListGrid(QString(), QString());
    FbookEmployee->setTextTips(true);
}

void frmrptContributionList::FillUnitGrid()
{
    // The grid runs the query itself. Units are read for the session user, while companies are not
    // filtered by user.
    m_units->load([] {
        return reports::unitTicks(mdlTarvelo::Conn(), mdlTarvelo::session().UserId);
    });
}

void frmrptContributionList::FillCompanyGrid()
{
    m_companies->load([] { return reports::companyTicks(mdlTarvelo::Conn()); });
}

void frmrptContributionList::SetupEmployeeListGrid(const QString &title, const QString &subtitle)
{
    legacy::SetupEmployeeListGrid(FbookEmployee->worksheet(), title, subtitle,
                                  mdlTarvelo::session().UnitName);
}

// The request holds three lists: the ticked unit codes, the codes of all units in the list, and
// the ticked company codes.
legacy::ContributionRequest frmrptContributionList::request() const
{
    return {m_units->tickedCodes(), m_units->codes(), m_companies->tickedCodes()};
}

// The rows are loaded before the sheet is touched. If showingErrors reports a failure, the
// previous contents stay on screen. Only after a successful load is the sheet laid out afresh and
// written, and then scrolled back to row 1.
void frmrptContributionList::BuildEmployeeList()
{
    std::vector<reports::employees::ListedEmployeeRow> rows;
    if (!platform::showingErrors(
            [&] { rows = legacy::loadContributionList(mdlTarvelo::Conn(), request()); }))
        return;
    SetupEmployeeListGrid(QString(), QString());
    legacy::writeContributionList(FbookEmployee->worksheet(), rows);
    FbookEmployee->setTopRow(1);
}

void frmrptContributionList::openEmployee(int row)
{
    // Row 0 and anything below it never lead to an employee.
    if (row < 1)
        return;
    const platform::Worksheet &sheet = FbookEmployee->worksheet();
    // The serial cell is the only test of whether a row is an employee row.
    if (!sheet.hasData(row, legacy::kContributionSerialColumn))
        return; // a title, a company or unit heading, or an empty row
    employees::ui::openEmployeeForm(sheet.text(row, legacy::kContributionSerialColumn));
}

void frmrptContributionList::CmExport_Click()
{
    // The file name stays "Employee List" while the caption names the statement.
    platform::ExportSheet(*FbookEmployee, kFileName, kCaption, true);
}

void frmrptContributionList::CmClose_Click()
{
    platform::unloadWindow(this);
}

/*
 * Lists employees from the legacy employee list, narrowed by a search text, five lookup boxes, two
 * presence lists and two activity ticks, and opens the employee form from a row. Each change calls
 * FillEmployeeList, which stores filter() in m_listed; listAgain then queries with it and
 * writeRows fills the sheet below its heading row. m_listed and m_listedUnit are shared state: a
 * save in the employee form relists only while m_listed is set, and the export file is named after
 * m_listedUnit. A row is opened by double-click, View or its key, with the serial read from the
 * row.
 */
#include "frmEmployeeList.h"

#include "employees/employeelist.h"
#include "employees/employeestore.h"
#include "employees/ui/controls.h"
#include "employees/ui/employeelistpieces.h"
#include "employees/ui/namedcodebox.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/savedrecords.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "shell/session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using employees::EmployeeList;
using employees::ui::addFilter;
using employees::ui::button;
using employees::ui::textBox;
using legacy::kOlderListColumns;

frmEmployeeList::frmEmployeeList(QWidget *parent)
    : QWidget(parent)
{
    // The order matters: the layout needs the controls, the connections need them too, and
    // FormLoad then sets up the sheet and the presence lists.
    createControls();
    layOut();
    connectControls();
    FormLoad();
}

void frmEmployeeList::createControls()
{
    setObjectName(QStringLiteral("frmEmployeeList"));
    setWindowTitle(kCaption);

    TxSearch = textBox(this, "TxSearch");
    TxCompName = textBox(this, "TxCompName");
    TxUnitName = textBox(this, "TxUnitName");
    TxDesigName = textBox(this, "TxDesigName");
    TxDeptName = textBox(this, "TxDeptName");
    CbItems = new QComboBox(this);
    CbItems->setObjectName(QStringLiteral("CbItems"));
    CbOptions = new QComboBox(this);
    CbOptions->setObjectName(QStringLiteral("CbOptions"));
    TxEmpType = textBox(this, "TxEmpType");
    ChActive = employees::ui::tick(this, "ChActive", QStringLiteral("Active"));
    ChInactive = employees::ui::tick(this, "ChInactive", QStringLiteral("Inactive"));

    CmNew = button(this, "CmNew", QStringLiteral("New - F2"));
    Command2 = button(this, "Command2", QStringLiteral("Delete - F6"));
    Command2->setEnabled(false); // it never had an action
    CmExport = button(this, "CmExport", QStringLiteral("Export - F11"));
    CmView = button(this, "CmView", QStringLiteral("View - F3"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));

    FbookEmployee = new platform::Sheet(this);
    FbookEmployee->setObjectName(QStringLiteral("FbookEmployee"));
}

void frmEmployeeList::layOut()
{
    // The heading label uses the same caption as the window title.
    QWidget *heading = masters::ui::titleLabel(this, kCaption, "Label1");

    auto *filters = employees::ui::filterGrid();
    addFilter(filters, 0, 0, QStringLiteral("Search"), TxSearch);
    addFilter(filters, 0, 2, QStringLiteral("Company"), TxCompName);
    addFilter(filters, 0, 4, QStringLiteral("Unit"), TxUnitName);
    addFilter(filters, 1, 0, QStringLiteral("Designation"), TxDesigName);
    addFilter(filters, 1, 2, QStringLiteral("Department"), TxDeptName);
    // The two presence lists share one filter cell, at row 1, column 4.
    employees::ui::addPresenceFilter(filters, 1, 4, CbItems, CbOptions);
    addFilter(filters, 2, 0, QStringLiteral("Type"), TxEmpType);
    // The activity ticks sit in row 2, grid column 3, not beside a label.
    filters->addLayout(employees::ui::activityRow(ChActive, ChInactive), 2, 3);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {CmNew, Command2, CmExport, CmView})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(CmClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(filters);
    layout->addWidget(FbookEmployee, 1);
    layout->addLayout(buttons);

    // Command2 is left out of the tab order, so Tab passes from CmNew straight to CmExport.
    const QList<QWidget *> order = {TxSearch, TxCompName, TxUnitName, TxDesigName, TxDeptName,
        CbItems, CbOptions, TxEmpType, ChActive, ChInactive, CmNew, CmExport, CmView, CmClose};
    // Each control is chained to the one before it, so starting at index 1 links all fourteen in
    // turn.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(1000, 620);
}

void frmEmployeeList::connectControls()
{
    using employees::ui::NamedCodeBox;
    // Only the company lookup comes from the legacy list; the others use the shared EmployeeList
    // lookups.
    m_comp = new NamedCodeBox(TxCompName, QStringLiteral("company"),
                              &legacy::OlderEmployeeList::companyLookup);
    m_unit = new NamedCodeBox(TxUnitName, QStringLiteral("unit"), &EmployeeList::unitLookup,
                              NamedCodeBox::DeleteKey::Empties);
    // Designations and departments also get a company-list function, used through listsCompany
    // below.
    m_desig = new NamedCodeBox(TxDesigName, QStringLiteral("designation"),
                               &EmployeeList::designationLookup, NamedCodeBox::DeleteKey::Deletes,
                               &EmployeeList::companyDesignations);
    m_dept = new NamedCodeBox(TxDeptName, QStringLiteral("department"),
                              &EmployeeList::departmentLookup, NamedCodeBox::DeleteKey::Deletes,
                              &EmployeeList::companyDepartments);
    // The type box waits for the next refresh; the other boxes refresh at every key and
    // choice.
    m_type = new NamedCodeBox(
        TxEmpType, QStringLiteral("employee type"),
        [](const QString &) { return EmployeeList::employeeTypeLookup(); },
        NamedCodeBox::DeleteKey::Empties);
    // Every company's employees are listed until the company box names one. Designations and
    // departments belong to companies; units and types do not.
    for (NamedCodeBox *box : {m_desig, m_dept})
        box->listsCompany([this] { return m_comp->shownCode().value_or(QString()); });
    // The type box is left out here, so choosing a type does not refresh the list by itself.
    for (NamedCodeBox *box : {m_comp, m_unit, m_desig, m_dept})
        box->afterChange([this] { FillEmployeeList(); });
    // TxEmpType is also missing from this loop, so typing in it starts no fill.
    for (QLineEdit *box : {TxSearch, TxCompName, TxUnitName, TxDesigName, TxDeptName}) {
        connect(box, &QLineEdit::textEdited, this, &frmEmployeeList::FillEmployeeList);
        platform::selectAllOnFocus(box);
    }
    // Enter in any of the six boxes, the type box included, takes every lookup box before listing.
    for (QLineEdit *box : {TxSearch, TxCompName, TxUnitName, TxDesigName, TxDeptName, TxEmpType})
        platform::onEnter(box, [this] { showList(); });
    // The presence lists refill on a user's choice only; activated does not fire when code changes
    // the index.
    for (QComboBox *combo : {CbItems, CbOptions})
        connect(combo, &QComboBox::activated, this, &frmEmployeeList::FillEmployeeList);
    for (QCheckBox *tick : {ChActive, ChInactive})
        connect(tick, &QCheckBox::clicked, this, &frmEmployeeList::FillEmployeeList);

    // The clicked column is ignored; only the row decides which employee opens.
    connect(FbookEmployee, &platform::Sheet::dblClicked, this,
        [this](int row, int) { openEmployee(row); });
    connect(CmNew, &QPushButton::clicked, this, &frmEmployeeList::CmNew_Click);
    connect(CmExport, &QPushButton::clicked, this, &frmEmployeeList::CmExport_Click);
    connect(
        CmView, &QPushButton::clicked, this, [this] { openEmployee(FbookEmployee->currentRow()); });
    connect(CmClose, &QPushButton::clicked, this, &frmEmployeeList::CmClose_Click);

    // An employee saved in the form beside the list is listed as stored.
    platform::relistAfterSaves(this, {employees::kEmployeeTable}, [this] {
        // A save relists with the filters last used, not with whatever the boxes show now; after a
        // refused fill m_listed is empty and nothing happens.
        if (m_listed)
            listAgain();
    });

    // The five actions are handed over in this order: new, show list, close, export, view.
    employees::ui::employeeListKeys(
        this, {[this] { CmNew_Click(); }, [this] { showList(); },
               [this] { CmClose_Click(); }, [this] { CmExport_Click(); },
               [this] { openEmployee(FbookEmployee->currentRow()); }});
}

void frmEmployeeList::FormLoad()
{
    // The sheet gets the older list's columns, at least kMinRows rows and the column that holds
    // the serial.
    platform::Worksheet &ws = FbookEmployee->worksheet();
    employees::ui::setUpListSheet(ws, legacy::olderListColumns(), kMinRows,
                                  legacy::kOlderSerialColumn);
    // Row 1 is the heading: bold Arial 8 with every border. The sheet's own headers are hidden, so
    // this row is the only heading shown.
    ws.formatRange({1, 1, 1, kOlderListColumns}, [](platform::CellFormat &f) {
        f.fontName = QStringLiteral("Arial");
        f.fontSize = 8;
        f.bold = true;
        f.borders = platform::Borders::all();
    });
    FbookEmployee->setHeadersVisible(false);

    // The presence filter offers two items, photo and fingerprint.
    employees::ui::fillPresenceFilter(CbItems, CbOptions,
                                      {QStringLiteral("Photo"), QStringLiteral("Finger Print")});
}

std::optional<legacy::OlderListFilter> frmEmployeeList::filter() const
{
    legacy::OlderListFilter f;
    // Each lookup box is paired with the field it fills: unit, company, department, designation,
    // type.
    const std::pair<const employees::ui::NamedCodeBox *, QString *> boxes[] = {
        {m_unit, &f.unitCode}, {m_comp, &f.compCode}, {m_dept, &f.deptCode},
        {m_desig, &f.desigCode}, {m_type, &f.typeCode}};
    for (const auto &[box, code] : boxes) {
        const std::optional<QString> shown = box->shownCode();
        // One box whose text names no entry makes the whole filter none, so a partly filled filter
        // is never listed.
        if (!shown)
            return std::nullopt;
        *code = *shown;
    }
    f.search = TxSearch->text();
    f.item = CbItems->currentIndex();
    f.option = CbOptions->currentIndex();
    f.active = ChActive->isChecked();
    f.inactive = ChInactive->isChecked();
    return f;
}

void frmEmployeeList::FillEmployeeList()
{
    // When showingErrors reports that filter() ran, listAgain lists, or shows no rows if the
    // filter is none; when filter() fails, the list is emptied.
    if (platform::showingErrors([this] { m_listed = filter(); }))
        listAgain();
    else
        showNoRows();
}

void frmEmployeeList::listAgain()
{
    if (!m_listed) {
        showNoRows();
        return;
    }
    std::vector<legacy::OlderListCells> rows;
    const auto read = [this, &rows] {
        // The query runs on the shared connection and is wrapped below so a failure is shown
        // instead of escaping.
        rows = legacy::OlderEmployeeList::rows(mdlTarvelo::Conn(), *m_listed);
    };
    if (!platform::showingErrors(read)) {
        showNoRows();
        return;
    }
    // The unit is remembered only after a successful read, so the export name always matches the
    // rows shown.
    m_listedUnit = m_listed->unitCode;
    writeRows(rows);
}

void frmEmployeeList::showNoRows()
{
    // Resetting m_listed here also stops the relist after saves until a fill succeeds again.
    m_listed.reset();
    m_listedUnit.clear();
    writeRows({});
}

void frmEmployeeList::showList()
{
    // Every lookup box is taken first; if any refuses its text, the list is left without rows.
    if (shell::ui::LookupBox::takeAll({m_comp, m_unit, m_desig, m_dept, m_type}))
        FillEmployeeList();
    else
        showNoRows();
}

void frmEmployeeList::writeRows(const std::vector<legacy::OlderListCells> &rows)
{
    platform::Worksheet &ws = FbookEmployee->worksheet();
    // Only the rows from 2 down are cleared; the heading in row 1 stays.
    ws.clearRange({2, 1, ws.maxRows(), kOlderListColumns}, platform::Clear::Contents);
    // The sheet keeps at least kMinRows rows. Example: 5 employees give max(20, 6) = 20 rows; 30
    // give 31, the heading plus 30.
    ws.setMaxRows(std::max(kMinRows, int(rows.size()) + 1));
    // r starts at the heading row, so the first employee lands in row 2 and r ends at the last row
    // written.
    int r = 1;
    for (const legacy::OlderListCells &cells : rows) {
        ++r;
        // Cells are read from index 1 to kOlderListColumns, matching the sheet's column numbers.
        for (int c = 1; c <= kOlderListColumns; ++c)
            ws.setText(r, c, cells[size_t(c)]);
    }
    // r stays 1 when no row was written, and nothing is formatted then.
    if (r >= 2) {
        ws.formatRange({2, 1, r, kOlderListColumns}, [](platform::CellFormat &f) {
            f.fontName = QStringLiteral("Arial");
            f.fontSize = 8;
        });
    }
    FbookEmployee->refresh();
}

void frmEmployeeList::RefreshEmployeeList()
{
    // A wait cursor already set means a long run is going on, and the refresh is skipped rather
    // than nested.
    if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
        return;
    // The hourglass lasts for the whole fill, until busy leaves scope.
    platform::Hourglass busy;
    FillEmployeeList();
}

void frmEmployeeList::openEmployee(int row)
{
    // A row below the list has no code; the heading row opens the form with nobody.
    if (row < 1 || FbookEmployee->text(row, 2).isEmpty())
        return;
    employees::ui::openEmployeeForm(
        row == 1 ? QString() : FbookEmployee->text(row, legacy::kOlderSerialColumn));
}

void frmEmployeeList::CmNew_Click()
{
    employees::ui::newEmployeeFromList();
}

void frmEmployeeList::CmExport_Click()
{
    // The file name is built from the listed unit and the caption; the export itself shows
    // nothing.
    platform::exportQuietly(*FbookEmployee, platform::exportFileName(m_listedUnit, kCaption));
}

void frmEmployeeList::CmClose_Click()
{
    // The window is closed through the platform's unload.
    platform::unloadWindow(this);
}

/*
 * Shows the current company's employees in a sheet, narrowed by filter boxes above it. The
 * constructor creates the controls, lays them out, wires their signals and keys, then sets up the
 * sheet, in that order. Most filter changes refill the list at once through FillEmployeeList,
 * while Enter and the list keys go through showList, which takes the lookup boxes first. Each
 * successful fill keeps the filter and company it used in m_listed, so that a save elsewhere
 * relists exactly that; a refused or failed fill clears it and leaves no rows. A double click or
 * key opens the employee form for the serial of a row.
 */
#include "frmEmployeeList2.h"

#include "employees/employeestore.h"
#include "employees/ui/controls.h"
#include "employees/ui/employeelistpieces.h"
#include "employees/ui/namedcodebox.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/conventions.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/savedrecords.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using employees::ui::addFilter;
using employees::ui::button;
using employees::ui::emptyFilter;
using employees::ui::textBox;

namespace {

// Row 1 of the sheet is the heading: FormLoad gives it bold text in kHeadingText on kHeadingFill.
constexpr platform::Rgb kHeadingFill{0, 64, 64};
constexpr platform::Rgb kHeadingText{255, 255, 255};

// Every key pressed in the blood-group box refreshes the list once the box has taken
// the key; F1 and Delete are the box's own (lookup, empty) before that.
class BloodGroupKeys : public QObject
{
public:
    // Parented to the box, so it is deleted with it; the three callbacks are copied in and run
    // only from eventFilter.
    BloodGroupKeys(QLineEdit *box, std::function<void()> lookUp, std::function<void()> empty,
                   std::function<void()> refresh)
        : QObject(box)
        , m_lookUp(std::move(lookUp))
        , m_empty(std::move(empty))
        , m_refresh(std::move(refresh))
    {
        // Installed here, the filter sees every key press before the box does.
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Events other than key presses go on to the box untouched.
        if (event->type() != QEvent::KeyPress)
            return false;
        // F1 and Delete never reach the box; any other key, Enter included, is handed to the box
        // directly, so its text has changed before the refresh reads it.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F1)
            m_lookUp();
        else if (key == Qt::Key_Delete)
            m_empty();
        else
            watched->event(event);
        // Refresh runs after every key, the lookup and the emptying included: after F1 the chosen
        // name is already in the box, and after Delete the list is filled with no blood-group
        // filter.
        m_refresh();
        // True stops the key from being delivered to the box a second time.
        return true;
    }

private:
    std::function<void()> m_lookUp;
    std::function<void()> m_empty;
    std::function<void()> m_refresh;
};

} // namespace

// The controls must exist before layOut and connectControls use them; FormLoad sets up the sheet
// last.
frmEmployeeList2::frmEmployeeList2(QWidget *parent)
    : QWidget(parent)
    , m_list(mdlTarvelo::Conn())
{
    createControls();
    layOut();
    connectControls();
    FormLoad();
}

void frmEmployeeList2::createControls()
{
    setObjectName(QStringLiteral("frmEmployeeList2"));
    setWindowTitle(kCaption);

    Lb = masters::ui::titleLabel(this, kCaption, "Lb");

    TxUnitName = textBox(this, "TxUnitName");
    TxDeptName = textBox(this, "TxDeptName");
    TxDesigName = textBox(this, "TxDesigName");
    TxEmpType = textBox(this, "TxEmpType");
    TxBloodGroup = textBox(this, "TxBloodGroup");
    TxSearch = textBox(this, "TxSearch");

    // Their current indexes go into the filter as they are: CbItems as the particular, CbOptions
    // as its presence, -1 when nothing is chosen.
    CbItems = new QComboBox(this);
    CbItems->setObjectName(QStringLiteral("CbItems"));
    CbOptions = new QComboBox(this);
    CbOptions->setObjectName(QStringLiteral("CbOptions"));

    ChActive = employees::ui::tick(this, "ChActive", QStringLiteral("Active"));
    ChInactive = employees::ui::tick(this, "ChInactive", QStringLiteral("Inactive"));

    CmNew = button(this, "CmNew", QStringLiteral("New - F2"));
    CmExport = button(this, "CmExport", QStringLiteral("Export - F11"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));
    // The delete button never had an action; it stays out of sight so that nobody
    // presses it expecting one.
    Command2 = button(this, "Command2", QStringLiteral("Delete - F6"));
    Command2->setVisible(false);

    // Row 1 holds the headings; listed employees start at row 2.
    FbookEmployee = new platform::Sheet(this);
    FbookEmployee->setObjectName(QStringLiteral("FbookEmployee"));
}

void frmEmployeeList2::layOut()
{
    auto *filters = employees::ui::filterGrid();
    addFilter(filters, 0, 0, QStringLiteral("Unit"), TxUnitName);
    addFilter(filters, 0, 2, QStringLiteral("Department"), TxDeptName);
    addFilter(filters, 0, 4, QStringLiteral("Designation"), TxDesigName, 2);

    addFilter(filters, 1, 0, QStringLiteral("Type"), TxEmpType);
    addFilter(filters, 1, 2, QStringLiteral("Blood Group"), TxBloodGroup);
    employees::ui::addPresenceFilter(filters, 1, 4, CbItems, CbOptions, 2);

    addFilter(filters, 2, 0, QStringLiteral("Search"), TxSearch, 3);
    filters->addLayout(employees::ui::activityRow(ChActive, ChInactive), 2, 5, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lb);
    layout->addLayout(filters);
    layout->addWidget(FbookEmployee, 1);
    layout->addLayout(platform::buttonRow({CmNew, CmExport, Command2}, {CmClose}));
    resize(1000, 620);
}

void frmEmployeeList2::connectControls()
{
    using employees::ui::NamedCodeBox;
    // Unit and type boxes empty themselves on Delete (tag and text cleared, then changed);
    // department and designation leave Delete to the box and can also match a typed text among the
    // company's own entries.
    m_unit = new NamedCodeBox(TxUnitName, QStringLiteral("unit"),
                              &employees::EmployeeList::unitLookup,
                              NamedCodeBox::DeleteKey::Empties);
    m_dept = new NamedCodeBox(TxDeptName, QStringLiteral("department"),
                              &employees::EmployeeList::departmentLookup,
                              NamedCodeBox::DeleteKey::Deletes,
                              &employees::EmployeeList::companyDepartments);
    m_desig = new NamedCodeBox(TxDesigName, QStringLiteral("designation"),
                               &employees::EmployeeList::designationLookup,
                               NamedCodeBox::DeleteKey::Deletes,
                               &employees::EmployeeList::companyDesignations);
    // The type filter waits for the next refresh.
    m_type = new NamedCodeBox(
        TxEmpType, QStringLiteral("employee type"),
        [](const QString &) { return employees::EmployeeList::employeeTypeLookup(); },
        NamedCodeBox::DeleteKey::Empties);
    // The list shows the current company's employees only. Departments and designations
    // belong to companies; units and types do not.
    for (NamedCodeBox *box : {m_dept, m_desig})
        box->listsCompany([] { return mdlTarvelo::session().CompCode; });
    // The unit, department and designation filters act at every key and choice.
    for (NamedCodeBox *box : {m_unit, m_dept, m_desig})
        box->afterChange([this] { FillEmployeeList(); });
    // Typing in these boxes refills the list at each key, as well as on a choice.
    for (QLineEdit *box : {TxUnitName, TxDeptName, TxDesigName})
        connect(box, &QLineEdit::textEdited, this, &frmEmployeeList2::FillEmployeeList);
    // Enter here takes the lookup boxes before filling; the blood-group box is left out because
    // its filter takes every key.
    for (QLineEdit *box : {TxUnitName, TxDeptName, TxDesigName, TxEmpType, TxSearch})
        platform::onEnter(box, [this] { showList(); });
    for (QComboBox *combo : {CbItems, CbOptions}) {
        connect(combo, &QComboBox::activated, this, &frmEmployeeList2::FillEmployeeList);
        // setCurrentIndex does not emit activated, so emptying a combo leaves the shown rows until
        // the next fill.
        platform::onKey(combo, Qt::Key_Delete, [combo] { combo->setCurrentIndex(-1); });
    }
    // clicked is emitted only for the user's clicks, not for setChecked.
    for (QCheckBox *tick : {ChActive, ChInactive})
        connect(tick, &QCheckBox::clicked, this, &frmEmployeeList2::FillEmployeeList);
    new BloodGroupKeys(
        TxBloodGroup, [this] { lookUpBloodGroup(); }, [this] { emptyFilter(TxBloodGroup); },
        [this] { FillEmployeeList(); });

    for (QLineEdit *box : {TxUnitName, TxDeptName, TxDesigName, TxSearch})
        platform::selectAllOnFocus(box);

    // Only the row matters; the column clicked is ignored.
    connect(FbookEmployee, &platform::Sheet::dblClicked, this,
            [this](int row, int) { openEmployee(row); });
    connect(CmNew, &QPushButton::clicked, this, &frmEmployeeList2::CmNew_Click);
    connect(CmExport, &QPushButton::clicked, this, &frmEmployeeList2::CmExport_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmEmployeeList2::CmClose_Click);

    // An employee saved in the form beside the list is listed as stored.
    platform::relistAfterSaves(this, {employees::kEmployeeTable}, [this] {
        // Relists the stored filter and company, not what the boxes show now; with no rows from a
        // fill nothing is relisted.
        if (m_listed)
            list(*m_listed);
    });

    // The callbacks are new, show list, close, export and open the current row, matching the F2,
    // F5 or Enter, F9 and F11 keys on the buttons and in the header.
    employees::ui::employeeListKeys(
        this, {[this] { CmNew_Click(); }, [this] { showList(); },
               [this] { CmClose_Click(); }, [this] { CmExport_Click(); },
               [this] { openEmployee(FbookEmployee->currentRow()); }});
}

void frmEmployeeList2::FormLoad()
{
    platform::Worksheet &ws = FbookEmployee->worksheet();
    // One heading row, with the serial column named so that openEmployee can read it.
    employees::ui::setUpListSheet(ws, employees::employeeListColumns(), 1,
                                  employees::kSerialColumn);
    ws.formatRange({1, 1, 1, employees::kEmployeeListColumns}, [](platform::CellFormat &f) {
        f.bold = true;
        f.textColor = kHeadingText;
        f.fill = kHeadingFill;
    });
    // Row 1 is frozen so the headings stay in view while scrolling; the sheet's own headers are
    // hidden as row 1 replaces them.
    ws.setFrozen(1, 0);
    FbookEmployee->setHeadersVisible(false);
    FbookEmployee->setTextTips(true);

    // The order of these names fixes the particular index that filter() sends: Photo is 0, Basic
    // is 6.
    employees::ui::fillPresenceFilter(
        CbItems, CbOptions,
        {QStringLiteral("Photo"), QStringLiteral("Finger Print"), QStringLiteral("PF No"),
         QStringLiteral("ESI No"), QStringLiteral("Bank A/C"), QStringLiteral("Scale"),
         QStringLiteral("Basic")});
}

// Each lookup box gives an empty code for every entry, the kept code for a choice, or the first
// named entry's code for a typed name. One box whose text names nothing gives no filter at all;
// for example, unit "xyz" means no rows, while an empty unit lists every unit.
std::optional<employees::EmployeeListFilter> frmEmployeeList2::filter() const
{
    const std::optional<QString> unit = m_unit->shownCode();
    const std::optional<QString> dept = m_dept->shownCode();
    const std::optional<QString> desig = m_desig->shownCode();
    const std::optional<QString> type = m_type->shownCode();
    if (!unit || !dept || !desig || !type)
        return std::nullopt;
    employees::EmployeeListFilter f;
    f.unitCode = *unit;
    f.deptCode = *dept;
    f.desigCode = *desig;
    f.typeCode = *type;
    f.bloodGroup = TxBloodGroup->text();
    f.search = TxSearch->text();
    f.particular = CbItems->currentIndex();
    f.presence = CbOptions->currentIndex();
    f.active = ChActive->isChecked();
    f.inactive = ChInactive->isChecked();
    return f;
}

void frmEmployeeList2::FillEmployeeList()
{
    std::optional<employees::EmployeeListFilter> f;
    // A thrown error is shown and leaves f empty, so both failure and a box that names nothing end
    // in no rows; the company is the one current at the time of the fill.
    if (platform::showingErrors([&] { f = filter(); }) && f)
        list({*f, mdlTarvelo::session().CompCode});
    else
        showNoRows();
}

void frmEmployeeList2::list(const Listed &listed)
{
    std::vector<employees::EmployeeListRow> rows;
    const bool read = platform::showingErrors([&] {
        // The busy cursor lasts only for the query, not for the writing of the rows.
        platform::Hourglass busy;
        rows = m_list.rows(listed.filter, listed.company);
    });
    if (!read) {
        showNoRows();
        return;
    }
    // Set only after a successful read, so a failed relist never keeps a stale filter; the unit
    // goes into the export's title.
    m_listed = listed;
    m_listedUnit = listed.filter.unitCode;
    writeRows(rows);
}

void frmEmployeeList2::showNoRows()
{
    // Clearing m_listed stops relisting after saves; the export title then ends in " - " with no
    // unit.
    m_listed.reset();
    m_listedUnit.clear();
    writeRows({});
}

void frmEmployeeList2::showList()
{
    // All four boxes are taken; any one refusing its text leaves the list without rows.
    if (shell::ui::LookupBox::takeAll({m_unit, m_dept, m_desig, m_type}))
        FillEmployeeList();
    else
        showNoRows();
}

void frmEmployeeList2::writeRows(const std::vector<employees::EmployeeListRow> &rows)
{
    platform::Worksheet &ws = FbookEmployee->worksheet();
    // Rows of an earlier, longer list are emptied, never dropped.
    if (ws.maxRows() >= 2)
        ws.clearRange({2, 1, ws.maxRows(), employees::kEmployeeListColumns},
                      platform::Clear::Contents);
    // Employee n goes to sheet row n + 1: the first to row 2, the tenth to row 11.
    int n = 0;
    for (const employees::EmployeeListRow &row : rows) {
        ++n;
        const int r = n + 1;
        const auto cells = employees::employeeListCells(row, n);
        ws.setText(r, 1, cells[1]);
        ws.setText(r, 2, cells[2]);
        // Room for the next hundred before the sheet runs out.
        if (r >= ws.maxRows())
            ws.setMaxRows(ws.maxRows() + kRowStep);
        for (int c = 3; c <= employees::kEmployeeListColumns; ++c)
            ws.setText(r, c, cells[size_t(c)]);
    }
    // One refresh after every cell is written.
    FbookEmployee->refresh();
}

void frmEmployeeList2::lookUpBloodGroup()
{
    // Only the name is put in the box: blood groups are filtered by text, with no code kept.
    const std::optional<shell::LookupRow> row = employees::ui::chooseFilter(
        this, TxBloodGroup, employees::EmployeeList::bloodGroupLookup());
    if (row)
        TxBloodGroup->setText(row->name());
}

void frmEmployeeList2::openEmployee(int row)
{
    // Rows below the list that were emptied, not dropped, give an empty serial and open nothing.
    if (row < 2)
        return; // the heading row, or no current row
    const QString serial = FbookEmployee->text(row, employees::kSerialColumn);
    if (!serial.isEmpty())
        employees::ui::openEmployeeForm(serial);
}

void frmEmployeeList2::CmNew_Click()
{
    employees::ui::newEmployeeFromList();
}

void frmEmployeeList2::CmExport_Click()
{
    // The title names the unit that was listed, not the one the box shows now.
    platform::ExportSheet(*FbookEmployee, kCaption + QStringLiteral(" - ") + m_listedUnit,
                          kCaption, false);
}

void frmEmployeeList2::CmClose_Click()
{
    platform::unloadWindow(this);
}

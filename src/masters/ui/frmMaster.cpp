/*
 * Master settings window over three stores. The Settings tab pairs the numeric setting boxes with
 * the GrBulk grid of standing additions and deductions, which a CellEditor edits in place. The
 * other tabs show DA slabs, overtime ceilings and leave settings. CmAccept's caption holds the
 * mode: Edit enables the boxes and the bulk editor, and Save sends both to m_settings in one call.
 * Overtime hours are saved separately by Enter in TxHours, after a department is chosen through
 * the F1 list, and each such save reloads every tab.
 */
#include "frmMaster.h"

#include "masters/ui/fittedgrid.h"
#include "masters/ui/recordbuttons.h"
#include "platform/format.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/windows.h"
#include "shell/lookup.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using masters::kSettingCount;
using platform::CellEditor;
using platform::FlexGrid;

namespace {

// One settings box: its object name, the caption to its left and the unit shown to its right.
struct SettingBox
{
    const char *name;
    const char *label;
    const char *unit;
};

// Top to bottom, which is also the order Enter moves in.
const SettingBox kBoxes[kSettingCount] = {
    {"TxEmployerContributionPF", "Employer's Contribution to PF", "%"},
    {"TxEmployerContributionEsi", "Employer's Contribution to ESI", "%"},
    {"TxEmployeeESI", "Employee's Contribution to ESI", "%"},
    {"TxMedicalAllowance", "Medical Allowance", "Rs."},
    {"TxPFLimit", "P.F Limit", "Rs."},
    {"TxNightAllowance", "Night Shift Allowance", "Rs."},
    {"TxHRA", "House Rent Allowance", "%"},
    {"TxTransport", "Transport Allowance", "%"},
    {"TxHardship", "Hardship Allowance", "Rs."},
    {"TxVariablePay", "Variable Pay", "%"},
    {"TXRON", "Rate of Neutralisation", "%"},
    {"TxCPILast", "Average CPI for Last Quarter", "%"},
    {"TxCPICurrent", "Average CPI for Current Period", "%"},
    {"TXROI", "Rate of Annual Increments", "%"},
    {"TxDAROI", "Annual D.A Increments", "Rs"},
};

// The designed rows of the grids, the heading counted; a grid holds more when its data
// needs them.
constexpr int kSlabRows = 19;
constexpr int kLeaveRows = 17;
constexpr int kOvertimeRows = 17;
constexpr int kBulkRows = 16;

// The lookup lists the heads by code, with their flag as a further column. lookUpHead keeps that
// flag in the row, and a flag of "0" or "1" then decides whether Enter leads to Addition or
// Deduction. Only rows with allowance_sys_flag 0 are offered.
const QString kHeadLookupSql = QStringLiteral(
    "Select allowance_code,allowance_name,allowance_flag from hr0910.hr_otherallowance where "
    "allowance_sys_flag=0 order by allowance_code");
// Departments are offered by name; lookUpDepartment keeps the code apart from the name it shows.
const QString kDepartmentLookupSql =
    QStringLiteral("Select dept_code,dept_name  from hr0910.hr_department  Order by dept_name");

QLabel *label(QWidget *parent, const QString &text)
{
    return new QLabel(text, parent);
}

// "0.00" for a number; a text that is not one stays as typed.
QString amountText(const QString &typed)
{
    // A number is reformatted: " 250 " is trimmed, read as 250 and passed to formatAmount. "abc"
    // does not parse and comes back unchanged.
    bool number = false;
    const double value = typed.trimmed().toDouble(&number);
    return number ? platform::formatAmount(value) : typed;
}

} // namespace

frmMaster::frmMaster(QWidget *parent)
    : QWidget(parent),
      m_settings(mdlTarvelo::Conn(), mdlTarvelo::session()),
      m_items(mdlTarvelo::Conn(), mdlTarvelo::session()),
      m_overtime(mdlTarvelo::Conn(), mdlTarvelo::session())
{
    setObjectName(QStringLiteral("frmMaster"));
    setWindowTitle(QStringLiteral("Master Settings"));
    // The bold font is set before any tab is built, so the grids inherit it and fitColumns
    // measures their text in bold.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QWidget *title = masters::ui::titleLabel(this, QStringLiteral("Master Settings"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildSettingsTab(), QStringLiteral("Settings"));
    SSTab1->addTab(buildSlabTab(), QStringLiteral("Dearness Allowance"));
    SSTab1->addTab(buildOtherTab(), QStringLiteral("Other Settings"));
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    // CmAccept starts with the Edit caption, and editing() reads the mode back from this caption.
    CmAccept = new QPushButton(kEditCaption, frame);
    CmAccept->setObjectName(QStringLiteral("CmAccept"));
    CmClose = new QPushButton(QStringLiteral("Close - F9"), frame);
    CmClose->setObjectName(QStringLiteral("CmClose"));

    frame->setLayout(platform::buttonRow({CmAccept, CmClose}));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(frame);

    connect(CmAccept, &QPushButton::clicked, this, &frmMaster::CmAccept_Click);
    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    // Enter after the last box lands on Edit/Save; a second Enter presses it.
    for (int s = 0; s < kSettingCount; ++s) {
        QLineEdit *box = m_boxes[size_t(s)];
        platform::selectAllOnFocus(box);
        // The last box hands Enter on to CmAccept. The pointer is captured by value, fixed when
        // the loop runs.
        QWidget *next = s + 1 < kSettingCount ? static_cast<QWidget *>(m_boxes[size_t(s + 1)])
                                              : CmAccept;
        platform::onEnter(box, [next] { next->setFocus(Qt::OtherFocusReason); });
    }
    // Both hookups use widgets that the tab builders made, so they must come after the addTab
    // calls.
    connectBulkEditor();
    connectOvertime();

    // Edit mode is switched off before the first load, so the boxes and the bulk editor stay
    // disabled until Edit is pressed.
    SetSettingsEditMode(false);
    LoadSettings();
}

QWidget *frmMaster::buildSettingsTab()
{
    auto *tab = new QWidget(this);
    auto *boxes = new QGridLayout;
    boxes->setVerticalSpacing(3);
    for (int s = 0; s < kSettingCount; ++s) {
        const SettingBox &b = kBoxes[s];
        auto *box = new QLineEdit(tab);
        box->setObjectName(QString::fromLatin1(b.name));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setFixedWidth(90);
        // m_boxes keeps kBoxes' order, and fillSettings and CmAccept_Click read the stored values
        // and the typed texts by the same index. Moving an entry in kBoxes therefore changes which
        // value its labelled box shows and saves.
        m_boxes[size_t(s)] = box;
        boxes->addWidget(label(tab, QString::fromUtf8(b.label)), s, 0);
        boxes->addWidget(box, s, 1);
        boxes->addWidget(label(tab, QString::fromUtf8(b.unit)), s, 2);
    }
    // The stretch below the last row keeps the boxes packed at the top.
    boxes->setRowStretch(kSettingCount, 1);
    LbSettingsUnit = label(tab, QString());
    LbSettingsUnit->setObjectName(QStringLiteral("LbSettingsUnit"));
    LbSettingsUnit->setWordWrap(true);
    LbSettingsUnit->setStyleSheet(QStringLiteral("color: maroon;"));
    // The note stays hidden until fillSettings finds that the settings row belongs to another
    // unit.
    LbSettingsUnit->hide();
    auto *settings = new QVBoxLayout;
    settings->addWidget(LbSettingsUnit);
    settings->addLayout(boxes, 1);

    auto *note = label(
        tab, QStringLiteral("Deductions Mentioned here are not applicable to Voucher Employees"));
    note->setObjectName(QStringLiteral("LbBulkNote"));
    // The last two columns are designed with width 0 and carry no visible data; fitColumns leaves
    // hidden columns out of the grid's width.
    GrBulk = masters::ui::fittedGrid(tab, "GrBulk", kBulkRows,
                      {QStringLiteral("Sl No"), QStringLiteral("Particulars"),
                       QStringLiteral("Addition"), QStringLiteral("Deduction"),
                       QStringLiteral("Add Ded Code"), QString()},
                      {550, 3200, 1000, 1000, 0, 0});
    GrBulk->setColAlignment(kBulkAddition, Qt::AlignRight | Qt::AlignVCenter);
    GrBulk->setColAlignment(kBulkDeduction, Qt::AlignRight | Qt::AlignVCenter);
    // The editor is created on GrBulk here and gets its column rules in connectBulkEditor.
    m_bulkEditor = new CellEditor(GrBulk, QStringLiteral("TxMove"));

    auto *items = new QVBoxLayout;
    items->addWidget(note);
    items->addWidget(GrBulk, 1);
    auto *layout = new QHBoxLayout(tab);
    layout->addLayout(settings);
    layout->addSpacing(12);
    layout->addLayout(items);
    layout->addStretch();
    return tab;
}

QWidget *frmMaster::buildSlabTab()
{
    auto *tab = new QWidget(this);
    GrSlab = masters::ui::fittedGrid(tab, "GrSlab", kSlabRows,
                      {QStringLiteral("Sl No"), QStringLiteral("From"), QStringLiteral("To"),
                       QStringLiteral("% of Basic"), QStringLiteral("Or %"),
                       QStringLiteral("Amt")},
                      {750, 750, 750, 1400, 750, 1400});
    for (int c = 0; c < GrSlab->cols(); ++c)
        GrSlab->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    auto *layout = new QHBoxLayout(tab);
    layout->addWidget(GrSlab);
    layout->addStretch();
    return tab;
}

QWidget *frmMaster::buildOtherTab()
{
    auto *tab = new QWidget(this);
    TxDeptCode = new QLineEdit(tab);
    TxDeptCode->setObjectName(QStringLiteral("TxDeptCode"));
    platform::limitToColumn(TxDeptCode, QStringLiteral("hr_ot_settings.ot_dept_code"));
    TxHours = new QLineEdit(tab);
    TxHours->setObjectName(QStringLiteral("TxHours"));
    TxHours->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxHours->setFixedWidth(90);
    GrOvertime = masters::ui::fittedGrid(tab, "GrOvertime", kOvertimeRows,
                          {QStringLiteral("Sl No"), QStringLiteral("Department"),
                           QStringLiteral("Days")},
                          {500, 3500, 750});
    GrLeaveSettings = masters::ui::fittedGrid(tab, "GrLeaveSettings", kLeaveRows,
                               {QStringLiteral("Employee Type"), QStringLiteral("Dept"),
                                QStringLiteral("Casual"), QStringLiteral("Earned"),
                                QStringLiteral("Carry(Yrs)")},
                               {1200, 1700, 750, 750, 750});

    auto *boxes = new QGridLayout;
    boxes->addWidget(label(tab, QStringLiteral("Dept.")), 0, 0);
    boxes->addWidget(TxDeptCode, 0, 1);
    boxes->addWidget(label(tab, QStringLiteral("Max. Hours")), 1, 0);
    boxes->addWidget(TxHours, 1, 1, Qt::AlignLeft);
    auto *overtime = new QVBoxLayout;
    overtime->addLayout(boxes);
    overtime->addWidget(GrOvertime, 1);
    auto *leave = new QVBoxLayout;
    leave->addWidget(label(tab, QStringLiteral("Leave Settings")));
    leave->addWidget(GrLeaveSettings, 1);
    auto *layout = new QHBoxLayout(tab);
    layout->addLayout(overtime);
    layout->addSpacing(12);
    layout->addLayout(leave);
    layout->addStretch();
    return tab;
}

void frmMaster::connectBulkEditor()
{
    // The editor numbers the rows in the kBulkNo column, as fillBulk does with 1, 2, 3 and so on.
    m_bulkEditor->setNumberColumn(kBulkNo);
    // A removal takes only its row; the grid keeps its designed rows.
    m_bulkEditor->setMinimumRows(kBulkRows);
    m_bulkEditor->setClickToEdit(true);

    CellEditor::Column particulars;
    particulars.lookup = true;
    particulars.upperCase = true;
    // Example: a row holding code A1 and name BONUS from the lookup accepts "bonus", since case is
    // ignored. It refuses "BONUS2", and it refuses any name on a row whose code cell is blank.
    particulars.check = [this](const QString &text, int row) {
        if (text.isEmpty())
            return kDetailsMissing;
        // Only a head chosen from the list names a pay head the salary run can pay under.
        if (GrBulk->textMatrix(row, kBulkCode).trimmed().isEmpty()
            || text.compare(GrBulk->textMatrix(row, kBulkName), Qt::CaseInsensitive) != 0)
            return kChooseHead;
        return QString();
    };
    // After the particulars, flag "0" moves to Addition and flag "1" to Deduction. Any other flag,
    // an empty one included, keeps the editor on the same cell.
    particulars.next = [this](int row, int col) {
        const QString flag = GrBulk->textMatrix(row, kBulkFlag);
        if (flag == QLatin1String("0"))
            return CellEditor::Cell{row, kBulkAddition};
        if (flag == QLatin1String("1"))
            return CellEditor::Cell{row, kBulkDeduction};
        return CellEditor::Cell{row, col};
    };
    m_bulkEditor->setColumn(kBulkName, particulars);

    CellEditor::Column addition;
    // An addition that Val reads as 0 is refused. The deduction column has no check, so 0 is
    // accepted there.
    addition.check = [](const QString &text, int) {
        return platform::Val(text) == 0 ? kDetailsMissing : QString();
    };
    addition.format = amountText;
    // From either amount, Enter moves to the particulars of the next row.
    addition.next = [](int row, int) { return CellEditor::Cell{row + 1, kBulkName}; };
    m_bulkEditor->setColumn(kBulkAddition, addition);

    CellEditor::Column deduction;
    deduction.format = amountText;
    deduction.next = addition.next;
    m_bulkEditor->setColumn(kBulkDeduction, deduction);

    // Only the particulars column answers a lookup request.
    connect(m_bulkEditor, &CellEditor::lookupRequested, this, [this](int row, int col) {
        if (col == kBulkName)
            lookUpHead(row);
    });
}

void frmMaster::connectOvertime()
{
    platform::selectAllOnFocus(TxDeptCode);
    platform::selectAllOnFocus(TxHours);
    // F1 opens the department list.
    platform::onKey(TxDeptCode, Qt::Key_F1, [this] { lookUpDepartment(); });
    // A name typed by hand names no department.
    connect(TxDeptCode, &QLineEdit::textEdited, this, [this] { m_deptCode.clear(); });
    platform::onEnter(TxDeptCode, [this] { departmentEntered(); });
    platform::onEnter(TxHours, [this] { SaveOvertimeHours(); });
}

bool frmMaster::editing() const
{
    // The caption is the mode: anything that sets CmAccept's text to kSaveCaption puts the window
    // in edit mode.
    return CmAccept->text() == kSaveCaption;
}

void frmMaster::SetSettingsEditMode(bool editing)
{
    for (QLineEdit *box : m_boxes)
        box->setEnabled(editing);
    CmAccept->setText(editing ? kSaveCaption : kEditCaption);
    // The bulk editor follows the same mode as the boxes.
    m_bulkEditor->setEditing(editing);
}

void frmMaster::LoadSettings()
{
    // Reloads every tab. It also runs after each overtime entry, so unsaved rows in the bulk grid
    // are replaced by the stored ones. The boxes are replaced too whenever a settings row exists.
    // The mode stays as it was.
    platform::showingErrors([this] {
        fillSettings();
        fillOvertime();
        fillLeaveSettings();
        fillSlabs();
        fillBulk();
    });
}

void frmMaster::fillSettings()
{
    // Without a settings row the boxes stay as they are; a save then says so.
    const std::optional<masters::PayrollSettings> settings = m_settings.load();
    if (!settings)
        return;
    for (int s = 0; s < kSettingCount; ++s)
        m_boxes[size_t(s)]->setText(platform::numberText(settings->values[size_t(s)]));
    // Another unit's rates must not be changed unknowingly.
    const bool otherUnit = settings->unitCode != mdlTarvelo::session().UnitCode;
    // kOtherUnitsSettings is filled with the settings unit's name and code. With the session's own
    // unit the note is emptied and hidden.
    LbSettingsUnit->setText(otherUnit ? kOtherUnitsSettings.arg(settings->unitName,
                                                                settings->unitCode)
                                      : QString());
    LbSettingsUnit->setVisible(otherUnit);
}

void frmMaster::fillOvertime()
{
    const std::vector<masters::OvertimeCeiling> rows = m_overtime.list();
    // The grid gets the heading plus one row per entry, and never fewer than the designed rows: 3
    // entries keep 17 rows, while 20 entries make 21.
    GrOvertime->clearRows(std::max(kOvertimeRows, int(rows.size()) + 1));
    int row = 0;
    for (const masters::OvertimeCeiling &c : rows) {
        ++row;
        GrOvertime->setTextMatrix(row, 0, QString::number(row));
        GrOvertime->setTextMatrix(row, 1, c.departmentName);
        // The hours are shown with " Hours" appended.
        GrOvertime->setTextMatrix(row, 2, platform::numberText(c.hours) + QStringLiteral(" Hours"));
    }
    masters::ui::fitColumns(GrOvertime);
}

void frmMaster::fillLeaveSettings()
{
    const std::vector<masters::LeaveSetting> rows = m_settings.leaveSettings();
    GrLeaveSettings->clearRows(std::max(kLeaveRows, int(rows.size()) + 1));
    int row = 0;
    for (const masters::LeaveSetting &l : rows) {
        ++row;
        GrLeaveSettings->setTextMatrix(row, 0, l.employeeType);
        GrLeaveSettings->setTextMatrix(row, 1, l.department);
        GrLeaveSettings->setTextMatrix(row, 2, platform::numberText(l.casual));
        GrLeaveSettings->setTextMatrix(row, 3, platform::numberText(l.earned));
        GrLeaveSettings->setTextMatrix(row, 4, platform::numberText(l.carry));
    }
    masters::ui::fitColumns(GrLeaveSettings);
}

void frmMaster::fillSlabs()
{
    const std::vector<masters::DaSlab> slabs = m_settings.daSlabs();
    GrSlab->clearRows(std::max(kSlabRows, int(slabs.size()) + 1));
    int row = 0;
    for (const masters::DaSlab &s : slabs) {
        ++row;
        GrSlab->setTextMatrix(row, 0, QString::number(row));
        GrSlab->setTextMatrix(row, 1, platform::numberText(s.from));
        GrSlab->setTextMatrix(row, 2, platform::numberText(s.to));
        GrSlab->setTextMatrix(row, 3, platform::numberText(s.percent));
        GrSlab->setTextMatrix(row, 4, platform::numberText(s.orPercent));
        GrSlab->setTextMatrix(row, 5, platform::numberText(s.amount));
    }
    masters::ui::fitColumns(GrSlab);
}

void frmMaster::fillBulk()
{
    const std::vector<masters::StandingItem> items = m_items.list();
    // The cell editor is hidden before the rows are rewritten.
    m_bulkEditor->hide();
    GrBulk->clearRows(std::max(kBulkRows, int(items.size()) + 1));
    int row = 0;
    for (const masters::StandingItem &item : items) {
        ++row;
        GrBulk->setTextMatrix(row, kBulkNo, QString::number(row));
        GrBulk->setTextMatrix(row, kBulkName, item.name);
        GrBulk->setTextMatrix(row, kBulkAddition, platform::formatAmount(item.addition));
        GrBulk->setTextMatrix(row, kBulkDeduction, platform::formatAmount(item.deduction));
        // The flag is "0" when the item has an addition above 0 and "1" otherwise. For example,
        // addition 0 and deduction 250 gives "1", so Enter on its particulars leads to Deduction.
        GrBulk->setTextMatrix(row, kBulkFlag,
                              item.addition > 0 ? QStringLiteral("0") : QStringLiteral("1"));
        GrBulk->setTextMatrix(row, kBulkCode, item.code);
    }
    masters::ui::fitColumns(GrBulk);
}

std::vector<masters::StandingItem> frmMaster::bulkItems() const
{
    std::vector<masters::StandingItem> items;
    // Row 0 is the heading. Rows with an empty particulars cell are skipped, so blank designed
    // rows are not sent. Each row carries whatever its kBulkCode cell holds, an empty code
    // included.
    for (int row = 1; row < GrBulk->rows(); ++row) {
        if (GrBulk->textMatrix(row, kBulkName).isEmpty())
            continue;
        items.push_back({GrBulk->textMatrix(row, kBulkCode), GrBulk->textMatrix(row, kBulkName),
                         platform::Val(GrBulk->textMatrix(row, kBulkAddition)),
                         platform::Val(GrBulk->textMatrix(row, kBulkDeduction))});
    }
    return items;
}

void frmMaster::lookUpHead(int row)
{
    const shell::LookupQuery query(kHeadLookupSql, {}, QStringLiteral("Other Allowane"), 4000,
                                   {{0, QStringLiteral("Code")},
                                    {4000, QStringLiteral("Allowance")},
                                    {0, QString()}});
    // HelpValue entries 1 and 2 are cleared after the list closes, whether or not a head was
    // chosen.
    const std::optional<shell::LookupRow> head = frmListView::ShowForm(query, this);
    auto &help = mdlTarvelo::session().HelpValue;
    help[1].clear();
    help[2].clear();
    // Nothing chosen: the editor goes back over its cell as it was.
    if (!head)
        return;
    // A chosen head rewrites the row's name, flag and code and the editor's text together. The
    // editor then moves to the amount the flag names, or stays on the particulars for any other
    // flag.
    GrBulk->setTextMatrix(row, kBulkName, head->name());
    GrBulk->setTextMatrix(row, kBulkFlag, head->value(3));
    GrBulk->setTextMatrix(row, kBulkCode, head->code());
    m_bulkEditor->textBox()->setText(head->name());
    int col = kBulkName;
    if (head->value(3) == QLatin1String("0"))
        col = kBulkAddition;
    else if (head->value(3) == QLatin1String("1"))
        col = kBulkDeduction;
    m_bulkEditor->place(row, col);
}

void frmMaster::CmAccept_Click()
{
    // In view mode the click only switches to edit mode; nothing is saved.
    if (!editing()) {
        SetSettingsEditMode(true);
        return;
    }
    masters::SettingTexts typed;
    for (int s = 0; s < kSettingCount; ++s)
        typed[size_t(s)] = m_boxes[size_t(s)]->text();
    // The store parses the typed texts and saves them with every named bulk row in one call.
    const masters::SettingsSaveResult r =
        m_settings.save(masters::PayrollSettingsStore::parse(typed), bulkItems());
    switch (r.outcome) {
    case masters::SettingsOutcome::Saved:
        // Only the boxes are reloaded here; the bulk grid keeps its rows as they were edited.
        SetSettingsEditMode(false);
        // The boxes show what was stored, not what was typed ("abc" is stored as 0).
        platform::showingErrors([this] { fillSettings(); });
        return;
    // The refusals below leave the window in edit mode with the entries as typed, so they can be
    // corrected and saved again.
    case masters::SettingsOutcome::RowMissing:
        platform::inform(kSettingsMissing);
        return;
    case masters::SettingsOutcome::ItemWithoutHead:
        platform::inform(kChooseHead);
        return;
    case masters::SettingsOutcome::Failed:
        platform::msgBox(r.error, platform::Icon::None);
        return;
    }
}

void frmMaster::lookUpDepartment()
{
    const shell::LookupQuery query(kDepartmentLookupSql, {}, QStringLiteral("Department"), 6000,
                                   {{0, QStringLiteral("Code")},
                                    {6000, QStringLiteral("Department")}});
    const std::optional<shell::LookupRow> dept = frmListView::ShowForm(query, this);
    // The focus returns to the department box whatever the list returns.
    TxDeptCode->setFocus(Qt::OtherFocusReason);
    auto &help = mdlTarvelo::session().HelpValue;
    help[1].clear();
    help[2].clear();
    if (!dept)
        return;
    // The box shows the department's name, while its code is kept in m_deptCode. connectOvertime
    // clears that code once the name is edited by hand.
    TxDeptCode->setText(dept->name());
    m_deptCode = dept->code();
}

void frmMaster::departmentEntered()
{
    // The hours belong to a department chosen from the list, never to a typed name.
    if (TxDeptCode->text().isEmpty() || m_deptCode.isEmpty()) {
        platform::refuse(kSelectDepartment);
        TxDeptCode->setFocus(Qt::OtherFocusReason);
        return;
    }
    TxHours->setFocus(Qt::OtherFocusReason);
}

void frmMaster::SaveOvertimeHours()
{
    // Hours of 0 skip the save, and so does answering No to the confirmation. Either way the entry
    // is cleared and the tabs are reloaded.
    const double hours = platform::Val(TxHours->text());
    if (hours != 0) {
        if (m_deptCode.isEmpty()) {
            platform::refuse(kSelectDepartment);
            TxDeptCode->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (platform::msgBox(kSaveHours, platform::Icon::Information, platform::Buttons::YesNo)
            == platform::Answer::Yes) {
            // NoDepartment from the store is refused in the same way as a department never chosen.
            const masters::OvertimeSaveResult r = m_overtime.save(m_deptCode, hours);
            if (r.outcome == masters::OvertimeOutcome::NoDepartment) {
                platform::refuse(kSelectDepartment);
                TxDeptCode->setFocus(Qt::OtherFocusReason);
                return;
            }
            if (!r.saved()) {
                // The boxes keep the entry, so that it can be saved again.
                platform::inform(r.error);
                return;
            }
        }
    }
    // After a save, a No or zero hours, the entry starts over: no department, hours "0" and the
    // focus on the department box. Every tab is then reloaded so that the overtime grid shows the
    // stored ceilings.
    TxDeptCode->clear();
    m_deptCode.clear();
    TxHours->setText(QStringLiteral("0"));
    TxDeptCode->setFocus(Qt::OtherFocusReason);
    LoadSettings();
}

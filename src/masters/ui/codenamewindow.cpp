/*
 * One record window serves seven code-and-name masters; all that differs between them comes from a
 * CodeNameWindowConfig built by the factory functions at the end and handed in by each frm class's
 * constructor. The config names the store, the captions and messages, the list's columns, and
 * switches for the list and the opening mode. The store is built from config.store() on the shared
 * connection and session. InsertRecord, UpdateRecord, FillList and CopyRowToFields carry text
 * between the two boxes, the list and that store.
 */
#include "codenamewindow.h"

#include "platform/ui/conventions.h"
#include "platform/ui/listsheet.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/textlimit.h"
#include "shell/session.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace masters::ui {

namespace {

constexpr int kNameWidth = 15000;

// The name in view, the other columns (the code among them) out of sight.
std::vector<platform::ListColumn> listColumns(const CodeNameWindowConfig &config)
{
    std::vector<platform::ListColumn> columns;
    // Only column 0 gets a width, so a config's first heading must be the name's column.
    for (int c = 0; c < config.headings.size(); ++c)
        columns.push_back({config.headings.at(c), c == 0 ? kNameWidth : 0});
    return columns;
}

} // namespace

CodeNameWindow::CodeNameWindow(const CodeNameWindowConfig &config, QWidget *parent)
    : RecordWindow({config.emptyOnSave, config.duplicate}, parent),
      m_config(config),
      m_store(config.store(), mdlTarvelo::Conn(), mdlTarvelo::session())
{
    // The object name and the list's name come from the config, such as "frmClass" and "FbClass".
    setObjectName(QString::fromLatin1(config.objectName));
    setWindowTitle(config.caption);
    QWidget *title = titleLabel(this, config.caption);
    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setFrameShape(QFrame::StyledPanel);
    auto *label8 = new QLabel(QStringLiteral("Code"), frame2);
    label8->setObjectName(QStringLiteral("Label8"));
    TxCode = codeBox(frame2);
    auto *label1 = new QLabel(config.nameLabel, frame2);
    label1->setObjectName(QStringLiteral("Label1"));
    TxName = new QLineEdit(frame2);
    TxName->setObjectName(QStringLiteral("TxName"));
    const masters::CodeNameConfig stored = config.store();
    // The name box is limited by the store's own table and name column, joined as "table.column".
    platform::limitToColumn(TxName, stored.table + QLatin1Char('.') + stored.nameColumn);
    m_list = new platform::Sheet(this);
    m_list->setObjectName(QString::fromLatin1(config.listName));
    platform::setUpList(m_list, listColumns(config));

    auto *boxes = new QGridLayout(frame2);
    boxes->addWidget(label8, 0, 0);
    boxes->addWidget(TxCode, 0, 1);
    boxes->addWidget(label1, 1, 0);
    boxes->addWidget(TxName, 1, 1, 1, 2);
    boxes->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(frame2);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons().frame);
    setFixedSize(520, 440);

    // listTakesClicks is passed on as the config gives it; among these configs only
    // additionHeadWindow sets it false.
    connectCycle({TxCode, TxName, m_list, config.listTakesClicks});
    // Enter checks the trimmed text: when empty, the config's emptyOnEnter message is shown and
    // focus stays in the name box; otherwise focus moves to the New button.
    platform::onEnter(TxName, [this] {
        if (TxName->text().trimmed().isEmpty()) {
            platform::inform(m_config.emptyOnEnter);
            TxName->setFocus();
        } else {
            buttons().cmNew->setFocus();
        }
    });

    // The list is filled before the mode is set. opensWithoutMode, set by the employee group
    // config, skips SetEditMode(false); listEnabledAtOpen, set false by the department config,
    // decides whether the list can be used at first.
    FillListShowingErrors();
    if (!config.opensWithoutMode)
        SetEditMode(false);
    setListEnabled(config.listEnabledAtOpen);
}

bool CodeNameWindow::mayChange() const
{
    return m_store.mayChange();
}

QString CodeNameWindow::counterId() const
{
    return m_store.counterId();
}

void CodeNameWindow::ClearFields()
{
    TxCode->clear();
    TxName->clear();
}

void CodeNameWindow::setFieldsEnabled(bool enabled)
{
    TxCode->setEnabled(enabled);
    TxName->setEnabled(enabled);
}

// The store gets the name as typed; only after a successful save is the box rewritten in
// upperTrimmed form, so " sales " then shows as "SALES". The code box is left as it was.
SaveResult CodeNameWindow::InsertRecord()
{
    const SaveResult r = m_store.insert(TxName->text());
    if (r.saved())
        TxName->setText(upperTrimmed(TxName->text()));
    return r;
}

SaveResult CodeNameWindow::UpdateRecord()
{
    // The key is whatever the code box shows, which CopyRowToFields fills from the chosen row.
    const SaveResult r = m_store.update(TxCode->text(), TxName->text());
    if (r.saved())
        TxName->setText(upperTrimmed(TxName->text()));
    return r;
}

void CodeNameWindow::FillList()
{
    // Each row is written name first and code second, the order CopyRowToFields reads back.
    std::vector<QStringList> rows;
    for (const CodeName &row : m_store.list())
        rows.push_back({row.name, row.code});
    platform::fillList(m_list, listColumns(m_config), rows);
}

// Runs after an insert is refused; the list is enabled only when listAfterRefusedInsert is set, as
// the designation and blood group configs do.
void CodeNameWindow::insertRefused()
{
    // A row may then be chosen in the list; the save still takes the code from the
    // counter, never from the box.
    if (m_config.listAfterRefusedInsert)
        setListEnabled(true);
}

void CodeNameWindow::CopyRowToFields(int row)
{
    // Column 2 is read as the code and column 1 as the name, matching the name-then-code rows
    // FillList writes.
    TxCode->setText(m_list->text(row, 2));
    TxName->setText(m_list->text(row, 1));
}

} // namespace masters::ui

namespace {

using masters::ui::CodeNameWindowConfig;

CodeNameWindowConfig departmentWindow()
{
    // The second heading is empty because the code column stays hidden at width 0.
    CodeNameWindowConfig c{masters::departments,
                           "frmDepartmentMaster",
                           QStringLiteral("Department"),
                           QStringLiteral("Department"),
                           "FbDept",
                           {QStringLiteral("Department"), QString()},
                           QStringLiteral("Please Enter the Department Name.  "),
                           QStringLiteral("Please Enter the Department.   "),
                           QStringLiteral("The Same Department Already Exists.   ")};
    // The department window opens with its list disabled.
    c.listEnabledAtOpen = false;
    return c;
}

CodeNameWindowConfig employeeGroupWindow()
{
    CodeNameWindowConfig c{masters::employeeGroups,
                           "frmEmployeeGroup",
                           QStringLiteral("Employee Group"),
                           QStringLiteral("Group"),
                           "FbDept",
                           {QStringLiteral("Group"), QString()},
                           QStringLiteral("Please Enter the Group Name.  "),
                           QStringLiteral("Please Enter the Group.   "),
                           QStringLiteral("The Same Group Already Exists.   ")};
    // The employee group window keeps the mode it opens in, and it shares the list name "FbDept"
    // with the department window.
    c.opensWithoutMode = true;
    return c;
}

CodeNameWindowConfig classWindow()
{
    return {masters::classes,
            "frmClass",
            QStringLiteral("Class"),
            QStringLiteral("Class"),
            "FbClass",
            {QStringLiteral("Class"), QString()},
            QStringLiteral("Please Enter the Class Name.  "),
            QStringLiteral("Please Enter the Class.   "),
            QStringLiteral("The Same Class Already Exists.   ")};
}

CodeNameWindowConfig additionHeadWindow()
{
    CodeNameWindowConfig c{masters::salaryAdditionHeads,
                           "frmSalAdditionsMaster",
                           QStringLiteral("Salary Additions"),
                           QStringLiteral("Desctiption"),
                           "FbAdditions",
                           {QStringLiteral("Addition"), QString()},
                           QStringLiteral("Please Enter the Addition Name.  "),
                           QStringLiteral("Please Enter the Addition.   "),
                           QStringLiteral("The Same Addition Already Exists.   ")};
    // The additions window hands connectCycle a list that does not take clicks.
    c.listTakesClicks = false;
    return c;
}

CodeNameWindowConfig deductionHeadWindow()
{
    return {masters::salaryDeductionHeads,
            "frmSalDeductionsMaster",
            QStringLiteral("Salary Deductions"),
            QStringLiteral("Desctiption"),
            "FbDeductions",
            {QStringLiteral("Deductions"), QString()},
            QStringLiteral("Please Enter the Deductions.  "),
            QStringLiteral("Please Enter the Deduction Name.   "),
            QStringLiteral("The Same Name Already Exists.   ")};
}

CodeNameWindowConfig designationWindow()
{
    // Four headings, the last three hidden at width 0; after a refused insert the list becomes
    // usable.
    CodeNameWindowConfig c{masters::designations,
                           "frmDesignation",
                           QStringLiteral("Designation"),
                           QStringLiteral("Designation"),
                           "FbDesignation",
                           {QStringLiteral("Designation"), QStringLiteral("Designation Code"),
                            QStringLiteral("Group"), QStringLiteral("Group Code")},
                           QStringLiteral("Please Enter the Designation.  "),
                           QStringLiteral("Please Enter the Designation.   "),
                           QStringLiteral("The Same Designation Already Exists.   ")};
    c.listAfterRefusedInsert = true;
    return c;
}

CodeNameWindowConfig bloodGroupWindow()
{
    CodeNameWindowConfig c{masters::bloodGroups,
                           "frmBloodGroup",
                           QStringLiteral("Blood Group"),
                           QStringLiteral("Blood Group"),
                           "FbBloodGroup",
                           {QStringLiteral("BloodGroup"), QStringLiteral("BloodGroup Code")},
                           QStringLiteral("Please Enter the BloodGroup.  "),
                           QStringLiteral("Please Enter the BloodGroup.   "),
                           QStringLiteral("The Same BloodGroup Already Exists.   ")};
    c.listAfterRefusedInsert = true;
    return c;
}

} // namespace

// Each frm class only hands its config to CodeNameWindow; the config is built afresh for every
// window opened.
frmDepartmentMaster::frmDepartmentMaster(QWidget *parent)
    : CodeNameWindow(departmentWindow(), parent)
{}

frmEmployeeGroup::frmEmployeeGroup(QWidget *parent)
    : CodeNameWindow(employeeGroupWindow(), parent)
{}

frmClass::frmClass(QWidget *parent)
    : CodeNameWindow(classWindow(), parent)
{}

frmSalAdditionsMaster::frmSalAdditionsMaster(QWidget *parent)
    : CodeNameWindow(additionHeadWindow(), parent)
{}

frmSalDeductionsMaster::frmSalDeductionsMaster(QWidget *parent)
    : CodeNameWindow(deductionHeadWindow(), parent)
{}

frmDesignation::frmDesignation(QWidget *parent)
    : CodeNameWindow(designationWindow(), parent)
{}

frmBloodGroup::frmBloodGroup(QWidget *parent)
    : CodeNameWindow(bloodGroupWindow(), parent)
{}

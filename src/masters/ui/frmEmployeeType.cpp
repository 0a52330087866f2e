/*
 * Builds the employee-type window and supplies the overrides its CodeNameListWindow base works
 * through. The mode is held in m_buttons, and the next code comes from the store's counter. The
 * list rows and both kinds of save go through m_store, and report turns each failed save into a
 * message. Unlike the RecordWindow masters, this window wires its own buttons, keys and tab order.
 */
#include "frmEmployeeType.h"

#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using masters::Outcome;
using masters::ui::RecordButtons;

// kEmptyName goes to the base, and report also shows it itself when the store answers EmptyName.
frmEmployeeType::frmEmployeeType(QWidget *parent)
    : CodeNameListWindow(parent, kEmptyName),
      m_store(mdlTarvelo::Conn(), mdlTarvelo::session()),
      m_buttons(this)
{
    setObjectName(QStringLiteral("frmEmployeeType"));
    setWindowTitle(QStringLiteral("Employee Type"));
    QWidget *title = masters::ui::titleLabel(this, QStringLiteral("Employee Type"));
    auto *label1 = new QLabel(QStringLiteral("Code"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    TxCode = masters::ui::codeBox(this);
    auto *label2 = new QLabel(QStringLiteral("Name"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    TxName = new QLineEdit(this);
    TxName->setObjectName(QStringLiteral("TxName"));
    platform::limitToColumn(TxName, QStringLiteral("hr_emptype.emp_type_name"));
    // Column 0 is designed with width 0 and no heading; the code and the type's name take columns
    // 1 and 2.
    auto *GrEmpType = new platform::FlexGrid(this);
    GrEmpType->setObjectName(QStringLiteral("GrEmpType"));
    GrEmpType->setCols(3);
    GrEmpType->setTextMatrix(0, 1, QStringLiteral("Code"));
    GrEmpType->setTextMatrix(0, 2, QStringLiteral("Employee Type"));
    GrEmpType->setColWidthTwips(0, 0);
    GrEmpType->setColWidthTwips(1, 1500);
    GrEmpType->setColWidthTwips(2, 4525);
    GrEmpType->setHeadingStyle(Qt::white, QColor(0x80, 0, 0));

    auto *boxes = new QGridLayout;
    boxes->addWidget(label1, 0, 0);
    boxes->addWidget(TxCode, 0, 1);
    boxes->addWidget(label2, 1, 0);
    boxes->addWidget(TxName, 1, 1, 1, 3);
    boxes->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(boxes);
    layout->addWidget(GrEmpType, 1);
    layout->addWidget(m_buttons.frame);
    setFixedSize(460, 420);
    // The user groups' order: code, name, New, the list, then Edit, Close and Cancel.
    setProperty(platform::kOwnTabOrder, true);
    setTabOrder(TxCode, TxName);
    setTabOrder(TxName, m_buttons.cmNew);
    setTabOrder(m_buttons.cmNew, GrEmpType);
    setTabOrder(GrEmpType, m_buttons.cmEdit);
    setTabOrder(m_buttons.cmEdit, m_buttons.cmClose);
    setTabOrder(m_buttons.cmClose, m_buttons.cmCancel);

    connect(m_buttons.cmNew, &QPushButton::clicked, this, &frmEmployeeType::CmNew_Click);
    connect(m_buttons.cmEdit, &QPushButton::clicked, this, &frmEmployeeType::CmEdit_Click);
    connect(m_buttons.cmCancel, &QPushButton::clicked, this, &frmEmployeeType::CmCancel_Click);
    // The Close button, the close key and Esc (through unloadOnEsc) all leave through
    // platform::unloadWindow.
    connect(m_buttons.cmClose, &QPushButton::clicked, this,
            [this] { platform::unloadWindow(this); });
    attachList(GrEmpType);
    platform::onEnter(TxCode, [this] { TxName->setFocus(); });
    platform::onEnter(TxName, [this] { m_buttons.cmNew->setFocus(); });
    platform::selectAllOnFocus(TxName);
    platform::RecordActions keys;
    keys.newSave = [this] { CmNew_Click(); }; // F5 as well, in either mode
    // The edit key does nothing while m_buttons reports a new entry in progress. New/Save and
    // Cancel still answer then.
    keys.edit = [this] {
        if (!m_buttons.entering())
            CmEdit_Click();
    };
    keys.cancel = [this] { CmCancel_Click(); };
    keys.close = [this] { platform::unloadWindow(this); };
    platform::recordKeys(this, keys)->unloadOnEsc();

    // The window opens in view mode, with the list read from the store.
    SetEditMode(false);
    FillList();
    // Both boxes are off in view mode: New has the focus when the window opens, as in the user
    // groups, rather than the first button made (the buttons are made before the boxes).
    m_buttons.cmNew->setFocus();
}

bool frmEmployeeType::entering() const
{
    return m_buttons.entering();
}

void frmEmployeeType::setEntering(bool entering)
{
    m_buttons.setEntering(entering);
}

// Asks the number setup for the employee-type counter. Whatever it returns, an empty optional
// included, goes back to the base unchanged.
std::optional<QString> frmEmployeeType::nextCode()
{
    return mdlTarvelo::GetNumberSetup(masters::EmployeeTypeStore::counterId());
}

// There is one row per type, in the order m_store.list() returns them, with the code first and
// then the name.
std::vector<CodeNameListWindow::Row> frmEmployeeType::listRows()
{
    std::vector<Row> rows;
    for (const masters::EmployeeType &t : m_store.list())
        rows.push_back({t.code, t.name});
    return rows;
}

// The store gets the name as typed. On success the boxes show the code the store assigned and the
// name without surrounding spaces. On any failure they keep what was typed, and report explains
// why.
bool frmEmployeeType::InsertRecord()
{
    const masters::SaveResult r = m_store.insert(TxName->text());
    if (!r.saved())
        return report(r, kTypeExists);
    TxCode->setText(r.code);
    TxName->setText(TxName->text().trimmed());
    return true;
}

// The rename is keyed by the code shown in TxCode, not by the name. kNameTaken is the wording for
// a name that another type already has.
bool frmEmployeeType::UpdateRecord()
{
    const masters::SaveResult r = m_store.rename(TxCode->text(), TxName->text());
    if (!r.saved())
        return report(r, kNameTaken);
    TxName->setText(TxName->text().trimmed());
    return true;
}

// Returns true only for Saved. Duplicate and EmptyName put the focus back on the name box, since
// that is the box to change. The other outcomes only show a message (NotAllowed as a refusal) and
// leave the focus where it was. The taken parameter lets insert and rename word a duplicate
// differently.
bool frmEmployeeType::report(const masters::SaveResult &result, const QString &taken)
{
    switch (result.outcome) {
    case Outcome::Duplicate:
        platform::inform(taken);
        TxName->setFocus();
        break;
    case Outcome::EmptyName:
        platform::inform(kEmptyName);
        TxName->setFocus();
        break;
    case Outcome::NothingSaved:
        platform::inform(kNothingSaved);
        break;
    case Outcome::CounterMissing:
        platform::inform(mdlTarvelo::kNumberSetupMissing);
        break;
    case Outcome::Failed:
        platform::inform(result.error);
        break;
    case Outcome::NotAllowed:
        platform::refuse(masters::ui::kNotAllowed);
        break;
    case Outcome::Saved:
        return true;
    }
    // Every outcome other than Saved ends here.
    return false;
}

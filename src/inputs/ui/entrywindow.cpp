/*
 * Holds what every entry window shares. It builds the common boxes and buttons, lays them out in a
 * four-column grid, and switches between view mode and entry mode. CmNew_Click acts as New in view
 * mode and as Save in entry mode; m_editFlag then chooses UpdateRecord or InsertRecord. A serial
 * reaches a window through the session's PassCode: openEntry sets it, and FormLoad reads and
 * clears it. report maps a save's outcome to the message shown and to the serial box.
 */
#include "entrywindow.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/savedrecords.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"
#include "shell/ui/procedures_ui.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace inputs::ui {

namespace {

QLabel *rowLabel(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    // The buddy lets the label's mnemonic move focus to its box.
    label->setBuddy(buddy);
    return label;
}

} // namespace

QLineEdit *lockedBox(QWidget *parent, const char *name)
{
    QLineEdit *box = typedBox(parent, name);
    // The box stays enabled, so it can take focus and show its text, but the user cannot type in
    // it.
    box->setReadOnly(true);
    return box;
}

QLineEdit *typedBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

EntryWindow::EntryWindow(const QString &objectName, const QString &caption, QWidget *parent,
                         const QString &heading)
    : QWidget(parent)
    , m_buttons(this)
    , m_heading(heading.isEmpty() ? caption : heading)
{
    setObjectName(objectName);
    setWindowTitle(caption);

    LbSerialNo = lockedBox(this, "LbSerialNo");
    LbSerialNo->setAlignment(Qt::AlignCenter);
    QFont bold = LbSerialNo->font();
    bold.setBold(true);
    LbSerialNo->setFont(bold);
    DtDate = platform::namedDateBox(this, QStringLiteral("DtDate"));
    TxEmpCode = typedBox(this, "TxEmpCode");
    TxSlNo = typedBox(this, "TxSlNo");
    TxName = lockedBox(this, "TxName");
    TxDept = lockedBox(this, "TxDept");
    TxDesignation = lockedBox(this, "TxDesignation");
    TxUnit = lockedBox(this, "TxUnit");
    TxCompany = lockedBox(this, "TxCompany");

    connect(m_buttons.cmNew, &QPushButton::clicked, this, &EntryWindow::CmNew_Click);
    connect(m_buttons.cmEdit, &QPushButton::clicked, this, &EntryWindow::CmEdit_Click);
    connect(m_buttons.cmCancel, &QPushButton::clicked, this, &EntryWindow::CmCancel_Click);
    connect(m_buttons.cmClose, &QPushButton::clicked, this,
            [this] { platform::unloadWindow(this); });
    // A choice in the lookup fills these boxes; the code box holds the key.
    m_employee = new shell::ui::EmployeeCodeBox(
        TxEmpCode, {TxName, TxDesignation, TxDept, TxUnit, TxCompany, TxSlNo});
    // A chosen row without a code names nobody: the entry starts over.
    m_employee->afterChange([this] {
        // After any change, an empty code clears the whole entry through the member's ClearFields,
        // not just the employee boxes.
        if (TxEmpCode->text().isEmpty())
            ClearFields();
    });
    platform::onEnter(TxEmpCode, [this] {
        // Focus moves only when the code has resolved to a name and the member has named a box to
        // go to.
        if (!TxName->text().isEmpty() && m_afterEmployee)
            m_afterEmployee->setFocus();
    });
    platform::selectAllOnFocus(TxEmpCode);
}

void EntryWindow::layOut(const QString &dateLabel, const QList<Row> &afterName,
                         const QList<Row> &afterCompany)
{
    auto *grid = new QGridLayout;
    int line = 0;
    // The grid columns are: 0 label, 1 box, 2 second label, 3 second box. Without a second box,
    // the box spans columns 1–3. A second box with its own label sits at column 3. One without a
    // label but beside a box spans columns 2–3. Without a first box it sits alone at column 3.
    // Example: "Serial No" gives label 0, LbSerialNo 1, date label 2, DtDate 3.
    const auto add = [&](const Row &row) {
        if (row.box) {
            grid->addWidget(rowLabel(this, row.label, row.box), line, 0);
            grid->addWidget(row.box, line, 1, 1, row.box2 ? 1 : 3);
        }
        if (row.box2) {
            if (!row.label2.isEmpty())
                grid->addWidget(rowLabel(this, row.label2, row.box2), line, 2);
            const int column = row.label2.isEmpty() && row.box ? 2 : 3;
            grid->addWidget(row.box2, line, column, 1, 4 - column);
        }
        // The line advances even for a row with no boxes, which leaves a blank line.
        ++line;
    };
    add({QStringLiteral("Serial No"), LbSerialNo, dateLabel, DtDate});
    add({QStringLiteral("Employee Code"), TxEmpCode, QStringLiteral("Employee No"), TxSlNo});
    add({QStringLiteral("Employee Name"), TxName});
    for (const Row &row : afterName)
        add(row);
    add({QStringLiteral("Department"), TxDept});
    add({QStringLiteral("Designation"), TxDesignation});
    add({QStringLiteral("Unit"), TxUnit});
    add({QStringLiteral("Company"), TxCompany});
    for (const Row &row : afterCompany)
        add(row);
    // Only the box columns stretch, so the labels keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *page = new QVBoxLayout(this);
    page->addWidget(masters::ui::titleLabel(this, m_heading));
    page->addLayout(grid);
    page->addWidget(m_buttons.frame);
}

void EntryWindow::FormLoad()
{
    SetEditMode(false);
    ResetFields();
    // This is a reference into the session, so the serial is copied before the clear empties the
    // shared value.
    QString &passCode = mdlTarvelo::session().PassCode;
    if (!passCode.isEmpty()) {
        const QString serial = passCode;
        // Read once: the next window to load must not find it again.
        passCode.clear();
        loadShowingErrors(serial);
    }
}

void EntryWindow::SetEditMode(bool editing)
{
    // The employee boxes, the locked ones too, are enabled exactly in entry mode.
    for (QWidget *box : {TxEmpCode, TxName, TxSlNo, TxDept, TxDesignation, TxUnit, TxCompany})
        box->setEnabled(editing);
    for (QWidget *box : std::as_const(m_entryBoxes))
        box->setEnabled(editing && !(m_editFlag && m_newEntryOnlyBoxes.contains(box)));
    m_buttons.setEntering(editing);
}

void EntryWindow::CmNew_Click()
{
    // New reads the date a new entry starts on, Save every box of the entry.
    if (!platform::typedValuesHold(this))
        return;
    // In view mode this is New. The day and the serial are each set under their own showingErrors,
    // so a failed day lookup still shows the serial, and the other way round.
    if (!entering()) {
        m_editFlag = false;
        ClearFields();
        platform::showingErrors([this] { DtDate->setDate(newEntryDay(DtDate->date())); });
        platform::showingErrors(
            [this] { LbSerialNo->setText(mdlTarvelo::GetNumberSetup(counterId())); });
        SetEditMode(true);
        TxEmpCode->setFocus();
        return;
    }
    // In entry mode this is Save; the edit state chooses between update and insert. A refused or
    // failed save keeps entry mode.
    const bool saved = m_editFlag ? UpdateRecord() : InsertRecord();
    if (!saved)
        return;
    m_editFlag = false;
    SetEditMode(false);
    // The stored table is named so that lists with relistAfterSaves reread their rows.
    platform::recordsSaved({storedTable()});
}

void EntryWindow::SetForm(const QDate &day)
{
    // In view mode, CmNew_Click then starts the new entry from the day just set.
    DtDate->setDate(day);
    CmNew_Click();
}

void EntryWindow::CmEdit_Click()
{
    // The serial is trimmed, so a box holding only spaces counts as empty.
    if (m_editNeedsSerial && LbSerialNo->text().trimmed().isEmpty())
        return;
    if (!editAllowed())
        return;
    m_editFlag = true;
    SetEditMode(true);
    // An edit that does not store the date leaves the picker disabled until the window is
    // closed, so no date is typed that the save would not keep.
    if (!m_editChangesDate)
        DtDate->setEnabled(false);
    TxEmpCode->setFocus();
}

void EntryWindow::CmCancel_Click()
{
    // m_editFlag is left as it is. The base reaches Save again only through New or Edit, and both
    // set it afresh.
    SetEditMode(false);
}

void EntryWindow::ShowEntry(const QString &serial)
{
    // PassCode is cleared even when a typed entry is kept, so a window loading later does not pick
    // it up.
    mdlTarvelo::session().PassCode.clear();
    if (entering())
        return;
    ClearFields();
    // ClearFields leaves the serial box, so it is emptied here; a serial with no entry then leaves
    // the window blank.
    LbSerialNo->clear();
    loadShowingErrors(serial);
    SetEditMode(false);
}

void EntryWindow::loadShowingErrors(const QString &serial)
{
    // LoadRecord's result is not used here; only a thrown server error is shown.
    platform::showingErrors([&] { LoadRecord(serial); });
}

void EntryWindow::clearEmployee()
{
    TxEmpCode->clear();
    // A code box that was empty already leaves the others as they are.
    for (QLineEdit *box : {TxName, TxDesignation, TxDept, TxUnit, TxSlNo, TxCompany})
        box->clear();
}

bool EntryWindow::report(const masters::SaveResult &result, const QString &duplicate,
                         QWidget *duplicateFocus)
{
    switch (result.outcome) {
    case masters::Outcome::Saved:
        // Shown as stored: the counter may have moved on since New showed its serial.
        LbSerialNo->setText(result.code);
        return true;
    case masters::Outcome::Duplicate:
        platform::inform(duplicate);
        if (duplicateFocus)
            duplicateFocus->setFocus();
        return false;
    case masters::Outcome::NothingSaved:
        // The message depends on whether edits are limited to the current unit.
        platform::inform(m_editKeepsToUnit ? kNothingSavedInUnit : masters::ui::kNothingSaved);
        return false;
    case masters::Outcome::CounterMissing:
        platform::inform(mdlTarvelo::kNumberSetupMissing);
        return false;
    case masters::Outcome::NotAllowed:
    case masters::Outcome::EmptyName:
    case masters::Outcome::Failed:
        break;
    }
    // NotAllowed, EmptyName and Failed show the error text the save returned.
    platform::inform(result.error);
    return false;
}

bool EntryWindow::refuseAt(const QString &message, QWidget *focus)
{
    platform::refuse(message);
    focus->setFocus();
    return false;
}

void openEntry(const QString &windowName, const QString &serial)
{
    // PassCode is set before showByName, so a window that loads inside that call reads it in
    // FormLoad.
    mdlTarvelo::session().PassCode = serial;
    // This is checked before showByName, which loads a window that is not open yet.
    const bool wasOpen = platform::Windows::find(windowName) != nullptr;
    QWidget *window = platform::Windows::showByName(windowName);
    if (!window) {
        // Nobody read it; the next window to load must not.
        mdlTarvelo::session().PassCode.clear();
        return;
    }
    // An open window is told to show the serial. A window that has just loaded has already read it
    // from PassCode, and is only put into view mode.
    if (wasOpen)
        QMetaObject::invokeMethod(window, "ShowEntry", Qt::DirectConnection,
                                  Q_ARG(QString, serial));
    else
        QMetaObject::invokeMethod(window, "CmCancel_Click", Qt::DirectConnection);
}

} // namespace inputs::ui

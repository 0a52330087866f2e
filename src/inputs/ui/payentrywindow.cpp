/*
 * Builds a pay-head entry window from a Setup: an employee, a head code with its name, optional
 * remarks and an amount, with each box limited to its stored column. The Setup's kind names the
 * table and columns and feeds the store, which inserts, updates and loads entries. The Setup's
 * messages turn each save problem into a refusal at the box to correct. The remarks box exists
 * only when the kind names a remarks column, so every use checks it for null, and present drops it
 * from the control lists.
 */
#include "payentrywindow.h"

#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/numericmask.h"
#include "platform/ui/prompts.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QLineEdit>
#include <QPushButton>

namespace inputs::ui {

namespace {

// A reset shows a zero amount rather than an empty box.
const QString kZeroAmount = QStringLiteral("0.00");

// The controls of a list that the window has (a kind without remarks has no remarks box).
QList<QWidget *> present(const QList<QWidget *> &controls)
{
    QList<QWidget *> there;
    for (QWidget *control : controls) {
        if (control)
            there << control;
    }
    return there;
}

} // namespace

PayEntryWindow::PayEntryWindow(const Setup &setup, QWidget *parent)
    : EntryWindow(setup.objectName, setup.caption, parent, setup.heading)
    , m_setup(setup)
    , m_store(platform::Db::shared(), mdlTarvelo::session(), setup.kind)
{
    m_headCode = typedBox(this, setup.headCode);
    m_headName = typedBox(this, setup.headName);
    if (!setup.kind.columns.remarks.isEmpty())
        TxRemarks = typedBox(this, "TxRemarks");
    TxAmount = typedBox(this, "TxAmount");
    QFont bold = TxAmount->font();
    bold.setBold(true);
    TxAmount->setFont(bold);
    platform::NumericMask::amount(TxAmount);
    // What a box shows is what the entry stores.
    const PayEntryColumns &stored = setup.kind.columns;
    // Each box is limited by its qualified column name: a table T and a column C give T.C.
    const auto limit = [&stored](QLineEdit *box, const QString &column) {
        platform::limitToColumn(box, stored.table + QLatin1Char('.') + column);
    };
    limit(TxEmpCode, stored.employeeCode);
    limit(TxSlNo, stored.employeeSerial);
    limit(m_headCode, stored.head);
    if (TxRemarks)
        limit(TxRemarks, stored.remarks);

    // Head code and name share one row, remarks get their own row when present, and the amount
    // sits in the right half of the last row.
    QList<Row> belowCompany = {{setup.headLabel, m_headCode, QString(), m_headName}};
    if (TxRemarks)
        belowCompany << Row{QStringLiteral("Remarks"), TxRemarks};
    belowCompany << Row{QString(), nullptr, QStringLiteral("Amount"), TxAmount};
    layOut(QStringLiteral("Date"), {}, belowCompany);
    setEntryBoxes(present({m_headCode, m_headName, TxAmount, TxRemarks}));
    // In an edit, the head stays fixed when the setup asks for it.
    if (setup.headKeptInEdit)
        setNewEntryOnlyBoxes({m_headCode, m_headName});
    setEditNeedsSerial(setup.editNeedsSerial);
    setEditKeepsToUnit(setup.kind.editScope == EditScope::CurrentUnit);
    setAfterEmployee(m_headCode);
    setTabOrder(setup.tabOrder);

    platform::onKey(m_headCode, Qt::Key_F1, [this] { lookUpHead(); });
    // Delete on the code empties the name too, so no name is left beside a cleared code.
    platform::onKey(m_headCode, Qt::Key_Delete, [this] {
        m_headCode->clear();
        m_headName->clear();
    });
    // Addition types leave the looked-up name in place while the code is typed.
    if (setup.typingClearsHeadName)
        connect(m_headCode, &QLineEdit::textChanged, m_headName, &QLineEdit::clear);
    // Enter moves from the head code to the remarks if present, then to the amount, then to New.
    platform::enterMovesAlong(present({m_headCode, TxRemarks, TxAmount, buttons().cmNew}));
    for (QLineEdit *box : {m_headCode, TxRemarks, TxAmount}) {
        if (box)
            platform::selectAllOnFocus(box);
    }

    FormLoad();
}

PayEntryWindow::Setup PayEntryWindow::additionTypeSetup(const QString &objectName,
                                                        const QString &caption,
                                                        const PayEntryKind &kind)
{
    // Members not named here keep Setup's own defaults, among them the tab order, which the
    // voucher payment then overrides.
    return {.objectName = objectName,
            .caption = caption,
            .kind = kind,
            .headLabel = QStringLiteral("Addition Type"),
            .headCode = "TxAdditionCode",
            .headName = "TxAddition",
            .headMissing = kAdditionMissing,
            .headNotOfKind = kNoListedAdditionType,
            .insertDuplicate = kSameEntry,
            .updateDuplicate = kEditDuplicate,
            .insertDuplicateFocusesEmployee = true,
            .typingClearsHeadName = false};
}

QString PayEntryWindow::storedTable() const
{
    return m_setup.kind.columns.table;
}

QString PayEntryWindow::counterId() const
{
    return m_store.counterId();
}

void PayEntryWindow::ResetFields()
{
    // Leaves the remarks as typed; ClearFields clears them as well.
    clearEmployee();
    m_headCode->clear();
    m_headName->clear();
    TxAmount->setText(kZeroAmount);
}

void PayEntryWindow::ClearFields()
{
    ResetFields();
    if (TxRemarks)
        TxRemarks->clear();
}

PayEntry PayEntryWindow::entry() const
{
    PayEntry e;
    e.serial = LbSerialNo->text();
    e.date = DtDate->date();
    e.employeeSerial = TxSlNo->text();
    e.employeeCode = TxEmpCode->text();
    e.head = m_headCode->text();
    if (TxRemarks)
        e.remarks = TxRemarks->text();
    e.amount = platform::Val(TxAmount->text());
    return e;
}

bool PayEntryWindow::InsertRecord()
{
    // Only an insert may focus the employee box on a duplicate. An update reports its duplicate
    // without moving the focus.
    return showSave(m_store.insert(entry()), m_setup.insertDuplicate,
                    m_setup.insertDuplicateFocusesEmployee ? TxEmpCode : nullptr);
}

bool PayEntryWindow::UpdateRecord()
{
    return showSave(m_store.update(entry()), m_setup.updateDuplicate, nullptr);
}

bool PayEntryWindow::showSave(const EntrySave &save, const QString &duplicate,
                              QWidget *duplicateFocus)
{
    // Each problem is refused at the box that holds its cause, with the Setup's own messages for
    // head and amount problems.
    switch (save.problem) {
    case EntryProblem::None:
        return report(save.result, duplicate, duplicateFocus);
    case EntryProblem::NoEmployee:
        return refuseAt(kEmployeeMissing, TxEmpCode);
    case EntryProblem::NoHead:
        return refuseAt(m_setup.headMissing, m_headCode);
    case EntryProblem::NoAmount:
        return refuseAt(m_setup.amountMissing, TxAmount);
    case EntryProblem::EmployeeNotChosen:
        return refuseAt(kEmployeeNotChosen, TxEmpCode);
    case EntryProblem::HeadNotOfKind:
        return refuseAt(m_setup.headNotOfKind, m_headCode);
    }
    // Only a value outside the cases lands here, and it counts as not saved.
    return false;
}

bool PayEntryWindow::LoadRecord(const QString &serial)
{
    const std::optional<ShownPayEntry> shown = m_store.load(serial);
    if (!shown)
        return false;
    LbSerialNo->setText(shown->entry.serial);
    DtDate->setDate(shown->entry.date);
    TxEmpCode->setText(shown->entry.employeeCode);
    TxName->setText(shown->employeeName);
    TxSlNo->setText(shown->entry.employeeSerial);
    TxDept->setText(shown->department);
    TxDesignation->setText(shown->designation);
    TxUnit->setText(shown->unit);
    TxCompany->setText(shown->company);
    m_headCode->setText(shown->entry.head);
    m_headName->setText(shown->headName);
    // The amount is shown in amount format, not as the raw number.
    TxAmount->setText(platform::formatAmount(shown->entry.amount));
    if (TxRemarks)
        TxRemarks->setText(shown->entry.remarks);
    return true;
}

void PayEntryWindow::lookUpHead()
{
    const std::optional<shell::LookupRow> row = frmListView::ShowForm(m_store.headLookup(), this);
    // A cancelled lookup changes nothing, not even the session's help values.
    if (!row)
        return;
    // Values 1 and 2 of the chosen row are the head code and the head name.
    m_headCode->setText(row->value(1));
    m_headName->setText(row->value(2));
    auto &help = mdlTarvelo::session().HelpValue;
    help[1].clear();
    help[2].clear();
}

void PayEntryWindow::setTabOrder(TabOrder order)
{
    if (order == TabOrder::Reading)
        return; // the window is loaded in reading order
    setProperty(platform::kOwnTabOrder, true);
    const auto &b = buttons();
    QList<QWidget *> chain = present({TxEmpCode, TxSlNo, TxName, TxDept, TxDesignation, TxUnit,
                                      TxCompany, m_headCode, m_headName, TxRemarks, TxAmount,
                                      b.cmNew, b.cmEdit});
    // With serial and date first, the chain runs serial, date, the employee boxes through Edit,
    // then Close and Cancel. Otherwise it runs through Edit, then Cancel and Close, and wraps
    // round to date and serial.
    if (order == TabOrder::SerialAndDateFirst)
        chain = QList<QWidget *>{LbSerialNo, DtDate} + chain
                + QList<QWidget *>{b.cmClose, b.cmCancel};
    else
        chain += {b.cmCancel, b.cmClose, DtDate, LbSerialNo};
    // Linking each control to the next fixes the whole order. Absent remarks were already dropped
    // from the chain, so no link touches a null box.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

} // namespace inputs::ui

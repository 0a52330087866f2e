/*
 * Implements the leave entry window and the openLeaveEntry handover into it, reading and writing
 * through m_store, a LeaveStore built on the connection and the session. The window has three
 * modes: viewing (ResetButtons(false)), a new entry (startEntry, with m_editFlag false) and an
 * edit (CmEdit_Click, with m_editFlag true). While m_buttons is entering, New acts as Save: save
 * validates the boxes, asks before a new entry, then runs SaveNewLeave or SaveEditedLeave. Each of
 * these checks with the store, writes with the balances on screen and shows the result. m_stored
 * holds the entry as loaded, and the edit and cancel paths require it.
 */
#include "frmLeaveMaster.h"

#include "platform/db.h"
#include "platform/format.h"
#include "platform/period.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "shell/choice.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"
#include "shell/ui/frmListView.h"
#include "shell/ui/procedures_ui.h"
#include "shell/ui/tag.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using attendance::Balances;
using attendance::LeaveEntry;
using attendance::LeaveProblem;
using platform::Icon;
using shell::ui::setTag;
using shell::ui::Tag;

namespace {

const QString kCaption = QStringLiteral("Leave");
const QString kHeading = QStringLiteral("Leave Master");
const QString kLightRed = QStringLiteral("background-color: rgb(255, 192, 192);");
const QString kDarkRedText = QStringLiteral("color: rgb(192, 0, 0);");

// The serial that goes with the code in PassCode when the list hands an entry over.
QString &passSerial()
{
    static QString serial;
    return serial;
}

QLineEdit *box(QWidget *parent, const char *name, bool readOnly)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    return b;
}

QLineEdit *balanceBox(QWidget *parent, const char *name)
{
    QLineEdit *b = box(parent, name, true);
    b->setAlignment(Qt::AlignRight);
    b->setStyleSheet(kDarkRedText);
    return b;
}


QString number(double value)
{
    return platform::numberText(value);
}

using platform::shortDate;

} // namespace

frmLeaveMaster::frmLeaveMaster(QWidget *parent)
    : QWidget(parent)
    , m_store(mdlTarvelo::Conn(), mdlTarvelo::session())
    , m_buttons(this)
{
    setObjectName(QStringLiteral("frmLeaveMaster"));
    setWindowTitle(kCaption);

    LbCode = box(this, "LbCode", true);
    LbCode->setStyleSheet(kLightRed);
    DtEntry = platform::namedDateBox(this, QStringLiteral("DtEntry"));
    TxEmpCode = box(this, "TxEmpCode", false);
    LbSerialNo = box(this, "LbSerialNo", true);
    LbSerialNo->setStyleSheet(kLightRed);
    TxName = box(this, "TxName", true);
    TxCasual = balanceBox(this, "TxCasual");
    TxEligible = balanceBox(this, "TxEligible");
    TxEarned = balanceBox(this, "TxEarned");
    TxDept = box(this, "TxDept", true);
    TxDesignation = box(this, "TxDesignation", true);
    TxUnit = box(this, "TxUnit", true);
    TxCompany = box(this, "TxCompany", true);
    TxLeaveType = box(this, "TxLeaveType", true);
    TxLeaveTypeName = box(this, "TxLeaveTypeName", false);
    DtFrom = platform::namedDateBox(this, QStringLiteral("DtFrom"));
    DtTo = platform::namedDateBox(this, QStringLiteral("DtTo"));
    TxRemarks = box(this, "TxRemarks", false);
    // Typing is limited to what each named table column can hold.
    platform::limitToColumn(TxEmpCode, QStringLiteral("hr_leave.leave_emp_code"));
    platform::limitToColumn(TxLeaveTypeName, QStringLiteral("hr_leavemaster.leave_name"));
    platform::limitToColumn(TxRemarks, QStringLiteral("hr_leave.leave_remarks"));
    LbStatus = new QLabel(this);
    LbStatus->setObjectName(QStringLiteral("LbStatus"));
    LbStatus->setAlignment(Qt::AlignCenter);
    LbStatus->setStyleSheet(kLightRed);
    // Its visibility marks the shown entry as cancelled, and refuseUnsavedOrCancelled tests it.
    LbStatus->hide();
    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setFrameShape(QFrame::StyledPanel);
    CmCancelLeave = new QPushButton(QStringLiteral("Cancel Leave"), frame2);
    CmCancelLeave->setObjectName(QStringLiteral("CmCancelLeave"));

    // Places a label in column 0 and `first` in column 1, spanning three columns unless a second
    // box sits beside it or it is TxEarned. A second box with its own label takes columns 2 and 3;
    // without a label it spans 2 to 3. For Leave Type, TxLeaveType holds column 1 and
    // TxLeaveTypeName columns 2 and 3.
    auto *grid = new QGridLayout;
    int line = 0;
    const auto add = [&](const QString &label, QWidget *first, const QString &label2 = {},
                         QWidget *second = nullptr) {
        auto *l = new QLabel(label, this);
        l->setBuddy(first);
        grid->addWidget(l, line, 0);
        // The balances keep their narrow column; the names run across the window.
        const bool narrow = second || first == TxEarned;
        grid->addWidget(first, line, 1, 1, narrow ? 1 : 3);
        if (second) {
            if (!label2.isEmpty()) {
                auto *l2 = new QLabel(label2, this);
                l2->setBuddy(second);
                grid->addWidget(l2, line, 2);
            }
            grid->addWidget(second, line, label2.isEmpty() ? 2 : 3, 1, label2.isEmpty() ? 2 : 1);
        }
        ++line;
    };
    add(QStringLiteral("Serial No"), LbCode, QStringLiteral("Date"), DtEntry);
    add(QStringLiteral("Employee Code"), TxEmpCode, QStringLiteral("Serial No"), LbSerialNo);
    add(QStringLiteral("Employee Name"), TxName);
    add(QStringLiteral("Casual Credit"), TxCasual, QStringLiteral("Casual Eligible"), TxEligible);
    add(QStringLiteral("Earned"), TxEarned);
    add(QStringLiteral("Department"), TxDept, QStringLiteral("Designation"), TxDesignation);
    add(QStringLiteral("Unit"), TxUnit, QStringLiteral("Company"), TxCompany);
    add(QStringLiteral("Leave Type"), TxLeaveType, QString(), TxLeaveTypeName);
    add(QStringLiteral("From Date"), DtFrom, QStringLiteral("To Date"), DtTo);
    add(QStringLiteral("Remarks"), TxRemarks);
    grid->addWidget(LbStatus, line, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The paired boxes show the names of the unit, the company, the department and the
    // designation whole: room for some 24 capitals, a unit with its office in brackets.
    const int nameRoom = TxUnit->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('N')))
                         + 2 * TxUnit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    // Columns 1 and 3 get the same minimum, so the boxes of each pair line up across the rows.
    grid->setColumnMinimumWidth(1, nameRoom);
    grid->setColumnMinimumWidth(3, nameRoom);

    auto *side = new QVBoxLayout(frame2);
    side->addWidget(CmCancelLeave);
    side->addStretch();
    auto *body = new QHBoxLayout;
    body->addLayout(grid, 1);
    body->addWidget(frame2);
    auto *page = new QVBoxLayout(this);
    page->addWidget(masters::ui::titleLabel(this, kHeading));
    page->addLayout(body);
    page->addWidget(m_buttons.frame);

    connect(m_buttons.cmNew, &QPushButton::clicked, this, &frmLeaveMaster::CmNew_Click);
    connect(m_buttons.cmCancel, &QPushButton::clicked, this, &frmLeaveMaster::CmCancel_Click);
    connect(m_buttons.cmEdit, &QPushButton::clicked, this, &frmLeaveMaster::CmEdit_Click);
    connect(CmCancelLeave, &QPushButton::clicked, this, &frmLeaveMaster::CmCancelLeave_Click);
    connect(m_buttons.cmClose, &QPushButton::clicked, this,
            [this] { platform::unloadWindow(this); });
    // A changed code no longer names the employee the other boxes show; the balances stay.
    auto *employee = new shell::ui::EmployeeCodeBox(
        TxEmpCode, {TxName, TxDesignation, TxDept, TxUnit, TxCompany, LbSerialNo},
        [this](const QString &typed) { return m_store.employeeLookup(typed); });
    // Once a lookup has filled the boxes, takeEmployee also loads the balances and the posting
    // codes.
    employee->fillAlso([this](const shell::LookupRow &row) { takeEmployee(row); });
    // A changed type code empties the name, so a shown name always goes with the code beside it.
    connect(TxLeaveType, &QLineEdit::textChanged, TxLeaveTypeName, &QLineEdit::clear);
    platform::onKey(TxLeaveType, Qt::Key_F1, [this] { lookUpType(); });
    // Enter moves on only after the lookup has found a name for the code.
    platform::onEnter(TxEmpCode, [this] {
        if (!TxName->text().isEmpty())
            TxLeaveType->setFocus();
    });
    platform::onEnter(TxLeaveType, [this] {
        if (!TxLeaveTypeName->text().isEmpty())
            DtFrom->setFocus();
    });
    // Enter in Remarks only moves to Save: a second Enter saves.
    platform::enterMovesAlong({DtFrom, DtTo, TxRemarks, m_buttons.cmNew});
    for (QLineEdit *b : {TxEmpCode, TxLeaveType, TxRemarks})
        platform::selectAllOnFocus(b);

    // Called last because ShowLeaveEntry writes into every box and the connections above are
    // already in place.
    FormLoad();
}

void frmLeaveMaster::FormLoad()
{
    mdlTarvelo::CenterForm(this);
    QString &passCode = mdlTarvelo::session().PassCode;
    // Without a handover the window opens blank, in view mode.
    if (passCode.isEmpty())
        return;
    const QString code = passCode;
    const QString serial = passSerial();
    // Read once: the next window to load must not find them again.
    passCode.clear();
    passSerial().clear();
    ShowLeaveEntry(code, serial);
}

void frmLeaveMaster::ResetButtons(bool editing)
{
    // TxRemarks and LbCode are left as they are; an edit later reopens only the type and the
    // period.
    for (QWidget *w : std::initializer_list<QWidget *>{
             TxEmpCode, DtEntry, TxName, TxDept, TxCasual, TxEarned, TxDesignation, TxUnit,
             TxCompany, TxLeaveType, TxLeaveTypeName, DtFrom, DtTo, LbSerialNo})
        w->setEnabled(editing);
    m_buttons.setEntering(editing);
}

void frmLeaveMaster::ShowLeaveEntry(const QString &leaveCode, const QString &serial)
{
    std::optional<attendance::ShownLeave> shown;
    // A load error is shown, and an entry that is not found returns nullopt; in both cases the
    // form keeps what it showed.
    if (!platform::showingErrors([&] { shown = m_store.load(leaveCode, serial); }) || !shown)
        return;
    const LeaveEntry &e = shown->entry;
    LbCode->setText(e.code);
    // An entry date that fails to parse shows as today.
    DtEntry->setDate(e.entryDate.isValid() ? e.entryDate : QDate::currentDate());
    TxEmpCode->setText(e.employeeCode);
    LbSerialNo->setText(e.employeeSerial);
    TxName->setText(shown->employeeName);
    showBalances(shown->balances);
    TxDept->setText(shown->deptName);
    // Tags hold the codes behind the shown names; shownEntry reads the unit and company codes back
    // from them.
    setTag(TxDept, shown->deptCode);
    TxDesignation->setText(shown->desigName);
    setTag(TxDesignation, shown->desigCode);
    TxUnit->setText(shown->unitName);
    setTag(TxUnit, e.unitCode);
    setTag(TxCompany, e.compCode);
    TxCompany->setText(shown->compName);
    TxLeaveType->setText(e.type);
    setTag(TxLeaveType, e.type);
    TxLeaveTypeName->setText(shown->typeName);
    DtFrom->setDate(e.from);
    setTag(DtFrom, e.from.toString(Qt::ISODate));
    DtTo->setDate(e.to);
    setTag(DtTo, e.to.toString(Qt::ISODate));
    TxRemarks->setText(e.remarks);
    // The text is always set, but only a cancelled entry shows it.
    LbStatus->setText(kCancelled);
    LbStatus->setVisible(shown->cancelled);
    // Edit and cancel work from this copy, not from the boxes.
    m_stored = e;
}

void frmLeaveMaster::ClearLeaveForm()
{
    // Without m_stored, Edit and Cancel Leave are refused until an entry is loaded again.
    m_stored.reset();
    for (QLineEdit *b : {LbCode, LbSerialNo, TxEmpCode, TxName, TxDesignation, TxUnit,
                         TxLeaveType, TxCompany, TxDept})
        b->clear();
    TxCasual->setText(QStringLiteral("0"));
    TxEarned->setText(QStringLiteral("0"));
    for (platform::DateBox *d : {DtEntry, DtFrom, DtTo})
        d->setDate(QDate::currentDate());
}

void frmLeaveMaster::CmNew_Click()
{
    // While entering, New is the Save button.
    if (m_buttons.entering())
        save();
    else
        startEntry();
}

void frmLeaveMaster::CmCancel_Click()
{
    // Leaves entering mode; the typed values stay on screen.
    ResetButtons(false);
}

void frmLeaveMaster::startEntry()
{
    m_editFlag = false;
    ClearLeaveForm();
    // A new entry is not cancelled, whatever was viewed before, and the remarks it stores
    // are those typed for it.
    LbStatus->hide();
    TxRemarks->clear();
    // The next serial from the number setup; on failure the error is shown and LbCode stays empty.
    platform::showingErrors(
        [this] { LbCode->setText(mdlTarvelo::GetNumberSetup(m_store.counterId())); });
    ResetButtons(true);
    TxEmpCode->setFocus();
}

// Always returns false, so a check can end with `return refuse(...)`.
bool frmLeaveMaster::refuse(const QString &text, Icon icon, QWidget *focus)
{
    platform::msgBox(text, icon);
    if (focus)
        focus->setFocus();
    return false;
}

void frmLeaveMaster::save()
{
    // Values typed into the boxes that do not parse stop the save first.
    if (!platform::typedValuesHold(this))
        return;
    if (TxEmpCode->text().isEmpty()) {
        refuse(kEmployeeMissing, Icon::Critical, TxEmpCode);
        return;
    }
    // A code with no name means the lookup found nobody for it.
    if (TxName->text().isEmpty()) {
        refuse(kEmployeeNotChosen, Icon::Information, TxEmpCode);
        return;
    }
    if (TxLeaveType->text().isEmpty()) {
        refuse(kTypeMissing, Icon::Critical, TxLeaveType);
        return;
    }
    // Refused before the question: such a period is never what the clerk meant.
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    // An edit saves without asking.
    if (m_editFlag) {
        // No question and no message: the saved edit shows in view mode.
        if (SaveEditedLeave()) {
            m_editFlag = false;
            ResetButtons(false);
        }
        return;
    }
    const QDate from = DtFrom->date();
    const QDate to = DtTo->date();
    // When From equals To only one date is named; otherwise both dates are, followed by the type
    // name.
    const QString question =
        from == to ? QStringLiteral("Do you Want Set ") + shortDate(from) + QStringLiteral(" as ")
                         + TxLeaveTypeName->text() + QStringLiteral("?.")
                   : QStringLiteral("Do you Want Set ") + shortDate(from) + QStringLiteral(" to ")
                         + shortDate(to) + QStringLiteral(" as ") + TxLeaveTypeName->text()
                         + QStringLiteral("?.");
    if (platform::msgBox(question, Icon::Question, platform::Buttons::YesNo,
                         shell::organisationName())
        != platform::Answer::Yes)
        return;
    // Only a successful save leaves entering mode; on failure the entry stays open for correction.
    if (SaveNewLeave())
        ResetButtons(false);
}

// Gathers the entry from the boxes; the unit and company come from the tags that ShowLeaveEntry or
// takeEmployee set, and the type code is not trimmed.
LeaveEntry frmLeaveMaster::shownEntry() const
{
    LeaveEntry e;
    e.code = LbCode->text();
    e.entryDate = DtEntry->date();
    e.employeeCode = TxEmpCode->text();
    e.employeeSerial = LbSerialNo->text();
    e.unitCode = Tag(TxUnit);
    e.compCode = Tag(TxCompany);
    e.type = TxLeaveType->text();
    e.from = DtFrom->date();
    e.to = DtTo->date();
    e.remarks = TxRemarks->text();
    return e;
}

// Turns a store problem into its message and returns false; only None returns true, and only
// ToBeforeFrom moves the focus (to From).
bool frmLeaveMaster::refuse(LeaveProblem problem)
{
    switch (problem) {
    case LeaveProblem::ToBeforeFrom:
        return refuse(platform::kPeriodEndsBeforeItStarts, Icon::Critical, DtFrom);
    case LeaveProblem::EarnedLength:
        return refuse(kEarnedLength, Icon::Critical, nullptr);
    case LeaveProblem::EarnedBalance:
        return refuse(kEarnedBalance, Icon::Critical, nullptr);
    case LeaveProblem::PeriodTaken:
        return refuse(kPeriodTaken, Icon::Critical, nullptr);
    case LeaveProblem::None:
        break;
    }
    return true;
}

bool frmLeaveMaster::SaveNewLeave()
{
    const LeaveEntry entry = shownEntry();
    try {
        // The check is given the earned balance shown; a database error during the check is shown
        // without an icon and stops the save.
        if (!refuse(m_store.checkNew(entry, TxEarned->text().toDouble())))
            return false;
    } catch (const platform::DbError &e) {
        return refuse(e.text(), Icon::None, nullptr);
    }
    // This copy is passed to insert and shown once the entry is saved.
    Balances balances = shownBalances();
    const attendance::LeaveSave save = m_store.insert(entry, balances);
    if (!refuse(save.problem))
        return false;
    const masters::SaveResult &result = save.result;
    switch (result.outcome) {
    case masters::Outcome::Saved:
        showBalances(balances);
        platform::inform(kLeaveUpdated);
        // The cleared form leaves m_stored empty, so the saved entry must be reopened from the
        // list before it can be edited.
        ClearLeaveForm();
        return true;
    case masters::Outcome::CounterMissing:
        return refuse(mdlTarvelo::kNumberSetupMissing, Icon::Information, nullptr);
    default:
        // The server's text, with no icon: nothing was stored and the entry stays open.
        return refuse(result.error, Icon::None, nullptr);
    }
}

void frmLeaveMaster::CmEdit_Click()
{
    if (!refuseUnsavedOrCancelled())
        return;
    m_editFlag = true;
    setTag(TxLeaveType, TxLeaveType->text());
    setTag(DtTo, DtTo->date().toString(Qt::ISODate));
    setTag(DtFrom, DtFrom->date().toString(Qt::ISODate));
    // Only the type and the period reopen; the employee stays locked.
    for (QWidget *w : std::initializer_list<QWidget *>{TxLeaveType, TxLeaveTypeName, DtFrom, DtTo})
        w->setEnabled(true);
    m_buttons.cmNew->setText(masters::ui::kSaveCaption);
    TxLeaveType->setFocus();
}

bool frmLeaveMaster::refuseUnsavedOrCancelled()
{
    // Only an entry loaded from the table can be edited or cancelled: a new entry left
    // unsaved has no rows and no charges to give back.
    if (!m_stored)
        return refuse(kSelectSaved, Icon::Information, nullptr);
    // LbStatus is visible only for an entry shown as cancelled.
    if (!LbStatus->isHidden())
        return refuse(kAlreadyCancelled, Icon::Critical, nullptr);
    return true;
}

bool frmLeaveMaster::SaveEditedLeave()
{
    const LeaveEntry edited = shownEntry();
    // The same earned-balance check as for a new entry, applied to the edited values.
    if (!refuse(m_store.checkEdit(edited, TxEarned->text().toDouble())))
        return false;
    Balances balances = shownBalances();
    // The store gets both the entry as loaded and the edited values.
    const attendance::LeaveSave save = m_store.update(*m_stored, edited, balances);
    if (!refuse(save.problem))
        return false;
    const masters::SaveResult &result = save.result;
    if (result.saved()) {
        // m_stored follows the saved edit, with type and remarks trimmed, so a later edit or
        // cancel starts from these values.
        m_stored->type = edited.type.trimmed();
        m_stored->from = edited.from;
        m_stored->to = edited.to;
        m_stored->remarks = edited.remarks.trimmed();
    } else if (result.outcome == masters::Outcome::NothingSaved) {
        // Cancelled from another workstation since it was loaded.
        refuse(kAlreadyCancelled, Icon::Critical, nullptr);
    } else {
        refuse(result.error, Icon::Information, nullptr);
    }
    // Whatever the outcome, the boxes are reloaded with the table's balances for this serial.
    showStoredBalances();
    return result.saved();
}

void frmLeaveMaster::CmCancelLeave_Click()
{
    if (!refuseUnsavedOrCancelled())
        return;
    // Cancels the entry as loaded, not the values in the boxes.
    const masters::SaveResult result = m_store.cancel(*m_stored);
    if (!result.saved()) {
        if (result.outcome == masters::Outcome::NothingSaved)
            refuse(kAlreadyCancelled, Icon::Critical, nullptr);
        else
            refuse(result.error, Icon::None, nullptr);
        showStoredBalances();
        return;
    }
    platform::inform(kLeaveCancelled);
    LbStatus->setText(kCancelled);
    LbStatus->show();
    if (m_editFlag) {
        // The changes typed for an edit are not stored: show the entry as it stands.
        m_editFlag = false;
        // Copied first, because ShowLeaveEntry reassigns m_stored while reading the code and
        // serial passed to it.
        const LeaveEntry stored = *m_stored;
        ShowLeaveEntry(stored.code, stored.employeeSerial);
        ResetButtons(false);
    }
}

void frmLeaveMaster::showStoredBalances()
{
    platform::showingErrors([this] {
        // When no balances come back the boxes stay as they are; errors are shown.
        if (const std::optional<Balances> stored = m_store.balancesOf(LbSerialNo->text()))
            showBalances(*stored);
    });
}

void frmLeaveMaster::showBalances(const Balances &balances)
{
    TxCasual->setText(number(balances.casual));
    TxEarned->setText(number(balances.earned));
}

Balances frmLeaveMaster::shownBalances() const
{
    return {TxCasual->text().toDouble(), TxEarned->text().toDouble()};
}

void frmLeaveMaster::takeEmployee(const shell::LookupRow &row)
{
    // Columns 8 and 9 of the lookup row hold the casual and earned balances.
    TxCasual->setText(number(row.value(8).toDouble()));
    TxEarned->setText(number(row.value(9).toDouble()));
    platform::showingErrors([this] {
        // The department, designation, company and unit codes come from the posting of the chosen
        // serial.
        if (const std::optional<attendance::Posting> posting =
                m_store.postingOf(LbSerialNo->text())) {
            setTag(TxDept, posting->deptCode);
            setTag(TxDesignation, posting->desigCode);
            setTag(TxCompany, posting->compCode);
            setTag(TxUnit, posting->unitCode);
        }
    });
}

void frmLeaveMaster::lookUpType()
{
    // nullopt when the list is closed without a choice; the boxes then stay as they are.
    const std::optional<shell::LookupRow> row =
        frmListView::ShowForm(attendance::LeaveStore::typeLookup(), this);
    if (!row)
        return;
    // The code must be set before the name, since the textChanged connection clears the name.
    TxLeaveType->setText(row->value(1));
    TxLeaveTypeName->setText(row->value(2));
    // HelpValue entries 1 to 3 are emptied after a choice; the others keep their values.
    auto &help = mdlTarvelo::session().HelpValue;
    for (int i = 1; i <= 3; ++i)
        help[size_t(i)].clear();
}

void openLeaveEntry(const QString &leaveCode, const QString &serial)
{
    // Finds an open leave window by its object name.
    if (auto *open = qobject_cast<frmLeaveMaster *>(
            platform::Windows::find(QStringLiteral("frmLeaveMaster")))) {
        // Already open: the handed-over entry replaces what it shows, but a new entry or an
        // edit being typed is kept as it stands and the window only comes to the front.
        mdlTarvelo::session().PassCode.clear();
        platform::Windows::show<frmLeaveMaster>();
        if (open->entering())
            return;
        open->ShowLeaveEntry(leaveCode, serial);
        // Returns the window to view mode with the handed-over entry shown.
        open->CmCancel_Click();
        return;
    }
    // The new window's FormLoad reads the code and serial and clears them.
    mdlTarvelo::session().PassCode = leaveCode;
    passSerial() = serial;
    platform::Windows::show<frmLeaveMaster>()->CmCancel_Click();
}

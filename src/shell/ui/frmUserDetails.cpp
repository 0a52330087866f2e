/*
 * Keeps the user accounts. A grid lists the users from m_store, and a three-tab editor (details,
 * units, modules) shows one user and saves it. While an entry is open the New button reads Save,
 * and entering() tests exactly that caption; m_editFlag tells an edit of a loaded user apart from
 * a new one. Clicking a row loads that user through m_store. Save builds a UserRecord from the
 * boxes, the hidden code fields and UnitLists, and report turns a refused save into a message plus
 * a change of tab and focus. Disable checks a right, asks for confirmation and then refreshes the
 * list.
 */
#include "frmUserDetails.h"

#include "platform/ui/gridform.h"
#include "platform/ui/textlimit.h"
#include "unitlists.h"

#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"
#include "shell/ui/frmListView.h"
#include "shell/ui/procedures_ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kNewCaption = QStringLiteral("New - F2");
// entering() compares CmNew's caption with this exact string, so the caption set by SetEditMode is
// the only record of whether an entry is open.
const QString kSaveCaption = QStringLiteral("Save - F5");
const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

// Columns of the list of users.
enum Col {
    // The order of these columns must match kHeadings entry for entry; ColCount sizes both the
    // table and the grid.
    ColGroupCode,
    ColName,
    ColGroupName,
    ColId,
    ColSlNo,
    ColAcc,
    ColAdvt,
    ColCirc,
    ColSys,
    ColInv,
    ColHr,
    ColFieldstaffCode,
    ColFieldstaffName,
    ColCount
};

struct Heading
{
    const char *text;
    int twips;
};

// Columns with zero twips are hidden: the group code, the employee code, the serial and the id.
// rowUserId reads the id back from its hidden column.
const Heading kHeadings[ColCount] = {
    {"", 0},          {"User Name", 2250}, {"User Group", 3000},       {"Emp Code", 0},
    {"Sl No", 0},     {"Acc", 500},        {"Advt", 500},              {"Circ", 500},
    {"Sys", 500},     {"Inv", 500},        {"Hr", 500},                {"Fieldstaff Code", 1500},
    {"Fieldstaff Name", 3500},
};

// Returns a reference to a namespace-scope constant, which stays valid after the call.
const QString &yesNo(bool on)
{
    return on ? kYes : kNo;
}

} // namespace

frmUserDetails::frmUserDetails(QWidget *parent)
    : QWidget(parent),
      m_store(mdlTarvelo::Conn(), mdlTarvelo::session())
{
    buildControls();
    buildLayout();
    connectControls();

    // SetEditMode touches every control, so it must run after buildControls; it starts the window
    // in list mode.
    SetEditMode(false);
    FillList();
    SSTab->setCurrentIndex(kDetailsTab);
    // The available units are fetched inside showingErrors, as are the other database calls in
    // this window.
    platform::showingErrors([this] { m_units->FillAvailableUnits(); });
}

void frmUserDetails::buildControls()
{
    setObjectName(QStringLiteral("frmUserDetails"));
    setWindowTitle(QStringLiteral("User Details"));
    GrUserDetails = new platform::FlexGrid(this);
    GrUserDetails->setObjectName(QStringLiteral("GrUserDetails"));
    GrUserDetails->setCols(ColCount);
    for (int c = 0; c < ColCount; ++c) {
        // Row 0 carries the headings; FillList places users from row 1 onward.
        GrUserDetails->setTextMatrix(0, c, QString::fromLatin1(kHeadings[c].text));
        GrUserDetails->setColWidthTwips(c, kHeadings[c].twips);
    }
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));

    auto *details = new QWidget(SSTab);
    TxUserGroup = platform::makeNamed<QLineEdit>(details, "TxUserGroup");
    TxUserName = platform::makeNamed<QLineEdit>(details, "TxUserName");
    platform::limitToColumn(TxUserName, QStringLiteral("tarvelo.userdetails.user_name"));
    TxPwd = platform::makeNamed<QLineEdit>(details, "TxPwd");
    TxPwd->setEchoMode(QLineEdit::Password);
    platform::limitToColumn(TxPwd, QStringLiteral("tarvelo.userdetails.user_password"));
    TxEmpCode = platform::makeNamed<QLineEdit>(details, "TxEmpCode");
    TxEmpName = platform::makeNamed<QLineEdit>(details, "TxEmpName");
    TxDesignation = platform::makeNamed<QLineEdit>(details, "TxDesignation");
    TxDepartment = platform::makeNamed<QLineEdit>(details, "TxDepartment");
    TxUnit = platform::makeNamed<QLineEdit>(details, "TxUnit");
    TxSlNo = platform::makeNamed<QLineEdit>(details, "TxSlNo");
    // The employee's particulars and serial come from the look-up only, so a typed
    // serial can never link a user to an employee nobody chose.
    for (QLineEdit *shown : {TxEmpName, TxDesignation, TxDepartment, TxUnit, TxSlNo})
        shown->setReadOnly(true);
    TxFieldstaff = platform::makeNamed<QLineEdit>(details, "TxFieldstaff");
    SSTab->addTab(details, QStringLiteral("User Details"));

    // The tabs are added in the order Details, Permissions, Modules, and that position is what
    // kDetailsTab, kPermissionsTab and kModulesTab index.
    m_units = new shell::ui::UnitLists(SSTab);
    SSTab->addTab(m_units, QStringLiteral("Permissions"));

    auto *modules = new QWidget(SSTab);
    ChHr = platform::makeNamed<QCheckBox>(modules, "ChHr", QStringLiteral("VELMARQUETIDE"));
    ChAccounts = platform::makeNamed<QCheckBox>(modules, "ChAccounts", QStringLiteral("ACCOUNTS"));
    ChAdvertisement = platform::makeNamed<QCheckBox>(
        modules, "ChAdvertisement", QStringLiteral("ADVERTISEMENT"));
    SSTab->addTab(modules, QStringLiteral("Modules"));

    CmNew = platform::makeNamed<QPushButton>(this, "CmNew", kNewCaption);
    CmEdit = platform::makeNamed<QPushButton>(this, "CmEdit", QStringLiteral("Edit - F3"));
    CmCancel = platform::makeNamed<QPushButton>(this, "CmCancel", QStringLiteral("Cancel - F8"));
    CmClose = platform::makeNamed<QPushButton>(this, "CmClose", QStringLiteral("Close - F9"));
    CmDisable = platform::makeNamed<QPushButton>(this, "CmDisable", QStringLiteral("Disable - F4"));
}

void frmUserDetails::buildLayout()
{
    // This reads the tab by index, so it relies on the addTab order in buildControls.
    QWidget *details = SSTab->widget(kDetailsTab);
    auto *fields = new QGridLayout(details);
    auto addRow = [&](int row, int col, const QString &label, QWidget *control) {
        fields->addWidget(new QLabel(label, details), row, col);
        fields->addWidget(control, row, col + 1);
    };
    addRow(0, 0, QStringLiteral("User Group"), TxUserGroup);
    addRow(1, 0, QStringLiteral("User Name"), TxUserName);
    addRow(2, 0, QStringLiteral("Password"), TxPwd);
    addRow(3, 0, QStringLiteral("FieldStaff"), TxFieldstaff);
    // The employee's particulars stand apart, in a column of their own that the clerk comes to
    // after the user's.
    addRow(0, 3, QStringLiteral("HR Emp ID"), TxEmpCode);
    addRow(1, 3, QStringLiteral("Name"), TxEmpName);
    addRow(2, 3, QStringLiteral("Designation"), TxDesignation);
    addRow(3, 3, QStringLiteral("Department"), TxDepartment);
    addRow(4, 3, QStringLiteral("Unit"), TxUnit);
    addRow(5, 3, QStringLiteral("Sl No"), TxSlNo);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(4, 1);
    fields->setColumnMinimumWidth(2, 12);
    fields->setColumnMinimumWidth(3, 90);
    // The empty row 6 takes the spare height, so the six rows of fields stay packed at the top.
    fields->setRowStretch(6, 1);

    QWidget *modules = SSTab->widget(kModulesTab);
    auto *ticks = new QVBoxLayout(modules);
    ticks->addWidget(ChHr);
    ticks->addWidget(ChAccounts);
    ticks->addWidget(ChAdvertisement);
    ticks->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab);
    layout->addWidget(GrUserDetails, 1);
    layout->addLayout(platform::buttonRow({CmNew, CmEdit, CmDisable}, {CmCancel, CmClose}));
    resize(930, 620);
}

void frmUserDetails::connectControls()
{
    connect(CmNew, &QPushButton::clicked, this, &frmUserDetails::CmNew_Click);
    connect(CmEdit, &QPushButton::clicked, this, &frmUserDetails::CmEdit_Click);
    connect(CmCancel, &QPushButton::clicked, this, &frmUserDetails::CmCancel_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmUserDetails::CmClose_Click);
    connect(CmDisable, &QPushButton::clicked, this, &frmUserDetails::CmDisable_Click);
    // The handler adds fixedRows to the clicked row before passing it on, so GrUserDetails_Click
    // receives the row number that textMatrix and rowUserId use.
    connect(GrUserDetails, &QTableWidget::cellClicked, this, [this](int viewRow, int) {
        GrUserDetails_Click(viewRow + GrUserDetails->fixedRows());
    });
    connect(m_units, &shell::ui::UnitLists::deletePressed, this, &frmUserDetails::deleteAssignedUnits);

    // A change of the code unlinks the employee until the look-up links one again.
    new shell::ui::EmployeeCodeBox(
        TxEmpCode, {TxEmpName, TxDesignation, TxDepartment, TxUnit, nullptr, TxSlNo},
        [this](const QString &typed) { return m_store.employeeLookup(typed); });

    platform::onKey(TxUserGroup, Qt::Key_F1, [this] { lookupGroup(); });
    platform::onKey(TxFieldstaff, Qt::Key_F1, [this] { lookupFieldstaff(); });
    // Enter moves on from the group only once a group is shown, and from the name only once it has
    // non-blank text; the password may be left empty.
    platform::onEnter(TxUserGroup, [this] {
        if (!TxUserGroup->text().isEmpty())
            TxUserName->setFocus();
    });
    platform::onEnter(TxUserName, [this] {
        if (!TxUserName->text().trimmed().isEmpty())
            TxPwd->setFocus();
    });
    platform::onEnter(TxPwd, [this] { TxEmpCode->setFocus(); });
    platform::selectAllOnFocus(TxUserGroup);
    platform::selectAllOnFocus(TxEmpCode);

    platform::RecordActions keys;
    keys.newSave = [this] { CmNew_Click(); };
    keys.saving = [] { return true; }; // F5 in either mode, as F2
    keys.cancel = [this] { CmCancel_Click(); };
    keys.close = [this] { CmClose_Click(); };
    platform::FormKeys *formKeys = platform::recordKeys(this, keys);
    // Edit starts from the list only: during an entry it would lose what was typed.
    formKeys->onWhen(Qt::Key_F3, [this] { return !entering(); }, [this] { CmEdit_Click(); });
}

bool frmUserDetails::entering() const
{
    return CmNew->text() == kSaveCaption;
}

void frmUserDetails::FillList()
{
    platform::showingErrors([this] {
        const std::vector<shell::UserListRow> users = m_store.list();
        // Room for 29 users at first, ten more rows whenever the list is full.
        GrUserDetails->clearRows(30);
        int row = 0;
        for (const shell::UserListRow &u : users) {
            ++row;
            if (row >= GrUserDetails->rows())
                GrUserDetails->setRows(GrUserDetails->rows() + 10);
            GrUserDetails->setTextMatrix(row, ColGroupCode, u.groupCode);
            GrUserDetails->setTextMatrix(row, ColName, u.name);
            GrUserDetails->setTextMatrix(row, ColGroupName, u.groupName);
            GrUserDetails->setTextMatrix(row, ColId, QString::number(u.id));
            GrUserDetails->setTextMatrix(row, ColSlNo, u.empSlno);
            GrUserDetails->setTextMatrix(row, ColAcc, yesNo(u.loginAcc));
            GrUserDetails->setTextMatrix(row, ColAdvt, yesNo(u.loginAdvt));
            GrUserDetails->setTextMatrix(row, ColCirc, yesNo(u.loginCirc));
            GrUserDetails->setTextMatrix(row, ColSys, yesNo(u.loginSys));
            GrUserDetails->setTextMatrix(row, ColInv, yesNo(u.loginInv));
            GrUserDetails->setTextMatrix(row, ColHr, yesNo(u.loginHr));
            GrUserDetails->setTextMatrix(row, ColFieldstaffCode, u.fieldstaffCode);
            GrUserDetails->setTextMatrix(row, ColFieldstaffName, u.fieldstaffName);
        }
        // The first user row is selected; with no users that row is blank and rowUserId gives 0
        // for it.
        GrUserDetails->setRow(1);
    });
}

void frmUserDetails::SetEditMode(bool editing)
{
    // Cancel is in this list, so it can be pressed only while an entry is open.
    for (QWidget *w : std::initializer_list<QWidget *>{
             TxUserName, TxUserGroup, TxEmpCode, TxEmpName, TxDepartment, TxDesignation, TxUnit,
             TxSlNo, TxPwd, TxFieldstaff, ChHr, ChAccounts, ChAdvertisement, CmCancel}) {
        w->setEnabled(editing);
    }
    m_units->setEditing(editing);
    CmEdit->setEnabled(!editing);
    CmClose->setEnabled(!editing);
    CmNew->setText(editing ? kSaveCaption : kNewCaption);
    // Leaving entry mode always drops the edit flag, so the next New starts as an insert.
    if (!editing)
        m_editFlag = false;
}

void frmUserDetails::clearEmployee()
{
    for (QLineEdit *b : {TxEmpCode, TxEmpName, TxDesignation, TxDepartment, TxUnit, TxSlNo})
        b->clear();
}

void frmUserDetails::ClearFields()
{
    TxUserGroup->clear();
    m_groupCode.clear();
    TxUserName->clear();
    // An id of 0 means no saved user is shown; enteredUser passes it on and deleteAssignedUnits
    // refuses to act on it.
    m_userId = 0;
    TxPwd->clear();
    TxFieldstaff->clear();
    m_fieldstaffCode.clear();
    clearEmployee();
}

int frmUserDetails::rowUserId(int row) const
{
    // The heading row and blank rows give 0, which every caller treats as no user.
    if (row < GrUserDetails->fixedRows() || GrUserDetails->textMatrix(row, ColName).isEmpty())
        return 0;
    return GrUserDetails->textMatrix(row, ColId).toInt();
}

void frmUserDetails::selectUser(int id)
{
    // The search starts below the headings; when no row matches, the current row is left
    // unchanged.
    for (int row = 1; row < GrUserDetails->rows(); ++row) {
        if (rowUserId(row) == id) {
            GrUserDetails->setRow(row);
            return;
        }
    }
}

void frmUserDetails::showEmployee(const QString &slno)
{
    // The boxes are cleared first, so a serial with no matching employee leaves only the serial
    // showing.
    clearEmployee();
    TxSlNo->setText(slno);
    if (const std::optional<shell::LinkedEmployee> e = m_store.employee(slno)) {
        TxEmpCode->setText(e->code);
        // The serial is written again in the form the stored employee holds.
        TxSlNo->setText(e->slno);
        TxEmpName->setText(e->name);
        TxDepartment->setText(e->department);
        TxDesignation->setText(e->designation);
        TxUnit->setText(e->unit);
    }
}

void frmUserDetails::showUser(const shell::UserRecord &user)
{
    m_userId = user.id;
    TxUserName->setText(user.name);
    m_groupCode = user.groupCode;
    TxUserGroup->setText(user.groupName);
    m_fieldstaffCode = user.fieldstaffCode;
    TxFieldstaff->setText(user.fieldstaffName);
    ChAccounts->setChecked(user.loginAcc);
    ChAdvertisement->setChecked(user.loginAdvt);
    ChHr->setChecked(user.loginHr);
    // The stored password is never loaded into the box; it is cleared for every user shown.
    TxPwd->clear();
    showEmployee(user.empSlno);
    m_units->loadUser(user.id);
}

void frmUserDetails::GrUserDetails_Click(int row)
{
    // While an entry is open, clicks on the list are ignored so the typed values survive.
    if (entering())
        return;
    const int id = rowUserId(row);
    platform::showingErrors([&] {
        if (id == 0) {
            // A blank row only refreshes the available units and leaves the boxes as they are.
            m_units->FillAvailableUnits();
            return;
        }
        if (const std::optional<shell::UserRecord> user = m_store.load(id))
            showUser(*user);
    });
}

shell::UserRecord frmUserDetails::enteredUser() const
{
    shell::UserRecord u;
    u.id = m_userId;
    u.name = TxUserName->text();
    u.groupCode = m_groupCode;
    u.groupName = TxUserGroup->text();
    u.password = TxPwd->text();
    u.empSlno = TxSlNo->text();
    u.loginAdvt = ChAdvertisement->isChecked();
    u.loginAcc = ChAccounts->isChecked();
    u.loginHr = ChHr->isChecked();
    u.fieldstaffCode = m_fieldstaffCode;
    u.fieldstaffName = TxFieldstaff->text();
    // The units come from the assigned list on the Permissions tab.
    u.units = m_units->assignedCodes();
    return u;
}

void frmUserDetails::CmNew_Click()
{
    // The first press opens a blank entry; the second press, now labelled Save, falls through to
    // the save below.
    if (!entering()) {
        SetEditMode(true);
        ClearFields();
        platform::showingErrors([this] { m_units->FillAvailableUnits(); });
        SSTab->setCurrentIndex(kDetailsTab);
        TxUserGroup->setFocus();
        return;
    }
    // m_editFlag is set only by CmEdit_Click, so a set flag sends the save to an update of the
    // loaded user.
    if (m_editFlag) {
        if (UpdateRecord()) {
            m_editFlag = false;
            SetEditMode(false);
            FillList();
            // FillList rebuilds the grid and selects row 1, so the saved user is selected again
            // afterwards by its id.
            selectUser(m_userId);
        }
        return;
    }
    if (InsertRecord()) {
        FillList();
        SetEditMode(false);
        // InsertRecord stored the new id in m_userId, which lets selectUser find the new row.
        selectUser(m_userId);
    }
}

bool frmUserDetails::InsertRecord()
{
    const shell::UserSaveResult r = m_store.insert(enteredUser());
    if (!r.saved())
        return report(r, true);
    m_userId = r.id;
    // The box is left holding the trimmed name.
    TxUserName->setText(TxUserName->text().trimmed());
    // The typed password is cleared once the insert succeeds.
    TxPwd->clear();
    return true;
}

bool frmUserDetails::UpdateRecord()
{
    const shell::UserSaveResult r = m_store.update(enteredUser());
    if (!r.saved())
        return report(r, false);
    TxUserName->setText(TxUserName->text().trimmed());
    return true;
}

bool frmUserDetails::report(const shell::UserSaveResult &result, bool newUser)
{
    using shell::UserOutcome;
    switch (result.outcome) {
    case UserOutcome::Saved:
        return true;
    case UserOutcome::GroupMissing:
        platform::inform(kGroupMissing);
        SSTab->setCurrentIndex(kDetailsTab);
        TxUserGroup->setFocus();
        break;
    case UserOutcome::NameMissing:
        platform::inform(kNameMissing);
        SSTab->setCurrentIndex(kDetailsTab);
        TxUserName->setFocus();
        break;
    case UserOutcome::NoUnits:
        platform::refuse(kNoUnits);
        SSTab->setCurrentIndex(kPermissionsTab);
        break;
    case UserOutcome::NoModule:
        platform::refuse(kNoModule);
        SSTab->setCurrentIndex(kModulesTab);
        break;
    case UserOutcome::Duplicate:
        // A duplicate on insert gets kUserExists and sends focus to the name; a duplicate on
        // update gets kNameTaken and leaves focus where it is.
        platform::inform(newUser ? kUserExists : kNameTaken);
        if (newUser) {
            SSTab->setCurrentIndex(kDetailsTab);
            TxUserName->setFocus();
        }
        break;
    case UserOutcome::NoUser:
        platform::inform(kNoUser);
        break;
    case UserOutcome::Failed:
        // Failed shows the store's own error text.
        platform::inform(result.error);
        break;
    }
    // Every outcome except Saved reaches this line, so the caller keeps the entry open.
    return false;
}

void frmUserDetails::CmEdit_Click()
{
    if (entering())
        return;
    // The whole user comes from the database, so the save writes back nothing that
    // belongs to another user or to an earlier view.
    const int id = rowUserId(GrUserDetails->row());
    if (id == 0)
        return;
    std::optional<shell::UserRecord> user;
    // A database error shown by showingErrors ends the edit before entry mode starts.
    if (!platform::showingErrors([&] {
            user = m_store.load(id);
            if (user)
                showUser(*user);
        }))
        return;
    // The user has gone from the database, so the list is reloaded rather than an edit being
    // opened.
    if (!user) {
        platform::inform(kNoUser);
        FillList();
        return;
    }
    // The flag is set before SetEditMode(true), which only clears it when called with false.
    m_editFlag = true;
    SetEditMode(true);
}

void frmUserDetails::CmCancel_Click()
{
    // Cancel does not reload the selected user; it leaves the boxes blank, and SetEditMode(false)
    // drops the edit flag.
    ClearFields();
    SetEditMode(false);
}

void frmUserDetails::CmClose_Click()
{
    platform::unloadWindow(this);
}

void frmUserDetails::CmDisable_Click()
{
    // Without the DisableUser right, nothing further happens here.
    if (!shell::rights::allowed(shell::rights::Right::DisableUser))
        return;
    const int id = rowUserId(GrUserDetails->row());
    if (id == 0)
        return;
    if (platform::msgBox(kDisableQuestion, platform::Icon::Information,
                         platform::Buttons::OkCancel)
        != platform::Answer::Ok) {
        return;
    }
    bool disabled = false;
    // If the store reports that no user was disabled, the user is treated as gone and kNoUser is
    // shown.
    if (!platform::showingErrors([&] { disabled = m_store.disable(id); }))
        return;
    if (!disabled) {
        platform::inform(kNoUser);
        FillList();
        return;
    }
    platform::inform(kDisabled);
    FillList();
}

void frmUserDetails::lookupGroup()
{
    const auto row = frmListView::ShowForm(shell::UserStore::groupLookup(), this);
    // Help slots 1 and 2 of the session are cleared after every look-up, whether or not a row was
    // chosen.
    mdlTarvelo::session().HelpValue[1].clear();
    mdlTarvelo::session().HelpValue[2].clear();
    if (!row)
        return;
    // Column 1 of the chosen row is the group code kept for the save, and column 2 is the name
    // shown in the box.
    m_groupCode = row->value(1);
    TxUserGroup->setText(row->value(2));
}

void frmUserDetails::lookupFieldstaff()
{
    // The field-staff look-up is seeded with whatever is typed in the box.
    const auto row = frmListView::ShowForm(m_store.fieldstaffLookup(TxFieldstaff->text()), this);
    mdlTarvelo::session().HelpValue[1].clear();
    mdlTarvelo::session().HelpValue[2].clear();
    if (!row)
        return;
    m_fieldstaffCode = row->value(1);
    TxFieldstaff->setText(row->value(2));
}

void frmUserDetails::deleteAssignedUnits()
{
    // Only a saved user's rows exist to delete; a new user's units are only listed.
    if (!m_editFlag || m_userId == 0)
        return;
    const QString code = m_units->selectedAssignedUnit();
    if (code.isEmpty())
        return;
    // The unit is removed from the database first, and it moves back to the available list only if
    // that removal raised no error.
    if (!platform::showingErrors(
            [&] { shell::UnitAccess(mdlTarvelo::Conn()).remove(m_userId, {code}); }))
        return;
    m_units->giveBack({code});
}

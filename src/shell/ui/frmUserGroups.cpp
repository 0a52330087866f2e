/*
 * Keeps the user groups, each a code and a name, in a window derived from CodeNameListWindow,
 * which receives kEmptyName. The constructor builds the boxes, the grid and the buttons and hands
 * the grid to attachList. This class's own members supply the list rows, the next code, the insert
 * and the rename through m_store, and set the button states while an entry is open. As in the
 * other record windows, the New button's caption records whether an entry is open, and report
 * turns a refused save into a message and a focus change.
 */
#include "frmUserGroups.h"

#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/units.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNewCaption = QStringLiteral("New - F2");
// entering() compares CmNew's caption with this string, so setEntering's caption change is the
// record of an open entry.
const QString kSaveCaption = QStringLiteral("Save - F5");

} // namespace

frmUserGroups::frmUserGroups(QWidget *parent)
    : CodeNameListWindow(parent, kEmptyName),
      m_store(mdlTarvelo::Conn(), mdlTarvelo::session())
{
    setObjectName(QStringLiteral("frmUserGroups"));
    setWindowTitle(QStringLiteral("User Groups"));
    auto *label3 = new QLabel(QStringLiteral("User Groups"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    label3->setFont(titleFont);
    label3->setStyleSheet(QStringLiteral("color: #000080;"));
    auto *label1 = new QLabel(QStringLiteral("Code"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    TxCode = new QLineEdit(this);
    TxCode->setObjectName(QStringLiteral("TxCode"));
    // The code is never typed in; InsertRecord fills it from the code the store actually used.
    TxCode->setReadOnly(true);
    auto *label2 = new QLabel(QStringLiteral("Name"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    TxName = new QLineEdit(this);
    TxName->setObjectName(QStringLiteral("TxName"));
    platform::limitToColumn(TxName, QStringLiteral("tarvelo.usergroups.user_group_name"));
    auto *GrUser = new platform::FlexGrid(this);
    GrUser->setObjectName(QStringLiteral("GrUser"));
    GrUser->setCols(3);
    GrUser->setTextMatrix(0, 1, QStringLiteral("Code"));
    GrUser->setTextMatrix(0, 2, QStringLiteral("User Group"));
    GrUser->setColWidthTwips(0, 0);
    // Columns 0 and 1 are hidden, so only the group name shows, across 6125 twips.
    GrUser->setColWidthTwips(1, 0);
    GrUser->setColWidthTwips(2, 6125);
    auto *frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameShape(QFrame::StyledPanel);
    CmNew = platform::makeNamed<QPushButton>(frame1, "CmNew", kNewCaption);
    CmEdit = platform::makeNamed<QPushButton>(frame1, "CmEdit", QStringLiteral("Edit - F3"));
    CmCancel = platform::makeNamed<QPushButton>(frame1, "CmCancel", QStringLiteral("Cancel - F8"));
    CmClose = platform::makeNamed<QPushButton>(frame1, "CmClose", QStringLiteral("Close - F9"));

    auto *boxes = new QGridLayout;
    boxes->addWidget(label1, 0, 0);
    boxes->addWidget(TxCode, 0, 1);
    boxes->addWidget(label2, 1, 0);
    boxes->addWidget(TxName, 1, 1, 1, 4);
    for (int c = 1; c <= 4; ++c)
        boxes->setColumnStretch(c, 1);
    frame1->setLayout(platform::buttonRow({CmNew, CmEdit}, {CmCancel, CmClose}));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label3);
    layout->addLayout(boxes);
    layout->addWidget(GrUser, 1);
    layout->addWidget(frame1);
    // The window is as wide as the name column plus 60 pixels of margin, and 440 pixels tall.
    setFixedSize(platform::twipsToPixels(6125) + 60, 440);
    setProperty(platform::kOwnTabOrder, true);
    setTabOrder(TxCode, TxName);
    setTabOrder(TxName, CmNew);
    setTabOrder(CmNew, GrUser);
    setTabOrder(GrUser, CmEdit);
    setTabOrder(CmEdit, CmClose);
    // Tab order runs Code, Name, New, the list, Edit, Close, Cancel.
    setTabOrder(CmClose, CmCancel);

    connect(CmNew, &QPushButton::clicked, this, &frmUserGroups::CmNew_Click);
    connect(CmEdit, &QPushButton::clicked, this, &frmUserGroups::CmEdit_Click);
    connect(CmCancel, &QPushButton::clicked, this, &frmUserGroups::CmCancel_Click);
    connect(CmClose, &QPushButton::clicked, this, &frmUserGroups::CmClose_Click);
    attachList(GrUser);
    // The chain ends on New/Save, so that a second Enter presses it.
    platform::enterMovesAlong({TxCode, TxName, CmNew});
    platform::selectAllOnFocus(TxName);
    platform::RecordActions keys;
    keys.newSave = [this] { CmNew_Click(); }; // F5 as well, in either mode
    keys.cancel = [this] { CmCancel_Click(); };
    keys.close = [this] { CmClose_Click(); };
    platform::FormKeys *formKeys = platform::recordKeys(this, keys);
    // Edit starts from the list only: during an entry F3 would drop the typed group.
    formKeys->onWhen(Qt::Key_F3, [this] { return !entering(); }, [this] { CmEdit_Click(); });
    // Esc unloads the window.
    formKeys->unloadOnEsc();

    SetEditMode(false);
    FillList();
    CmNew->setFocus();
}

bool frmUserGroups::event(QEvent *event)
{
    // A fixed window: its child frame offers no minimise or maximise button.
    if (event->type() == QEvent::ParentChange) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            // CustomizeWindowHint makes only the listed hints apply, so the frame gets a title, a
            // system menu and a close button.
            frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        }
    }
    return QWidget::event(event);
}

bool frmUserGroups::entering() const
{
    return CmNew->text() == kSaveCaption;
}

void frmUserGroups::setEntering(bool entering)
{
    // Cancel is usable only during an entry, while Edit and Close are usable only outside one.
    CmCancel->setEnabled(entering);
    CmEdit->setEnabled(!entering);
    CmClose->setEnabled(!entering);
    CmNew->setText(entering ? kSaveCaption : kNewCaption);
}

std::optional<QString> frmUserGroups::nextCode()
{
    // When the store has no code to give, the user is told the number setup is missing and the
    // empty optional is returned to the caller.
    std::optional<QString> code = m_store.nextCode();
    if (!code)
        platform::inform(mdlTarvelo::kNumberSetupMissing);
    return code;
}

std::vector<CodeNameListWindow::Row> frmUserGroups::listRows()
{
    std::vector<Row> rows;
    // Each group becomes a row of code then name, in the order the store returns them.
    for (const shell::UserGroup &g : m_store.list())
        rows.push_back({g.code, g.name});
    return rows;
}

void frmUserGroups::CmClose_Click()
{
    platform::unloadWindow(this);
}

bool frmUserGroups::InsertRecord()
{
    // Only the name is passed; the store chooses the code.
    const shell::GroupSaveResult r = m_store.insert(TxName->text());
    if (!r.saved())
        return report(r, kGroupExists);
    // The code taken at the save, which another workstation may have moved on.
    TxCode->setText(r.code);
    TxName->setText(TxName->text().trimmed());
    return true;
}

bool frmUserGroups::UpdateRecord()
{
    // The rename is keyed on the code in TxCode, so that box must hold the loaded group's code.
    const shell::GroupSaveResult r = m_store.rename(TxCode->text(), TxName->text());
    // The duplicate message differs by caller: kGroupExists for an insert and kNameTaken for a
    // rename.
    if (!r.saved())
        return report(r, kNameTaken);
    TxName->setText(TxName->text().trimmed());
    return true;
}

bool frmUserGroups::report(const shell::GroupSaveResult &result, const QString &taken)
{
    using shell::GroupOutcome;
    switch (result.outcome) {
    case GroupOutcome::Saved:
        return true;
    case GroupOutcome::EmptyName:
        platform::inform(kEmptyName);
        TxName->setFocus();
        break;
    case GroupOutcome::Duplicate:
        platform::inform(taken);
        // Focus returns to the name so it can be corrected at once.
        TxName->setFocus();
        break;
    case GroupOutcome::NothingSaved:
        // NothingSaved and the remaining outcomes show a message without moving focus.
        platform::inform(kNothingSaved);
        break;
    case GroupOutcome::CounterMissing:
        platform::inform(mdlTarvelo::kNumberSetupMissing);
        break;
    case GroupOutcome::Failed:
        platform::inform(result.error);
        break;
    }
    // Every outcome except Saved returns false, so the entry stays open for correction.
    return false;
}

/*
 * Leave-type master built on RecordWindow, with boxes for the code, the name and the short code.
 * Its list shows the name, a hidden code and the short code, and saves go through m_store, which
 * also answers mayChange. FillList's row order and CopyRowToFields' positions (1 name, 2 code, 3
 * short code) must stay in step with listColumns.
 */
#include "frmLeaveTypeMaster.h"

#include "platform/ui/conventions.h"
#include "platform/ui/listsheet.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/textlimit.h"
#include "shell/session.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace masters::ui;

namespace {

const std::vector<platform::ListColumn> &listColumns()
{
    // The middle column has width 0 and no heading; it carries the code.
    static const std::vector<platform::ListColumn> columns = {
        {QStringLiteral("Leave Type"), 12000},
        {QString(), 0},
        {QStringLiteral("Short Code"), 3000}};
    return columns;
}

} // namespace

// kEmptyOnSave and kDuplicate go to the base. kEmptyOnEnter is the separate wording shown when
// Enter is pressed on a blank name.
frmLeaveTypeMaster::frmLeaveTypeMaster(QWidget *parent)
    : RecordWindow({kEmptyOnSave, kDuplicate}, parent),
      m_store(mdlTarvelo::Conn(), mdlTarvelo::session())
{
    setObjectName(QStringLiteral("frmLeaveTypeMaster"));
    setWindowTitle(QStringLiteral("Leave Types"));
    QWidget *title = titleLabel(this, QStringLiteral("Leave Types"));
    TxCode = codeBox(this);
    TxName = new QLineEdit(this);
    TxName->setObjectName(QStringLiteral("TxName"));
    platform::limitToColumn(TxName, QStringLiteral("hr_leavemaster.leave_name"));
    TxShortCode = new QLineEdit(this);
    TxShortCode->setObjectName(QStringLiteral("TxShortCode"));
    platform::limitToColumn(TxShortCode, QStringLiteral("hr_leavemaster.leave_short_code"));
    FbLeave = new platform::Sheet(this);
    FbLeave->setObjectName(QStringLiteral("FbLeave"));
    platform::setUpList(FbLeave, listColumns());

    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Code"), this), 0, 0);
    boxes->addWidget(TxCode, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Leave Type"), this), 1, 0);
    boxes->addWidget(TxName, 1, 1, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Short Code"), this), 2, 0);
    boxes->addWidget(TxShortCode, 2, 1);
    boxes->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(boxes);
    layout->addWidget(FbLeave, 1);
    layout->addWidget(buttons().frame);
    setFixedSize(560, 460);

    connectCycle({TxCode, TxName, FbLeave});
    // A blank or all-space name keeps the focus in the name box. Otherwise Enter moves to the
    // short code, and Enter there moves to New.
    platform::onEnter(TxName, [this] {
        if (TxName->text().trimmed().isEmpty()) {
            platform::inform(kEmptyOnEnter);
            TxName->setFocus();
        } else {
            TxShortCode->setFocus();
        }
    });
    platform::onEnter(TxShortCode, [this] { buttons().cmNew->setFocus(); });

    FillListShowingErrors();
    SetEditMode(false);
}

// The store's answer is the window's answer; nothing here adds to it.
bool frmLeaveTypeMaster::mayChange() const
{
    return m_store.mayChange();
}

QString frmLeaveTypeMaster::counterId() const
{
    return masters::LeaveTypeStore::counterId();
}

void frmLeaveTypeMaster::ClearFields()
{
    TxCode->clear();
    TxName->clear();
    TxShortCode->clear();
}

void frmLeaveTypeMaster::CopyRowToFields(int row)
{
    // Column 2 is the hidden code, column 1 the name and column 3 the short code.
    TxCode->setText(FbLeave->text(row, 2));
    TxName->setText(FbLeave->text(row, 1));
    TxShortCode->setText(FbLeave->text(row, 3));
}

void frmLeaveTypeMaster::setFieldsEnabled(bool enabled)
{
    TxCode->setEnabled(enabled);
    TxName->setEnabled(enabled);
    TxShortCode->setEnabled(enabled);
}

masters::SaveResult frmLeaveTypeMaster::InsertRecord()
{
    return showStored(m_store.insert(TxName->text(), TxShortCode->text()));
}

masters::SaveResult frmLeaveTypeMaster::UpdateRecord()
{
    // The update is keyed by the code in TxCode, and it rewrites both the name and the short code.
    return showStored(m_store.update(TxCode->text(), TxName->text(), TxShortCode->text()));
}

// After a save the name goes through masters::upperTrimmed, while the short code is only trimmed,
// so the short code keeps the case it was typed in.
masters::SaveResult frmLeaveTypeMaster::showStored(const masters::SaveResult &result)
{
    if (result.saved()) {
        TxName->setText(masters::upperTrimmed(TxName->text()));
        TxShortCode->setText(TxShortCode->text().trimmed());
    }
    return result;
}

void frmLeaveTypeMaster::FillList()
{
    std::vector<QStringList> rows;
    for (const masters::LeaveType &t : m_store.list())
        rows.push_back({t.name, t.code, t.shortCode});
    platform::fillList(FbLeave, listColumns(), rows);
}

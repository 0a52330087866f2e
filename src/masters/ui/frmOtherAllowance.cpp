/*
 * Maintains the pay heads in a form built on RecordWindow: a code box, a name box, an
 * Addition/Deduction pair of radio buttons and a list sheet of the stored heads. The overrides
 * supply the base window's fields and store calls. FillList loads the sheet from
 * PayHeadStore::list, and CopyRowToFields copies a sheet row back into the boxes. InsertRecord is
 * the only call that can save, since UpdateRecord always answers NothingSaved and editActs is
 * false.
 */
#include "frmOtherAllowance.h"

#include "platform/ui/conventions.h"
#include "platform/ui/listsheet.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/textlimit.h"
#include "shell/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace masters::ui;

namespace {

const QString kAddition = QStringLiteral("Addition");
const QString kDeduction = QStringLiteral("Deduction");

// One static column set is used both to set up FbAllowance and to fill it, so headings and widths
// match between the two. The order name, code, flag is the order FillList builds each row in, and
// CopyRowToFields reads them back from sheet columns 1, 2 and 3. The code column is given width 0.
const std::vector<platform::ListColumn> &listColumns()
{
    static const std::vector<platform::ListColumn> columns = {
        {QStringLiteral("Allowance"), 15000},
        {QStringLiteral("Allowance Code"), 0},
        {QStringLiteral("Flag"), 3000}};
    return columns;
}

} // namespace

frmOtherAllowance::frmOtherAllowance(QWidget *parent)
    : RecordWindow({kEmptyOnSave, kDuplicate}, parent),
      m_store(mdlTarvelo::Conn(), mdlTarvelo::session())
{
    setObjectName(QStringLiteral("frmOtherAllowance"));
    setWindowTitle(QStringLiteral("Other Allowance"));
    QWidget *title = titleLabel(this, QStringLiteral("Salary Adjustments"));
    TxCode = codeBox(this);
    TxName = new QLineEdit(this);
    TxName->setObjectName(QStringLiteral("TxName"));
    platform::limitToColumn(TxName, QStringLiteral("hr_otherallowance.allowance_name"));
    auto *flagFrame = new QGroupBox(this);
    OptAdd = new QRadioButton(kAddition, flagFrame);
    OptAdd->setObjectName(QStringLiteral("OptAdd"));
    OptSub = new QRadioButton(kDeduction, flagFrame);
    OptSub->setObjectName(QStringLiteral("OptSub"));
    FbAllowance = new platform::Sheet(this);
    FbAllowance->setObjectName(QStringLiteral("FbAllowance"));
    platform::setUpList(FbAllowance, listColumns());

    auto *options = new QHBoxLayout(flagFrame);
    options->addWidget(OptAdd);
    options->addWidget(OptSub);
    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Code"), this), 0, 0);
    boxes->addWidget(TxCode, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Allowance"), this), 1, 0);
    boxes->addWidget(TxName, 1, 1, 1, 2);
    boxes->addWidget(flagFrame, 2, 1, 1, 2);
    boxes->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(boxes);
    layout->addWidget(FbAllowance, 1);
    layout->addWidget(buttons().frame);
    setFixedSize(600, 480);

    connectCycle({TxCode, TxName, FbAllowance});
    // A name of only spaces counts as empty, so the message is shown and the focus stays in the
    // name; otherwise Enter moves on to the Addition button.
    platform::onEnter(TxName, [this] {
        if (TxName->text().trimmed().isEmpty()) {
            platform::inform(kEmptyOnEnter);
            TxName->setFocus();
        } else {
            OptAdd->setFocus();
        }
    });

    // The window opens with the stored heads listed, and SetEditMode(false) is applied after the
    // list is filled.
    FillListShowingErrors();
    SetEditMode(false);
}

bool frmOtherAllowance::mayChange() const
{
    return m_store.mayChange();
}

QString frmOtherAllowance::counterId() const
{
    return masters::PayHeadStore::counterId();
}

void frmOtherAllowance::ClearFields()
{
    // The flag chosen before stays chosen.
    TxCode->clear();
    TxName->clear();
}

void frmOtherAllowance::CopyRowToFields(int row)
{
    TxCode->setText(FbAllowance->text(row, 2));
    TxName->setText(FbAllowance->text(row, 1));
    const QString flag = FbAllowance->text(row, 3);
    // Flag text other than the two captions leaves both radio buttons as they were.
    if (flag == kAddition)
        OptAdd->setChecked(true);
    else if (flag == kDeduction)
        OptSub->setChecked(true);
}

// Only the code and name boxes are switched; the radio buttons keep whatever enabled state they
// already have.
void frmOtherAllowance::setFieldsEnabled(bool enabled)
{
    TxCode->setEnabled(enabled);
    TxName->setEnabled(enabled);
}

masters::SaveResult frmOtherAllowance::InsertRecord()
{
    // A checked OptAdd is passed as true for an addition. On success the name box is rewritten
    // through masters::upperTrimmed; on any other outcome it keeps the text as typed.
    const masters::SaveResult r = m_store.insert(TxName->text(), OptAdd->isChecked());
    if (r.saved())
        TxName->setText(masters::upperTrimmed(TxName->text()));
    return r;
}

masters::SaveResult frmOtherAllowance::UpdateRecord()
{
    // Edit never starts an update here; a head is only added.
    return {masters::Outcome::NothingSaved, TxCode->text(), {}};
}

void frmOtherAllowance::FillList()
{
    std::vector<QStringList> rows;
    // A stored flag of 0 shows as Addition and any other value shows as Deduction, e.g. 1 shows
    // Deduction.
    for (const masters::PayHead &h : m_store.list())
        rows.push_back({h.name, h.code, h.flag == 0 ? kAddition : kDeduction});
    platform::fillList(FbAllowance, listColumns(), rows);
}

/*
 * Holiday master built on RecordWindow. The overrides here give the base's New/Save, Edit and
 * Cancel cycle its boxes, its saves through m_store and its list. Each list row holds the date,
 * the description and a hidden code, and CopyRowToFields reads them back by position. So
 * listColumns, FillList and CopyRowToFields must change together.
 */
#include "frmHoliday.h"

#include "platform/ui/conventions.h"
#include "platform/ui/listsheet.h"
#include "platform/ui/datebox.h"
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
    // The third column, with width 0 and no heading, carries the holiday's code so that a chosen
    // row can be traced back to its record.
    static const std::vector<platform::ListColumn> columns = {
        {QStringLiteral("Date"), 2750}, {QStringLiteral("Description"), 12000}, {QString(), 0}};
    return columns;
}

} // namespace

// The two messages go to the base: one for an empty description, one for a date that is already a
// holiday.
frmHoliday::frmHoliday(QWidget *parent)
    : RecordWindow({kEmptyDescription, kDateTaken}, parent),
      m_store(mdlTarvelo::Conn(), mdlTarvelo::session())
{
    setObjectName(QStringLiteral("frmHoliday"));
    setWindowTitle(QStringLiteral("Holiday Master"));
    QWidget *title = titleLabel(this, QStringLiteral("Holiday Master"));
    TxCode = codeBox(this);
    // The date box uses kListDate, the same format the list is written in.
    DtHoliday = platform::namedDateBox(this, QStringLiteral("DtHoliday"), kListDate);
    TxRemarks = new QLineEdit(this);
    TxRemarks->setObjectName(QStringLiteral("TxRemarks"));
    platform::limitToColumn(TxRemarks, QStringLiteral("hr_holiday_master.holiday_desc"));
    FbHoliday = new platform::Sheet(this);
    FbHoliday->setObjectName(QStringLiteral("FbHoliday"));
    platform::setUpList(FbHoliday, listColumns());

    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Serlal No"), this), 0, 0);
    boxes->addWidget(TxCode, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Date"), this), 1, 0);
    boxes->addWidget(DtHoliday, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Remarks"), this), 2, 0);
    boxes->addWidget(TxRemarks, 2, 1, 1, 2);
    boxes->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(boxes);
    layout->addWidget(FbHoliday, 1);
    layout->addWidget(buttons().frame);
    setFixedSize(600, 460);

    connectCycle({TxCode, TxRemarks, FbHoliday});
    platform::onEnter(DtHoliday, [this] { TxRemarks->setFocus(); });
    // Enter on the remarks refuses a blank or all-space description and keeps the focus there;
    // otherwise it moves the focus on to New.
    platform::onEnter(TxRemarks, [this] {
        if (TxRemarks->text().trimmed().isEmpty()) {
            platform::inform(kEmptyDescription);
            TxRemarks->setFocus();
        } else {
            buttons().cmNew->setFocus();
        }
    });

    // The list is read before view mode is set.
    FillListShowingErrors();
    SetEditMode(false);
}

QString frmHoliday::counterId() const
{
    return masters::HolidayStore::counterId();
}

void frmHoliday::ClearFields()
{
    // The date stays: New keeps the date last shown.
    TxCode->clear();
    TxRemarks->clear();
}

void frmHoliday::CopyRowToFields(int row)
{
    // Sheet columns are counted from 1 here: 3 is the code, 1 the date and 2 the description, in
    // FillList's order. A date that does not parse with kListDate leaves the date box on its
    // previous date.
    TxCode->setText(FbHoliday->text(row, 3));
    const QDate date = QDate::fromString(FbHoliday->text(row, 1), kListDate);
    if (date.isValid())
        DtHoliday->setDate(date);
    TxRemarks->setText(FbHoliday->text(row, 2));
}

void frmHoliday::setFieldsEnabled(bool enabled)
{
    TxCode->setEnabled(enabled);
    TxRemarks->setEnabled(enabled);
    // An edit changes only the description: the date names the holiday being changed.
    DtHoliday->setEnabled(enabled && !editFlag());
}

// Both a new entry and a refused duplicate start at the date, since the date is what kDateTaken
// objects to.
QWidget *frmHoliday::newEntryFocus() const
{
    return DtHoliday;
}

QWidget *frmHoliday::duplicateFocus() const
{
    return DtHoliday;
}

masters::SaveResult frmHoliday::InsertRecord()
{
    // showStored changes the remarks box only when the store reports the row saved.
    return showStored(m_store.insert(DtHoliday->date(), TxRemarks->text()));
}

masters::SaveResult frmHoliday::UpdateRecord()
{
    // The update is keyed by TxCode. The date box is disabled while editing, so the update passes
    // the date the row was copied with.
    return showStored(m_store.update(TxCode->text(), DtHoliday->date(), TxRemarks->text()));
}

masters::SaveResult frmHoliday::showStored(const masters::SaveResult &result)
{
    if (result.saved())
        TxRemarks->setText(masters::upperTrimmed(TxRemarks->text()));
    return result;
}

void frmHoliday::FillList()
{
    std::vector<QStringList> rows;
    for (const masters::Holiday &h : m_store.list())
        rows.push_back({h.date.toString(kListDate), h.description, h.code});
    platform::fillList(FbHoliday, listColumns(), rows);
}

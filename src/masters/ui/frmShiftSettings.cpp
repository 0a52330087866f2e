/*
 * A window that lists the stored shifts and adds new ones, each with a name, work hours and a
 * start and end time. The constructor builds the boxes, a six-column grid and the shared record
 * buttons, wires the buttons and the Enter chain, and opens with the boxes disabled and the list
 * filled. A first press of New clears the boxes, shows the counter's next serial number and
 * enables entry. The second press, captioned Save, checks the name, inserts through the store,
 * returns to view mode and refills the grid. A change to the work hours or the start time proposes
 * an end time.
 */
#include "frmShiftSettings.h"

#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/timebox.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *label(QWidget *parent, const QString &text)
{
    return new QLabel(text, parent);
}

} // namespace

frmShiftSettings::frmShiftSettings(QWidget *parent)
    : QWidget(parent),
      m_store(mdlTarvelo::Conn(), mdlTarvelo::session()),
      m_buttons(this)
{
    setObjectName(QStringLiteral("frmShiftSettings"));
    setWindowTitle(QStringLiteral("Shift Settings"));
    QWidget *title = masters::ui::titleLabel(this, QStringLiteral("Shift Settings"));
    TxSerialNo = new QLabel(this);
    TxSerialNo->setObjectName(QStringLiteral("TxSerialNo"));
    TxSerialNo->setFrameShape(QFrame::Panel);
    TxSerialNo->setFrameShadow(QFrame::Sunken);
    TxShiftName = new QLineEdit(this);
    TxShiftName->setObjectName(QStringLiteral("TxShiftName"));
    platform::limitToColumn(TxShiftName, QStringLiteral("hr_shift.shift_name"));
    TxWorkHours = new QLineEdit(this);
    TxWorkHours->setObjectName(QStringLiteral("TxWorkHours"));
    // Times of the 12-hour clock, stored as they show.
    const QString clock = QStringLiteral("hh:mm:ss AP");
    DtStartTime = platform::namedTimeBox(this, QStringLiteral("DtStartTime"), clock);
    DtEndTime = platform::namedTimeBox(this, QStringLiteral("DtEndTime"), clock);
    GrShift = new platform::FlexGrid(this);
    GrShift->setObjectName(QStringLiteral("GrShift"));
    // Column 5 has an empty heading and a width of 0, so it takes no space on screen; widths are
    // in twips.
    GrShift->setCols(6);
    const QStringList headings = {QStringLiteral("Sl No"),      QStringLiteral("Shift Name"),
                                  QStringLiteral("Work Hours"), QStringLiteral("Start Time"),
                                  QStringLiteral("End Time"),   QString()};
    const int widths[] = {750, 7000, 1000, 1200, 1200, 0};
    for (int c = 0; c < 6; ++c) {
        GrShift->setTextMatrix(0, c, headings.at(c));
        GrShift->setColWidthTwips(c, widths[c]);
    }
    // Row 0 holds the headings, so 20 rows leave 19 for shifts; FillShiftList adds rows when there
    // are more shifts than that.
    GrShift->setRows(20);

    auto *boxes = new QGridLayout;
    boxes->addWidget(TxSerialNo, 0, 1);
    boxes->addWidget(label(this, QStringLiteral("Shift Name")), 1, 0);
    boxes->addWidget(TxShiftName, 1, 1, 1, 4);
    boxes->addWidget(label(this, QStringLiteral("Work Hours")), 2, 0);
    boxes->addWidget(TxWorkHours, 2, 1);
    boxes->addWidget(label(this, QStringLiteral("Start Time")), 3, 0);
    boxes->addWidget(DtStartTime, 3, 1);
    boxes->addWidget(label(this, QStringLiteral("End Time")), 3, 2);
    boxes->addWidget(DtEndTime, 3, 3);
    boxes->setColumnStretch(4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(boxes);
    layout->addWidget(GrShift, 1);
    layout->addWidget(m_buttons.frame);
    // The layout is fixed at 820 by 480 pixels, so the grid scrolls rather than the window
    // growing.
    setFixedSize(820, 480);

    // One slot serves both New and Save; CmNew_Click tells them apart by the New button's caption.
    connect(m_buttons.cmNew, &QPushButton::clicked, this, &frmShiftSettings::CmNew_Click);
    // Edit has no action: a saved shift is not changed here.
    connect(m_buttons.cmCancel, &QPushButton::clicked, this, [this] { SetShiftEditMode(false); });
    connect(m_buttons.cmClose, &QPushButton::clicked, this,
            [this] { platform::unloadWindow(this); });
    // Either input proposes an end time, so End Time follows whichever changed last; an end time
    // typed by hand stands until one of the two changes again.
    connect(TxWorkHours, &QLineEdit::textChanged, this, &frmShiftSettings::proposeEndTime);
    connect(DtStartTime, &platform::TimeBox::timeChanged, this, &frmShiftSettings::proposeEndTime);
    // Enter walks the boxes in order and ends on New, which reads Save in entry mode, so a second
    // Enter saves.
    platform::onEnter(TxShiftName, [this] { TxWorkHours->setFocus(); });
    platform::onEnter(TxWorkHours, [this] { DtStartTime->setFocus(); });
    platform::onEnter(DtStartTime, [this] { DtEndTime->setFocus(); });
    platform::onEnter(DtEndTime, [this] { m_buttons.cmNew->setFocus(); });
    platform::selectAllOnFocus(TxWorkHours);

    // Opened without a mode: the boxes wait for New, every button acts.
    TxShiftName->setEnabled(false);
    TxWorkHours->setEnabled(false);
    DtStartTime->setEnabled(false);
    DtEndTime->setEnabled(false);
    FillShiftList();
}

// Both times go back to midnight. The serial label is not touched here; CmNew_Click writes the
// next number after clearing.
void frmShiftSettings::ClearShift()
{
    TxShiftName->clear();
    TxWorkHours->clear();
    DtStartTime->setTime(QTime(0, 0));
    DtEndTime->setTime(QTime(0, 0));
}

// Only the boxes and the buttons change; the grid stays as it is. Cancel calls this alone, so the
// boxes keep what was typed and the serial label keeps the proposed number.
void frmShiftSettings::SetShiftEditMode(bool entering)
{
    TxShiftName->setEnabled(entering);
    TxWorkHours->setEnabled(entering);
    DtStartTime->setEnabled(entering);
    DtEndTime->setEnabled(entering);
    m_buttons.setEntering(entering);
}

// Numbers the shifts by their position in the list, not by a stored code. Inside showingErrors, a
// failed read is shown and the grid keeps whatever it held.
void frmShiftSettings::FillShiftList()
{
    platform::showingErrors([this] {
        const std::vector<masters::Shift> shifts = m_store.list();
        // The designed 19 rows, and as many more as there are shifts.
        GrShift->clearRows(std::max(20, int(shifts.size()) + 1));
        int row = 0;
        for (const masters::Shift &s : shifts) {
            ++row;
            GrShift->setTextMatrix(row, 0, QString::number(row));
            GrShift->setTextMatrix(row, 1, s.name);
            GrShift->setTextMatrix(row, 2, s.workHours);
            GrShift->setTextMatrix(row, 3, s.startTime);
            GrShift->setTextMatrix(row, 4, s.endTime);
        }
    });
}

void frmShiftSettings::proposeEndTime()
{
    // When masters::proposedEndTime gives no time, the End Time box keeps its value.
    if (const std::optional<QTime> end =
            masters::proposedEndTime(DtStartTime->time(), TxWorkHours->text()))
        DtEndTime->setTime(*end);
}

// The checks run in order: typed values that do not hold stop it first, then a refused right, then
// the caption decides between starting an entry and saving one.
void frmShiftSettings::CmNew_Click()
{
    if (!platform::typedValuesHold(this))
        return;
    if (!m_store.mayChange()) {
        platform::refuse(masters::ui::kNotAllowed);
        return;
    }
    if (!m_buttons.entering()) {
        m_buttons.cmNew->setText(masters::ui::kSaveCaption);
        ClearShift();
        platform::showingErrors([this] {
            // The number is read inside showingErrors, so a failed read is shown and entry still
            // opens; setText never runs, so the label keeps its earlier text.
            TxSerialNo->setText(mdlTarvelo::GetNumberSetup(masters::ShiftStore::counterId()));
        });
        SetShiftEditMode(true);
        TxShiftName->setFocus();
        return;
    }
    // A name of spaces alone counts as empty and is caught here, before any call to the store.
    if (TxShiftName->text().trimmed().isEmpty()) {
        platform::inform(kEmptyName);
        TxShiftName->setFocus();
        return;
    }
    // On a refusal the window stays in entry mode with the typed values, so they can be corrected
    // and saved again.
    if (!InsertShift())
        return;
    SetShiftEditMode(false);
    FillShiftList();
}

// Turns the store's outcome into a message and returns true only for Saved. Duplicate and
// NothingSaved end with false and no message of their own.
bool frmShiftSettings::InsertShift()
{
    const masters::SaveResult r = m_store.insert(
        {TxShiftName->text(), TxWorkHours->text(), DtStartTime->time(), DtEndTime->time()});
    switch (r.outcome) {
    case masters::Outcome::Saved:
        // The label shows the code the store gave the row, which replaces the number proposed when
        // New was pressed.
        TxSerialNo->setText(r.code);
        return true;
    case masters::Outcome::NotAllowed:
        platform::refuse(masters::ui::kNotAllowed);
        return false;
    case masters::Outcome::EmptyName:
        platform::inform(kEmptyName);
        TxShiftName->setFocus();
        return false;
    case masters::Outcome::CounterMissing:
        platform::inform(mdlTarvelo::kNumberSetupMissing);
        return false;
    case masters::Outcome::Failed:
        platform::inform(r.error);
        return false;
    case masters::Outcome::Duplicate:
    case masters::Outcome::NothingSaved:
        break;
    }
    return false;
}

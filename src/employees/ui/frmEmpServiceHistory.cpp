/*
 * A window that lists and edits the dated service notes of one employee; the employee's serial
 * travels in TxCode's tag while the box itself shows the displayed code. m_mode drives the window:
 * in View the list can be clicked to pick an entry, New fetches a serial from the counter and
 * enters NewEntry, and Edit enters Editing. The same New button then saves through
 * ServiceHistory's insert or update and returns to View. SetEditMode is the one switch for which
 * boxes are enabled, the button captions and the list lock. The worksheet keeps its headings in
 * row 1 and the entries from row 2 on, with each entry's serial in a hidden fourth column that a
 * click reads back.
 */
#include "frmEmpServiceHistory.h"

#include "employees/ui/controls.h"
#include "masters/ui/recordbuttons.h"
#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"
#include "shell/ui/tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using shell::ui::setTag;
using shell::ui::Tag;

using employees::ui::buddyLabel;
using employees::ui::button;
using employees::ui::textBox;

namespace {

// Column numbers count from 1, as the worksheet's do: date 1, comment 2 and author 3; chooseEntry
// reads the comment and the serial back through these constants.
constexpr int kCommentColumn = 2;
constexpr int kSerialColumn = 4; // kept beyond the last column shown
constexpr int kShownColumns = 3;

struct HistoryColumn
{
    const char *heading;
    int width; // in 1/256 of a character
};
// Widths are in 1/256 of a character: 3000 gives about 11.7 characters for the date, 21500 about
// 84 for the comment and 4000 about 15.6 for the author.
constexpr HistoryColumn kColumns[kShownColumns] = {
    {"Date", 3000}, {"Comment", 21500}, {"Created By", 4000}};

// Headings get bold text, a grey fill and borders on every side; entry rows get the same 8-point
// Arial with no fill and no borders.
platform::CellFormat listFormat(bool heading)
{
    platform::CellFormat f;
    f.fontName = QStringLiteral("ARIAL");
    f.fontSize = 8;
    f.bold = heading;
    if (heading) {
        f.fill = platform::Rgb{192, 192, 192};
        f.borders = platform::Borders::all();
    }
    return f;
}

} // namespace

frmEmpServiceHistory::frmEmpServiceHistory(QWidget *parent)
    : QWidget(parent)
    , m_history(mdlTarvelo::Conn())
{
    // The steps run in this order because layOut and connectControls use the controls that
    // createControls makes, and FormLoad ends in SetEditMode, which touches every button.
    createControls();
    layOut();
    connectControls();
    FormLoad();
}

void frmEmpServiceHistory::createControls()
{
    // The object name is the same text as kServiceBookWindow, the name by which the employee
    // windows open this book.
    setObjectName(QStringLiteral("frmEmpServiceHistory"));
    setWindowTitle(QStringLiteral("Service History"));

    Lb = masters::ui::titleLabel(this, QStringLiteral("Service History"), "Lb");

    TxCode = textBox(this, "TxCode");
    // The book's employee is the one handed over; the code is shown, never typed.
    TxCode->setReadOnly(true);
    TxName = textBox(this, "TxName");
    DtEntry = platform::namedDateBox(this, QStringLiteral("DtEntry"), QStringLiteral("dd-MM-yyyy"));
    TxSerialNo = textBox(this, "TxSerialNo");
    // The serial comes from the counter, or from the entry chosen in the list.
    TxSerialNo->setReadOnly(true);
    TxComment = textBox(this, "TxComment");
    platform::limitToColumn(TxComment, QStringLiteral("hr_emp_ser_history.emp_comment"));

    // CmNew's caption switches between kNewCaption and kSaveCaption in SetEditMode, because the
    // one button both starts an entry and saves it.
    CmNew = button(this, "CmNew", kNewCaption);
    CmEdit = button(this, "CmEdit", QStringLiteral("Edit - F3"));
    CmCancel = button(this, "CmCancel", QStringLiteral("Cancel - F8"));
    CmClose = button(this, "CmClose", QStringLiteral("Close - F9"));

    FbHistory = new platform::Sheet(this);
    FbHistory->setObjectName(QStringLiteral("FbHistory"));
}

void frmEmpServiceHistory::layOut()
{
    auto *boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    boxes->setVerticalSpacing(6);
    // Row 0 holds the code in column 1 and the name across columns 2 to 4; row 1 holds the date
    // and, right-aligned, the serial in column 4; row 2 holds the comment across columns 1 to 4.
    // Only column 2 stretches.
    boxes->addWidget(buddyLabel(this, QStringLiteral("Employee"), TxCode), 0, 0);
    boxes->addWidget(TxCode, 0, 1);
    boxes->addWidget(TxName, 0, 2, 1, 3);
    boxes->addWidget(buddyLabel(this, QStringLiteral("Date"), DtEntry), 1, 0);
    boxes->addWidget(DtEntry, 1, 1);
    boxes->addWidget(buddyLabel(this, QStringLiteral("Serial No"), TxSerialNo), 1, 3,
                     Qt::AlignRight);
    boxes->addWidget(TxSerialNo, 1, 4);
    boxes->addWidget(buddyLabel(this, QStringLiteral("Comment"), TxComment), 2, 0);
    boxes->addWidget(TxComment, 2, 1, 1, 4);
    boxes->setColumnStretch(2, 1);
    TxCode->setFixedWidth(130);
    DtEntry->setFixedWidth(130);
    TxSerialNo->setFixedWidth(130);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lb);
    layout->addLayout(boxes);
    // New, Edit and Cancel form one group and Close the other, and the list then takes all the
    // spare height.
    layout->addLayout(platform::buttonRow({CmNew, CmEdit, CmCancel}, {CmClose}));
    layout->addWidget(FbHistory, 1);
    resize(860, 480);
}

void frmEmpServiceHistory::connectControls()
{
    connect(CmNew, &QPushButton::clicked, this, &frmEmpServiceHistory::CmNew_Click);
    connect(CmEdit, &QPushButton::clicked, this, &frmEmpServiceHistory::CmEdit_Click);
    connect(CmCancel, &QPushButton::clicked, this, &frmEmpServiceHistory::CmCancel_Click);
    // Close goes through platform::unloadWindow, the same call the close key makes below.
    connect(CmClose, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    // Only the clicked row matters; chooseEntry ignores the click outside View mode and on the
    // heading row.
    connect(FbHistory, &platform::Sheet::clicked, this,
            [this](int row, int) { chooseEntry(row); });

    // Enter moves from the date to the comment and then to New, so a note can be typed and saved
    // from the keyboard alone.
    platform::onEnter(DtEntry, [this] { TxComment->setFocus(); });
    platform::onEnter(TxComment, [this] { CmNew->setFocus(); });
    platform::onEnter(TxName, [this] { nameEntered(); });
    platform::selectAllOnFocus(TxName);

    // The keys follow the buttons: what a disabled button refuses, its key refuses too,
    // so F9 does not drop an entry half typed and F3 does not turn a new entry into an edit.
    platform::RecordActions keys;
    keys.newSave = [this] { CmNew_Click(); };
    // saving is true in NewEntry and Editing, the same test CmNew_Click uses to decide between
    // saving and starting a new entry.
    keys.saving = [this] { return m_mode != Mode::View; };
    keys.edit = [this] {
        if (CmEdit->isEnabled())
            CmEdit_Click();
    };
    keys.cancel = [this] {
        if (CmCancel->isEnabled())
            CmCancel_Click();
    };
    keys.close = [this] {
        if (CmClose->isEnabled())
            platform::unloadWindow(this);
    };
    platform::recordKeys(this, keys);
}

void frmEmpServiceHistory::FormLoad()
{
    // Row 1 holds the headings and is frozen so it stays in view while the list scrolls; a maximum
    // of one row means the list starts with no entries.
    platform::Worksheet &ws = FbHistory->worksheet();
    ws.setMaxCols(kShownColumns);
    ws.setMaxRows(1);
    for (int c = 1; c <= kShownColumns; ++c) {
        ws.setText(1, c, QString::fromLatin1(kColumns[c - 1].heading));
        ws.setColWidth256(c, kColumns[c - 1].width);
    }
    ws.setFormat({1, 1, 1, kShownColumns}, listFormat(true));
    ws.setFrozen(1, 0);
    FbHistory->setHeadersVisible(false);
    // The date defaults to today, and SetEditMode(false) puts the window in View mode with the
    // list unlocked.
    DtEntry->setDate(QDate::currentDate());
    SetEditMode(false);
}

void frmEmpServiceHistory::SetForm(const QString &serial, const QString &name,
                                   const QString &code)
{
    // An entry begun for the previous employee is dropped, never stored under this one.
    if (m_mode != Mode::View)
        SetEditMode(false);
    // The serial goes into TxCode's tag and the displayed code into its text; note() and
    // FillServiceHistory read the tag, so the displayed code never reaches the store.
    setTag(TxCode, serial);
    TxName->setText(name);
    TxCode->setText(code);
    // The mode is View by now, so CmNew_Click starts a new entry for this employee instead of
    // saving one.
    CmNew_Click();
    show();
}

void frmEmpServiceHistory::CmNew_Click()
{
    // When typedValuesHold refuses, neither a new entry nor a save goes ahead.
    if (!platform::typedValuesHold(this))
        return;
    if (m_mode != Mode::View) {
        save();
        return;
    }
    ClearServiceNote();
    QString serial;
    platform::showingErrors(
        [&] { serial = mdlTarvelo::GetNumberSetup(employees::ServiceHistory::kCounterId); });
    TxSerialNo->setText(serial);
    // SetEditMode(true) does not set the mode, so NewEntry is set after it; FillServiceHistory
    // then reloads the list for this employee.
    SetEditMode(true);
    m_mode = Mode::NewEntry;
    DtEntry->setFocus();
    FillServiceHistory();
}

void frmEmpServiceHistory::save()
{
    // Nothing is stored while the name is empty or the comment holds only blanks; the focus goes
    // to the box that must be filled.
    if (TxName->text().isEmpty()) {
        platform::inform(kHistoryMissing);
        TxName->setFocus();
        return;
    }
    if (TxComment->text().trimmed().isEmpty()) {
        platform::inform(kHistoryMissing);
        TxComment->setFocus();
        return;
    }
    // Editing updates the entry whose serial is in TxSerialNo, and NewEntry inserts; a failed save
    // keeps the mode, so the typed note is not lost.
    const bool saved = m_mode == Mode::Editing ? UpdateServiceNote() : InsertServiceNote();
    if (!saved)
        return;
    SetEditMode(false);
    FillServiceHistory();
}

void frmEmpServiceHistory::CmEdit_Click()
{
    // Edit works on whatever serial and comment the boxes hold at that moment: the entry last
    // clicked in the list, or the one last saved.
    SetEditMode(true);
    m_mode = Mode::Editing;
    TxComment->setFocus();
}

void frmEmpServiceHistory::CmCancel_Click()
{
    // Cancel only changes the mode; the boxes keep their text until the next New clears the
    // comment or a click in the list fills it.
    SetEditMode(false);
}

employees::ServiceNote frmEmpServiceHistory::note() const
{
    // The serial passed to the store is the tag of TxCode, not the code the box displays.
    return {TxSerialNo->text(), Tag(TxCode), TxComment->text(), DtEntry->date()};
}

employees::ServiceNoteAuthor frmEmpServiceHistory::author() const
{
    const auto &session = mdlTarvelo::session();
    // The author is made of the session's unit, company and user id.
    return {session.UnitCode, session.CompCode, session.userIdNumber()};
}

bool frmEmpServiceHistory::InsertServiceNote()
{
    // On success the serial that the store returns replaces the one New showed.
    const employees::ServiceNoteSave r = m_history.insert(note(), author());
    if (!r.saved()) {
        platform::inform(r.error);
        return false;
    }
    TxSerialNo->setText(r.serial);
    return true;
}

bool frmEmpServiceHistory::UpdateServiceNote()
{
    const employees::ServiceNoteSave r = m_history.update(note(), author());
    // NothingChanged gets its own message; Failed falls through to show the store's error text.
    switch (r.outcome) {
    case employees::ServiceNoteSave::Outcome::Saved:
        return true;
    case employees::ServiceNoteSave::Outcome::NothingChanged:
        platform::inform(kNothingSaved);
        return false;
    case employees::ServiceNoteSave::Outcome::Failed:
        break;
    }
    platform::inform(r.error);
    return false;
}

void frmEmpServiceHistory::FillServiceHistory()
{
    platform::Worksheet &ws = FbHistory->worksheet();
    // Emptied first: the rows of the employee shown before must not stay below.
    ws.setMaxRows(1);
    std::vector<employees::ServiceEntry> entries;
    // A database error leaves the list with its heading row only, refreshed, and shows the error
    // text.
    try {
        entries = m_history.entries(Tag(TxCode));
    } catch (const platform::DbError &e) {
        FbHistory->refresh();
        platform::inform(e.text());
        return;
    }
    // row ends at the last filled row: with three entries it ends at 4, and rows 2 to 4 get the
    // entry format across the three shown columns; with no entries it stays at 1 and no format is
    // set.
    int row = 1;
    for (const employees::ServiceEntry &e : entries) {
        ++row;
        ws.setText(row, 1, platform::shortDate(e.date));
        ws.setText(row, kCommentColumn, e.comment);
        ws.setText(row, 3, e.author);
        // The serial goes into column 4, outside setMaxCols(kShownColumns), so it is kept for
        // chooseEntry but has no heading, width or format.
        ws.setText(row, kSerialColumn, e.serial);
    }
    if (row > 1)
        ws.setFormat({2, 1, row, kShownColumns}, listFormat(false));
    FbHistory->refresh();
}

void frmEmpServiceHistory::SetEditMode(bool editing)
{
    // All four boxes follow the editing flag, TxCode included even though it is read-only;
    // TxSerialNo is not in the list, so its enabled state never changes here.
    for (QWidget *w : std::initializer_list<QWidget *>{TxCode, TxName, TxComment, DtEntry})
        w->setEnabled(editing);
    // Edit and Close are off while an entry is typed and Cancel is on only then; the key handlers
    // check these same enabled states.
    CmEdit->setEnabled(!editing);
    CmClose->setEnabled(!editing);
    CmCancel->setEnabled(editing);
    CmNew->setText(editing ? kSaveCaption : kNewCaption);
    // Only the entries are locked; the headings stay readable.
    if (QWidget *entries = FbHistory->findChild<QWidget *>(QStringLiteral("paneMain")))
        entries->setEnabled(!editing);
    if (!editing) {
        // Only leaving edit mode resets m_mode; when entering it, the caller sets the mode.
        m_mode = Mode::View;
        // The boxes just disabled may hold the focus; New takes it, so that the
        // function keys act at once.
        const QWidget *focus = focusWidget();
        if (!focus || !focus->isEnabled())
            CmNew->setFocus();
    }
}

void frmEmpServiceHistory::ClearServiceNote()
{
    TxComment->clear();
}

void frmEmpServiceHistory::chooseEntry(int row)
{
    const platform::Worksheet &ws = FbHistory->worksheet();
    // A click on the heading row, past the last row or while an entry is being typed changes
    // nothing, and neither does a row with no serial.
    if (m_mode != Mode::View || row < 2 || row > ws.maxRows())
        return;
    const QString serial = ws.text(row, kSerialColumn);
    if (serial.isEmpty())
        return;
    // Only the comment and the serial are copied from the row; the date box keeps what it already
    // shows.
    TxComment->setText(ws.text(row, kCommentColumn));
    TxSerialNo->setText(serial);
}

void frmEmpServiceHistory::nameEntered()
{
    // Enter in the name box checks that it is filled, showing kNameMissing if not, and otherwise
    // moves the focus to New.
    if (TxName->text().isEmpty()) {
        platform::inform(kNameMissing);
        TxName->setFocus();
        return;
    }
    CmNew->setFocus();
}

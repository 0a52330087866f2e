/*
 * Holds what every entry list shares. The constructor builds the controls and wires buttons and
 * keys; a member then calls layOut and FormLoad. A fill runs FillList → takeListing (date boxes,
 * then the member's takeFilters) → writeRows, which asks the member for rows and puts them under
 * the headings. The last listing written is kept in m_listed, so a save in a window beside the
 * list can reread the same rows. Each server call runs inside platform::showingErrors, which shows
 * the error, and the window stays usable.
 */
#include "entrylistwindow.h"

#include "masters/ui/recordbuttons.h"
#include "platform/db.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/savedrecords.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "shell/markers.h"
#include "shell/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace inputs::ui {

namespace {

QPushButton *listButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Auto-default is off so that a focused button does not also act as the default button when
    // Enter is pressed in a box.
    b->setAutoDefault(false);
    return b;
}

} // namespace

EntryListWindow::EntryListWindow(Setup setup, QWidget *parent)
    : QWidget(parent)
    , m_setup(std::move(setup))
{
    setObjectName(m_setup.objectName);
    setWindowTitle(m_setup.caption);

    DtFrom = platform::namedDateBox(this, QStringLiteral("DtFrom"), QStringLiteral("dd-MM-yyyy"));
    m_sheet = new platform::Sheet(this);
    m_sheet->setObjectName(QString::fromLatin1(m_setup.sheetName));
    m_new = listButton(this, "CmNew", masters::ui::kNewCaption);
    m_view = listButton(this, "CmView", QStringLiteral("View - F3"));
    m_delete = listButton(this, m_setup.deleteName, QStringLiteral("Delete - F6"));
    m_export = listButton(this, "CmExport", QStringLiteral("Export - F11"));
    m_close = listButton(this, "CmClose", masters::ui::kCloseCaption);
    // Nothing lies behind these; they say so rather than do nothing when pressed.
    m_view->setEnabled(false);
    // Delete is enabled only for members whose Setup says it acts; the member connects the action
    // itself through deleteButton().
    m_delete->setEnabled(m_setup.deleteActs);

    connect(m_new, &QPushButton::clicked, this, &EntryListWindow::CmNew_Click);
    connect(m_export, &QPushButton::clicked, this, &EntryListWindow::CmExport_Click);
    connect(m_close, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });
    // Only the row of the double-click counts; the column is ignored.
    connect(m_sheet, &platform::Sheet::dblClicked, this,
            [this](int row, int) { listRowClicked(row); });
    // The handlers are handed over in the order new entry, fill, close.
    platform::listKeys(
        this, [this] { CmNew_Click(); }, [this] { FillList(); },
        [this] { platform::unloadWindow(this); });
    // The reread uses the listing last written, not what the boxes show now, and does nothing
    // before the first fill.
    if (!m_setup.relistAfterSaves.isEmpty())
        platform::relistAfterSaves(this, m_setup.relistAfterSaves, [this] {
            if (m_listed)
                writeRows(*m_listed);
        });
}

void EntryListWindow::layOut(const QList<QWidget *> &filters)
{
    auto *top = new QHBoxLayout;
    auto *from = new QLabel(QStringLiteral("From"), this);
    from->setBuddy(DtFrom);
    top->addWidget(from);
    top->addWidget(DtFrom);
    for (QWidget *w : filters)
        top->addWidget(w);
    top->addStretch(1);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_new, m_view, m_delete, m_export, m_close})
        buttons->addWidget(b);

    auto *page = new QVBoxLayout(this);
    page->addWidget(masters::ui::titleLabel(this, m_setup.caption));
    page->addLayout(top);
    page->addWidget(m_sheet, 1);
    page->addLayout(buttons);
    // Wide enough for the shown columns of a list.
    resize(820, 520);
}

void EntryListWindow::FormLoad()
{
    platform::setUpList(m_sheet, m_setup.columns);
    // Row 1 is the headings, so the heading of the right-aligned column is aligned with its cells.
    if (m_setup.rightAligned > 0)
        m_sheet->worksheet().setAlignment(platform::CellRange::cell(1, m_setup.rightAligned),
                                          platform::HAlign::Right, platform::VAlign::Center);
    // With no marker type, the From box keeps the date it was created with.
    if (m_setup.markerType.isEmpty())
        return;
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    // A failed lookup of the default day leaves the From box unchanged.
    platform::showingErrors([&] {
        DtFrom->setDate(shell::firstOpenDayAfterMarker(platform::Db::shared(), m_setup.markerType,
                                                       s.CompCode, s.UnitCode,
                                                       QDate::currentDate()));
    });
}

QDate EntryListWindow::fromDate() const
{
    return DtFrom->date();
}

void EntryListWindow::FillList()
{
    // A refused box leaves the sheet and m_listed as they were.
    if (const std::optional<Listing> listing = takeListing())
        writeRows(*listing);
}

std::optional<EntryListWindow::Listing> EntryListWindow::takeListing()
{
    // The date boxes are checked before fromDate() reads them.
    if (!platform::typedValuesHold(this))
        return std::nullopt;
    // To and employee start empty; a member's takeFilters fills in what its boxes show.
    Listing listing{fromDate(), {}, {}};
    if (!takeFilters(listing))
        return std::nullopt;
    return listing;
}

void EntryListWindow::writeRows(const Listing &listing)
{
    std::vector<QStringList> listed;
    // If rows() throws, the function returns before m_listed or the sheet change.
    if (!platform::showingErrors([&] { listed = rows(listing); }))
        return;
    // A fill that failed left the rows before it on the sheet, and with them what they listed.
    m_listed = listing;
    platform::fillList(m_sheet, m_setup.columns, listed);
    // Data rows start under the headings, so n rows take sheet rows 2 to n+1 (3 rows: rows 2 to
    // 4). An empty listing aligns nothing.
    if (m_setup.rightAligned > 0 && !listed.empty())
        m_sheet->worksheet().setAlignment(
            {2, m_setup.rightAligned, int(listed.size()) + 1, m_setup.rightAligned},
            platform::HAlign::Right, platform::VAlign::Center);
    listFilled(int(listed.size()));
}

int EntryListWindow::currentEntryRow() const
{
    // A row whose first column is empty holds no entry, so it counts as 0, just as the headings
    // do.
    const int row = platform::listRow(m_sheet, m_sheet->currentRow());
    return row > 0 && !m_sheet->text(row, 1).isEmpty() ? row : 0;
}

void EntryListWindow::CmNew_Click()
{
    // A new entry starts on the day the From box shows.
    if (platform::typedValuesHold(this))
        newEntry();
}

void EntryListWindow::listRowClicked(int row)
{
    // With headingOpens, row 1 is passed through as itself rather than mapped by listRow; any
    // other row maps to its listed row or to 0.
    const int listed = m_setup.headingOpens && row == 1 ? 1 : platform::listRow(m_sheet, row);
    if (listed > 0 && !m_sheet->text(listed, 1).isEmpty())
        openRow(listed);
}

void EntryListWindow::startEntry(const QString &windowName, const QDate &day)
{
    // The slot is called by name with a direct connection, so SetForm(QDate) must be invokable on
    // the window, and it runs before startEntry returns.
    if (QWidget *window = platform::Windows::showByName(windowName))
        QMetaObject::invokeMethod(window, "SetForm", Qt::DirectConnection, Q_ARG(QDate, day));
}

void EntryListWindow::CmExport_Click()
{
    // The proposed file name is made from the caption and the session's unit code.
    platform::exportQuietly(
        *m_sheet, platform::captionFileName(m_setup.caption, mdlTarvelo::session().UnitCode));
}

} // namespace inputs::ui

/*
 * A modal pick list. ShowForm runs a LookupQuery and fills an eleven-column grid: column 0 is
 * hidden, row 0 holds the captions and records start at row 1. The user then narrows by typing in
 * the search box or moves in the grid. ShowForm returns the chosen row, or nothing. A choice also
 * copies the row into the session's HelpValue before the dialog accepts; Esc or closing returns
 * nothing. The dialog is shown only after load succeeds, so an empty result or a DbError returns
 * nothing without a window.
 */
#include "frmListView.h"

#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/units.h"
#include "shell/session.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Column 0 plus the ten columns a query can describe.
constexpr int kColumns = 11;
// The list opens scrolled so that the last sixteen rows show, so it is as tall as that.
constexpr int kVisibleRows = 16;
// The dialog's least height, in twips, however short the grid.
constexpr int kHeightTwips = 5010;
} // namespace

frmListView::frmListView(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListView"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    m_grid = new platform::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("GrHelp"));
    m_grid->setCols(kColumns);
    m_grid->setRows(1);
    m_grid->setColWidthTwips(0, 0);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_grid);
    layout->addWidget(m_search);

    connect(m_search, &QLineEdit::textChanged, this, &frmListView::search);
    connect(m_grid, &platform::FlexGrid::enterPressed, this, [this] { choose(); });
    // A double click on the caption row chooses nothing.
    connect(m_grid, &platform::FlexGrid::dblClicked, this, [this](int row, int) {
        if (row >= 1)
            choose();
    });
    // The filter takes Down and Enter from the search box before the line edit sees them.
    m_search->installEventFilter(this);
    platform::selectAllOnFocus(m_search);
}

std::optional<shell::LookupRow> frmListView::ShowForm(const shell::LookupQuery &query,
                                                      QWidget *caller)
{
    // Without a caller, the dialog sits over whichever window is active.
    QWidget *over = caller ? caller->window() : QApplication::activeWindow();
    frmListView list(over);
    try {
        if (!list.load(query))
            return std::nullopt;
    } catch (const platform::DbError &e) {
        platform::refuse(e.text());
        return std::nullopt;
    }
    list.centreOver(over);
    list.exec();
    return list.chosen();
}

bool frmListView::load(const shell::LookupQuery &query)
{
    const platform::Reader r = mdlTarvelo::Conn().query(query.sql, query.params);
    if (r.eof())
        return false;

    setWindowTitle(query.caption);
    // Only this many columns get data, although all ten captions and widths are set.
    const int fields = query.fieldCount();

    m_grid->setColWidthTwips(0, 0);
    for (int c = 1; c <= 10; ++c) {
        // Columns are indexed 1 to 10, so query.columns needs at least eleven entries.
        const shell::LookupColumn &col = query.columns[size_t(c)];
        // The name column gives up room for the scroll bar.
        const int width = c == 2 && col.width > 0 ? col.width - 450 : col.width;
        m_grid->setColWidthTwips(c, width);
        m_grid->setTextMatrix(0, c, col.caption);
    }
    m_grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);

    m_records = r.rowCount();
    // One row more than the records, for the caption row.
    m_grid->setRows(m_records + 1);
    int row = 0;
    for (const QVariantList &record : r.rows()) {
        ++row;
        for (int c = 1; c <= fields; ++c) {
            // Field 0 goes to column 1. A NULL, or a field beyond the record, shows as empty.
            const QVariant v = record.value(c - 1);
            m_grid->setTextMatrix(row, c, v.isNull() ? QString() : v.toString());
        }
    }

    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    const int headerHeight = m_grid->horizontalHeader()->sizeHint().height();
    // High enough for the caption row and sixteen rows.
    const int gridHeight = 2 * m_grid->frameWidth() + headerHeight + kVisibleRows * rowHeight;
    m_grid->setFixedSize(platform::twipsToPixels(query.width - 80), gridHeight);
    m_search->setFixedWidth(m_grid->width());
    const int height = std::max(platform::twipsToPixels(kHeightTwips),
                                gridHeight + m_search->sizeHint().height() + 6);
    setFixedSize(m_grid->width() + 4, height);

    // Row 1 is current, on its first visible column, while the focus goes to the search box.
    m_grid->setCurrentCell(1, firstShownColumn());
    m_search->setFocus();
    return true;
}

void frmListView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A long list opens on its last rows, while its first row stays the current one.
    if (!m_scrolled && m_records > 15)
        m_grid->setTopRow(m_records - 15);
    m_scrolled = true;
}

int frmListView::firstShownColumn() const
{
    for (int c = 1; c < kColumns; ++c) {
        if (!m_grid->isColumnHidden(c))
            return c;
    }
    // Zero when every data column is hidden.
    return 0;
}

void frmListView::search(const QString &text)
{
    if (text.isEmpty()) {
        highlight(1);
        return;
    }
    // The typed text is compared with the same-length start of the name column, ignoring case.
    // Example: "ra" finds "Rakesh".
    const QString wanted = text.toUpper();
    for (int row = 1; row <= m_records; ++row) {
        // A row without a code ends the search, as the space below the last row does.
        if (m_grid->textMatrix(row, 1).isEmpty())
            return;
        if (m_grid->textMatrix(row, 2).left(int(text.size())).toUpper() == wanted) {
            highlight(row);
            return;
        }
    }
    // No row starts so: the list stays as it was.
}

void frmListView::highlight(int row)
{
    // Rows outside 1 to m_records are ignored, so the empty text's highlight(1) does nothing on an
    // empty grid.
    if (row < 1 || row > m_records)
        return;
    // The found row is scrolled to the top of the view.
    m_grid->setTopRow(row);
    m_grid->setCurrentCell(row, firstShownColumn());
}

void frmListView::choose()
{
    const int row = m_grid->row();
    // The caption row, or no current row, chooses nothing.
    if (row < 1 || row > m_records)
        return;
    m_chosen = rowValues(row);
    auto &help = mdlTarvelo::session().HelpValue;
    // Index 0 of HelpValue is left untouched; indexes from 1 take the chosen row's values.
    for (size_t c = 1; c < help.size(); ++c)
        help[c] = m_chosen->values[c];
    accept();
}

void frmListView::reject()
{
    // Esc and the close button leave everything as it was.
    m_chosen.reset();
    QDialog::reject();
}

shell::LookupRow frmListView::rowValues(int row) const
{
    shell::LookupRow values;
    // All ten columns are copied, empty ones included, whatever the field count.
    for (int c = 1; c <= 10; ++c)
        values.values[size_t(c)] = m_grid->textMatrix(row, c);
    return values;
}

bool frmListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Down moves the focus into the grid and is consumed.
        if (key->key() == Qt::Key_Down) {
            m_grid->setFocus();
            return true;
        }
        if (platform::isEnterKey(key->key())) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmListView::centreOver(QWidget *caller)
{
    // Without a visible caller, the dialog centres on its own screen's available area.
    QRect area = caller && caller->isVisible() ? caller->frameGeometry()
                                               : screen()->availableGeometry();
    move(area.center() - rect().center());
}

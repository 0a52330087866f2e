/*
 * FlexGrid lays flex-grid row numbers over a QTableWidget. With one fixed row, grid row 0 is the
 * horizontal header and grid row r is view row r - 1, converted by toView and fromView, so the
 * public methods take grid rows and the signals give them. Texts go through itemAt, which makes
 * items when first needed, and each text written raises m_needed so that a column widens to its
 * widest text. refit measures every column again when a font changes. Tick lists keep "0" or "1"
 * in a value column, and each write to that column redraws the row's picture.
 */
#include "flexgrid.h"

#include "conventions.h"
#include "imagelist.h"
#include "units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace platform {

FlexGrid::FlexGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab and Shift+Tab leave the grid for the window's next or previous control, as they leave
    // any box; the arrow keys move between its cells. A detail grid is typed into through its
    // cell editor, whose keys are its own.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Rows are the font's line height plus 6 pixels, so a 16-pixel font gives 22-pixel rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAlternatingRowColors(false);
    setWordWrap(false);

    // The table reports -1 when no cell is current, for example after the rows are cleared, so
    // rowColChanged only ever gives a data row.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (r >= 0)
            Q_EMIT rowColChanged(fromView(r), c);
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
        // The tick toggles before clicked is emitted, so a handler that reads the row sees the new
        // state.
        if (m_tickToggle == TickToggle::ClickOrEnter)
            toggleTick(fromView(r));
        Q_EMIT clicked(fromView(r), c);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (m_tickToggle == TickToggle::DoubleClick)
            toggleTick(fromView(r));
        Q_EMIT dblClicked(fromView(r), c);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT scrolled(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT scrolled(); });
}

void FlexGrid::setFixedRows(int fixedRows)
{
    // Any positive count becomes 1; setFixedRows(2) still gives a single heading row, shown as the
    // header.
    m_fixedRows = fixedRows > 0 ? 1 : 0;
    horizontalHeader()->setVisible(m_fixedRows == 1);
}

void FlexGrid::setRows(int rows)
{
    // rows counts the fixed row, so setRows(5) with a heading makes 4 table rows and rows() gives
    // 5 back; a count below the fixed rows leaves none.
    setRowCount(std::max(0, rows - m_fixedRows));
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(cols);
    // Header items are made for every column, and headings already there are kept.
    for (int c = 0; c < cols; ++c) {
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem());
    }
}

QTableWidgetItem *FlexGrid::itemAt(int row, int col)
{
    // The heading row's cells are the header items.
    if (row < m_fixedRows) {
        QTableWidgetItem *h = horizontalHeaderItem(col);
        if (!h) {
            h = new QTableWidgetItem();
            setHorizontalHeaderItem(col, h);
        }
        return h;
    }
    QTableWidgetItem *it = item(toView(row), col);
    if (!it) {
        it = new QTableWidgetItem();
        // A new cell takes the alignment setColAlignment gave its column, else the default left
        // and centred.
        it->setTextAlignment(m_alignment.value(col, m_defaultAlignment));
        setItem(toView(row), col, it);
    }
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    // Reading outside the grid gives an empty text, so callers can read past the end.
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return QString();
    const QTableWidgetItem *it =
        row < m_fixedRows ? horizontalHeaderItem(col) : item(toView(row), col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    // Auto-grow adds rows only for a non-empty text in a data row: with rows() at 3,
    // setTextMatrix(5, 0, "x") grows the grid to 6 rows.
    if (m_autoGrow && row >= rows() && row >= m_fixedRows && !text.isEmpty())
        growTo(row);
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return;
    itemAt(row, col)->setText(text);
    // Writing the tick value column redraws that row's picture.
    if (col == m_tickValueCol && row >= m_fixedRows)
        drawTick(row);
    makeRoomFor(row, col, text);
}

void FlexGrid::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    // Widths measured in the old font no longer hold.
    if (event->type() == QEvent::FontChange)
        refit();
}

void FlexGrid::refit()
{
    // Columns are measured afresh, but makeRoomFor only widens, so a column never narrows here.
    m_needed.clear();
    for (int c = 0; c < columnCount(); ++c) {
        for (int r = 0; r < rows(); ++r)
            makeRoomFor(r, c, textMatrix(r, c));
    }
}

void FlexGrid::makeRoomFor(int row, int col, const QString &text)
{
    if (text.isEmpty())
        return;
    const bool heading = row < m_fixedRows;
    QFont font = heading ? horizontalHeader()->font() : this->font();
    if (heading)
        font.setBold(true); // the heading style draws bold
    const QFontMetrics fm(font);
    // A heading has the header's padding and border; a cell the view's text margins and
    // its grid line; both a little to spare for rounding in the text layout.
    const int margin = heading ? 2 * horizontalHeader()->style()->pixelMetric(
                                     QStyle::PM_HeaderMargin, nullptr, horizontalHeader())
                                     + 10
                               : 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                           nullptr, this)
                                      + 1)
                                     + 5;
    int needs = 0;
    // A text of several lines needs the width of its widest line.
    for (const QString &part : text.split(QLatin1Char('\n')))
        needs = std::max(needs, fm.horizontalAdvance(part) + margin);
    // m_needed only grows; a column not yet measured counts as 0.
    if (needs <= m_needed.value(col))
        return;
    m_needed[col] = needs;
    // A hidden column keeps what it needs, so setColWidthTwips can apply it once the column is
    // shown.
    if (!isColumnHidden(col) && columnWidth(col) < needs)
        setColumnWidth(col, needs);
}

void FlexGrid::setCellPicture(int row, int col, const QIcon &icon)
{
    // Pictures go only on data rows, never on headings.
    if (col < 0 || col >= columnCount() || row < m_fixedRows || row >= rows())
        return;
    itemAt(row, col)->setIcon(icon);
}

void FlexGrid::setCellPicture(int row, int col, int imageIndex)
{
    setCellPicture(row, col, ImageList::image(imageIndex));
}

void FlexGrid::setCellFont(int row, int col, const QFont &font)
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return;
    itemAt(row, col)->setFont(font);
}

void FlexGrid::setCellColors(int row, int col, const QColor &foreground, const QColor &background)
{
    if (col < 0 || col >= columnCount() || row < m_fixedRows || row >= rows())
        return;
    QTableWidgetItem *it = itemAt(row, col);
    it->setForeground(foreground);
    it->setBackground(background);
}

void FlexGrid::addItem(const QStringList &texts, int before)
{
    // A `before` in the heading row (the default -1) appends, and one past the end is clamped to
    // the end; with a heading, before = 3 inserts at view row 2, which becomes grid row 3.
    const int viewRow = before < m_fixedRows ? rowCount() : std::min(toView(before), rowCount());
    insertRow(viewRow);
    // Texts beyond the column count are dropped, and missing ones leave empty cells.
    for (int c = 0; c < columnCount() && c < texts.size(); ++c) {
        itemAt(fromView(viewRow), c)->setText(texts.at(c));
        makeRoomFor(fromView(viewRow), c, texts.at(c));
    }
}

void FlexGrid::removeItem(int row)
{
    if (row >= m_fixedRows && row < rows())
        removeRow(toView(row));
}

void FlexGrid::clearRows(int rows)
{
    // clearContents leaves the header items, so the headings stay.
    clearContents();
    setRows(rows);
}

void FlexGrid::growTo(int row)
{
    // The grid is never shrunk here.
    if (row >= rows())
        setRows(row + 1);
}

void FlexGrid::setColWidthTwips(int col, int twips)
{
    // The twips are kept so that colWidthTwips gives back what was set, even for a hidden column;
    // zero or less hides it.
    m_widthTwips[col] = twips;
    if (twips <= 0) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        // Never narrower than the widest text the column has shown.
        setColumnWidth(col, std::max(twipsToPixels(twips), m_needed.value(col)));
    }
}

int FlexGrid::colWidthTwips(int col) const
{
    // A column never given twips reports its pixel width converted.
    return m_widthTwips.value(col, int(pixelsToTwips(columnWidth(col))));
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    m_alignment[col] = alignment;
    // Existing cells are realigned; cells made later take the alignment in itemAt.
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem *it = item(r, col))
            it->setTextAlignment(alignment);
    }
}

int FlexGrid::row() const
{
    const int r = currentRow();
    return r < 0 ? -1 : fromView(r);
}

void FlexGrid::setRow(int row)
{
    // The current column is kept, or column 0 when there is none.
    setCurrentCell(row, std::max(0, currentColumn()));
}

void FlexGrid::setCurrentCell(int row, int col)
{
    // The heading row and rows past the end are ignored.
    if (row >= m_fixedRows && row < rows())
        QTableWidget::setCurrentCell(toView(row), col);
}

int FlexGrid::topRow() const
{
    const int r = rowAt(0);
    // An empty grid has no row at the top of the viewport, so the first data row is given.
    return r < 0 ? m_fixedRows : fromView(r);
}

void FlexGrid::setTopRow(int row)
{
    if (row < m_fixedRows || row >= rows())
        return;
    // The scroll bar counts rows when the view scrolls per item; if the top row still differs,
    // scrollTo puts it at the top.
    verticalScrollBar()->setValue(toView(row));
    if (rowAt(0) != toView(row)) {
        const QModelIndex idx = model()->index(toView(row), 0);
        scrollTo(idx, QAbstractItemView::PositionAtTop);
    }
}

QRect FlexGrid::cellRect(int row, int col) const
{
    const QModelIndex idx = model()->index(toView(row), col);
    QRect r = visualRect(idx);
    // visualRect is in viewport coordinates; moving it by the viewport's position adds the header
    // and frame.
    r.translate(viewport()->pos());
    return r;
}

void FlexGrid::settle()
{
    executeDelayedItemsLayout();
    updateGeometries();
}

void FlexGrid::setHeadingStyle(const QColor &foreground, const QColor &background)
{
    // The header is drawn bold, which is why makeRoomFor measures headings in bold.
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: %1; background-color: %2; "
                       "font-weight: bold; padding: 2px; border: 1px solid #808080; }")
            .arg(foreground.name(), background.name()));
}

void FlexGrid::setHeadingFont(const QFont &font)
{
    horizontalHeader()->setFont(font);
    // The headings' widths change with their font.
    refit();
}

void FlexGrid::setTickColumns(int valueCol, int pictureCol)
{
    m_tickValueCol = valueCol;
    m_tickPictureCol = pictureCol;
    drawTicks();
}

bool FlexGrid::isSpareRow(int row) const
{
    // A grid that isn't a tick list treats every row as spare, so the tick operations leave it
    // alone.
    return !isTickList() || textMatrix(row, m_tickValueCol).isEmpty();
}

bool FlexGrid::isTicked(int row) const
{
    return !isSpareRow(row) && textMatrix(row, m_tickValueCol).trimmed() == QLatin1String("0");
}

void FlexGrid::setTicked(int row, bool chosen)
{
    if (!isTickList() || row < m_fixedRows || row >= rows())
        return;
    // It goes through setTextMatrix so that the picture is redrawn with the value.
    setTextMatrix(row, m_tickValueCol, chosen ? QStringLiteral("0") : QStringLiteral("1"));
}

void FlexGrid::toggleTick(int row)
{
    if (isSpareRow(row) || row < m_fixedRows || row >= rows())
        return;
    setTicked(row, !isTicked(row));
    // Emitted only when a row was actually toggled.
    Q_EMIT tickToggled(row);
}

void FlexGrid::invertTicks(int endRow)
{
    // rowsBelow makes -1 mean every row and clamps a larger end: endRow 4 covers rows 1 to 3.
    for (int r = m_fixedRows; r < rowsBelow(endRow); ++r) {
        if (!isSpareRow(r))
            setTicked(r, textMatrix(r, m_tickValueCol).trimmed() == QLatin1String("1"));
    }
}

void FlexGrid::setAllTicks(bool chosen, int endRow)
{
    for (int r = m_fixedRows; r < rowsBelow(endRow); ++r) {
        if (!isSpareRow(r))
            setTicked(r, chosen);
    }
}

QStringList FlexGrid::tickedTexts(int col, int endRow) const
{
    QStringList texts;
    for (int r = m_fixedRows; r < rowsBelow(endRow); ++r) {
        // isTicked skips spare rows.
        if (isTicked(r))
            texts << textMatrix(r, col);
    }
    return texts;
}

void FlexGrid::drawTicks()
{
    if (!isTickList())
        return;
    for (int r = m_fixedRows; r < rows(); ++r)
        drawTick(r);
}

void FlexGrid::drawTick(int row)
{
    // Without a picture column inside the grid nothing is drawn.
    if (!isTickList() || m_tickPictureCol < 0 || m_tickPictureCol >= columnCount())
        return;
    const QString value = textMatrix(row, m_tickValueCol).trimmed();
    if (value.isEmpty()) {
        // A spare row loses its picture.
        if (QTableWidgetItem *it = item(toView(row), m_tickPictureCol))
            it->setIcon(QIcon());
        return;
    }
    // "0" shows image 12 and "1" image 13; a value that isn't a number reads as 0.
    setCellPicture(row, m_tickPictureCol, int(value.toDouble()) + ImageList::kChosen);
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // A keyDown handler that deals with the key accepts the event.
    event->ignore();
    // The event arrives ignored; a handler claims the key by accepting it.
    Q_EMIT keyDown(event);
    if (event->isAccepted())
        return;
    // Accepted, so the key doesn't go on to the parent window.
    event->accept();
    if (isEnterKey(event->key())) {
        // In ClickOrEnter mode the row toggles before enterPressed is emitted.
        if (m_tickToggle == TickToggle::ClickOrEnter)
            toggleTick(row());
        Q_EMIT enterPressed(row(), col());
        return;
    }
    // Arrows and the other keys keep the table's own handling.
    QTableWidget::keyPressEvent(event);
}

} // namespace platform

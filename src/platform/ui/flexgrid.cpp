#include "flexgrid.h"

#include "units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace platform {

FlexGrid::FlexGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAlternatingRowColors(false);
    setWordWrap(false);

    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (r >= 0)
            Q_EMIT rowColChanged(fromView(r), c);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { Q_EMIT dblClicked(fromView(r), c); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT scrolled(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT scrolled(); });
}

void FlexGrid::setFixedRows(int fixedRows)
{
    m_fixedRows = fixedRows > 0 ? 1 : 0;
    horizontalHeader()->setVisible(m_fixedRows == 1);
}

void FlexGrid::setRows(int rows)
{
    setRowCount(std::max(0, rows - m_fixedRows));
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(cols);
    for (int c = 0; c < cols; ++c) {
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem());
    }
}

QTableWidgetItem *FlexGrid::itemAt(int row, int col)
{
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
        it->setTextAlignment(m_alignment.value(col, m_defaultAlignment));
        setItem(toView(row), col, it);
    }
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return QString();
    const QTableWidgetItem *it =
        row < m_fixedRows ? horizontalHeaderItem(col) : item(toView(row), col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (col < 0 || col >= columnCount() || row < 0 || row >= rows())
        return;
    itemAt(row, col)->setText(text);
}

void FlexGrid::setCellPicture(int row, int col, const QIcon &icon)
{
    if (col < 0 || col >= columnCount() || row < m_fixedRows || row >= rows())
        return;
    itemAt(row, col)->setIcon(icon);
}

void FlexGrid::addItem(const QStringList &texts, int before)
{
    const int viewRow = before < m_fixedRows ? rowCount() : std::min(toView(before), rowCount());
    insertRow(viewRow);
    for (int c = 0; c < columnCount() && c < texts.size(); ++c)
        itemAt(fromView(viewRow), c)->setText(texts.at(c));
}

void FlexGrid::removeItem(int row)
{
    if (row >= m_fixedRows && row < rows())
        removeRow(toView(row));
}

void FlexGrid::clearRows(int rows)
{
    clearContents();
    setRows(rows);
}

void FlexGrid::setColWidthTwips(int col, int twips)
{
    m_widthTwips[col] = twips;
    if (twips <= 0) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, twipsToPixels(twips));
    }
}

int FlexGrid::colWidthTwips(int col) const
{
    return m_widthTwips.value(col, int(pixelsToTwips(columnWidth(col))));
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    m_alignment[col] = alignment;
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
    setCurrentCell(row, std::max(0, currentColumn()));
}

void FlexGrid::setCurrentCell(int row, int col)
{
    if (row >= m_fixedRows && row < rows())
        QTableWidget::setCurrentCell(toView(row), col);
}

int FlexGrid::topRow() const
{
    const int r = rowAt(0);
    return r < 0 ? m_fixedRows : fromView(r);
}

void FlexGrid::setTopRow(int row)
{
    if (row < m_fixedRows || row >= rows())
        return;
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
    r.translate(viewport()->pos());
    return r;
}

void FlexGrid::setHeadingStyle(const QColor &foreground, const QColor &background)
{
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: %1; background-color: %2; "
                       "font-weight: bold; padding: 2px; border: 1px solid #808080; }")
            .arg(foreground.name(), background.name()));
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // A keyDown handler that deals with the key accepts the event.
    event->ignore();
    Q_EMIT keyDown(event);
    if (event->isAccepted())
        return;
    event->accept();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed(row(), col());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace platform

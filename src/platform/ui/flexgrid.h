#pragma once

#include <QIcon>
#include <QTableWidget>

namespace platform {

// A read-only grid with the row and column arithmetic of the classic flex grid: with
// one fixed row, row 0 is the heading row (shown as the header) and the data rows are
// 1 to rows() - 1. A column of width 0 is hidden but keeps its text.
class FlexGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);

    void setFixedRows(int fixedRows); // 0 or 1
    int fixedRows() const { return m_fixedRows; }

    void setRows(int rows);
    int rows() const { return rowCount() + m_fixedRows; }
    void setCols(int cols);
    int cols() const { return columnCount(); }

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    void setCellPicture(int row, int col, const QIcon &icon);
    // Adds a row at the end (or before `before`) with the given texts.
    void addItem(const QStringList &texts, int before = -1);
    void removeItem(int row);
    // Empties every data row and sets the row count.
    void clearRows(int rows);

    void setColWidthTwips(int col, int twips);
    int colWidthTwips(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    int row() const; // the current row, or -1
    int col() const { return currentColumn(); }
    void setRow(int row);
    void setCurrentCell(int row, int col);
    int topRow() const;
    void setTopRow(int row);

    // The cell's rectangle in the grid's own coordinates (for an editor laid over it).
    QRect cellRect(int row, int col) const;

    void setHeadingStyle(const QColor &foreground, const QColor &background);

Q_SIGNALS:
    void rowColChanged(int row, int col);
    void dblClicked(int row, int col);
    void enterPressed(int row, int col);
    // Handlers that deal with the key accept the event; otherwise the grid moves.
    void keyDown(QKeyEvent *event);
    void scrolled();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int toView(int row) const { return row - m_fixedRows; }
    int fromView(int row) const { return row + m_fixedRows; }
    QTableWidgetItem *itemAt(int row, int col);

    int m_fixedRows = 1;
    Qt::Alignment m_defaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QHash<int, Qt::Alignment> m_alignment;
    QHash<int, int> m_widthTwips;
};

} // namespace platform

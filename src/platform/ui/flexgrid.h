#pragma once

#include <QIcon>
#include <QTableWidget>

#include <algorithm>

namespace platform {

// A read-only grid with the row and column arithmetic of the classic flex grid: with
// one fixed row, row 0 is the heading row (shown as the header) and the data rows are
// 1 to rows() - 1. A column of width 0 is hidden but keeps its text.
//
// As a tick list (setTickColumns), a hidden value column holds "0" for a chosen row and
// "1" for one not chosen (empty: a spare row) and the picture column shows image value + 12
// of the shared image list; a double-click (or, as chosen, a click or Enter) toggles a row.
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
    // Image `imageIndex` of the shared image list (platform::ImageList).
    void setCellPicture(int row, int col, int imageIndex);
    void setCellFont(int row, int col, const QFont &font);
    void setCellColors(int row, int col, const QColor &foreground, const QColor &background);
    // Adds a row at the end (or before `before`) with the given texts.
    void addItem(const QStringList &texts, int before = -1);
    void removeItem(int row);
    // Empties every data row and sets the row count.
    void clearRows(int rows);
    // Adds rows so that `row` exists; grids are sized to their data.
    void growTo(int row);
    // With auto-grow, writing a text below the last row adds the rows it needs.
    void setAutoGrow(bool on) { m_autoGrow = on; }
    bool autoGrow() const { return m_autoGrow; }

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
    // Lays the rows out now (row changes are otherwise laid out at the next paint), so
    // scrolling and cell rectangles are right at once.
    void settle();

    void setHeadingStyle(const QColor &foreground, const QColor &background);
    void setHeadingFont(const QFont &font);

    // Tick lists.
    enum class TickToggle { DoubleClick, ClickOrEnter, None };
    void setTickColumns(int valueCol, int pictureCol);
    void setTickToggle(TickToggle how) { m_tickToggle = how; }
    bool isTickList() const { return m_tickValueCol >= 0; }
    bool isSpareRow(int row) const;
    bool isTicked(int row) const;
    void setTicked(int row, bool chosen);
    // A spare row is left alone.
    void toggleTick(int row);
    // Every entry above `endRow` (every entry when -1): a chosen one is no longer chosen
    // and the others are chosen.
    void invertTicks(int endRow = -1);
    void setAllTicks(bool chosen, int endRow = -1);
    // The texts of column `col` of the chosen rows above `endRow` (of every row when -1),
    // in row order.
    QStringList tickedTexts(int col, int endRow = -1) const;
    // Shows each row's tick picture again.
    void drawTicks();

Q_SIGNALS:
    void rowColChanged(int row, int col);
    void clicked(int row, int col);
    void dblClicked(int row, int col);
    void tickToggled(int row);
    void enterPressed(int row, int col);
    // Handlers that deal with the key accept the event; otherwise the grid moves.
    void keyDown(QKeyEvent *event);
    void scrolled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int toView(int row) const { return row - m_fixedRows; }
    int rowsBelow(int endRow) const { return endRow < 0 ? rows() : std::min(endRow, rows()); }
    int fromView(int row) const { return row + m_fixedRows; }
    QTableWidgetItem *itemAt(int row, int col);
    void drawTick(int row);
    // A column grows to show a heading or a value whole (its designed width is kept).
    void makeRoomFor(int row, int col, const QString &text);
    void refit();

    int m_fixedRows = 1;
    Qt::Alignment m_defaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QHash<int, Qt::Alignment> m_alignment;
    QHash<int, int> m_widthTwips;
    QHash<int, int> m_needed; // pixels the widest text of a column needs
    bool m_autoGrow = false;
    int m_tickValueCol = -1;
    int m_tickPictureCol = -1;
    TickToggle m_tickToggle = TickToggle::DoubleClick;
};

} // namespace platform

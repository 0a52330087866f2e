#pragma once

#include "platform/ui/columnfit.h"
#include "platform/workbook.h"

#include <QFont>
#include <QFrame>
#include <QHash>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QGridLayout;
class QTabBar;

namespace platform {

class SheetModel;
class SheetPane;

// The spreadsheet grid of the lists and reports. It shows a Workbook: typed cells with
// their fonts, colours, fills, borders, alignment and number formats, merged cells, column
// widths (hidden columns included), row heights, frozen heading rows and columns, text
// running on over empty neighbours, and a tab per sheet when the book has several. Cells
// are written through the book (or the shorthands below); the view catches up once per
// turn of the event loop, or at once on refresh(). Rows and columns count from 1. The
// cells show in the table view "paneMain"; frozen rows and columns in "paneTop",
// "paneLeft" and "paneCorner"; the sheets' tabs are "sheetTabs". The sheet is only read, and
// one stop in its window's tab order: Tab, or a click on any of its panes (a heading too),
// brings the focus into "paneMain", and from there Tab and Shift+Tab leave the sheet as they
// leave a box, while the arrow keys move between its cells.
class Sheet : public QFrame, private WorkbookListener
{
    Q_OBJECT

public:
    explicit Sheet(QWidget *parent = nullptr);
    ~Sheet() override;

    Workbook &book() { return m_book; }
    const Workbook &book() const { return m_book; }
    // Shows a book built elsewhere (a report's table) in place of the present one.
    void setBook(Workbook &&book);

    // The sheet on show, and its shorthands.
    Worksheet &worksheet() { return m_book.active(); }
    const Worksheet &worksheet() const { return m_book.active(); }
    int activeSheet() const { return m_book.activeSheet(); }
    void setActiveSheet(int index);
    void setText(int row, int col, const QString &text) { worksheet().setText(row, col, text); }
    void setNumber(int row, int col, double value) { worksheet().setNumber(row, col, value); }
    QString text(int row, int col) const { return worksheet().text(row, col); }
    void clearRange(const CellRange &range, Clear what = Clear::All)
    {
        worksheet().clearRange(range, what);
    }

    // The current cell, 0 and 0 when there is none.
    int currentRow() const { return m_row; }
    int currentCol() const { return m_col; }
    void setCurrentCell(int row, int col);
    // The first row shown under the frozen rows; setting it scrolls the sheet.
    int topRow() const;
    void setTopRow(int row);
    // Scrolls as little as needed to bring the row into view.
    void showRow(int row);

    void setHeadersVisible(bool visible);
    // Captions in the column headings in place of the column letters, from column 1 on; a
    // column without one keeps its letters.
    void setColumnHeadings(const QStringList &headings);
    QString columnHeading(int col) const;
    // A cell's whole text as its tip, in black bold Arial 9 on yellow.
    void setTextTips(bool on);
    bool textTips() const { return m_textTips; }

    // The whole book, or the sheet on show under the name given, each column as wide as its
    // values need in the spreadsheet programs (xlsWidths).
    bool exportXls(const QString &path, QString *error = nullptr) const;
    bool exportSheetXls(const QString &path, const QString &sheetName,
                        QString *error = nullptr) const;

    // Brings the view up to date with the book now.
    void refresh();

    // The column whose text runs on into the empty cell, 0 when none. Only a text alone in
    // its row (a title) runs on; in a row of values each value stays in its column.
    int runOnFrom(int row, int col) const;

    // The pixel rectangle of a cell in this widget's coordinates (empty when not shown).
    QRect cellRect(int row, int col) const;

Q_SIGNALS:
    void clicked(int row, int col);
    void dblClicked(int row, int col);
    void currentCellChanged(int row, int col);
    void activeSheetChanged(int index);

private:
    friend class SheetModel;
    enum Pane { Corner, Top, Left, Main };

    void workbookChanged(const Worksheet *sheet, int changes) override;
    void layOut();
    // A column shows at least its designed width, and more where a value or heading in a
    // row of values needs it in the sheet's fonts (the book keeps the designed width; an
    // export writes the width the values need).
    void fitColumns();
    int shownWidth(int col) const;
    // A row shows at least its designed height, and more where the font of one of its cells
    // needs it (the book keeps the designed height); a hidden row 0.
    int shownHeight(int row) const;
    // Works out the rows that a font makes taller than designed; whether they changed.
    bool fitRows();
    void layOutPane(Pane pane);
    void syncTabs();
    void paneCurrentChanged(Pane pane, const QModelIndex &index);
    Pane paneOf(int row, int col) const;
    QFont fontFor(int style) const;

    Workbook m_book;
    std::array<SheetPane *, 4> m_panes{};
    std::array<SheetModel *, 4> m_models{};
    QGridLayout *m_grid = nullptr;
    QTabBar *m_tabs = nullptr;
    const Worksheet *m_shown = nullptr;
    int m_pending = 0;
    bool m_scheduled = false;
    bool m_applying = false;
    bool m_headers = true;
    QStringList m_columnHeadings;
    bool m_textTips = false;
    int m_row = 0;
    int m_col = 0;
    mutable StyleFonts m_fonts{m_book};
    std::vector<int> m_fitted; // pixels by column, 0 when the designed width does
    QHash<int, int> m_tallRows; // pixels by row, for the rows a font makes taller
};

} // namespace platform

#pragma once

#include "platform/ui/datebox.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace platform {

class FlexGrid;

// The editor of a detail grid: a text box, or in date columns a date box, laid over the
// current cell of a FlexGrid. Enter checks the text for its column, writes it into the cell
// and moves on; F1 in a lookup column asks the owner for a lookup (lookupRequested), F1
// elsewhere puts the cell's text back into the box; Shift+Delete removes the current row
// only; the editor hides when it loses the focus or the grid scrolls, and text not confirmed
// does not reach the grid. The grid grows when the editor is placed past its last row, so no
// entry is ever dropped for want of room.
//
// What reads the window's boxes (a function key or a push button that does, a save's
// typedValuesHold) writes the open editor back first, with the check Enter makes, and leaves
// it where it is: what the clerk sees in the cell is what the save reads. A text the check
// refuses keeps the editor open with the focus, and what would read it is turned back; a text
// written back, or answered, is not asked about again until the clerk edits it (typing the
// same text again counts) or the editor is placed anew. An editor put away (Cancel takes the
// grid out of editing) takes no key: it writes nothing and opens nothing.
class CellEditor : public QObject
{
    Q_OBJECT

public:
    struct Cell
    {
        int row;
        int col;
    };

    // What a column asks of the editor. By default a column takes its text as typed and
    // Enter moves to the next editable column, or to the first one of the next row.
    struct Column
    {
        bool editable = true;
        bool lookup = false; // F1 asks the owner for a lookup
        bool upperCase = false;
        bool date = false; // edited with the date box
        // A date cell the clerk may empty: an emptied date box leaves the cell empty, with no
        // refusal and without asking dateText.
        bool mayBeEmpty = false;
        // The text column the cell is saved to ("table.column"): the box takes at most
        // as many characters as the column holds.
        QString storedIn;
        // A refusal message for the text, or an empty text to take it.
        std::function<QString(const QString &text, int row)> check;
        // The text the cell keeps, e.g. an amount formatted "0.00".
        std::function<QString(const QString &text)> format;
        // The cell's text for a date chosen; the default is the date "dd-MM-yyyy".
        std::function<QString(const QDate &date, int row)> dateText;
        // Where Enter goes from this column.
        std::function<Cell(int row, int col)> next;
    };

    enum class OnScroll { Hide, Follow };

    // The editors are created as children of the grid, with the object names given.
    CellEditor(FlexGrid *grid, const QString &textName, const QString &dateName = QString());

    FlexGrid *grid() const { return m_grid; }
    QLineEdit *textBox() const { return m_text; }
    DateBox *dateBox() const { return m_date; }

    void setColumn(int col, const Column &column);
    Column column(int col) const;
    int firstColumn() const;
    // The column that numbers the rows 1, 2, ... on every placement and removal (-1: none).
    void setNumberColumn(int col) { m_numberCol = col; }
    // A removal leaves the grid at least this many rows, the heading counted.
    void setMinimumRows(int rows) { m_minRows = rows; }
    void setOnScroll(OnScroll how) { m_onScroll = how; }
    // The date the date box shows when it is laid over a cell; by default the cell's date, or
    // today.
    void setDateDefault(std::function<QDate(int row, int col)> dateDefault);
    // With click-to-edit, a click on the grid opens the editor: on an empty row it opens
    // in the first column of the first empty row, and the cell's text stands selected.
    void setClickToEdit(bool on) { m_clickToEdit = on; }
    // A grid in view mode opens no editor on a click.
    void setEditing(bool on);
    bool editing() const { return m_editing; }

    int row() const { return m_row; }
    int col() const { return m_col; }
    bool isShown() const;
    // Lays the editor over the cell and gives it the focus, the caret after the text.
    void place(int row, int col);
    void hide();
    void selectAll();
    // The first data row whose cell in `col` is empty (one past the last row when none).
    int firstEmptyRow(int col) const;

Q_SIGNALS:
    // Every key reaches the owner first; a handler that deals with it accepts the event.
    void keyDown(QKeyEvent *event);
    // F1 in a lookup column: the owner fills the row's cells and may place the editor.
    void lookupRequested(int row, int col);
    void committed(int row, int col, const QString &text);
    void rowRemoved(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QKeyEvent *event);
    void enter();
    // Writes what the editor shows into its cell, with the check Enter makes: the refusal of
    // it, or an empty text once written.
    QString commit();
    // Writes the editor back when it shows other than its cell: whether it did, or had
    // nothing to write.
    bool writeBack();
    // Says why the editor's text is not written and keeps the editor open with the focus, its
    // text selected for typing over.
    void refuseText();
    void removeRow();
    void renumber();
    void layOver();
    void gridClicked(int row, int col);
    Cell defaultNext(int row, int col) const;

    FlexGrid *m_grid;
    QLineEdit *m_text;
    DateBox *m_date;
    QHash<int, Column> m_columns;
    std::function<QDate(int, int)> m_dateDefault;
    int m_numberCol = -1;
    int m_minRows = 0;
    OnScroll m_onScroll = OnScroll::Hide;
    bool m_clickToEdit = false;
    bool m_editing = true;
    bool m_placing = false;
    int m_row = 1;
    int m_col = 1;
    int m_placements = 0;
    QString m_refusal;
    // What the editor showed when it was last written back, since it was placed or the clerk
    // last edited it.
    std::optional<QString> m_writtenBack;
};

} // namespace platform

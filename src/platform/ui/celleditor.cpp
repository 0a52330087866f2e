#include "celleditor.h"

#include "conventions.h"
#include "datebox.h"
#include "flexgrid.h"
#include "leaveguard.h"
#include "prompts.h"
#include "textlimit.h"
#include "windows.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");

} // namespace

CellEditor::CellEditor(FlexGrid *grid, const QString &textName, const QString &dateName)
    : QObject(grid)
    , m_grid(grid)
    , m_text(new QLineEdit(grid))
    , m_date(new DateBox(grid))
{
    m_text->setObjectName(textName);
    m_text->setFrame(false);
    m_text->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 192, 192); }"));
    QFont bold = m_text->font();
    bold.setBold(true);
    m_text->setFont(bold);
    m_text->hide();
    m_date->setObjectName(dateName.isEmpty() ? textName + QStringLiteral("Date") : dateName);
    m_date->setDisplayFormat(kDateForm);
    m_date->hide();
    m_text->installEventFilter(this);
    m_date->installEventFilter(this);
    new LeaveGuard(m_text, LeaveGuard::Reads::OnReading,
                   {[this] { return writeBack(); }, [this] { refuseText(); }});
    new LeaveGuard(m_date, LeaveGuard::Reads::OnReading,
                   {[this] { return writeBack(); }, [this] { m_date->checkTyped(); }});

    connect(m_grid, &FlexGrid::scrolled, this, [this] {
        if (m_placing || !isShown())
            return;
        if (m_onScroll == OnScroll::Hide)
            hide();
        else
            layOver();
    });
    connect(m_grid, &FlexGrid::clicked, this, &CellEditor::gridClicked);
    // A text the clerk edits after it was written back, even to the same text again, is
    // asked about again; so is a day picked in the calendar, even the same day again.
    const auto edited = [this] {
        if (!m_placing)
            m_writtenBack.reset();
    };
    connect(m_text, &QLineEdit::textEdited, this, edited);
    connect(m_date, &QLineEdit::textEdited, this, edited);
    connect(m_date, &DateBox::dateChanged, this, edited);
    connect(m_date, &DateBox::picked, this, edited);
}

void CellEditor::setColumn(int col, const Column &column)
{
    m_columns.insert(col, column);
}

CellEditor::Column CellEditor::column(int col) const
{
    Column c = m_columns.value(col, Column());
    if (col == m_numberCol || col < 0 || col >= m_grid->cols() || m_grid->colWidthTwips(col) <= 0
        || m_grid->isColumnHidden(col))
        c.editable = false;
    return c;
}

int CellEditor::firstColumn() const
{
    for (int c = 0; c < m_grid->cols(); ++c) {
        if (column(c).editable)
            return c;
    }
    return 0;
}

void CellEditor::setDateDefault(std::function<QDate(int, int)> dateDefault)
{
    m_dateDefault = std::move(dateDefault);
}

void CellEditor::setEditing(bool on)
{
    m_editing = on;
    if (!on)
        hide();
}

bool CellEditor::isShown() const
{
    return m_text->isVisible() || m_date->isVisible();
}

int CellEditor::firstEmptyRow(int col) const
{
    int r = m_grid->fixedRows();
    while (r < m_grid->rows() && !m_grid->textMatrix(r, col).isEmpty())
        ++r;
    return r;
}

void CellEditor::place(int row, int col)
{
    m_placing = true;
    m_writtenBack.reset();
    row = std::max(row, m_grid->fixedRows());
    m_grid->growTo(row);
    renumber();
    m_row = row;
    m_col = col;
    ++m_placements;
    m_grid->settle();
    m_grid->setCurrentCell(row, col);
    m_grid->scrollTo(m_grid->model()->index(row - m_grid->fixedRows(), col));
    const Column c = column(col);
    if (c.date) {
        m_text->hide();
        m_date->setMayBeEmpty(c.mayBeEmpty);
        QDate date = m_dateDefault ? m_dateDefault(row, col) : QDate();
        if (!date.isValid())
            date = QDate::fromString(m_grid->textMatrix(row, col), kDateForm);
        m_date->setDate(date.isValid() ? date : QDate::currentDate());
        m_date->show();
        m_date->raise();
        layOver();
        m_date->setFocus(Qt::OtherFocusReason);
    } else {
        m_date->hide();
        limitToColumn(m_text, c.storedIn);
        m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_text->setText(m_grid->textMatrix(row, col));
        m_text->show();
        m_text->raise();
        layOver();
        m_text->setFocus(Qt::OtherFocusReason);
        m_text->deselect();
        m_text->setCursorPosition(int(m_text->text().size()));
    }
    m_placing = false;
}

void CellEditor::layOver()
{
    const QRect cell = m_grid->cellRect(m_row, m_col);
    QWidget *editor = m_date->isVisible() ? static_cast<QWidget *>(m_date) : m_text;
    editor->setGeometry(cell.x(), cell.y(), cell.width(),
                        std::max(cell.height(), editor == m_date ? m_date->sizeHint().height()
                                                                 : cell.height()));
}

void CellEditor::hide()
{
    // The focus leaves an editor put away: keys typed next reach the grid, not a box out of
    // sight. So too while a message of the program's has the keyboard: the window takes the
    // grid back for its focus when the message goes, and the keys go on there.
    const QWidget *focus = m_grid->window()->focusWidget();
    const bool hadFocus =
        focus && (focus == m_text || focus == m_date || m_date->isAncestorOf(focus));
    m_text->hide();
    m_date->hide();
    if (hadFocus && m_grid->isVisible() && m_grid->isEnabled())
        m_grid->setFocus(Qt::OtherFocusReason);
}

void CellEditor::selectAll()
{
    m_text->selectAll();
}

void CellEditor::renumber()
{
    if (m_numberCol < 0)
        return;
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
        m_grid->setTextMatrix(r, m_numberCol, QString::number(r));
}

void CellEditor::gridClicked(int row, int col)
{
    if (!m_clickToEdit || !m_editing)
        return;
    const int key = firstColumn();
    if (m_grid->textMatrix(row, key).isEmpty()) {
        row = std::min(row, firstEmptyRow(key));
        col = key;
    }
    if (!column(col).editable)
        col = key;
    place(row, col);
    selectAll();
}

bool CellEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_text && watched != m_date)
        return false;
    if (event->type() == QEvent::KeyPress) {
        // An editor put away, or one over a grid out of editing, writes nothing and opens
        // nothing, whatever key reaches it.
        if (!m_editing || !static_cast<QWidget *>(watched)->isVisible())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        key->ignore();
        Q_EMIT keyDown(key);
        if (key->isAccepted())
            return true;
        key->accept();
        return handleKey(key);
    }
    if (event->type() == QEvent::FocusOut && !m_placing) {
        // A message box or the calendar taking the focus for a moment does not count. A
        // press on a button that reads the window's boxes reads the editor too: what it shows
        // is written back, or the editor stays for the press to be turned back.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool pressReads = reason == Qt::MouseFocusReason
                                && buttonReadsBoxes(QApplication::focusWidget());
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && (!pressReads || writeBack()))
            hide();
    }
    return false;
}

bool CellEditor::handleKey(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Delete && event->modifiers() == Qt::ShiftModifier) {
        removeRow();
        return true;
    }
    if (key == Qt::Key_F1) {
        const Column c = column(m_col);
        if (c.lookup) {
            const int before = m_placements;
            Q_EMIT lookupRequested(m_row, m_col);
            if (m_placements != before)
                return true;
        }
        place(m_row, m_col);
        return true;
    }
    if (isEnterKey(key)) {
        enter();
        return true;
    }
    return false;
}

void CellEditor::enter()
{
    const int row = m_row;
    const int col = m_col;
    m_refusal = commit();
    if (!m_refusal.isEmpty()) {
        refuseText();
        return;
    }
    const Column c = column(col);
    const Cell next = c.next ? c.next(row, col) : defaultNext(row, col);
    place(next.row, next.col);
}

QString CellEditor::commit()
{
    const Column c = column(m_col);
    QString text;
    if (m_date->isVisible()) {
        // An emptied date leaves the cell empty.
        const QDate date = m_date->date();
        text = c.dateText && date.isValid() ? c.dateText(date, m_row) : date.toString(kDateForm);
    } else {
        text = m_text->text();
        if (c.upperCase)
            text = text.toUpper();
        if (c.check) {
            const QString refusal = c.check(text, m_row);
            if (!refusal.isEmpty())
                return refusal;
        }
        if (c.format)
            text = c.format(text);
    }
    m_grid->setTextMatrix(m_row, m_col, text);
    Q_EMIT committed(m_row, m_col, text);
    return QString();
}

bool CellEditor::writeBack()
{
    if (!isShown())
        return true;
    QString shown = m_text->text();
    if (m_date->isVisible()) {
        // A date typed and not read yet is the date box's to refuse.
        if (!m_date->holdsValue())
            return false;
        m_date->checkTyped();
        shown = m_date->date().toString(kDateForm);
    }
    // A text written back once, or answered (No to a question keeps the cell as it was), is
    // not asked about again until the clerk edits it or the editor is placed anew.
    if (shown == m_grid->textMatrix(m_row, m_col) || shown == m_writtenBack)
        return true;
    m_refusal = commit();
    if (!m_refusal.isEmpty())
        return false;
    m_writtenBack = shown;
    return true;
}

void CellEditor::refuseText()
{
    inform(m_refusal);
    m_text->show();
    focusOn(m_text);
}

CellEditor::Cell CellEditor::defaultNext(int row, int col) const
{
    for (int c = col + 1; c < m_grid->cols(); ++c) {
        if (column(c).editable)
            return {row, c};
    }
    return {row + 1, firstColumn()};
}

void CellEditor::removeRow()
{
    const int row = m_row;
    if (row < m_grid->fixedRows() || row >= m_grid->rows())
        return;
    // Only the current row goes; the rows below move up and every entry is kept.
    m_grid->removeItem(row);
    if (m_grid->rows() < m_minRows)
        m_grid->setRows(m_minRows);
    Q_EMIT rowRemoved(row);
    place(row, firstColumn());
}

} // namespace platform

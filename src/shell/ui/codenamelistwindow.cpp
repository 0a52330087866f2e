/*
 * A base for code-and-name master windows. A subclass builds TxCode, TxName and the list and
 * supplies the store calls and the button state. This class runs the New/Save, Edit and Cancel
 * cycle. CmNew_Click acts as New or Save depending on entering(). m_editFlag tells Save whether to
 * rename (UpdateRecord) or add (InsertRecord), and it is also what lets a list click copy a row
 * into the boxes.
 */
#include "codenamelistwindow.h"

#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"

#include <QLineEdit>

CodeNameListWindow::CodeNameListWindow(QWidget *parent, const QString &emptyName)
    : QWidget(parent),
      m_emptyName(emptyName)
{
}

void CodeNameListWindow::attachList(platform::FlexGrid *list)
{
    m_list = list;
    // The clicked view row is offset by the fixed rows before copyRow, which ignores fixed rows
    // and rows without a code.
    connect(m_list, &QTableWidget::cellClicked, this, [this](int viewRow, int) {
        if (m_editFlag)
            copyRow(viewRow + m_list->fixedRows());
    });
}

void CodeNameListWindow::FillList()
{
    platform::showingErrors([this] {
        const std::vector<Row> rows = listRows();
        // Room for 29 rows at first, ten more whenever the list is full.
        m_list->clearRows(30);
        int row = 0;
        for (const Row &r : rows) {
            ++row;
            if (row >= m_list->rows())
                m_list->setRows(m_list->rows() + 10);
            m_list->setTextMatrix(row, 1, r.code);
            m_list->setTextMatrix(row, 2, r.name);
        }
    });
}

void CodeNameListWindow::SetEditMode(bool editing)
{
    TxCode->setEnabled(editing);
    TxName->setEnabled(editing);
    setEntering(editing);
    if (!editing)
        m_editFlag = false;
}

void CodeNameListWindow::ClearFields()
{
    TxCode->clear();
    TxName->clear();
}

void CodeNameListWindow::copyRow(int row)
{
    if (row < m_list->fixedRows() || m_list->textMatrix(row, 1).isEmpty())
        return;
    TxCode->setText(m_list->textMatrix(row, 1));
    TxName->setText(m_list->textMatrix(row, 2));
}

void CodeNameListWindow::CmNew_Click()
{
    // First press: start a new entry with the next code filled in and the list refreshed.
    if (!entering()) {
        SetEditMode(true);
        ClearFields();
        platform::showingErrors([this] {
            if (const std::optional<QString> code = nextCode())
                TxCode->setText(*code);
        });
        TxName->setFocus();
        FillList();
        return;
    }
    if (m_editFlag) {
        // A failed save keeps editing mode and the boxes, so the user can correct and press again.
        if (!UpdateRecord())
            return;
        m_editFlag = false;
    } else {
        // A blank name stops the insert with the window's own message.
        if (TxName->text().trimmed().isEmpty()) {
            platform::inform(m_emptyName);
            TxName->setFocus();
            return;
        }
        if (!InsertRecord())
            return;
    }
    SetEditMode(false);
    FillList();
}

void CodeNameListWindow::CmEdit_Click()
{
    m_editFlag = true;
    copyRow(m_list->row());
    SetEditMode(true);
}

void CodeNameListWindow::CmCancel_Click()
{
    ClearFields();
    SetEditMode(false);
}

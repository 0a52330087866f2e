#pragma once

#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;
namespace platform {
class FlexGrid;
}

// A code-and-name master window: a code from a counter, a name, and the list of every row
// by code, with the New/Save - Edit - Cancel - Close cycle. The window builds its own
// controls and buttons and supplies the store's calls; the cycle lives here once.
class CodeNameListWindow : public QWidget
{
    Q_OBJECT

public:
    struct Row
    {
        QString code;
        QString name;
    };

public Q_SLOTS:
    void CmNew_Click();
    void CmEdit_Click();
    void CmCancel_Click();

protected:
    CodeNameListWindow(QWidget *parent, const QString &emptyName);

    // Takes the list built by the window (which sets TxCode and TxName itself); during a
    // rename a click in the list chooses the row, otherwise it only moves.
    void attachList(platform::FlexGrid *list);

    // The buttons: "Save - F5" on New while entering.
    virtual bool entering() const = 0;
    virtual void setEntering(bool entering) = 0;
    // The next free code, or none after telling the user why; may throw DbError.
    virtual std::optional<QString> nextCode() = 0;
    // Every row, by code; may throw DbError.
    virtual std::vector<Row> listRows() = 0;
    // Save the boxes; false (after telling the user) when nothing was saved.
    virtual bool InsertRecord() = 0;
    virtual bool UpdateRecord() = 0;

    void FillList();
    void SetEditMode(bool editing);
    void ClearFields();
    void copyRow(int row);

    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;

private:
    platform::FlexGrid *m_list = nullptr;
    QString m_emptyName;
    bool m_editFlag = false;
};

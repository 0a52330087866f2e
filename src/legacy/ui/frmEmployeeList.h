#pragma once

#include "legacy/olderemployeelist.h"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace employees::ui {
class NamedCodeBox;
}

namespace platform {
class Sheet;
}

// The older employee list: the employees of every company narrowed by the filters, the
// way into the employee form and the list's export. No menu opens it; it writes nothing
// to the database.
class frmEmployeeList : public QWidget
{
    Q_OBJECT

public:
    explicit frmEmployeeList(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("Employee List");
    // Empty rows the sheet keeps below a short list.
    static constexpr int kMinRows = 20;

public Q_SLOTS:
    // Rebuilds the list from the filters as their boxes show them: no rows while a lookup
    // box shows a text that names no entry (shell::ui::LookupBox::read).
    void FillEmployeeList();
    // The same under the hourglass, unless a long run is going on already.
    void RefreshEmployeeList();

private:
    void createControls();
    void layOut();
    void connectControls();
    void FormLoad();

    // The filters as the boxes show them; none while a lookup box names no entry. Throws
    // platform::DbError.
    std::optional<legacy::OlderListFilter> filter() const;
    // F5 and Enter: the lookup boxes are taken first (shell::ui::LookupBox::take); a text
    // that names no entry is refused, the list left without rows.
    void showList();
    // The rows of the filters the list was filled with last, read again; a failed query
    // empties the list and is shown.
    void listAgain();
    void showNoRows();
    void writeRows(const std::vector<legacy::OlderListCells> &rows);
    void openEmployee(int row);
    void CmNew_Click();
    void CmExport_Click();
    void CmClose_Click();

    QLineEdit *TxSearch = nullptr;
    QLineEdit *TxCompName = nullptr;
    QLineEdit *TxUnitName = nullptr;
    QLineEdit *TxDesigName = nullptr;
    QLineEdit *TxDeptName = nullptr;
    QComboBox *CbItems = nullptr;
    QComboBox *CbOptions = nullptr;
    QLineEdit *TxEmpType = nullptr;
    QCheckBox *ChActive = nullptr;
    QCheckBox *ChInactive = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmView = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FbookEmployee = nullptr;
    employees::ui::NamedCodeBox *m_comp = nullptr;
    employees::ui::NamedCodeBox *m_unit = nullptr;
    employees::ui::NamedCodeBox *m_desig = nullptr;
    employees::ui::NamedCodeBox *m_dept = nullptr;
    employees::ui::NamedCodeBox *m_type = nullptr;
    QString m_listedUnit; // the unit whose employees the list shows, "" for every unit
    // The filters the rows shown were listed for; none while the list shows no rows of a fill.
    std::optional<legacy::OlderListFilter> m_listed;
};

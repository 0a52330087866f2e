#pragma once

#include "employees/employeelist.h"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace employees::ui {
class NamedCodeBox;
}

namespace platform {
class Sheet;
}

// The employee list: the current company's employees narrowed by the filters, the way
// into the employee form for a listed or a new employee, and the list's export. Writes
// nothing to the database.
class frmEmployeeList2 : public QWidget
{
    Q_OBJECT

public:
    explicit frmEmployeeList2(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("Employee List");
    inline static const QString kNotAllowed =
        QStringLiteral("You are Not Allowed to do this task.   ");
    inline static const QString kEmployeeWindow = QStringLiteral("frmEmployee");
    // The sheet's first rows; it grows by this many whenever a list reaches its end.
    static constexpr int kRowStep = 100;

public Q_SLOTS:
    // Rebuilds the list from the filters as their boxes show them: no rows while a lookup
    // box shows a text that names no entry (shell::ui::LookupBox::read).
    void FillEmployeeList();

private:
    void createControls();
    void layOut();
    void connectControls();
    void FormLoad();

    // The filters as the boxes show them; none while a lookup box names no entry. Throws
    // platform::DbError.
    std::optional<employees::EmployeeListFilter> filter() const;
    // F5 and Enter: the lookup boxes are taken first (shell::ui::LookupBox::take); a text
    // that names no entry is refused, the list left without rows.
    void showList();
    void writeRows(const std::vector<employees::EmployeeListRow> &rows);
    void lookUpBloodGroup();
    void openEmployee(int row);
    void CmNew_Click();
    void CmExport_Click();
    void CmClose_Click();

    QLabel *Lb = nullptr;
    QLineEdit *TxUnitName = nullptr;
    QLineEdit *TxDeptName = nullptr;
    QLineEdit *TxDesigName = nullptr;
    QLineEdit *TxEmpType = nullptr;
    QLineEdit *TxBloodGroup = nullptr;
    QComboBox *CbItems = nullptr;
    QComboBox *CbOptions = nullptr;
    QLineEdit *TxSearch = nullptr;
    QCheckBox *ChActive = nullptr;
    QCheckBox *ChInactive = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    QPushButton *Command2 = nullptr;
    platform::Sheet *FbookEmployee = nullptr;

    employees::ui::NamedCodeBox *m_unit = nullptr;
    employees::ui::NamedCodeBox *m_dept = nullptr;
    employees::ui::NamedCodeBox *m_desig = nullptr;
    employees::ui::NamedCodeBox *m_type = nullptr;
    // What the rows shown were listed for: the filters as taken, of the company then current.
    struct Listed
    {
        employees::EmployeeListFilter filter;
        QString company;
    };
    // The rows of `listed`; a failed query empties the list and is shown.
    void list(const Listed &listed);
    void showNoRows();

    employees::EmployeeList m_list;
    QString m_listedUnit; // the unit whose employees the list shows, "" for every unit
    std::optional<Listed> m_listed; // none while the list shows no rows of a fill
};

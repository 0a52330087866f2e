#pragma once

#include "employees/employeelist.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
    // Rebuilds the list from the filters.
    void FillEmployeeList();

private:
    void createControls();
    void layOut();
    void connectControls();
    void FormLoad();

    employees::EmployeeListFilter filter() const;
    void lookUp(QLineEdit *box, const shell::LookupQuery &query);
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

    employees::EmployeeList m_list;
};

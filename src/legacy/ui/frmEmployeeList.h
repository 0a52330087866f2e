#pragma once

#include "legacy/olderemployeelist.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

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
    // Rebuilds the list from the filters.
    void FillEmployeeList();
    // The same under the hourglass, unless a long run is going on already.
    void RefreshEmployeeList();

private:
    void createControls();
    void layOut();
    void connectControls();
    void FormLoad();

    legacy::OlderListFilter filter() const;
    void lookUp(QLineEdit *box, const shell::LookupQuery &query, bool refresh);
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
};

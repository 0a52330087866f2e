#pragma once

#include "masters/employeetypestore.h"
#include "masters/ui/recordbuttons.h"

#include <QWidget>

class QLineEdit;
namespace platform {
class FlexGrid;
}

// The employee types: a code from the counter, a name, and the list of every type by
// code. Edit renames the type chosen in the list; Esc closes the window.
class frmEmployeeType : public QWidget
{
    Q_OBJECT

public:
    explicit frmEmployeeType(QWidget *parent = nullptr);

    inline static const QString kEmptyName = QStringLiteral("Please Enter the Employee Type.   ");
    inline static const QString kTypeExists =
        QStringLiteral("The Same Employee Type Already Exists.   ");
    inline static const QString kNameTaken =
        QStringLiteral("Another Employee Type has the Same Name.   ");

public Q_SLOTS:
    void CmNew_Click();
    void CmEdit_Click();
    void CmCancel_Click();

private:
    void FillList();
    void SetEditMode(bool editing);
    void ClearFields();
    bool InsertRecord();
    bool UpdateRecord();
    bool report(const masters::SaveResult &result, const QString &taken);
    void copyRow(int row);

    masters::EmployeeTypeStore m_store;
    masters::ui::RecordButtons m_buttons;
    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;
    platform::FlexGrid *GrEmpType = nullptr;
    bool m_editFlag = false;
};

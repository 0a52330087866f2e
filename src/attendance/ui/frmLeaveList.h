#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DateBox;
class Sheet;
}

// The leave entries of a period, of every company and unit, and the way into the leave
// window: a double-click opens an entry, New starts one. The list only reads.
class frmLeaveList : public QWidget
{
    Q_OBJECT

public:
    explicit frmLeaveList(QWidget *parent = nullptr);

    // Lists the entries dated in the period; a non-empty `given` keeps those of the code
    // box's own text (trimmed). A period whose From is after its To is refused, and a
    // failed query shown, the old rows staying.
    void FillLeaveList(const QString &given);

private:
    void openEntry(int row);
    void CmNew_Click();
    void CmExport_Click();

    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLabel *LbName = nullptr;
    QLabel *LbDept = nullptr;
    QLabel *LbDesig = nullptr;
    QLabel *LbUnit = nullptr;
    QLabel *LbCompany = nullptr;
    QLabel *LbSerialNo = nullptr;
    QPushButton *CmSearch = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *CmView = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FbLeave = nullptr;
};

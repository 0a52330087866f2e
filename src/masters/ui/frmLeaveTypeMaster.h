/*
 * Declares the leave-type window: the RecordWindow overrides it fills in, its three public
 * messages, and the boxes and list it owns.
 */
#pragma once

#include "masters/leavetypestore.h"
#include "masters/ui/recordwindow.h"

class QLineEdit;
namespace platform {
class Sheet;
}

// The leave types: code, name and the short code the attendance register shows.
class frmLeaveTypeMaster : public masters::ui::RecordWindow
{
    Q_OBJECT

public:
    explicit frmLeaveTypeMaster(QWidget *parent = nullptr);

    // kEmptyOnSave is handed to the base for a save without a name, while kEmptyOnEnter is shown
    // by the name box's Enter.
    inline static const QString kEmptyOnSave =
        QStringLiteral("Please Enter the Leave Type Name.  ");
    inline static const QString kEmptyOnEnter = QStringLiteral("Please Enter the Leave Type.   ");
    inline static const QString kDuplicate =
        QStringLiteral("The Same Leave Type Already Exists.   ");

protected:
    // Answered by the store rather than by the window.
    bool mayChange() const override;
    QString counterId() const override;
    void ClearFields() override;
    void CopyRowToFields(int row) override;
    void setFieldsEnabled(bool enabled) override;
    masters::SaveResult InsertRecord() override;
    masters::SaveResult UpdateRecord() override;
    void FillList() override;

private:
    // The boxes show the row as stored.
    masters::SaveResult showStored(const masters::SaveResult &result);

    masters::LeaveTypeStore m_store;
    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;
    QLineEdit *TxShortCode = nullptr;
    platform::Sheet *FbLeave = nullptr;
};

#pragma once

#include "masters/payheadstore.h"
#include "masters/ui/recordwindow.h"

class QLineEdit;
class QRadioButton;
namespace platform {
class Sheet;
}

// The pay heads: added here with their addition or deduction flag, never changed, since
// every salary line and entry is joined to its head by code.
class frmOtherAllowance : public masters::ui::RecordWindow
{
    Q_OBJECT

public:
    explicit frmOtherAllowance(QWidget *parent = nullptr);

    inline static const QString kEmptyOnSave = QStringLiteral("Please Enter the Allowance.  ");
    inline static const QString kEmptyOnEnter =
        QStringLiteral("Please Enter the Allowance Type.   ");
    inline static const QString kDuplicate =
        QStringLiteral("The Same Allowance Already Exists.   ");

protected:
    bool mayChange() const override;
    QString counterId() const override;
    void ClearFields() override;
    void CopyRowToFields(int row) override;
    void setFieldsEnabled(bool enabled) override;
    masters::SaveResult InsertRecord() override;
    masters::SaveResult UpdateRecord() override;
    void FillList() override;
    bool editActs() const override { return false; }

private:
    masters::PayHeadStore m_store;
    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;
    QRadioButton *OptAdd = nullptr;
    QRadioButton *OptSub = nullptr;
    platform::Sheet *FbAllowance = nullptr;
};

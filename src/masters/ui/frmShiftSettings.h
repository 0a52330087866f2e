#pragma once

#include "masters/shiftstore.h"
#include "masters/ui/recordbuttons.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTimeEdit;
namespace platform {
class FlexGrid;
}

// The shifts: added here and never changed. Its function keys are the ones its buttons'
// captions name.
class frmShiftSettings : public QWidget
{
    Q_OBJECT

public:
    explicit frmShiftSettings(QWidget *parent = nullptr);

    inline static const QString kEmptyName = QStringLiteral("Please Enter the Shift Name.  ");

public Q_SLOTS:
    void CmNew_Click();

private:
    void ClearShift();
    void SetShiftEditMode(bool entering);
    bool InsertShift();
    void FillShiftList();
    void proposeEndTime();

    masters::ShiftStore m_store;
    masters::ui::RecordButtons m_buttons;
    QLabel *TxSerialNo = nullptr;
    QLineEdit *TxShiftName = nullptr;
    QLineEdit *TxWorkHours = nullptr;
    QTimeEdit *DtStartTime = nullptr;
    QTimeEdit *DtEndTime = nullptr;
    platform::FlexGrid *GrShift = nullptr;
};

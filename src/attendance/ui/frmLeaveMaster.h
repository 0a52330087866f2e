#pragma once

#include "attendance/leavestore.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/prompts.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DateBox;
}

// The record window of one leave entry: shows a stored entry with its employee's current
// balances, starts and saves a new one. Only the leave list opens it; its function keys
// are the ones its buttons' captions name, and it does not answer Esc.
class frmLeaveMaster : public QWidget
{
    Q_OBJECT

public:
    explicit frmLeaveMaster(QWidget *parent = nullptr);

    inline static const QString kEmployeeMissing =
        QStringLiteral("Please Enter the Employee Code.   ");
    inline static const QString kEmployeeNotChosen =
        QStringLiteral("Please Enter the Employee Code and Press F1.   ");
    inline static const QString kTypeMissing = QStringLiteral("Please Select the Leave Type.   ");
    inline static const QString kEarnedLength =
        QStringLiteral("Earned Leave Can Only Be Sanctioned For \n[7] , [8] , [15] , [21] or "
                       "[30]  Days.   ");
    inline static const QString kEarnedBalance =
        QStringLiteral("Required Leave Exceeds Your Earned Leave Credits.   ");
    inline static const QString kPeriodTaken =
        QStringLiteral("Leave Already Entered For This Period.   ");
    inline static const QString kLeaveUpdated = QStringLiteral("Leave Updated.   ");
    inline static const QString kCancelled = QStringLiteral("Cancelled");
    inline static const QString kAlreadyCancelled =
        QStringLiteral("This Entry is Already Cancelled.   ");
    inline static const QString kSelectSaved =
        QStringLiteral("Please Select a Saved Leave Entry.   ");
    inline static const QString kLeaveCancelled = QStringLiteral("Leave Cancelled");

    // The entry of that code and employee serial, as the leave list hands it over.
    void ShowLeaveEntry(const QString &leaveCode, const QString &serial);
    void ClearLeaveForm();
    void ResetButtons(bool editing);
    bool editFlag() const { return m_editFlag; }
    // A new entry or an edit is open (the New/Save button reads "Save - F5").
    bool entering() const { return m_buttons.entering(); }

public Q_SLOTS:
    // New in view mode; Save while an entry or an edit is open.
    void CmNew_Click();
    // View mode; the boxes keep what they show.
    void CmCancel_Click();

private:
    void CmEdit_Click();
    void CmCancelLeave_Click();
    bool SaveEditedLeave();
    bool refuseUnsavedOrCancelled();
    void showStoredBalances();
    void startEntry();
    void save();
    bool SaveNewLeave();
    attendance::LeaveEntry shownEntry() const;
    bool refuse(const QString &text, platform::Icon icon, QWidget *focus);
    // The message of the rule that refused the entry; false when one did.
    bool refuse(attendance::LeaveProblem problem);
    // After the employee boxes, a choice fills the balances and the employee's posting.
    void takeEmployee(const shell::LookupRow &row);
    void lookUpType();
    void showBalances(const attendance::Balances &balances);
    attendance::Balances shownBalances() const;
    void FormLoad();

    attendance::LeaveStore m_store;
    masters::ui::RecordButtons m_buttons;
    bool m_editFlag = false;
    // The stored entry on show, as it was loaded or last saved; nothing for a new entry.
    std::optional<attendance::LeaveEntry> m_stored;

    QLineEdit *LbCode = nullptr;
    platform::DateBox *DtEntry = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *LbSerialNo = nullptr;
    QLineEdit *TxName = nullptr;
    QLineEdit *TxCasual = nullptr;
    QLineEdit *TxEligible = nullptr;
    QLineEdit *TxEarned = nullptr;
    QLineEdit *TxDept = nullptr;
    QLineEdit *TxDesignation = nullptr;
    QLineEdit *TxUnit = nullptr;
    QLineEdit *TxCompany = nullptr;
    QLineEdit *TxLeaveType = nullptr;
    QLineEdit *TxLeaveTypeName = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxRemarks = nullptr;
    QLabel *LbStatus = nullptr;
    QPushButton *CmCancelLeave = nullptr;
};

// Shows a stored entry in the leave window in view mode, whether or not the window is
// open: the code goes through PassCode as the window loads, and PassCode is empty after.
// An open window holding a new entry or an edit keeps it (its mode, boxes and drawn code)
// and only comes to the front.
void openLeaveEntry(const QString &leaveCode, const QString &serial);

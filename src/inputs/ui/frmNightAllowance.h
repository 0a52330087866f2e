#pragma once

#include "inputs/nightallowance.h"
#include "inputs/ui/entrywindow.h"
#include "shell/lookup.h"

// Night allowance ("Night Allowance"): the nights of night duty one employee is
// paid with the next salary run, with the present days counted over the salary
// period. The night- allowance list opens it through SetForm and hands its
// entries over; only user 1 may change a stored entry, and the list cancels
// them.
class frmNightAllowance : public inputs::ui::EntryWindow
{
    Q_OBJECT

public:
    explicit frmNightAllowance(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("Night Allowance");
    inline static const QString kNoClass = QStringLiteral("Employee Class Not Specified.   ");
    inline static const QString kTooMany = QStringLiteral("Days must not be greater than ");
    inline static const QString kNoNights = QStringLiteral("Days must be greater than Zero.   ");
    inline static const QString kDuplicate =
        QStringLiteral("Entry For This Employee Already Exists for the Current "
                       "Salary Period.   ");
    inline static const QString kAbovePresent =
        QStringLiteral("Night allowance cannot be greater than Days Worked. ");
    inline static const QString kEnterDays = QStringLiteral("Please Enter the Number of Days. ");
    inline static const QString kNoEdit =
        QStringLiteral("You Are Not Allowed to Edit This Entry.   ");

protected:
    QString counterId() const override;
    QString storedTable() const override;
    void ClearFields() override;
    bool InsertRecord() override;
    bool UpdateRecord() override;
    bool LoadRecord(const QString &serial) override;
    bool editAllowed() override;

private:
    // After the employee boxes, a choice fills the class, the type and the present days.
    void takeEmployee(const shell::LookupRow &row);
    inputs::NightAllowance entry() const;
    bool showSave(const inputs::NightSave &save);
    void daysEntered();
    void clearClass();

    inputs::NightAllowanceStore m_store;
    QLineEdit *TxClass = nullptr;
    QLineEdit *TxEmpType = nullptr;
    QLineEdit *TxMaxDays = nullptr;
    QLineEdit *TxPresent = nullptr;
    QLineEdit *TxDays = nullptr;
    QString m_classCode; // the Tags of the class and type boxes
    QString m_typeCode;
};

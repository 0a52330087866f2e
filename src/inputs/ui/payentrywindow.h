#pragma once

#include "inputs/payentry.h"
#include "inputs/ui/entrywindow.h"

class QLineEdit;

namespace inputs::ui {

// The entry windows of one amount of one pay head (deductions, voucher payments): the
// pay-head code and name boxes with their lookup, the remarks and the amount below the
// employee, and a `PayEntryStore` of the window's kind behind the hooks. A member only
// fills in its `Setup`: the constructor builds the window and runs its Load.
class PayEntryWindow : public EntryWindow
{
    Q_OBJECT

protected:
    struct Setup
    {
        QString objectName;
        QString caption;
        const PayEntryKind &kind;
        QString headLabel;    // the row's label, e.g. "Deduction Type"
        const char *headCode; // object names of the code box and the name box
        const char *headName;
        QString headMissing;       // Save with an empty pay-head code
        QString headNotOfKind;     // a code the lookup does not offer
        QString insertDuplicate;   // the employee has an entry of the head this period
        QString updateDuplicate;
        bool insertDuplicateFocusesEmployee = false;
        bool typingClearsHeadName = true;
        bool serialAndDateFirst = false; // in the tab order; else last
    };

    PayEntryWindow(const Setup &setup, QWidget *parent);

    QString counterId() const override;
    void ClearFields() override;
    void ResetFields() override;
    bool InsertRecord() override;
    bool UpdateRecord() override;
    bool LoadRecord(const QString &serial) override;

private:
    PayEntry entry() const;
    bool showSave(const EntrySave &save, const QString &duplicate, QWidget *duplicateFocus);
    void lookUpHead();
    void setTabOrder(bool serialAndDateFirst);

    Setup m_setup;
    PayEntryStore m_store;
    QLineEdit *m_headCode = nullptr;
    QLineEdit *m_headName = nullptr;
    QLineEdit *TxRemarks = nullptr;
    QLineEdit *TxAmount = nullptr;
};

} // namespace inputs::ui

#pragma once

#include "inputs/payentry.h"
#include "inputs/ui/entrywindow.h"

class QLineEdit;

namespace inputs::ui {

// The entry windows of one amount of one pay head (deductions, voucher payments, additions,
// bonus): the pay-head code and name boxes with their lookup, the remarks (where the kind
// keeps them) and the amount below the employee, and a `PayEntryStore` of the window's kind
// behind the hooks. A member only fills in its `Setup`: the constructor builds the window and
// runs its Load.
class PayEntryWindow : public EntryWindow
{
    Q_OBJECT

public:
    // The texts of the windows whose pay-head row is the "Addition Type".
    inline static const QString kAdditionMissing =
        QStringLiteral("Please Select the Addition Type.   ");
    inline static const QString kNoListedAdditionType = QStringLiteral(
        "Please choose the Addition Type from the list (F1 in Addition Type).   ");
    inline static const QString kSameEntry = QStringLiteral("The Same Entry Already Exists.   ");
    inline static const QString kEditDuplicate =
        QStringLiteral("Entry For this Employee Already Exists.   ");

protected:
    enum class TabOrder { Reading, SerialAndDateLast, SerialAndDateFirst };

    struct Setup
    {
        QString objectName;
        QString caption;
        QString heading = {}; // the title, when it is not the caption
        const PayEntryKind &kind;
        QString headLabel;    // the row's label, e.g. "Deduction Type"
        const char *headCode; // object names of the code box and the name box
        const char *headName;
        QString headMissing;       // Save with an empty pay-head code
        QString headNotOfKind;     // a code the lookup does not offer
        QString amountMissing = {}; // an amount of 0 where the kind needs one
        QString insertDuplicate;   // the employee has an entry of the head this period
        QString updateDuplicate;
        bool insertDuplicateFocusesEmployee = false;
        bool typingClearsHeadName = true;
        // Where Tab takes the clerk: the order the window's Part gives (the serial and the date
        // last, or first), or else the window's reading order (platform::tabInReadingOrder).
        TabOrder tabOrder = TabOrder::Reading;
        bool headKeptInEdit = false;     // the head boxes stay disabled in an edit
        bool editNeedsSerial = false;    // Edit does nothing without a serial
    };

    PayEntryWindow(const Setup &setup, QWidget *parent);

    // The windows whose pay-head row is the "Addition Type" (`TxAdditionCode`, `TxAddition`):
    // their texts, the focus on the employee after a taken entry, and a typed code that
    // leaves the name of the head chosen before.
    static Setup additionTypeSetup(const QString &objectName, const QString &caption,
                                   const PayEntryKind &kind);

    QString counterId() const override;
    QString storedTable() const override;
    void ClearFields() override;
    void ResetFields() override;
    bool InsertRecord() override;
    bool UpdateRecord() override;
    bool LoadRecord(const QString &serial) override;

private:
    PayEntry entry() const;
    bool showSave(const EntrySave &save, const QString &duplicate, QWidget *duplicateFocus);
    void lookUpHead();
    void setTabOrder(TabOrder order);

    Setup m_setup;
    PayEntryStore m_store;
    QLineEdit *m_headCode = nullptr;
    QLineEdit *m_headName = nullptr;
    QLineEdit *TxRemarks = nullptr;
    QLineEdit *TxAmount = nullptr;
};

} // namespace inputs::ui

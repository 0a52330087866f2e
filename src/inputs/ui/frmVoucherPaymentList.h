#pragma once

#include "inputs/ui/entrylistwindow.h"

// The additions of the company on one day ("Voucher Payment List"), voucher
// payments and ordinary additions alike, of every unit: the way to a new
// voucher payment of the day and, through the addition entry, into a listed
// addition. Nothing is changed here.
class frmVoucherPaymentList : public inputs::ui::EntryListWindow
{
    Q_OBJECT

public:
    explicit frmVoucherPaymentList(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("Voucher Payment List");
    inline static const QString kEntryWindow = QStringLiteral("frmVoucherPayment");
    inline static const QString kAdditionWindow = QStringLiteral("frmAdditions");

protected:
    std::vector<QStringList> rows(const Listing &listing) override;
    void newEntry() override;
    void openRow(int row) override;
};

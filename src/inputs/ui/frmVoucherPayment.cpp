#include "frmVoucherPayment.h"

frmVoucherPayment::frmVoucherPayment(QWidget *parent)
    : PayEntryWindow({.objectName = QStringLiteral("frmVoucherPayment"),
                      .caption = QStringLiteral("Voucher Payment"),
                      .kind = inputs::kVoucherPayments,
                      .headLabel = QStringLiteral("Addition Type"),
                      .headCode = "TxAdditionCode",
                      .headName = "TxAddition",
                      .headMissing = kAdditionMissing,
                      .headNotOfKind = kNoListedAdditionType,
                      .insertDuplicate = kSameEntry,
                      .updateDuplicate = kEditDuplicate,
                      .insertDuplicateFocusesEmployee = true,
                      // Typing a code leaves the name of the head chosen before.
                      .typingClearsHeadName = false,
                      .serialAndDateFirst = true},
                     parent)
{}

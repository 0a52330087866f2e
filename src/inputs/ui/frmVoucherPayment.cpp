/*
 * Builds the voucher-payment entry from the addition-type setup over the voucher-payment kind,
 * changing only the tab order so serial and date come first.
 */
#include "frmVoucherPayment.h"

frmVoucherPayment::frmVoucherPayment(QWidget *parent)
    : PayEntryWindow(
          [] {
              Setup setup = additionTypeSetup(QStringLiteral("frmVoucherPayment"),
                                              QStringLiteral("Voucher Payment"),
                                              inputs::kVoucherPayments);
              setup.tabOrder = TabOrder::SerialAndDateFirst;
              return setup;
          }(),
          parent)
{}

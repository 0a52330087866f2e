/*
 * Builds the salary deductions entry window entirely from a `PayEntryWindow` setup. The setup
 * names the deduction head fields and the messages for a missing, foreign or duplicate head.
 * Insert and update share one duplicate message, and serial and date come last in the tab order.
 */
#include "frmDeductions.h"

frmDeductions::frmDeductions(QWidget *parent)
    : PayEntryWindow({.objectName = QStringLiteral("frmDeductions"),
                      .caption = QStringLiteral("Salary Deductions"),
                      .kind = inputs::kDeductions,
                      .headLabel = QStringLiteral("Deduction Type"),
                      .headCode = "TxDeductionCode",
                      .headName = "TxDeduction",
                      .headMissing = kDeductionMissing,
                      .headNotOfKind = kNotADeductionHead,
                      .insertDuplicate = kDuplicate,
                      .updateDuplicate = kDuplicate,
                      .tabOrder = TabOrder::SerialAndDateLast},
                     parent)
{}

#include "frmAdditions.h"

frmAdditions::frmAdditions(QWidget *parent)
    : PayEntryWindow({.objectName = QStringLiteral("frmAdditions"),
                      .caption = QStringLiteral("Salary Additions"),
                      .kind = inputs::kAdditions,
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
                      // The edit never stores a head, so it offers none to change.
                      .headKeptInEdit = true},
                     parent)
{}

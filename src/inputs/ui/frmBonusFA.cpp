#include "frmBonusFA.h"

#include "platform/db.h"
#include "shell/markers.h"
#include "shell/session.h"

frmBonusFA::frmBonusFA(QWidget *parent)
    : PayEntryWindow({.objectName = QStringLiteral("frmBonusFA"),
                      .caption = QStringLiteral("Bonus + Festival Allowance"),
                      .heading = QStringLiteral("Bonus & Festival Allowance"),
                      .kind = inputs::kBonus,
                      .headLabel = QStringLiteral("Addition Type"),
                      .headCode = "TxAdditionCode",
                      .headName = "TxAddition",
                      .headMissing = kTypeMissing,
                      .headNotOfKind = kNoListedAdditionType,
                      .amountMissing = kAmountMissing,
                      .insertDuplicate = kSameEntry,
                      .updateDuplicate = kEditDuplicate,
                      .insertDuplicateFocusesEmployee = true,
                      .typingClearsHeadName = false,
                      .editNeedsSerial = true},
                     parent)
{}

QDate frmBonusFA::newEntryDay(const QDate &) const
{
    const auto &session = mdlTarvelo::session();
    return shell::firstOpenDayAfterMarker(platform::Db::shared(), QStringLiteral("ADD"),
                                          session.CompCode, session.UnitCode,
                                          QDate::currentDate());
}

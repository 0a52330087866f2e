/*
 * Sets up the bonus and festival allowance entry window on the addition-type entry setup, with its
 * own heading and messages for a missing type or amount. It overrides the day a new entry gets.
 */
#include "frmBonusFA.h"

#include "platform/db.h"
#include "shell/markers.h"
#include "shell/session.h"

frmBonusFA::frmBonusFA(QWidget *parent)
    : PayEntryWindow(
          [] {
              Setup setup = additionTypeSetup(QStringLiteral("frmBonusFA"),
                                              QStringLiteral("Bonus + Festival Allowance"),
                                              inputs::kBonus);
              setup.heading = QStringLiteral("Bonus & Festival Allowance");
              setup.headMissing = kTypeMissing;
              setup.amountMissing = kAmountMissing;
              setup.editNeedsSerial = true;
              return setup;
          }(),
          parent)
{}

// Ignores the shown day. It takes the first open day after the latest "ADD" marker of the
// session's company and unit, starting from today.
QDate frmBonusFA::newEntryDay(const QDate &) const
{
    const auto &session = mdlTarvelo::session();
    return shell::firstOpenDayAfterMarker(platform::Db::shared(), QStringLiteral("ADD"),
                                          session.CompCode, session.UnitCode,
                                          QDate::currentDate());
}

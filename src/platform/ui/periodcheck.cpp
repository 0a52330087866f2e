/*
 * Gates reading a period: both boxes' typed values are checked before their dates are compared, so
 * a box showing no date stops the check first.
 */
#include "periodcheck.h"

#include "datebox.h"
#include "prompts.h"
#include "typedboxes.h"
#include "windows.h"

namespace platform {

bool periodInOrder(DateBox *from, DateBox *to, const BackwardsPeriod &backwards)
{
    if (!typedValuesHold(from) || !typedValuesHold(to))
        return false;
    if (!endsBeforeItStarts(from->date(), to->date()))
        return true;
    refuse(backwards.text);
    // Reset before focusing, so From shows today when it gets the focus.
    if (backwards.fromBackToToday)
        from->setDate(QDate::currentDate());
    focusOn(from);
    return false;
}

} // namespace platform

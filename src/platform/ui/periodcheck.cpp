#include "periodcheck.h"

#include "datebox.h"
#include "prompts.h"
#include "typedboxes.h"
#include "windows.h"

namespace platform {

bool periodInOrder(DateBox *from, DateBox *to, const BackwardsPeriod &backwards)
{
    if (!typedDateHolds(from) || !typedDateHolds(to))
        return false;
    if (!endsBeforeItStarts(from->date(), to->date()))
        return true;
    msgBox(backwards.text, Icon::Critical);
    if (backwards.fromBackToToday)
        from->setDate(QDate::currentDate());
    focusOn(from);
    return false;
}

} // namespace platform

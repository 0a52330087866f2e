/*
 * Opens the split-up window by name and, when it implements SplitUpTarget, passes it the hand-over
 * values; otherwise tells the user and answers false.
 */
#include "reports/employees/ui/splituptarget.h"

#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"

namespace reports::employees::ui {

bool handOverToSplitUp(const SplitUpHandOver &values)
{
    QWidget *window = platform::Windows::showByName(kSplitUpWindow);
    auto *target = dynamic_cast<SplitUpTarget *>(window);
    if (!target) {
        platform::inform(kSplitUpMissing);
        return false;
    }
    target->GetValues(values);
    return true;
}

} // namespace reports::employees::ui

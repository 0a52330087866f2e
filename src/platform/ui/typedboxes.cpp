#include "typedboxes.h"

#include "datebox.h"
#include "timebox.h"
#include "windows.h"

#include <QAbstractSpinBox>

namespace platform {

namespace {

template <class Box>
bool holds(Box *box)
{
    if (box->holdsValue())
        return true;
    // The refusal gives the box the focus; its tab page comes forward first.
    focusOn(box);
    return box->checkTyped();
}

} // namespace

bool typedDateHolds(DateBox *box)
{
    return holds(box);
}

bool typedValuesHold(QWidget *window)
{
    const auto boxes = window->findChildren<QAbstractSpinBox *>();
    for (QAbstractSpinBox *box : boxes) {
        if (!box->isVisibleTo(window) || !box->isEnabled() || box->isReadOnly())
            continue;
        if (auto *date = qobject_cast<DateBox *>(box); date && !holds(date))
            return false;
        if (auto *time = qobject_cast<TimeBox *>(box); time && !holds(time))
            return false;
    }
    return true;
}

} // namespace platform

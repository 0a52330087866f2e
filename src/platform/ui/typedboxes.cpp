#include "typedboxes.h"

#include "datebox.h"
#include "timebox.h"

#include <QAbstractSpinBox>
#include <QStackedWidget>

namespace platform {

namespace {

// Whether `box` is in use in `window`: enabled, writable and not put out of sight by the
// window. A tab page that is not the current one hides its boxes only for now (a save reads
// the boxes of every page), and neither does a page not shown yet.
bool inUse(const QAbstractSpinBox *box, const QWidget *window)
{
    if (!box->isEnabled() || box->isReadOnly())
        return false;
    for (const QWidget *w = box; w && w != window; w = w->parentWidget()) {
        const bool putAway = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (putAway && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

} // namespace

bool typedValuesHold(QWidget *scope)
{
    QList<QAbstractSpinBox *> boxes = scope->findChildren<QAbstractSpinBox *>();
    if (auto *own = qobject_cast<QAbstractSpinBox *>(scope))
        boxes.prepend(own);
    for (QAbstractSpinBox *box : boxes) {
        if (!inUse(box, scope))
            continue;
        if (auto *date = qobject_cast<DateBox *>(box); date && !date->checkTyped())
            return false;
        if (auto *time = qobject_cast<TimeBox *>(box); time && !time->checkTyped())
            return false;
    }
    return true;
}

} // namespace platform

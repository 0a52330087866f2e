#include "periodcheck.h"

#include "datebox.h"
#include "prompts.h"

#include <QTabWidget>

namespace platform {

namespace {

// The pages of the tab controls around `box` come forward, so the focus can reach it.
void bringForward(QWidget *box)
{
    for (QWidget *w = box->parentWidget(); w; w = w->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(w);
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(box))
                tabs->setCurrentIndex(tab);
        }
    }
}

} // namespace

bool periodInOrder(DateBox *from, DateBox *to, const BackwardsPeriod &backwards)
{
    for (DateBox *box : {from, to}) {
        if (!box->holdsDate()) {
            bringForward(box);
            return box->checkTyped();
        }
    }
    if (!endsBeforeItStarts(from->date(), to->date()))
        return true;
    msgBox(backwards.text, Icon::Critical);
    if (backwards.fromBackToToday)
        from->setDate(QDate::currentDate());
    bringForward(from);
    from->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace platform

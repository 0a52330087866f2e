#pragma once

#include "displaytime.h"
#include "work.h"

#include <QObject>

#include <optional>

namespace platform {

// Work that owns the program while it goes (the salary run, a run's deletion): for the length
// of a scope the program takes no clerk input in any of its windows. A key, a click, the
// wheel, a drag dropped onto a box, or the close box of a window pressed meanwhile is dropped,
// never held to act once the work ends: the work lets events through to paint the windows and
// move its progress, and a press acting then would run in the middle of it (a save, a lookup,
// a query of a box's edit inside the work's transaction, a message waiting for an answer and
// holding the work). The pointer shows the hourglass. A message (or a dialog) the program itself
// shows meanwhile still takes its answer, and a popup it opens (the menu of a box in it) takes
// its keys and clicks, or it would hold the keyboard and the pointer for good. What the clerk
// pressed meanwhile and the program reads only after the scope (the work waited on the server,
// letting no events through) is dropped when it is read, never carried out, and so is the text
// an input method makes of those keys, however late it hands it over; a key still held when the
// scope ends repeats nothing. What he presses once the scope has ended works at once.
class ProgramBusy : public QObject
{
public:
    ProgramBusy();
    ~ProgramBusy() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Hourglass m_hourglass;
    // The display's time when the work began; nothing without one.
    std::optional<DisplayTime> m_began;
};

} // namespace platform

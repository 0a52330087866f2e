#pragma once

class QObject;
class QWidget;

namespace platform {

// Work under way for the length of a scope: a long step under the hourglass (Hourglass), a run
// or a build in a window that lets events through (RunGuard), work that owns the whole program
// (ProgramBusy, which shows the hourglass). While any goes, a press that would start work of
// its own does nothing, whichever window it comes from (Hourglass::showing): a run never
// starts inside the events another one lets through.
class Work
{
public:
    Work();
    ~Work();
    Work(const Work &) = delete;
    Work &operator=(const Work &) = delete;
};

// The hourglass pointer for the length of a scope (a long run), which is work under way.
class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

    // The windows' test of the hourglass, which the runs and the exports make before they start:
    // whether work is under way, with the hourglass or without it (a window's build). The one
    // answer to it in the program.
    static bool showing();

private:
    Work m_work;
};

// The program's filters of the application's events see each event in one order, whenever each
// was installed: first the work that owns the program, which drops the clerk's input; then the
// guard of the box the clerk is in, which reads the box before a key or a press takes him away;
// then the windows' key maps; last the buttons' keys, for a key that no map took. Within a
// stage the filter added last sees an event first.
enum class EventStage { Work, Box, Window, Buttons };

// Hands every event of the application to `filter` (its eventFilter, which may stop the event)
// at `stage`, ahead of the filters of that stage added before it; added again, it moves ahead
// of them. Until it is removed or deleted.
void filterApplicationEvents(QObject *filter, EventStage stage);
void stopFilteringApplicationEvents(QObject *filter);
// The widget of an event's receiver for such a filter: the receiver itself, or the top-level
// widget whose native window it is (which sees a press before the application moves the focus).
QWidget *receivingWidget(QObject *receiver);

} // namespace platform

#pragma once

class QWidget;

namespace platform {

// What a save, a run or a report asks before it reads what the clerk typed: each box of
// `scope` (a window, a frame, or one box) that a LeaveGuard reads, and that is enabled,
// writable and shown (on whichever page of its tabs), reads what it shows, in turn: a date or
// time box its text, a grid's open cell editor the cell it edits. A save can start while the
// focus is still in a box (a button that takes no focus, a key of the window), with a text
// typed and not read yet. At the first box that refuses what it shows, the tab page holding
// the box comes forward, the box keeps the focus, and the answer is false: the save stops
// here and writes nothing.
bool typedValuesHold(QWidget *scope);

} // namespace platform

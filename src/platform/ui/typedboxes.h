#pragma once

class QWidget;

namespace platform {

class DateBox;

// What a window asks before it reads a date box: whether the box shows a date. When it does
// not, the tab page holding the box comes forward, the box refuses its text (checkTyped) and
// keeps the focus, and the answer is false.
bool typedDateHolds(DateBox *box);

// What a save asks first: the same of every date and time box of `window` that is enabled,
// writable and shown (on whichever page of its tabs), in turn. A save can start while a box shows a text it refused (a
// button that takes no focus, a key of the window), and the box's value is then the last
// one it took, not the one shown: such a save stops here and writes nothing.
bool typedValuesHold(QWidget *window);

} // namespace platform

#pragma once

class QWidget;

namespace platform {

// What a save, a run or a report asks before it reads date and time boxes: each such box of
// `scope` (a window, a frame, or one box) that is enabled, writable and shown (on whichever
// page of its tabs) reads the text it shows, in turn (checkTyped). A save can start while the
// focus is still in a box (a button that takes no focus, a key of the window), with a text
// typed and not read yet. At the first box whose text is no value, the tab page holding the
// box comes forward, the box refuses its text and keeps the focus, and the answer is false:
// the save stops here and writes nothing.
bool typedValuesHold(QWidget *scope);

} // namespace platform

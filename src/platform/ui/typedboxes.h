#pragma once

class QWidget;

namespace platform {

// What a save, a run or a report asks before it reads date and time boxes: whether every such
// box of `scope` (a window, a frame, or one box) that is enabled, writable and shown (on
// whichever page of its tabs) shows one of its values, in turn. A save can start while a box
// shows a text it refused (a button that takes no focus, a key of the window), and the box's
// value is then the last one it took, not the one shown. At the first box that does not, the
// tab page holding the box comes forward, the box refuses its text (checkTyped) and keeps the
// focus, and the answer is false: the save stops here and writes nothing.
bool typedValuesHold(QWidget *scope);

} // namespace platform

#pragma once

namespace platform {

// For the programs that show windows without a screen (the benchmarks): the offscreen
// platform unless QT_QPA_PLATFORM names another, and an output without that platform's
// "This plugin does not support propagateSizeHints()", which it says for every window with
// a layout and which tells nothing about the program. Every other message goes on to the
// handler installed before. Call it before the QApplication is made.
void useOffscreenPlatform();

} // namespace platform

#pragma once

class QApplication;

namespace platform {

// The program's look, installed once at start-up (and by the tests, so they see what the
// clerk sees). A record shown in view mode sits in disabled controls, and the record is
// what the clerk came to read: disabled controls, drop-downs included, keep their
// full-contrast text (only their background tells them apart), and list headings keep
// their text in every state. Disabled buttons alone grey their captions.
void installLook(QApplication &app);

} // namespace platform

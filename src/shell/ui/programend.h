#pragma once

namespace shell::ui {

// Stops the program at once: the event loop ends and no window is asked to close,
// so nothing further runs. The caller returns straight after.
void End();

// Whether End was asked for since the last ClearEndRequest (tests look at it).
bool EndRequested();
void ClearEndRequest();

} // namespace shell::ui

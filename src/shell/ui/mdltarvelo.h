#pragma once

namespace mdlTarvelo {

enum class StartResult { Continue, End };

// The start-up procedure: version text, server address, the one connection, the
// version check and the workstation's unit, then the splash window. On End the
// program stops at once and no window has been shown.
StartResult Main();

// Stops the program at once: the event loop ends and no window is asked to close,
// so nothing further runs. The caller returns straight after.
void End();

// Whether End was asked for since the last ClearEndRequest (tests look at it).
bool EndRequested();
void ClearEndRequest();

} // namespace mdlTarvelo

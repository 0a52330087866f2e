#pragma once

namespace mdlTarvelo {

// End: the program stops as it should (the update notice); Refused: the start was refused with
// a message that the administrator must act on, and the program ends with a non-zero exit code.
enum class StartResult { Continue, End, Refused };

// The start-up procedure: the settings, version text, server address, the one connection,
// what the server holds, the version check and the workstation's unit, then the splash
// window. On End or Refused the program stops at once and no window has been shown. The
// start-up owns the order of the windows that follow: the splash gives way to the sign-in, an
// admitted user gets the company choice, and a confirmed company shows the main window.
StartResult Main();

} // namespace mdlTarvelo

#pragma once

namespace mdlTarvelo {

enum class StartResult { Continue, End };

// The start-up procedure: version text, server address, the one connection, the
// version check and the workstation's unit, then the splash window. On End the
// program stops at once and no window has been shown. The start-up owns the order of
// the windows that follow: the splash gives way to the sign-in, an admitted user gets
// the company choice, and a confirmed company shows the main window.
StartResult Main();

} // namespace mdlTarvelo

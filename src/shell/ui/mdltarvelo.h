#pragma once

namespace mdlTarvelo {

enum class StartResult { Continue, End };

// The start-up procedure: version text, server address, the one connection, the
// version check and the workstation's unit. On End the program stops at once.
StartResult Main();

} // namespace mdlTarvelo

#pragma once

namespace slips {
// Lets the main window open the slip and statement windows by name.
void registerWindows();
} // namespace slips

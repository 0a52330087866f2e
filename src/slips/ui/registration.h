#pragma once

namespace slips::ui {
// Lets the main window open the slip and statement windows by name.
void registerWindows();
} // namespace slips::ui

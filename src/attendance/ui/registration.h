#pragma once

namespace attendance::ui {
// Lets the main window's menu items show the attendance windows by name.
void registerWindows();
} // namespace attendance::ui

#pragma once

namespace masters::ui {

// Lets the main window's menu items show the masters' windows by name.
void registerWindows();

} // namespace masters::ui

#pragma once

namespace salary::ui {

// Lets the main window open the salary window by its name.
void registerWindows();

} // namespace salary::ui

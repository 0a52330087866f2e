#pragma once

namespace shell::ui {

// Lets the main window's menu items show the user windows by name ("frmUserDetails",
// "frmUserGroups").
void registerWindows();

} // namespace shell::ui

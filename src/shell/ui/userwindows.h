#pragma once

// Lets the main window's menu items show the user windows by name ("frmUserDetails",
// "frmUserGroups").
void registerUserWindows();

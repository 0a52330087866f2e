#pragma once

namespace legacy::ui {

// Lets the superseded windows be shown by name. No menu item names them: they are
// reached only by a call of Windows::showByName.
void registerWindows();

} // namespace legacy::ui

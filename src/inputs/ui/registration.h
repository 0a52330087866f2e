#pragma once

namespace inputs::ui {

// Lets the entry windows of the month's inputs be shown by name.
void registerWindows();

} // namespace inputs::ui

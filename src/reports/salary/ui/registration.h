#pragma once

namespace reports::salary::ui {

// The salary split-up report windows, by name.
void registerWindows();

} // namespace reports::salary::ui

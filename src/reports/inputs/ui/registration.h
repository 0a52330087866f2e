#pragma once

namespace reports::inputs::ui {

// The windows of the payroll input and control reports, by name.
void registerWindows();

} // namespace reports::inputs::ui

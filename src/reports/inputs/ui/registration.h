#pragma once

namespace reports::inputs {

// The windows of the payroll input and control reports, by name.
void registerWindows();

} // namespace reports::inputs

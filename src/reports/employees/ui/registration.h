#pragma once

namespace reports::employees::ui {

// Makes the employee report windows known to platform::Windows by name.
void registerWindows();

} // namespace reports::employees::ui

#pragma once

namespace reports::employees {

// Makes the employee report windows known to platform::Windows by name.
void registerWindows();

} // namespace reports::employees

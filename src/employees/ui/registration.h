#pragma once

namespace employees::ui {

// Lets the employee form, the enrolment window, the employee list and the service book be
// shown by name.
void registerWindows();

} // namespace employees::ui

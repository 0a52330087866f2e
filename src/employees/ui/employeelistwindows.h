#pragma once

// Lets the employee list and the service book be shown by name.
void registerEmployeeListWindows();

#pragma once

// Lets the employee form and the enrolment window be shown by name.
void registerEmployeeWindows();

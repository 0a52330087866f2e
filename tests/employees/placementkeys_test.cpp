#include "employeewindow.h"

// The employee form's Unit and Company boxes typed into as a clerk types, on a real display,
// where the focus that a refused save puts back on the box is the keyboard's.

TEST_F(EmployeeWindowTest, AUnitOrCompanyTypedOffItsListIsRefusedWithTheKeyboardBackInItsBox)
{
    checkCodesTypedOffTheirLists();
}

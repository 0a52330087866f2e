#include "gridtest.h"

// The employee form's grid editors pressed as a clerk presses them, on a real display.

TEST_F(EmployeeGridTest, ASavePressedBeforeEnterStoresWhatTheOpenEditorShows)
{
    checkEditorsWrittenBackBySave();
}

TEST_F(EmployeeGridTest, AnEditorPutAwayByCancelTakesNoKey)
{
    checkCancelledEditorTakesNoKey();
}

#include "olderentrytest.h"

// The older employee window's grid editors pressed as a clerk presses them, on a real display.

TEST_F(OlderEntryTest, ASavePressedBeforeEnterStoresWhatTheOpenEditorShows)
{
    checkEditorsWrittenBackBySave();
}

TEST_F(OlderEntryTest, AnEditorPutAwayByCancelTakesNoKey)
{
    checkCancelledEditorTakesNoKey();
}

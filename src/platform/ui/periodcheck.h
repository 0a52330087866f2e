#pragma once

#include "platform/period.h"

#include <QString>

namespace platform {

class DateBox;

// How a window answers a period whose From is after its To: the message (the critical
// icon), and whether From goes back to today.
struct BackwardsPeriod
{
    QString text = kPeriodEndsBeforeItStarts;
    bool fromBackToToday = false;
};

// What a window asks first when it reads the period of two date boxes: whether it may go
// on. A box that does not show a date refuses it as the box does; a From after the To is
// refused as `backwards` says. Either way the focus goes to the box (to From for a
// backwards period), its tab page brought forward, and the answer is false.
bool periodInOrder(DateBox *from, DateBox *to, const BackwardsPeriod &backwards = {});

} // namespace platform

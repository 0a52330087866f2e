#pragma once

#include "wholetextbox.h"

#include <QDateTimeEdit>

namespace platform {

// The one time box of the program, read whole as the date box is (WholeTextBox,
// readTypedTime): in the 24-hour form ("HH:mm") or the 12-hour form ("hh:mm:ss AP"), where
// "A" or "P" after the time sets the half of the day. A time that does not exist (hour 24 or
// more, hour 00 or 13 to 23 on the 12-hour clock, minute or second 60 or more) is refused and
// the focus kept. The box holds a date too, which it does not show: setting a date and time
// sets both, typing changes the time only.
class TimeBox : public WholeTextBox<QDateTimeEdit>
{
    Q_OBJECT

public:
    explicit TimeBox(QWidget *parent = nullptr);
};

// A time box under its control's name, showing 00:00 in `displayFormat`.
TimeBox *namedTimeBox(QWidget *parent, const QString &objectName, const QString &displayFormat);

} // namespace platform

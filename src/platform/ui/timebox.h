#pragma once

#include "wholetextbox.h"

#include <QDateTime>
#include <QTime>

namespace platform {

// The one time box of the program, read whole as the date box is (WholeTextBox,
// readTypedTime): in the 24-hour form ("HH:mm") or the 12-hour form ("hh:mm:ss AP"), where
// "A" or "P" after the time sets the half of the day, and an hour of 0 or 13 to 23 typed
// without one is that hour of the 24-hour clock. A time that does not exist (hour 24 or more,
// minute or second 60 or more) is refused and the focus kept. Its arrows step the part under
// the caret, as Up and Down do. The box holds a date too, which it does not show: setting a
// date and time sets both, typing and stepping change the time only.
class TimeBox : public WholeTextBox
{
    Q_OBJECT

public:
    explicit TimeBox(QWidget *parent = nullptr);

    QTime time() const { return dateTime().time(); }
    // Shows `time` (an invalid one is ignored); the date the box holds stays.
    void setTime(const QTime &time);

Q_SIGNALS:
    void timeChanged(QTime time);
    void dateTimeChanged(const QDateTime &dateTime);

protected:
    void announce(const QDateTime &before) override;
};

// A time box under its control's name, showing 00:00 in `displayFormat`.
TimeBox *namedTimeBox(QWidget *parent, const QString &objectName, const QString &displayFormat);

} // namespace platform

#pragma once

#include "wholetextbox.h"

#include <QDateTime>
#include <QTime>

namespace platform {

// The one time box of the program, read whole as the date box is (WholeTextBox,
// readTypedTime): in the 24-hour form ("HH:mm") or the 12-hour form ("hh:mm:ss AP"). A time
// typed is the time it names, whatever the box showed: the parts it leaves out are zero, an
// hour typed without "A" or "P" is the 24-hour clock's (0915 is 09:15 AM, 1830 06:30 PM), and
// "A" or "P" after an hour of 1 to 12 sets its half of the day. A time that does not exist
// (hour 24 or more, minute or second 60 or more) is refused and the focus kept. Its arrows
// step the part under the caret, as Up and Down do. The box holds a date too, which it does
// not show: setting a date and time sets both, typing and stepping change the time only.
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

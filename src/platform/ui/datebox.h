#pragma once

#include "wholetextbox.h"

#include <QDateEdit>

namespace platform {

// The one date box of the program: every date a clerk types goes through it, in either
// display form ("dd-MM-yyyy" and "dd-MMM-yyyy"), read whole when the clerk leaves it
// (WholeTextBox, readTypedDate), with the calendar to drop down.
//
// A typed date that does not exist (31-02-2026, 29-02 outside a leap year, 30-13-2026), a year
// typed outside 1900 to 2099 (27, 3112) or a text that names no date is never moved to a
// nearby date: the box refuses it and keeps the focus, its date the one it held before. A
// save asks the window's boxes first (typedValuesHold), so it only ever reads a date the
// clerk typed.
class DateBox : public WholeTextBox<QDateEdit>
{
    Q_OBJECT

public:
    explicit DateBox(QWidget *parent = nullptr);
    DateBox(const QDate &date, QWidget *parent = nullptr);

Q_SIGNALS:
    // A click on the box's text, or on a day of its calendar, whether or not the date changed.
    void clicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void textClicked() override;

private:
    void watchCalendar();

    bool m_calendarWatched = false;
};

// A date box under its control's name, showing today in `displayFormat`, with the calendar
// to drop down.
DateBox *namedDateBox(QWidget *parent, const QString &objectName,
                      const QString &displayFormat = QStringLiteral("dd-MMM-yyyy"));

} // namespace platform

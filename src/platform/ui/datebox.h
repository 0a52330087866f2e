#pragma once

#include "placetypedbox.h"

#include <QDateEdit>

namespace platform {

// The one date box of the program: every date a clerk types goes through it, in either
// display form ("dd-MM-yyyy" and "dd-MMM-yyyy"), typed over part by part (PlaceTypedBox).
//
// A typed date that does not exist (31-02-2026, 31-Feb-2026, 29-02 outside a leap year,
// 00-00-2026, 30-13-2026, a half-typed day) or that lies outside the box's range (a year such
// as 0026 or 1202) is never moved to a nearby date: the box refuses it and keeps the focus.
// While it shows such a text its date is the last one it took, so a save asks the window's
// boxes first (typedValuesHold) and only ever reads a date the clerk typed. A day that the
// month shown cannot hold is kept while the clerk goes on to the month and year (the base
// class would move it at once).
class DateBox : public PlaceTypedBox<QDateEdit>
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

#pragma once

#include "wholetextbox.h"

#include <QDate>

class QCalendarWidget;
class QToolButton;

namespace platform {

// The one date box of the program: every date a clerk types goes through it, in either
// display form ("dd-MM-yyyy" and "dd-MMM-yyyy"), read whole when the clerk leaves it
// (WholeTextBox, readTypedDate), with a calendar to drop down from its button, F4 or Alt+Down.
//
// A typed date that does not exist (31-02-2026, 29-02 outside a leap year, 30-13-2026), a year
// typed outside 1900 to 2099 (27, 3112) or a text that names no date is never moved to a
// nearby date: the box refuses it and keeps the focus, its date the one it held before. A
// save asks the window's boxes first (typedValuesHold), so it only ever reads a date the
// clerk typed.
//
// The calendar opens on the date the text names, typed or held (today over a box left empty,
// setMayBeEmpty); over a text that names none it does not open, and the box refuses the text as
// leaving it would. A day picked is taken; Esc leaves the text as it was.
class DateBox : public WholeTextBox
{
    Q_OBJECT

public:
    explicit DateBox(QWidget *parent = nullptr);
    DateBox(const QDate &date, QWidget *parent = nullptr);

    QDate date() const { return dateTime().date(); }
    // Shows `date` (an invalid one is ignored); the time the box holds stays.
    void setDate(const QDate &date);

    // Drops the calendar down, as the box's button does.
    void showCalendar();
    // The calendar of the box's drop-down.
    QCalendarWidget *calendarWidget();

Q_SIGNALS:
    void dateChanged(QDate date);
    // A click on the box's text, or a day picked in its calendar, whether or not the date
    // changed.
    void clicked();
    // A day picked in the calendar, whether or not the date changed.
    void picked(QDate day);

protected:
    void announce(const QDateTime &before) override;
    void textClicked() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(QDate day);

    QToolButton *m_button;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};

// A date box under its control's name, showing today in `displayFormat`.
DateBox *namedDateBox(QWidget *parent, const QString &objectName,
                      const QString &displayFormat = QStringLiteral("dd-MMM-yyyy"));

} // namespace platform

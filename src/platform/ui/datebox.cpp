#include "datebox.h"

#include <QCalendarWidget>

namespace platform {

DateBox::DateBox(QWidget *parent)
    : WholeTextBox(parent)
{
    setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
}

DateBox::DateBox(const QDate &date, QWidget *parent)
    : DateBox(parent)
{
    setDate(date);
}

void DateBox::focusInEvent(QFocusEvent *event)
{
    // Before the calendar can drop down: a day clicked in it is a click on the box.
    watchCalendar();
    WholeTextBox::focusInEvent(event);
}

void DateBox::textClicked()
{
    Q_EMIT clicked();
}

void DateBox::watchCalendar()
{
    if (m_calendarWatched || !calendarPopup())
        return;
    m_calendarWatched = true;
    connect(calendarWidget(), &QCalendarWidget::clicked, this, &DateBox::clicked);
}

DateBox *namedDateBox(QWidget *parent, const QString &objectName, const QString &displayFormat)
{
    auto *box = new DateBox(QDate::currentDate(), parent);
    box->setObjectName(objectName);
    box->setCalendarPopup(true);
    box->setDisplayFormat(displayFormat);
    return box;
}

} // namespace platform

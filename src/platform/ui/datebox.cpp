#include "datebox.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

DateBox::DateBox(QWidget *parent)
    : WholeTextBox(Shows::Date, QStringLiteral("dd-MM-yyyy"), parent)
    , m_button(new QToolButton)
{
    m_button->setObjectName(QStringLiteral("calendarButton"));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setAutoRaise(true);
    connect(m_button, &QToolButton::clicked, this, &DateBox::showCalendar);
    setButtons(m_button);
}

DateBox::DateBox(const QDate &date, QWidget *parent)
    : DateBox(parent)
{
    setDate(date);
}

void DateBox::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // A box left empty holds no time either.
    const QTime time = dateTime().isValid() ? dateTime().time() : QTime(0, 0);
    setDateTime(QDateTime(date, time));
}

void DateBox::announce(const QDateTime &before)
{
    if (date() != before.date())
        Q_EMIT dateChanged(date());
}

void DateBox::textClicked()
{
    Q_EMIT clicked();
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    if ((event->key() == Qt::Key_F4 && !alt) || (event->key() == Qt::Key_Down && alt)) {
        showCalendar();
        event->accept();
        return;
    }
    WholeTextBox::keyPressEvent(event);
}

QCalendarWidget *DateBox::calendarWidget()
{
    if (m_calendar)
        return m_calendar;
    // Made on the first drop-down: most boxes of a window are never dropped down.
    auto *frame = new QFrame(this, Qt::Popup);
    frame->setFrameShape(QFrame::Box);
    m_popup = frame;
    m_popup->setAttribute(Qt::WA_WindowPropagation);
    // A click outside closes the calendar without reaching what it lands on (the button
    // would drop the calendar down again).
    m_popup->setAttribute(Qt::WA_NoMouseReplay);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setDateRange(QDate(kFirstTypedYear, 1, 1), QDate(kLastTypedYear, 12, 31));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateBox::pick);
    connect(m_calendar, &QCalendarWidget::activated, this, &DateBox::pick);
    return m_calendar;
}

void DateBox::showCalendar()
{
    if (!isEnabled() || isReadOnly())
        return;
    setFocus(Qt::OtherFocusReason);
    QDate shown = date();
    if (typedOver() && !typedEmpty()) {
        const TypedReading read = reading();
        if (read.outcome != TypedReading::Value) {
            checkTyped(); // refused, as on leaving the box
            return;
        }
        shown = read.date;
    }
    QCalendarWidget *calendar = calendarWidget();
    // A box left empty has no date to open on.
    calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    m_popup->adjustSize();
    // Below the box where the screen has room, else above it; on the screen either way, as
    // far as it goes.
    const QRect screen = this->screen()->availableGeometry();
    QPoint at = mapToGlobal(rect().bottomLeft());
    if (at.y() + m_popup->height() > screen.bottom())
        at.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
    const int rightmost = std::max(screen.left(), screen.right() + 1 - m_popup->width());
    const int lowest = std::max(screen.top(), screen.bottom() + 1 - m_popup->height());
    at.setX(std::clamp(at.x(), screen.left(), rightmost));
    at.setY(std::clamp(at.y(), screen.top(), lowest));
    m_popup->move(at);
    m_popup->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

void DateBox::pick(QDate day)
{
    // A style that activates on a single click announces one pick twice: once is taken.
    if (!m_popup->isVisible())
        return;
    m_popup->hide();
    setDate(day);
    setFocus(Qt::PopupFocusReason);
    selectAll();
    Q_EMIT picked(day);
    Q_EMIT clicked();
}

DateBox *namedDateBox(QWidget *parent, const QString &objectName, const QString &displayFormat)
{
    auto *box = new DateBox(QDate::currentDate(), parent);
    box->setObjectName(objectName);
    box->setDisplayFormat(displayFormat);
    return box;
}

} // namespace platform

/*
 * A time-only box built on WholeTextBox, with up and down arrow buttons that step the part under
 * the caret. It emits timeChanged only when the time itself changed, and dateTimeChanged after
 * every change it announces.
 */
#include "timebox.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

TimeBox::TimeBox(QWidget *parent)
    : WholeTextBox(Shows::Time, QStringLiteral("HH:mm"), parent)
{
    auto *arrows = new QWidget;
    auto *layout = new QVBoxLayout(arrows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto &[name, arrow, steps] : {std::tuple{"stepUp", Qt::UpArrow, 1},
                                             std::tuple{"stepDown", Qt::DownArrow, -1}}) {
        auto *button = new QToolButton(arrows);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setAutoRaise(true);
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        layout->addWidget(button);
        // steps is copied into the lambda, giving the up button +1 and the down button -1.
        connect(button, &QToolButton::clicked, this, [this, steps = steps] { step(steps); });
    }
    setButtons(arrows);
}

void TimeBox::setTime(const QTime &time)
{
    // The held date is kept: setting 09:15 on a box that holds a date gives that date at 09:15.
    if (time.isValid())
        setDateTime(QDateTime(dateTime().date(), time));
}

void TimeBox::announce(const QDateTime &before)
{
    if (time() != before.time())
        Q_EMIT timeChanged(time());
    Q_EMIT dateTimeChanged(dateTime());
}

TimeBox *namedTimeBox(QWidget *parent, const QString &objectName, const QString &displayFormat)
{
    auto *box = new TimeBox(parent);
    box->setObjectName(objectName);
    box->setDisplayFormat(displayFormat);
    box->setTime(QTime(0, 0));
    return box;
}

} // namespace platform

#include "timebox.h"

namespace platform {

TimeBox::TimeBox(QWidget *parent)
    : WholeTextBox(parent)
{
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

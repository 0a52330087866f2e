#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace shell::ui {

// The code a box keeps behind the name it shows (a lookup puts both).
inline QString Tag(const QObject *control)
{
    return control->property("Tag").toString();
}

inline void setTag(QObject *control, const QString &tag)
{
    control->setProperty("Tag", tag);
}

} // namespace shell::ui

#pragma once

#include "platform/ui/windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

namespace testsupport {

// Unloads every window open under a registered name, and lets Qt delete them, so the next
// test opens each anew.
inline void unloadAllWindows()
{
    const QStringList names = platform::Windows::registeredNames();
    for (const QString &name : names) {
        while (QWidget *w = platform::Windows::find(name))
            platform::unloadWindow(w);
    }
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport

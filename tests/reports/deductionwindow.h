#pragma once

#include "platform/ui/windows.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

// A stand-in for the deduction entry window that F2 of the report windows opens: it counts
// how often it is built.
namespace deductionwindow {

inline int built = 0;

inline void registerStandIn()
{
    platform::Windows::registerFactory(QStringLiteral("frmDeductions"), [] {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("frmDeductions"));
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto *button = new QPushButton(QStringLiteral("New - F2"), w);
        button->setObjectName(QStringLiteral("CmNew"));
        ++built;
        return w;
    });
}

inline void unload()
{
    while (QWidget *w = platform::Windows::find(QStringLiteral("frmDeductions")))
        platform::unloadWindow(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace deductionwindow

#include "programend.h"

#include <QCoreApplication>
#include <QThread>

namespace shell::ui {

namespace {
bool g_endRequested = false;
}

void End()
{
    g_endRequested = true;
    // Only a running event loop can be ended; without one (a test driving the windows)
    // an exit would stop the next loop before it starts.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool EndRequested()
{
    return g_endRequested;
}

void ClearEndRequest()
{
    g_endRequested = false;
}

} // namespace shell::ui

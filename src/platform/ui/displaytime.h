#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace platform {

// The clock of the X server the program shows on: the milliseconds with which the server stamps
// each key and click as the clerk presses it (QInputEvent::timestamp), however late the program
// reads it, and with which a window manager stamps its request to close a window. It starts
// again from 0 every 49.7 days.
using DisplayTime = std::uint32_t;

// The server's time now, asked on a connection of the program's own to the server (a round trip:
// whatever the clerk pressed before it is stamped no later). Nothing where the program shows on
// no X server (the offscreen platform of the tests), or the server does not answer within two
// seconds: the work goes as off X then. A connection whose opening the server left unanswered
// is not waited for again; the questions after it answer nothing at once until it has come.
std::optional<DisplayTime> displayTime();
// The display whose time displayTime() asks: the one that `display` names (an X display name),
// or the program's own when it is empty, as it starts. The tests name one whose server never
// answers.
void askDisplayTimeOf(const QByteArray &display);

// Whether `stamp` lies from `from` to `to`, on the clock that starts again from 0.
bool stampedWithin(DisplayTime stamp, DisplayTime from, DisplayTime to);
// Whether `stamp` lies after `time`.
bool stampedAfter(DisplayTime stamp, DisplayTime time);

// When `message` (an event of the program's own connection to the server, of the `eventType`
// that native event filters are handed) is a window manager's request to close one of the
// program's windows (the close box of its frame clicked, or the manager's key for it pressed):
// the time the manager stamped it with, nothing when it gave none.
std::optional<DisplayTime> closeRequestTime(const QByteArray &eventType, const void *message);

// A key of the keyboard pressed or let go, as the server hands it to the program (its code on
// the keyboard and the time it was stamped with), before any input method reads it.
struct KeyStroke
{
    bool press;
    std::uint8_t code;
    DisplayTime time;
};
// When `message` (of the `eventType` that native event filters are handed) is a key's: the key.
std::optional<KeyStroke> keyStroke(const QByteArray &eventType, const void *message);

} // namespace platform

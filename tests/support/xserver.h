#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

namespace testsupport {

// The X server of the display lane, reached on a connection of the tests' own, apart from
// the program's: it tells which window has the keyboard, and takes the clerk's keys and
// presses as a keyboard and a mouse send them (the XTEST extension). The server hands them to
// the window with the keyboard or under the pointer, and the program reads them from its own
// connection as it reads any input, when its event loop comes to them.
namespace xserver {

// Why the tests cannot run on the display that DISPLAY names: no X server answers there, or
// no window manager manages its screen; nothing when both are there.
std::optional<QString> missing();

// The window the server gives the keyboard to (0: none).
std::uint32_t keyboardWindow();
// Where the window `window` (its native id) lies on the screen, its frame left out.
QRect geometryOf(std::uint32_t window);
// The title that the program of the window `window` (its native id) gave it.
QString titleOf(std::uint32_t window);

// The key of the keyboard that gives `keysym`, and whether it gives it with Shift.
struct Key
{
    std::uint8_t code;
    bool shifted;
};
std::optional<Key> keyFor(std::uint32_t keysym);
// A key of the keyboard that gives `keysym` (a dead key, which the lane's keyboard has none
// of): a key that gives nothing is made to give it, once the program has heard of the change.
// 0 when the keyboard has no key to spare.
std::uint8_t keyGiving(std::uint32_t keysym);

// A key pressed or released, by its code.
void key(std::uint8_t code, bool press);
// Whether `event` (an event the program read from its connection) is a press of the key `code`.
bool isPressOf(std::uint8_t code, const void *event);
// The pointer moved to `global` (screen pixels); a button pressed or released where it is.
void pointerTo(QPoint global);
void button(int button, bool press);

// Asks the top-level window `window` (its native id) to close, as the window manager does when
// the clerk clicks the close box of its frame: stamped with the time of the click, `clicked`
// (the server's time when the call is made, by default).
void askToClose(std::uint32_t window, std::optional<std::uint32_t> clicked = std::nullopt);
// The server's time now, with which it stamps what is pressed now.
std::uint32_t serverTime();

// The keyboard held by a client of its own from the next press of the key `code` (without
// modifiers) until the keys are let through, as a window manager holds a key it binds and then
// passes on, or an input method the keys it reads: the server stamps each key pressed meanwhile
// with the time it was pressed, and hands it to the window with the keyboard only once let
// through.
void holdKeyboardFrom(std::uint8_t code);
void letKeyboardThrough(std::uint8_t code);

// Sends what was queued to the server and waits until the window manager let it through and
// the program has read all of it from its connection, handling what it read meanwhile.
void reachProgram();
// Sends what was queued to the server and waits until the window manager let it through to
// the program's connection, without letting the program handle any of it: input pressed
// while the program works, which it reads when its own loop comes to it.
void reachProgramsConnection();
// Sends what was queued to the server and goes on at once.
void flush();

} // namespace xserver

} // namespace testsupport

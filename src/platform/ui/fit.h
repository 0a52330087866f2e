#pragma once

#include <QStringList>

class QLineEdit;
class QWidget;

namespace platform {

// The windows' designed sizes suit a small 8-point type; in the program's font a caption
// can need more room. These look at what a window shows in the font it has.

// What the window shows cut: one line per label, button, tick box, option, frame title,
// tab, list heading or list cell narrower than its text ("<object>: \"<text>\" <has> <
// <needs>"). A text alone in its list row is a title that runs on and is left out. Only
// the chosen page of a window's tabs counts: the others are looked at once chosen.
QStringList clippedTexts(QWidget *window);

// Grows every caption (label, button, tick box, option, frame title) that would cut its
// text to the room the text needs, then the window when its layout needs more room than
// the window has. Windows::show and showByName do it for every window they load.
void fitTexts(QWidget *window);

// A text box that manages its own text and shows its whole value, whatever it is (a date or
// time box), sets this property to true. The boxes build on the conventions that ask it, so
// they say what they are rather than being known by their type.
inline constexpr char kKeepsItsText[] = "keepsItsText";

// Whether `box` keeps its own text (kKeepsItsText), or is the text box of a drop-down: each
// manages its own text.
bool ownedByControl(const QLineEdit *box);

// Every read-only box of the window shows a text put into it from its start, as a name is
// read: the caret would otherwise go after the text, and a name longer than the box would
// show its end. Boxes the clerk types into keep the caret where the typing left it.
// Windows::show and showByName do it for every window they load.
void showNamesFromStart(QWidget *window);

} // namespace platform

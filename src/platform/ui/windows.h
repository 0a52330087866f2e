#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <typeinfo>

class QMdiArea;

namespace platform {

// The program's windows: each exists at most once. Showing a loaded window brings it
// to the front; a closed window is destroyed and comes back fresh, reading its data
// again. Child windows live in the main window's MDI area.
class Windows
{
public:
    static void setArea(QMdiArea *area);
    static QMdiArea *area();

    // The one window of class W: created when not loaded (an MDI child when an area is
    // set, else a top-level window), centred, shown and brought to the front.
    template <class W>
    static W *show()
    {
        if (QWidget *loaded = findType(typeid(W))) {
            bringToFront(loaded);
            return static_cast<W *>(loaded);
        }
        W *window = new W();
        load(window, typeid(W));
        return window;
    }

    // A loaded window by its object name, or nullptr.
    static QWidget *find(const QString &name);
    // The loaded child windows.
    static int openCount();

    // Lets a window of a later subsystem be shown by name.
    static void registerFactory(const QString &name, std::function<QWidget *()> factory);
    // As registerFactory, for the one kind of window of which every showing makes a
    // further window: those shown before stay open, each with its own state.
    static void registerEveryTimeNew(const QString &name, std::function<QWidget *()> factory);
    // The loaded window of that name brought to the front, else a new one from its
    // factory; nullptr when neither exists.
    static QWidget *showByName(const QString &name);
    // The names windows were registered under, sorted.
    static QStringList registeredNames();

private:
    static QWidget *findType(const std::type_info &type);
    static void load(QWidget *window, const std::type_info &type);
    static void bringToFront(QWidget *window);
};

// A window whose loading does not centre it sets this property to true: the MDI area then
// places it as it places any new child.
inline constexpr char kNotCentred[] = "notCentred";
// A window that sets this property to true stays a top-level window even when the main
// window's MDI area is set.
inline constexpr char kFreeStanding[] = "freeStanding";
// A window that keeps a Tab order of its own sets this property to true and orders its
// controls itself; every other window is taken in reading order (tabInReadingOrder).
inline constexpr char kOwnTabOrder[] = "ownTabOrder";

// Unloads a window: closes its MDI child frame when it has one, else the window.
void unloadWindow(QWidget *window);

// Moves a window to the middle of the main window's client area (the MDI area's
// viewport), keeping its size; a window larger than the area gets a negative left or
// top. A top-level window is centred on its screen.
void centerInArea(QWidget *window);

// Gives a control the focus, bringing forward the pages of the tab controls that hold it; a
// text box with its whole text selected.
void focusOn(QWidget *control);

} // namespace platform

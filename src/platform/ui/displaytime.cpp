#include "displaytime.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

// Last: its macros would rename words of the headers above.
#include <X11/Xlib.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long a question of the time waits for the server. A server answers in a moment; one that
// does not answer within this (a server that is stuck, or something else listening where the
// display's server should be) would otherwise hold the work that asked, as long as it stays so.
constexpr std::chrono::milliseconds kAnswerWithin{2000};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    std::free(reply);
    return found;
}

// A connection of the program's own to an X server, with a window of its own that is never
// shown: a change of the window's property comes back as an event stamped with the server's
// time. The windows' connection is left alone: the program reads its events in its own loop,
// and a round trip there would take one of them.
struct Connection
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = XCB_NONE;
    xcb_atom_t protocols = XCB_NONE;
    xcb_atom_t deleteWindow = XCB_NONE;
};

Connection openConnection(const QByteArray &display)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {};
    }
    // The clock is the server's, whichever screen: the window goes on the root of the screen
    // named, or of the last the server has when it has fewer.
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screen.rem < 1) {
        xcb_disconnect(connection);
        return {};
    }
    for (int i = 0; i < screenNumber && screen.rem > 1; ++i)
        xcb_screen_next(&screen);
    Connection opened;
    opened.connection = connection;
    opened.window = xcb_generate_id(connection);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, opened.window, screen.data->root, 0, 0, 1,
                      1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &mask);
    opened.protocols = atom(connection, "WM_PROTOCOLS");
    opened.deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    xcb_flush(connection);
    return opened;
}

// A connection being opened. The server's greeting is waited for without a deadline, so the
// connection is opened on a thread of its own; the clock waits for it as long as a question
// may wait, and a connection that comes after that is taken by the next question, or closed
// when nobody wants it any more.
class Opening
{
public:
    static std::shared_ptr<Opening> start(const QByteArray &display)
    {
        auto opening = std::make_shared<Opening>();
        std::thread([opening, display] {
            const Connection opened = openConnection(display);
            const std::lock_guard lock(opening->m_mutex);
            if (opening->m_abandoned) {
                if (opened.connection)
                    xcb_disconnect(opened.connection);
                return;
            }
            opening->m_opened = opened;
            opening->m_finished = true;
            opening->m_done.notify_all();
        }).detach();
        return opening;
    }

    // Waits until `deadline` for the connection; whether it has come (into `opened`, which is
    // empty when the server refused it).
    bool wait(Clock::time_point deadline, Connection &opened)
    {
        std::unique_lock lock(m_mutex);
        if (!m_done.wait_until(lock, deadline, [this] { return m_finished; }))
            return false;
        opened = m_opened;
        m_opened = {};
        return true;
    }

    void abandon()
    {
        const std::lock_guard lock(m_mutex);
        m_abandoned = true;
        if (m_opened.connection)
            xcb_disconnect(m_opened.connection);
        m_opened = {};
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_abandoned = false;
    Connection m_opened;
};

// The clock of the display the program shows on, or of the one named.
class DisplayClock
{
public:
    ~DisplayClock() { forget(); }

    void ask(const QByteArray &display)
    {
        forget();
        m_display = display;
    }

    std::optional<DisplayTime> now()
    {
        const Clock::time_point deadline = Clock::now() + kAnswerWithin;
        if (!m_open.connection && !connect(deadline))
            return std::nullopt;
        xcb_connection_t *c = m_open.connection;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_open.window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
                const std::uint8_t type = event->response_type & 0x7f;
                const DisplayTime time =
                    type == XCB_PROPERTY_NOTIFY
                        ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time
                        : 0;
                std::free(event);
                if (type == XCB_PROPERTY_NOTIFY)
                    return time;
                // An error: the server refused the window or its change.
                if (type == 0) {
                    close();
                    return std::nullopt;
                }
            }
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // The server is gone, or has not answered in time: an answer that came later would
            // be taken for the next question's, so the connection goes with the question.
            if (xcb_connection_has_error(c) || left <= 0) {
                close();
                return std::nullopt;
            }
            pollfd ready = {xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&ready, 1, int(left));
        }
    }

    xcb_atom_t protocols() const { return m_protocols; }
    xcb_atom_t deleteWindow() const { return m_deleteWindow; }

private:
    // Whether the connection is open, opened now by `deadline`. A connection whose opening an
    // earlier question gave up on is not waited for again: it is taken when it has come, and
    // until then the clock answers nothing at once, rather than hold every work for as long.
    bool connect(Clock::time_point deadline)
    {
        const bool waitedBefore = m_opening != nullptr;
        if (!m_opening) {
            const QByteArray display = m_display.isEmpty() ? programsDisplay() : m_display;
            if (display.isEmpty())
                return false;
            m_opening = Opening::start(display);
        }
        Connection opened;
        if (!m_opening->wait(waitedBefore ? Clock::now() : deadline, opened))
            return false;
        m_opening.reset();
        m_open = opened;
        if (m_open.protocols != XCB_NONE) {
            m_protocols = m_open.protocols;
            m_deleteWindow = m_open.deleteWindow;
        }
        return m_open.connection != nullptr;
    }

    // The display the program's windows show on; nothing off X (the offscreen platform).
    static QByteArray programsDisplay()
    {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                            : nullptr;
        if (!x11 || !x11->display())
            return {};
        return QByteArray(XDisplayString(x11->display()));
    }

    void close()
    {
        if (m_open.connection)
            xcb_disconnect(m_open.connection);
        m_open = {};
    }

    void forget()
    {
        close();
        if (m_opening)
            m_opening->abandon();
        m_opening.reset();
    }

    QByteArray m_display;
    Connection m_open;
    std::shared_ptr<Opening> m_opening;
    // The atoms of a window manager's request to close, kept once known: an atom is the
    // server's, whatever the connection.
    xcb_atom_t m_protocols = XCB_NONE;
    xcb_atom_t m_deleteWindow = XCB_NONE;
};

DisplayClock &clock()
{
    static DisplayClock displayClock;
    return displayClock;
}

} // namespace

std::optional<DisplayTime> displayTime()
{
    return clock().now();
}

void askDisplayTimeOf(const QByteArray &display)
{
    clock().ask(display);
}

bool stampedWithin(DisplayTime stamp, DisplayTime from, DisplayTime to)
{
    return DisplayTime(stamp - from) <= DisplayTime(to - from);
}

bool stampedAfter(DisplayTime stamp, DisplayTime time)
{
    return std::int32_t(stamp - time) > 0;
}

std::optional<DisplayTime> closeRequestTime(const QByteArray &eventType, const void *message)
{
    if (eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return std::nullopt;
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    const DisplayClock &c = clock();
    if (client->format != 32 || client->type == XCB_NONE || client->type != c.protocols()
        || client->data.data32[0] != c.deleteWindow() || client->data.data32[1] == 0)
        return std::nullopt;
    return client->data.data32[1];
}

std::optional<KeyStroke> keyStroke(const QByteArray &eventType, const void *message)
{
    if (eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return std::nullopt;
    // A release has the layout of a press.
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    return KeyStroke{type == XCB_KEY_PRESS, key->detail, key->time};
}

} // namespace platform

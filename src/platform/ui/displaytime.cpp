#include "displaytime.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Last: its macros would rename words of the headers above.
#include <X11/Xlib.h>

namespace platform {

namespace {

// A connection of the program's own to the server its windows show on, with a window of its own
// that is never shown: a change of the window's property comes back as an event stamped with
// the server's time. The windows' connection is left alone: the program reads its events in its
// own loop, and a round trip there would take one of them.
class ClockConnection
{
public:
    ClockConnection()
    {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                            : nullptr;
        if (!x11 || !x11->display())
            return;
        int screenNumber = 0;
        m_connection = xcb_connect(XDisplayString(x11->display()), &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            close();
            return;
        }
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && screen.rem > 0; ++i)
            xcb_screen_next(&screen);
        m_window = xcb_generate_id(m_connection);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen.data->root, 0, 0,
                          1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
        m_protocols = atom("WM_PROTOCOLS");
        m_deleteWindow = atom("WM_DELETE_WINDOW");
    }
    ~ClockConnection() { close(); }
    ClockConnection(const ClockConnection &) = delete;
    ClockConnection &operator=(const ClockConnection &) = delete;

    std::optional<DisplayTime> now()
    {
        if (!m_connection)
            return std::nullopt;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(m_connection);
        while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
            const bool notice = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const DisplayTime time =
                notice ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time : 0;
            std::free(event);
            if (notice)
                return time;
        }
        // The server is gone.
        close();
        return std::nullopt;
    }

    xcb_atom_t protocols() const { return m_protocols; }
    xcb_atom_t deleteWindow() const { return m_deleteWindow; }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_NONE);
        std::free(reply);
        return found;
    }

    void close()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_connection = nullptr;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_protocols = XCB_NONE;
    xcb_atom_t m_deleteWindow = XCB_NONE;
};

ClockConnection &clock()
{
    static ClockConnection connection;
    return connection;
}

} // namespace

std::optional<DisplayTime> displayTime()
{
    return clock().now();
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
    const ClockConnection &c = clock();
    if (client->format != 32 || client->type == XCB_NONE || client->type != c.protocols()
        || client->data.data32[0] != c.deleteWindow() || client->data.data32[1] == 0)
        return std::nullopt;
    return client->data.data32[1];
}

} // namespace platform

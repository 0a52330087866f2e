#include "xserver.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace testsupport::xserver {

namespace {

// The server answers the tests' requests here; the program has a connection of its own.
struct Server
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_key_symbols_t *symbols = nullptr;
    xcb_atom_t barrier = XCB_NONE;
    xcb_atom_t requestExtents = XCB_NONE;
    xcb_atom_t frameExtents = XCB_NONE;
    xcb_window_t probe = XCB_NONE; // a window of the tests' own, never shown
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    free(reply);
    return a;
}

Server &server()
{
    static Server s = [] {
        Server opened;
        int screen = 0;
        opened.connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(opened.connection))
            return opened;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(opened.connection));
        for (int i = 0; i < screen; ++i)
            xcb_screen_next(&it);
        opened.root = it.data->root;
        opened.symbols = xcb_key_symbols_alloc(opened.connection);
        opened.barrier = atom(opened.connection, "TARVELO_LANE_BARRIER");
        opened.requestExtents = atom(opened.connection, "_NET_REQUEST_FRAME_EXTENTS");
        opened.frameExtents = atom(opened.connection, "_NET_FRAME_EXTENTS");
        opened.probe = xcb_generate_id(opened.connection);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(opened.connection, XCB_COPY_FROM_PARENT, opened.probe, opened.root, 0, 0,
                          1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
        xcb_flush(opened.connection);
        return opened;
    }();
    return s;
}

xcb_connection_t *connection()
{
    xcb_connection_t *c = server().connection;
    EXPECT_FALSE(xcb_connection_has_error(c)) << "no X server";
    return c;
}

// The barrier: a message of the tests' own sent to a window of the program after the input.
// The server hands a client its events in order, so once the program reads the message it has
// read the input sent before it.
class Barrier : public QAbstractNativeEventFilter
{
public:
    Barrier()
    {
        m_window.create();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void pass()
    {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(m_window.winId());
        message.type = server().barrier;
        message.data.data32[0] = ++m_sent;
        xcb_send_event(connection(), 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection());
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_seen == m_sent; }, 5000))
            << "the program did not read its input";
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (client->type != server().barrier)
            return false;
        m_seen = client->data.data32[0];
        return true;
    }

private:
    QWindow m_window;
    std::uint32_t m_sent = 0;
    std::uint32_t m_seen = 0;
};

// Waits until the window manager has handled what the server handed it so far: a click on a
// window is the manager's first (it focuses and raises the window), and reaches the program only
// once the manager lets it through. The manager answers a request for a window's frame extents
// in turn with the others, by setting them on the window.
void passWindowManager()
{
    const Server &s = server();
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = s.probe;
    request.type = s.requestExtents;
    xcb_send_event(s.connection, 0, s.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(s.connection);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(s.connection)) {
            const bool answer = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                                && reinterpret_cast<xcb_property_notify_event_t *>(event)->atom
                                       == s.frameExtents;
            free(event);
            if (answer)
                return;
        }
        if (waited.elapsed() > 5000) {
            ADD_FAILURE() << "the window manager did not answer";
            return;
        }
        QThread::msleep(1);
    }
}

void fake(std::uint8_t type, std::uint8_t detail, std::uint32_t delay = XCB_CURRENT_TIME,
          QPoint at = QPoint())
{
    xcb_test_fake_input(connection(), type, detail, delay, server().root, int16_t(at.x()),
                        int16_t(at.y()), 0);
}

} // namespace

std::optional<QString> missing()
{
    const QByteArray display = qgetenv("DISPLAY");
    const Server &s = server();
    if (xcb_connection_has_error(s.connection))
        return QStringLiteral("no X server answers on DISPLAY \"%1\"")
            .arg(QString::fromLocal8Bit(display));
    // A window manager names the window it keeps on the root (EWMH).
    const xcb_atom_t check = atom(s.connection, "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        s.connection,
        xcb_get_property(s.connection, 0, s.root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool managed = reply && xcb_get_property_value_length(reply) > 0;
    free(reply);
    if (!managed)
        return QStringLiteral("the X server on DISPLAY \"%1\" has no window manager")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

std::uint32_t keyboardWindow()
{
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_NONE);
    free(reply);
    return focus;
}

QRect geometryOf(std::uint32_t window)
{
    xcb_get_geometry_reply_t *size =
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr);
    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, server().root, 0, 0),
        nullptr);
    const QRect geometry = size && at ? QRect(at->dst_x, at->dst_y, size->width, size->height)
                                      : QRect();
    free(size);
    free(at);
    return geometry;
}

QString titleOf(std::uint32_t window)
{
    // The title in UTF-8 (EWMH), which Qt sets beside the older Latin-1 one.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, window, atom(connection(), "_NET_WM_NAME"),
                         atom(connection(), "UTF8_STRING"), 0, 1024),
        nullptr);
    const QString title =
        reply ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply))
              : QString();
    free(reply);
    return title;
}

std::optional<Key> keyFor(std::uint32_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection());
    for (int code = setup->min_keycode; code <= setup->max_keycode; ++code) {
        for (const int level : {0, 1}) {
            if (xcb_key_symbols_get_keysym(server().symbols, xcb_keycode_t(code), level)
                == keysym)
                return Key{std::uint8_t(code), level == 1};
        }
    }
    return std::nullopt;
}

std::uint8_t keyGiving(std::uint32_t keysym)
{
    if (const std::optional<Key> k = keyFor(keysym))
        return k->code;
    const xcb_setup_t *setup = xcb_get_setup(connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        connection(), xcb_get_keyboard_mapping(connection(), setup->min_keycode, std::uint8_t(count)),
        nullptr);
    if (!mapping)
        return 0;
    const int perCode = mapping->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    std::uint8_t spare = 0;
    for (int i = count - 1; i >= 0 && spare == 0; --i) {
        bool none = true;
        for (int level = 0; level < perCode; ++level)
            none = none && keysyms[i * perCode + level] == XCB_NO_SYMBOL;
        if (none)
            spare = std::uint8_t(setup->min_keycode + i);
    }
    free(mapping);
    if (spare == 0)
        return 0;
    const std::vector<xcb_keysym_t> given(std::size_t(perCode), keysym);
    xcb_change_keyboard_mapping(connection(), 1, spare, std::uint8_t(perCode), given.data());
    // The keys' table of the tests is read afresh; the program reads the change from its
    // connection before anything sent after it.
    xcb_key_symbols_free(server().symbols);
    server().symbols = xcb_key_symbols_alloc(connection());
    reachProgram();
    return spare;
}

void key(std::uint8_t code, bool press)
{
    // A press a millisecond after what came before: two presses of one key never share a
    // time, which the program would take for the key repeating.
    fake(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, press ? 1 : XCB_CURRENT_TIME);
}

bool isPressOf(std::uint8_t code, const void *event)
{
    const auto *press = static_cast<const xcb_key_press_event_t *>(event);
    return (press->response_type & 0x7f) == XCB_KEY_PRESS && press->detail == code;
}

void pointerTo(QPoint global)
{
    fake(XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, global);
}

void button(int button, bool press)
{
    fake(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, std::uint8_t(button),
         press ? 1 : XCB_CURRENT_TIME);
}

void askToClose(std::uint32_t window, std::optional<std::uint32_t> clicked)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection(), "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection(), "WM_DELETE_WINDOW");
    message.data.data32[1] = clicked ? *clicked : serverTime();
    xcb_send_event(connection(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection());
}

// A change of a property of the probe comes back stamped with the server's time.
std::uint32_t serverTime()
{
    const Server &s = server();
    xcb_change_property(s.connection, XCB_PROP_MODE_REPLACE, s.probe, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(s.connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(s.connection)) {
        const auto *notice = reinterpret_cast<xcb_property_notify_event_t *>(event);
        const bool stamped = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                             && notice->atom == XCB_ATOM_WM_NAME;
        const std::uint32_t time = stamped ? notice->time : XCB_CURRENT_TIME;
        free(event);
        if (stamped)
            return time;
    }
    ADD_FAILURE() << "the X server is gone";
    return XCB_CURRENT_TIME;
}

void holdKeyboardFrom(std::uint8_t code)
{
    xcb_void_cookie_t grab =
        xcb_grab_key_checked(connection(), 0, server().root, 0, code, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_SYNC);
    xcb_generic_error_t *error = xcb_request_check(connection(), grab);
    EXPECT_EQ(error, nullptr) << "another client holds the key " << int(code);
    free(error);
}

void letKeyboardThrough(std::uint8_t code)
{
    // The press that froze the keyboard goes on to the window with the keyboard as pressed, then
    // the keys queued behind it.
    xcb_ungrab_key(connection(), code, server().root, 0);
    xcb_allow_events(connection(), XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME);
    xcb_flush(connection());
}

void reachProgram()
{
    passWindowManager();
    static Barrier *barrier = new Barrier;
    barrier->pass();
}

void reachProgramsConnection()
{
    passWindowManager();
    // A reply on the program's own connection comes after every event the server sent it
    // before: once it is read, the input has been read from the connection too, and waits there
    // for the program's loop, which this leaves alone.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *program = x11 ? x11->connection() : nullptr;
    ASSERT_NE(program, nullptr) << "the program has no X connection";
    free(xcb_get_input_focus_reply(program, xcb_get_input_focus(program), nullptr));
}

void flush()
{
    xcb_flush(connection());
}

} // namespace testsupport::xserver

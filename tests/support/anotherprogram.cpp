// Another program on the display lane's X server, for the tests that leave the program for
// one and come back: one window of its own, which the window manager gives the keyboard to when
// it opens. It writes its window's id and ends when its input ends.
//
// Given a text as its argument it offers that text to drag, as any program the clerk drags text
// from does (the XDND protocol): a press in its window and a move onto a window of another
// program drag the text there, and the release drops it when that window took it, or leaves it.
// Once the drag is over it writes "dropped" or "refused".

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// atom(), Drag and main all use this connection; main sets it before a Drag is built, because
// Drag's constructor interns atoms through it.
xcb_connection_t *g_connection = nullptr;

// The atom is interned with only_if_exists 0, so the server creates it when needed. The call
// blocks for the round trip and gives XCB_NONE when no reply comes.
xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        g_connection, xcb_intern_atom(g_connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    std::free(reply);
    return a;
}

// These are the XDND message types and actions, and the text formats this program offers.
struct Atoms
{
    xcb_atom_t aware, enter, position, status, leave, drop, finished, selection, copy;
    xcb_atom_t targets, utf8, textUtf8, text;
};

// A drag of the text from the window, as the clerk's pointer makes it.
class Drag
{
public:
    // The constructor interns all thirteen atoms, one blocking round trip each, so the connection
    // must already be open.
    Drag(xcb_window_t window, xcb_window_t root, std::string text)
        : m_window(window)
        , m_root(root)
        , m_text(std::move(text))
        , m_atoms{atom("XdndAware"),     atom("XdndEnter"),    atom("XdndPosition"),
                  atom("XdndStatus"),    atom("XdndLeave"),    atom("XdndDrop"),
                  atom("XdndFinished"),  atom("XdndSelection"), atom("XdndActionCopy"),
                  atom("TARGETS"),       atom("UTF8_STRING"),  atom("text/plain;charset=utf-8"),
                  atom("text/plain")}
    {
    }

    // Owning XdndSelection sends the target's conversion requests for the dragged text to this
    // window.
    void pressed()
    {
        m_dragging = true;
        xcb_set_selection_owner(g_connection, m_window, m_atoms.selection, XCB_CURRENT_TIME);
    }

    // When the aware window under the pointer changes, the old target gets XdndLeave and the new
    // one XdndEnter, and acceptance is reset. Only the latest coordinates are kept, so several
    // moves made while a status is awaited collapse into one held-back position.
    void moved(std::int16_t x, std::int16_t y)
    {
        if (!m_dragging)
            return;
        m_x = x;
        m_y = y;
        const xcb_window_t under = awareWindowAt(x, y);
        if (under != m_target) {
            if (m_target != XCB_NONE)
                send(m_target, m_atoms.leave, {m_window, 0, 0, 0, 0});
            m_target = under;
            m_accepted = false;
            m_waiting = false;
            if (m_target != XCB_NONE)
                send(m_target, m_atoms.enter,
                     {m_window, 5u << 24, m_atoms.textUtf8, m_atoms.utf8, m_atoms.text});
        }
        if (m_target == XCB_NONE)
            return;
        // A position waits for the target's answer to the one before.
        if (m_waiting) {
            m_positionWaits = true;
            return;
        }
        sendPosition();
    }

    // Ending waits for the answer to an outstanding position, because that answer decides whether
    // the drop goes ahead.
    void released()
    {
        if (!m_dragging)
            return;
        m_dragging = false;
        m_released = true;
        if (!m_waiting)
            end();
    }

    void clientMessage(const xcb_client_message_event_t *message)
    {
        // Only a status from the current target counts, and bit 0 of its second word says whether
        // it accepts. After release, the status ends the drag; before it, the status lets a
        // held-back position go out.
        if (message->type == m_atoms.status && message->data.data32[0] == m_target) {
            m_waiting = false;
            m_accepted = (message->data.data32[1] & 1) != 0;
            if (m_released) {
                end();
            } else if (m_positionWaits) {
                m_positionWaits = false;
                sendPosition();
            }
        } else if (message->type == m_atoms.finished && m_dropped) {
            say("dropped");
        }
    }

    // The target asks for the text being dropped.
    void selectionRequest(const xcb_selection_request_event_t *request)
    {
        // A TARGETS request gets the four offered atoms; any other target gets the text's bytes
        // stored under that target type. When the requestor names no property, the target atom is
        // used as the property.
        xcb_selection_notify_event_t notify = {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request->time;
        notify.requestor = request->requestor;
        notify.selection = request->selection;
        notify.target = request->target;
        const xcb_atom_t property =
            request->property == XCB_NONE ? request->target : request->property;
        notify.property = property;
        if (request->target == m_atoms.targets) {
            const xcb_atom_t offered[] = {m_atoms.targets, m_atoms.textUtf8, m_atoms.utf8,
                                          m_atoms.text};
            xcb_change_property(g_connection, XCB_PROP_MODE_REPLACE, request->requestor,
                                property, XCB_ATOM_ATOM, 32, 4, offered);
        } else {
            xcb_change_property(g_connection, XCB_PROP_MODE_REPLACE, request->requestor,
                                property, request->target, 8, std::uint32_t(m_text.size()),
                                m_text.data());
        }
        // The SelectionNotify tells the requestor that the property is ready to read.
        xcb_send_event(g_connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
    }

private:
    // The window under the pointer that takes drops, if any, and not this program's own.
    xcb_window_t awareWindowAt(std::int16_t x, std::int16_t y) const
    {
        // The search descends from the root, taking at each level the child that contains the
        // point, until a child carries XdndAware. It gives none on reaching a leaf or this
        // program's own window, so the drag never targets itself. Each level costs a round trip.
        xcb_window_t window = m_root;
        for (;;) {
            xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
                g_connection, xcb_translate_coordinates(g_connection, m_root, window, x, y),
                nullptr);
            const xcb_window_t child = reply ? reply->child : xcb_window_t(XCB_NONE);
            std::free(reply);
            if (child == XCB_NONE || child == m_window)
                return XCB_NONE;
            if (takesDrops(child))
                return child;
            window = child;
        }
    }

    // A window takes drops when its XdndAware property holds at least one ATOM; the version stored
    // there is not read.
    bool takesDrops(xcb_window_t window) const
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            g_connection,
            xcb_get_property(g_connection, 0, window, m_atoms.aware, XCB_ATOM_ATOM, 0, 1),
            nullptr);
        const bool aware = reply && xcb_get_property_value_length(reply) > 0;
        std::free(reply);
        return aware;
    }

    // Root x goes in the high 16 bits and y in the low 16: x = 300 and y = 40 give 0x012C0028.
    // Setting m_waiting holds further positions back until the status arrives.
    void sendPosition()
    {
        m_waiting = true;
        send(m_target, m_atoms.position,
             {m_window, 0, (std::uint32_t(m_x) << 16) | std::uint16_t(m_y), XCB_CURRENT_TIME,
              m_atoms.copy});
    }

    // The drop is sent only to a target whose last status accepted, and "dropped" is printed
    // later, on XdndFinished. Otherwise any target gets XdndLeave and "refused" is printed at
    // once.
    void end()
    {
        if (m_target != XCB_NONE && m_accepted) {
            m_dropped = true;
            send(m_target, m_atoms.drop, {m_window, 0, XCB_CURRENT_TIME, 0, 0});
            return;
        }
        if (m_target != XCB_NONE)
            send(m_target, m_atoms.leave, {m_window, 0, 0, 0, 0});
        say("refused");
    }

    // The message goes out as a 32-bit client message with an empty event mask, so it reaches the
    // client that owns the window.
    void send(xcb_window_t to, xcb_atom_t type, const std::uint32_t (&data)[5])
    {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = to;
        message.type = type;
        std::memcpy(message.data.data32, data, sizeof data);
        xcb_send_event(g_connection, 0, to, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
    }

    // Written once the server has handled every message sent before.
    static void say(const char *outcome)
    {
        // GetInputFocus is a round trip, and its reply comes only after the server has processed
        // every request sent before it.
        std::free(xcb_get_input_focus_reply(g_connection, xcb_get_input_focus(g_connection),
                                            nullptr));
        std::printf("%s\n", outcome);
        std::fflush(stdout);
    }

    xcb_window_t m_window;
    xcb_window_t m_root;
    std::string m_text;
    Atoms m_atoms;
    bool m_dragging = false;
    bool m_released = false;
    bool m_waiting = false; // for the target's answer to a position
    // This is set while a move held back its position, and cleared when the status lets that
    // position go out.
    bool m_positionWaits = false;
    // This holds the current target's latest answer, and a new target resets it.
    bool m_accepted = false;
    bool m_dropped = false;
    // It stays XCB_NONE while the pointer is over no window that takes drops.
    xcb_window_t m_target = XCB_NONE;
    std::int16_t m_x = 0;
    std::int16_t m_y = 0;
};

} // namespace

// main opens a 320x200 window at 200,200 on the first screen of the display the environment names,
// and prints its id. It then serves events until stdin ends, poll fails or the connection breaks.
int main(int argc, char **argv)
{
    g_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(g_connection))
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(g_connection)).data;
    const xcb_window_t window = xcb_generate_id(g_connection);
    // Button motion reports moves only while a button is held, which is all a drag needs.
    const std::uint32_t values[] = {screen->white_pixel,
                                    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS
                                        | XCB_EVENT_MASK_BUTTON_PRESS
                                        | XCB_EVENT_MASK_BUTTON_RELEASE
                                        | XCB_EVENT_MASK_BUTTON_MOTION};
    xcb_create_window(g_connection, XCB_COPY_FROM_PARENT, window, screen->root, 200, 200, 320,
                      200, 1, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char title[] = "another program";
    xcb_change_property(g_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof title - 1, title);
    // Takes the keyboard when given it (WM_HINTS: the input flag, set).
    const std::uint32_t hints[9] = {1, 1};
    // WM_HINTS has nine 32-bit fields: the first is the flags word, and the second is the input
    // field.
    xcb_change_property(g_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_map_window(g_connection, window);
    xcb_flush(g_connection);
    // The id is printed and flushed only after the window is mapped and the requests are flushed.
    std::printf("%u\n", window);
    std::fflush(stdout);

    Drag drag(window, screen->root, argc > 1 ? argv[1] : "");
    // Without an argument, the switch maps every event to its default case, so the program only
    // keeps its window open.
    const bool offersText = argc > 1;
    pollfd watched[2] = {{xcb_get_file_descriptor(g_connection), POLLIN, 0},
                         {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        if (poll(watched, 2, -1) < 0)
            break;
        while (xcb_generic_event_t *event = xcb_poll_for_event(g_connection)) {
            // Masking with 0x7f clears the bit that marks events sent by another client, so
            // XdndStatus and selection requests are handled like any other event.
            switch (offersText ? event->response_type & 0x7f : 0) {
            case XCB_BUTTON_PRESS:
                drag.pressed();
                break;
            case XCB_MOTION_NOTIFY: {
                const auto *motion = reinterpret_cast<xcb_motion_notify_event_t *>(event);
                drag.moved(motion->root_x, motion->root_y);
                break;
            }
            case XCB_BUTTON_RELEASE:
                drag.released();
                break;
            case XCB_CLIENT_MESSAGE:
                drag.clientMessage(reinterpret_cast<xcb_client_message_event_t *>(event));
                break;
            case XCB_SELECTION_REQUEST:
                drag.selectionRequest(reinterpret_cast<xcb_selection_request_event_t *>(event));
                break;
            default:
                break;
            }
            std::free(event);
        }
        // The flush sends the messages and replies queued while handling the events.
        xcb_flush(g_connection);
        if (xcb_connection_has_error(g_connection))
            break;
        // Whatever arrives on stdin is discarded; only its end or a read error stops the loop.
        if (watched[1].revents) {
            char input[64];
            if (read(STDIN_FILENO, input, sizeof input) <= 0)
                break;
        }
    }
    xcb_disconnect(g_connection);
    return 0;
}

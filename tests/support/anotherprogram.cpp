// Another program on the display lane's X server, for the tests that leave the program for
// one and come back: one window of its own, which the window manager gives the keyboard to when
// it opens. It writes its window's id and ends when its input ends.

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {screen->white_pixel,
                                    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 200, 200, 320, 200,
                      1, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char title[] = "another program";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof title - 1, title);
    // Takes the keyboard when given it (WM_HINTS: the input flag, set).
    const std::uint32_t hints[9] = {1, 1};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    std::printf("%u\n", window);
    std::fflush(stdout);

    pollfd watched[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0},
                         {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        if (poll(watched, 2, -1) < 0)
            break;
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
        if (xcb_connection_has_error(connection))
            break;
        if (watched[1].revents) {
            char input[64];
            if (read(STDIN_FILENO, input, sizeof input) <= 0)
                break;
        }
    }
    xcb_disconnect(connection);
    return 0;
}

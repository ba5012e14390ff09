// SPDX-License-Identifier: GPL-3.0-or-later
// Destroys an X window by its id, as a misbehaving program or a window tool may: the end-to-end
// tests check that the program does not go on without its window.
#include <cstdlib>
#include <xcb/xcb.h>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    // Checked: the server's answer is awaited, so the window is gone when this returns.
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_destroy_window_checked(connection, window));
    xcb_disconnect(connection);
    const bool destroyed = error == nullptr;
    std::free(error);
    return destroyed ? 0 : 1;
}

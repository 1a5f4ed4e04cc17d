/*
 * Asks the X server for its key bitmap over a connection opened for each call, and lists the set
 * bits as key codes.
 */
#include "HeldKeys.h"

#include <xcb/xcb.h>

#include <memory>

QList<int> HeldKeys::now()
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                  &xcb_disconnect);
    // xcb_connect returns an object even on failure, so the error is asked for, not null.
    if (xcb_connection_has_error(connection.get()) != 0)
        return {};
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&free)> reply(
        xcb_query_keymap_reply(connection.get(), xcb_query_keymap(connection.get()), nullptr), &free);
    QList<int> down;
    if (!reply)
        return down;
    // X key codes start at 8; code 50 is bit 2 of byte 6.
    for (int code = 8; code < 256; ++code) {
        if ((reply->keys[code / 8] >> (code % 8)) & 1)
            down.append(code);
    }
    return down;
}

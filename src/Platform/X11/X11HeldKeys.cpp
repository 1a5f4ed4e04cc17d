/*
 * Reads the server's key map, 32 bytes with one bit per keycode, so a byte other than zero means a
 * held key.
 */
#include "Platform/X11/X11HeldKeys.h"

#include "Platform/X11/X11Connection.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <array>

bool X11HeldKeys::anyDown(X11Connection &connection)
{
    if (!connection.isOpen())
        return false;
    std::array<char, 32> keys{};
    XQueryKeymap(connection.display(), keys.data());
    return std::any_of(keys.cbegin(), keys.cend(), [](char bits) { return bits != 0; });
}

// Whether any key of the display's keyboard is down now, whoever pressed it.
#pragma once

class X11Connection;

namespace X11HeldKeys
{
// False without a display.
[[nodiscard]] bool anyDown(X11Connection &connection);
}

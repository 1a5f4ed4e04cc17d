// The keys held down on the X display now, by every client together: what a key left down
// after a paste looks like from the outside.
#pragma once

#include <QList>

namespace HeldKeys
{
// The key codes down now; none when the display cannot be reached.
[[nodiscard]] QList<int> now();
}

// The keys held down on the X display now, by every client together: what a key left down after
// a paste looks like from the outside.
#pragma once

#include <QList>
#include <QString>

namespace HeldKeys
{
// The key codes down now; none when the display cannot be reached.
[[nodiscard]] QList<int> now();
// Their key names ("Control_L, v"), for a failure's message; empty for none.
[[nodiscard]] QString names(const QList<int> &codes);
// Lets go of `codes` through the test extension, so that a failed case leaves the next one a
// quiet keyboard.
void release(const QList<int> &codes);
}

// Moving a file to a new name without ever replacing what stands there.
#pragma once

#include <QString>

namespace FileMoves
{
enum class Moved {
    yes,
    // Something already has the new name; nothing was moved.
    taken,
    failed,
};

// The kernel refuses to replace an existing entry, so no check-then-move race is left.
[[nodiscard]] Moved moveWithoutReplacing(const QString &from, const QString &to);

// Moves `from` to `stem`, or to the first of "<stem>-2" … "<stem>-9" that is free, never
// replacing anything; the name it took, or empty when it could not be moved.
[[nodiscard]] QString moveToFreeName(const QString &from, const QString &stem);
}

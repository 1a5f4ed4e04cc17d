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
}

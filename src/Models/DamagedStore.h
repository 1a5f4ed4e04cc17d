// Puts a local store that cannot be opened aside, on the user's request, so that the next start
// begins a fresh one; the damaged file is kept, never deleted nor replaced.
#pragma once

#include <QDateTime>
#include <QString>

namespace DamagedStore
{
struct Outcome {
    enum class Kind {
        // The store opens (or there is none): nothing was moved.
        notDamaged,
        movedAside,
        // It could not be moved; it stays where it was.
        failed,
    };
    Kind kind = Kind::notDamaged;
    // Where the store file went, for movedAside.
    QString movedTo;
};

// Moves the store at `storePath` and its -wal and -shm files to "<name>.damaged-<time>" beside
// it, but only when the store cannot be opened.
[[nodiscard]] Outcome moveAside(const QString &storePath, const QDateTime &now);
}

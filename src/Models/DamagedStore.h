// Puts a local store that cannot be opened aside, on the user's request, so that the next start
// begins a fresh one; the damaged file is kept, never deleted nor replaced.
#pragma once

#include <QDateTime>
#include <QString>

namespace DamagedStore
{
struct Outcome {
    enum class Kind {
        // The store opens and passes its integrity check (or there is none): nothing was moved.
        notDamaged,
        movedAside,
        // It could not be moved; it stays where it was.
        failed,
        // Another program holds a lock on it: nothing can be told of its health, and it stays.
        inUse,
        // A later version wrote it: it is sound for that version, and it stays.
        newerVersion,
    };
    Kind kind = Kind::notDamaged;
    // Where the store file went, for movedAside.
    QString movedTo;
};

// Moves the store at `storePath` and its -wal and -shm files to "<name>.damaged-<time>" beside
// it, but only when the store is damaged: it is no database, fails its integrity check, or its
// tables cannot take records. A lock or a later version's file is never taken for damage.
[[nodiscard]] Outcome moveAside(const QString &storePath, const QDateTime &now);
}

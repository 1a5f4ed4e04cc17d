/*
 * Decides whether a store file is damaged and, only then, moves it away with its companions. The
 * check opens the store and runs SQLite's integrity check, and that connection is closed before
 * the first move. The store file goes first: if it cannot be moved, its companions stay too, while
 * a companion that cannot follow is only logged.
 */
#include "Models/DamagedStore.h"

#include "Core/FileMoves.h"
#include "Models/ModelContainer.h"
#include "Models/ModelsLogging.h"
#include "Models/SqlSupport.h"

#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace
{
enum class Health { sound, damaged, inUse, newerVersion };

// Opening checks that every table takes records; the integrity check reads every page, which a
// plain open never does. The container is gone again before anything is moved.
Health health(const QString &storePath)
{
    StoreError error;
    const auto container = ModelContainer::open(storePath, &error);
    if (!container) {
        switch (error.cause) {
        case StoreError::Cause::busy:
            return Health::inUse;
        case StoreError::Cause::newerVersion:
            return Health::newerVersion;
        case StoreError::Cause::other:
            return Health::damaged;
        }
    }
    QSqlQuery check(container->connectionForCurrentThread());
    if (!check.exec(u"PRAGMA integrity_check"_s)) {
        const StoreError failure = storeErrorFrom(check.lastError());
        // A lock can also appear after the opening, so a failed query is not yet proof of damage.
        return failure.cause == StoreError::Cause::busy ? Health::inUse : Health::damaged;
    }
    // SQLite answers a sound file with the single row "ok"; other text, or no row, counts as
    // damage.
    return check.next() && check.value(0).toString() == u"ok"_s ? Health::sound : Health::damaged;
}
}

namespace DamagedStore
{
Outcome moveAside(const QString &storePath, const QDateTime &now)
{
    const QFileInfo store(storePath);
    // exists() follows links, so a link whose target is gone needs the second test.
    if (!store.exists() && !store.isSymLink())
        return {};
    switch (health(storePath)) {
    case Health::sound:
        return {};
    case Health::inUse:
        return {Outcome::Kind::inUse, {}};
    case Health::newerVersion:
        return {Outcome::Kind::newerVersion, {}};
    case Health::damaged:
        break;
    }
    // UTC keeps the name independent of the time zone: 09:30:05 at UTC+2 ends in "073005".
    const QString stem = storePath + u".damaged-"_s + now.toUTC().toString(u"yyyyMMdd-HHmmss"_s);
    const QString target = FileMoves::moveToFreeName(storePath, stem);
    if (target.isEmpty())
        return {Outcome::Kind::failed, {}};
    // Left with the fresh store, they would be read as its own journal.
    for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
        const QFileInfo companion(storePath + suffix);
        // The companion takes the store's new name plus its suffix, the pairing by which SQLite
        // finds a journal.
        if ((companion.exists() || companion.isSymLink())
            && FileMoves::moveWithoutReplacing(storePath + suffix, target + suffix) != FileMoves::Moved::yes)
            qCWarning(lcModels) << "could not move" << companion.fileName() << "aside with the damaged store";
    }
    return {Outcome::Kind::movedAside, target};
}
}

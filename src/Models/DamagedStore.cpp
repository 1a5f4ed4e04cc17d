#include "Models/DamagedStore.h"

#include "Core/FileMoves.h"
#include "Models/ModelContainer.h"
#include "Models/ModelsLogging.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kMaxNames = 9;
}

namespace DamagedStore
{
Outcome moveAside(const QString &storePath, const QDateTime &now)
{
    const QFileInfo store(storePath);
    if (!store.exists() && !store.isSymLink())
        return {};
    if (ModelContainer::open(storePath))
        return {};
    const QString stem = storePath + u".damaged-"_s + now.toUTC().toString(u"yyyyMMdd-HHmmss"_s);
    for (int number = 1; number <= kMaxNames; ++number) {
        const QString target = number == 1 ? stem : stem + u'-' + QString::number(number);
        switch (FileMoves::moveWithoutReplacing(storePath, target)) {
        case FileMoves::Moved::taken:
            continue;
        case FileMoves::Moved::failed:
            return {Outcome::Kind::failed, {}};
        case FileMoves::Moved::yes:
            break;
        }
        // Left with the fresh store, they would be read as its own journal.
        for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
            const QFileInfo companion(storePath + suffix);
            if ((companion.exists() || companion.isSymLink())
                && FileMoves::moveWithoutReplacing(storePath + suffix, target + suffix) != FileMoves::Moved::yes)
                qCWarning(lcModels) << "could not move" << companion.fileName() << "aside with the damaged store";
        }
        return {Outcome::Kind::movedAside, target};
    }
    return {Outcome::Kind::failed, {}};
}
}

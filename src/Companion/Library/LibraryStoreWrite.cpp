/*
 * Saves a context and turns a refusal into a rollback, a log entry if there is a log, and a
 * translated message; an empty return means success.
 */
#include "Companion/Library/LibraryStoreWrite.h"

#include "Core/EventLog.h"
#include "Models/ModelContext.h"

using namespace Qt::StringLiterals;

QString LibraryStoreWrite::commit(ModelContext &context, EventLog *log, const QString &what, const char *step)
{
    StoreError error;
    if (context.save(&error))
        return {};
    context.rollback();
    if (log) {
        log->log(EventKind::error, what + u" could not write the store"_s, {},
                 {{u"step"_s, QString::fromLatin1(step)}, {u"error_type"_s, error.typeName}});
    }
    return tr("Couldn’t save: %1").arg(error.message);
}

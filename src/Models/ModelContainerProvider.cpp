/*
 * Opens the process's store: first on disk, then, if a departing program holds the lock, by
 * retrying for a while, and at last in memory. What went wrong is kept in state(), which the
 * fallback getters read for the rest of the process. schemaTypes supplies the list that
 * ModelContainer hands to the migrator on opening, so a new record type has to be entered there.
 */
#include "Models/ModelContainerProvider.h"

#include "Core/AppIdentity.h"
#include "Core/FaultReporter.h"
#include "Models/AppContext.h"
#include "Models/DebugEvent.h"
#include "Models/DictionaryEntry.h"
#include "Models/DictionarySuggestion.h"
#include "Models/EnvironmentProfile.h"
#include "Models/GenerationRecord.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/Note.h"
#include "Models/Snippet.h"
#include "Models/TonePreset.h"
#include "Models/UserProfile.h"

#include "Models/ModelsLogging.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
struct FallbackState {
    bool didFallback = false;
    QString reason;
    StoreError::Cause cause = StoreError::Cause::other;
};

// Created on first use and shared by the whole process; a later container that opens on disk does
// not reset it.
FallbackState &state()
{
    static FallbackState instance;
    return instance;
}

void report(FaultReporter &faults, const QString &signature, const StoreError &error, const QVariantMap &extra)
{
    faults.capture(signature, Fault{error.typeName, u"persistence"_s, 0, error.message}, extra);
}
}

const QList<const RecordSchema *> &ModelContainerProvider::schemaTypes()
{
    // The list keeps addresses, so each schema() must return an object that lives as long as the
    // process.
    static const QList<const RecordSchema *> types = {
        &KeyboardDictation::schema(), &KeyboardUsageDay::schema(),  &Snippet::schema(),
        &DictionaryEntry::schema(),   &Note::schema(),              &TonePreset::schema(),
        &UserProfile::schema(),       &GenerationRecord::schema(),  &AppContext::schema(),
        &DebugEvent::schema(),        &DictionarySuggestion::schema(), &EnvironmentProfile::schema(),
    };
    return types;
}

QString ModelContainerProvider::defaultStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nolvar/nolvar.sqlite"_s;
}

std::unique_ptr<ModelContainer> ModelContainerProvider::makeContainer(FaultReporter &faults, HolderIsLeaving leaving)
{
    return makeContainer(defaultStorePath(), faults, std::move(leaving));
}

std::unique_ptr<ModelContainer> ModelContainerProvider::makeContainer(const QString &path, FaultReporter &faults,
                                                                      HolderIsLeaving leaving)
{
    StoreError error;
    if (auto container = ModelContainer::open(path, &error))
        return container;
    // A copy of the application on its way out may still write its last records: its lock ends
    // with it, and the whole session's history is not given up to memory for that.
    const QDeadlineTimer waitEnds(leavingHolderWaitMs);
    bool waitTold = false;
    // Only a busy store is retried, and only while the callback says its holder is leaving;
    // without a callback the fallback comes at once. The deadline is checked between tries, so an
    // attempt already under way can run past it.
    while (error.cause == StoreError::Cause::busy && leaving && leaving() && !waitEnds.hasExpired()) {
        if (!std::exchange(waitTold, true))
            qCInfo(lcModels) << "the store is held by a copy that is going away; waiting for it";
        QThread::msleep(leavingHolderRetryMs);
        // Cleared so that the loop condition judges this attempt and not the one before: a retry
        // that fails for another reason ends the wait.
        error = {};
        if (auto container = ModelContainer::open(path, &error))
            return container;
    }

    const QString line = QString::fromLatin1(AppIdentity::consolePrefix)
        + u"CRITICAL: persistent SQLite container failed (%1). Falling back to in-memory store — ALL writes this session will be lost on quit."_s
              .arg(error.message);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    report(faults, u"persistence.local_store_failed"_s, error,
           {{u"stage"_s, u"make_container_local_store"_s},
            {u"fallback"_s, u"in_memory"_s},
            {u"error_type"_s, error.typeName}});
    // Set before the memory store is tried, from the error of the last attempt on disk.
    state().didFallback = true;
    state().reason = error.message;
    state().cause = error.cause;

    StoreError memoryError;
    if (auto container = ModelContainer::openInMemory(&memoryError))
        return container;
    // The report has to come first, because qFatal ends the process.
    report(faults, u"persistence.no_container_fatal"_s, memoryError,
           {{u"stage"_s, u"make_container_in_memory_last_resort"_s}});
    qFatal("[ModelContainerProvider] Failed to construct any ModelContainer: %s", qPrintable(memoryError.message));
    return nullptr;
}

bool ModelContainerProvider::didFallbackToInMemory()
{
    return state().didFallback;
}

QString ModelContainerProvider::fallbackReason()
{
    return state().reason;
}

StoreError::Cause ModelContainerProvider::fallbackCause()
{
    return state().cause;
}

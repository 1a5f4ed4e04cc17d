/*
 * Finds an application's row through two bounded memories before it asks the store, and adds each
 * dictation to the row found. Both memories pair a hash with a list of keys in order of arrival,
 * which decides what is dropped once the limit is passed, so hash and list must change together.
 * There is no lock, so calls have to stay on one thread.
 */
#include "Models/AppContextService.h"

#include "Core/Clock.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

namespace
{
constexpr int mostLanguages = 5;
}

AppContextService::AppContextService(ModelContainer &container, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_clock(clock)
{
}

std::shared_ptr<AppContext> AppContextService::existingContext(const QString &applicationID)
{
    if (applicationID.isEmpty())
        return nullptr;
    if (const auto cached = m_cache.constFind(applicationID); cached != m_cache.cend())
        return *cached;
    // Misses are kept as well as hits, so an application without a row does not cost a query per
    // dictation.
    if (m_missingContextApplicationIDs.contains(applicationID))
        return nullptr;

    StoreError error;
    const auto rows = m_container.mainContext().fetch<AppContext>(
        FetchDescriptor{Predicate::equal(AppContext::ApplicationID, applicationID), {}, -1}, &error);
    if (error.isSet() || rows.isEmpty()) {
        recordMissingContext(applicationID);
        return nullptr;
    }
    cacheInsert(applicationID, rows.first());
    return rows.first();
}

void AppContextService::recordSample(const QString &applicationID, const QString &polished, qint64 wordCount,
                                     const QString &language)
{
    Q_UNUSED(polished)
    const auto context = contextFor(applicationID);
    if (!context)
        return;
    context->setDictationCount(context->dictationCount() + 1);
    context->setTotalWords(context->totalWords() + wordCount);
    context->setLastUsedAt(m_clock.now());
    if (!language.isEmpty()) {
        QStringList languages = context->languages();
        // Removed first so that a language appears once: "en,de" with "de" becomes "de,en".
        languages.removeAll(language);
        languages.prepend(language);
        // A sixth language pushes out the one used longest ago.
        context->setLanguages(languages.mid(0, mostLanguages));
    }
    m_container.mainContext().save();
}

void AppContextService::clearAll()
{
    m_cache.clear();
    m_cacheOrder.clear();
    m_missingContextApplicationIDs.clear();
    m_missingContextApplicationIDsOrder.clear();
}

void AppContextService::cacheInsert(const QString &applicationID, const std::shared_ptr<AppContext> &context)
{
    if (!m_cache.contains(applicationID)) {
        m_cacheOrder.append(applicationID);
        // Drops the oldest arrival, not the least used: with 100 rows held, the 101st removes the
        // first.
        if (m_cacheOrder.size() > cacheLimit)
            m_cache.remove(m_cacheOrder.takeFirst());
    }
    m_cache.insert(applicationID, context);
}

void AppContextService::recordMissingContext(const QString &applicationID)
{
    // A second list entry for the same key would later evict it too early.
    if (m_missingContextApplicationIDs.contains(applicationID))
        return;
    m_missingContextApplicationIDs.insert(applicationID);
    m_missingContextApplicationIDsOrder.append(applicationID);
    if (m_missingContextApplicationIDsOrder.size() > missingLimit)
        m_missingContextApplicationIDs.remove(m_missingContextApplicationIDsOrder.takeFirst());
}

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

std::shared_ptr<AppContext> AppContextService::existingContext(const QString &bundleID)
{
    if (bundleID.isEmpty())
        return nullptr;
    if (const auto cached = m_cache.constFind(bundleID); cached != m_cache.cend())
        return *cached;
    if (m_missingContextBundleIDs.contains(bundleID))
        return nullptr;

    StoreError error;
    const auto rows = m_container.mainContext().fetch<AppContext>(
        FetchDescriptor{Predicate::equal(AppContext::BundleID, bundleID), {}, -1}, &error);
    if (error.isSet() || rows.isEmpty()) {
        recordMissingContext(bundleID);
        return nullptr;
    }
    cacheInsert(bundleID, rows.first());
    return rows.first();
}

void AppContextService::recordSample(const QString &bundleID, const QString &polished, qint64 wordCount,
                                     const QString &language)
{
    Q_UNUSED(polished)
    const auto context = contextFor(bundleID);
    if (!context)
        return;
    context->setDictationCount(context->dictationCount() + 1);
    context->setTotalWords(context->totalWords() + wordCount);
    context->setLastUsedAt(m_clock.now());
    if (!language.isEmpty()) {
        QStringList languages = context->languages();
        languages.removeAll(language);
        languages.prepend(language);
        context->setLanguages(languages.mid(0, mostLanguages));
    }
    m_container.mainContext().save();
}

void AppContextService::clearAll()
{
    m_cache.clear();
    m_cacheOrder.clear();
    m_missingContextBundleIDs.clear();
    m_missingContextBundleIDsOrder.clear();
}

void AppContextService::cacheInsert(const QString &bundleID, const std::shared_ptr<AppContext> &context)
{
    if (!m_cache.contains(bundleID)) {
        m_cacheOrder.append(bundleID);
        if (m_cacheOrder.size() > cacheLimit)
            m_cache.remove(m_cacheOrder.takeFirst());
    }
    m_cache.insert(bundleID, context);
}

void AppContextService::recordMissingContext(const QString &bundleID)
{
    if (m_missingContextBundleIDs.contains(bundleID))
        return;
    m_missingContextBundleIDs.insert(bundleID);
    m_missingContextBundleIDsOrder.append(bundleID);
    if (m_missingContextBundleIDsOrder.size() > missingLimit)
        m_missingContextBundleIDs.remove(m_missingContextBundleIDsOrder.takeFirst());
}

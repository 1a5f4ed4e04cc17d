#include "Apps/Services/AppCategorizationService.h"

#include "Apps/AppCatalogResponse.h"
#include "Apps/AppClassifyInput.h"
#include "Apps/BackendEnvelope.h"
#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/StoredJson.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Networking/BackendClient.h"
#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QCoroSignal>
#include <QPointer>

using namespace Qt::StringLiterals;

AppCategorizationService::AppCategorizationService(BackendClient &backend, SettingsStore &settings, Clock &clock,
                                                   std::function<bool()> isAuthorized, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_settings(settings)
    , m_clock(clock)
    , m_isAuthorized(std::move(isAuthorized))
{
    loadFromDefaults();
}

QCoro::Task<std::optional<AppCatalogEntry>> AppCategorizationService::entry(QString applicationID,
                                                                           std::optional<QString> displayName)
{
    QPointer<AppCategorizationService> self(this);
    co_await ensureCatalogFresh();
    if (!self)
        co_return std::nullopt;
    // The catalog and the classifier speak the identifiers of the original design; a Linux
    // desktop id is looked up under its own name first, then under the one it stands for.
    for (const QString &key : ApplicationEquivalents::lookupKeys(applicationID)) {
        const auto it = m_catalog.constFind(key);
        if (it != m_catalog.cend()) {
            AppCatalogEntry found = *it;
            found.applicationID = applicationID;
            co_return found;
        }
    }
    const QString key = ApplicationEquivalents::designID(applicationID);
    const auto cached = m_classifierCache.constFind(key);
    if (cached != m_classifierCache.cend())
        co_return AppCatalogEntry{applicationID, cached->category, cached->defaultIntensity, cached->defaultToneKey};
    if (classificationFailureIsCoolingDown(key))
        co_return std::nullopt;
    scheduleClassification(key, displayName);
    co_return std::nullopt;
}

QCoro::Task<> AppCategorizationService::ensureCatalogFresh()
{
    if (m_catalogFetchedAt && !m_catalog.isEmpty()
        && m_catalogFetchedAt->secsTo(m_clock.now()) < kCatalogTtlSeconds)
        co_return;
    if (m_catalogFetchInFlight) {
        co_await qCoro(this, &AppCategorizationService::catalogFetchEnded);
        co_return;
    }
    m_catalogFetchInFlight = true;
    const quint64 generation = m_generation;
    QPointer<AppCategorizationService> self(this);
    co_await fetchCatalog();
    // A clear in between already let the waiters go, and a newer fetch may be running.
    if (!self || generation != m_generation)
        co_return;
    m_catalogFetchInFlight = false;
    Q_EMIT catalogFetchEnded();
}

QCoro::Task<> AppCategorizationService::fetchCatalog()
{
    const quint64 generation = m_generation;
    QPointer<AppCategorizationService> self(this);
    std::optional<AppCatalogResponse> result;
    try {
        BackendClient::Decoder<BackendEnvelope<AppCatalogResponse>> decode = &BackendEnvelope<AppCatalogResponse>::fromJson;
        auto envelope = co_await m_backend.get(u"/apps/catalog"_s, std::move(decode));
        result = std::move(envelope.result);
    } catch (const std::exception &) {
        // The client reports its own faults; the catalog stays as it was.
        co_return;
    }
    if (!self || !result || generation != m_generation)
        co_return;
    m_catalog.clear();
    for (const AppCatalogEntry &row : std::as_const(result->entries))
        m_catalog.insert(row.applicationID, row);
    m_categoryDefaults.clear();
    for (const AppCategoryDefault &row : std::as_const(result->categoryDefaults))
        m_categoryDefaults.insert(row.key, row);
    m_catalogVersion = result->version;
    m_catalogFetchedAt = m_clock.now();
    saveCatalogToDefaults();
}

void AppCategorizationService::scheduleClassification(const QString &key, const std::optional<QString> &displayName)
{
    if (m_inFlightClassifications.contains(key))
        return;
    m_inFlightClassifications.insert(key);
    // Runs on by itself; later lookups find its answer in the cache.
    classifyAndCache(key, displayName);
}

QCoro::Task<> AppCategorizationService::classifyAndCache(QString key, std::optional<QString> displayName)
{
    if (!m_isAuthorized()) {
        m_inFlightClassifications.remove(key);
        co_return;
    }
    QPointer<AppCategorizationService> self(this);
    const quint64 generation = m_generation;
    const QJsonObject payload = AppClassifyInput{key, displayName, std::nullopt}.toJson();
    std::optional<AppClassifyResult> answer;
    bool failed = false;
    try {
        BackendClient::Decoder<AppClassifyResult> decode = &AppClassifyResult::fromJson;
        answer = co_await m_backend.postWithEnvelope(u"/apps/classify"_s, payload, std::move(decode));
    } catch (const std::exception &) {
        failed = true;
    }
    if (!self)
        co_return;
    m_inFlightClassifications.remove(key);
    if (failed) {
        m_classificationFailures.insert(key, m_clock.now());
        co_return;
    }
    if (!m_isAuthorized() || generation != m_generation)
        co_return;
    m_classifierCache.insert(key, *answer);
    m_classificationFailures.remove(key);
    enforceClassifierCacheLimit(key);
    saveClassifierCacheToDefaults();
}

bool AppCategorizationService::classificationFailureIsCoolingDown(const QString &key)
{
    const auto it = m_classificationFailures.constFind(key);
    if (it == m_classificationFailures.cend())
        return false;
    if (it->secsTo(m_clock.now()) < kFailureCooldownSeconds)
        return true;
    m_classificationFailures.erase(it);
    return false;
}

void AppCategorizationService::enforceClassifierCacheLimit(const QString &protectedKey)
{
    qsizetype excess = m_classifierCache.size() - kClassifierCacheLimit;
    for (auto it = m_classifierCache.begin(); excess > 0 && it != m_classifierCache.end();) {
        if (it.key() == protectedKey) {
            ++it;
            continue;
        }
        it = m_classifierCache.erase(it);
        --excess;
    }
}

void AppCategorizationService::loadFromDefaults()
{
    for (const AppCatalogEntry &row : StoredJson::readArray<AppCatalogEntry>(m_settings, AppsSettings::catalog))
        m_catalog.insert(row.applicationID, row);
    for (const AppCategoryDefault &row :
         StoredJson::readArray<AppCategoryDefault>(m_settings, AppsSettings::catalogCategoryDefaults))
        m_categoryDefaults.insert(row.key, row);
    if (m_settings.isSet(AppsSettings::catalogVersion))
        m_catalogVersion = m_settings.get(AppsSettings::catalogVersion);
    if (m_settings.isSet(AppsSettings::catalogFetchedAt)) {
        const QDateTime fetchedAt = m_settings.get(AppsSettings::catalogFetchedAt);
        if (fetchedAt.isValid())
            m_catalogFetchedAt = fetchedAt;
    }
    m_classifierCache = StoredJson::readMap<AppClassifyResult>(m_settings, AppsSettings::classifierCache);
}

void AppCategorizationService::saveCatalogToDefaults()
{
    StoredJson::writeArray(m_settings, AppsSettings::catalog, m_catalog.values());
    StoredJson::writeArray(m_settings, AppsSettings::catalogCategoryDefaults, m_categoryDefaults.values());
    if (m_catalogVersion)
        m_settings.set(AppsSettings::catalogVersion, *m_catalogVersion);
    else
        m_settings.reset(AppsSettings::catalogVersion);
    if (m_catalogFetchedAt)
        m_settings.set(AppsSettings::catalogFetchedAt, *m_catalogFetchedAt);
    else
        m_settings.reset(AppsSettings::catalogFetchedAt);
}

void AppCategorizationService::saveClassifierCacheToDefaults()
{
    StoredJson::writeMap(m_settings, AppsSettings::classifierCache, m_classifierCache);
}

void AppCategorizationService::clearAll()
{
    ++m_generation;
    m_classifierCache.clear();
    m_inFlightClassifications.clear();
    m_classificationFailures.clear();
    m_catalog.clear();
    m_categoryDefaults.clear();
    m_catalogVersion.reset();
    m_catalogFetchedAt.reset();
    if (m_catalogFetchInFlight) {
        // Waiters are let go now; the cancelled fetch keeps nothing when it ends.
        m_catalogFetchInFlight = false;
        Q_EMIT catalogFetchEnded();
    }
}

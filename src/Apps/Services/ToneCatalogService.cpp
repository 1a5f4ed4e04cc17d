#include "Apps/Services/ToneCatalogService.h"

#include "Apps/BackendEnvelope.h"
#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/StoredJson.h"
#include "Core/Clock.h"
#include "Core/ReferenceDate.h"
#include "Networking/BackendClient.h"

#include <QCoroSignal>
#include <QPointer>
#include <QTimeZone>
#include <QUrl>

using namespace Qt::StringLiterals;

ToneCatalogService::ToneCatalogService(BackendClient &backend, SettingsStore &settings, Clock &clock,
                                       std::function<bool()> isAuthorized, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_settings(settings)
    , m_clock(clock)
    , m_isAuthorized(std::move(isAuthorized))
{
    loadFromDefaults();
}

QString ToneCatalogService::path(const QString &locale)
{
    // Only unreserved characters stay as they are, so a locale can never add query parameters.
    return u"/tones?locale="_s + QString::fromLatin1(QUrl::toPercentEncoding(locale.trimmed()));
}

QCoro::Task<std::optional<ToneCatalogResponse>> ToneCatalogService::tones(QString locale)
{
    const QString key = locale.trimmed();
    const auto fetchedAt = m_fetchedAt.constFind(key);
    if (m_cache.contains(key) && fetchedAt != m_fetchedAt.cend()
        && fetchedAt->secsTo(m_clock.now()) < kTtlSeconds)
        co_return m_cache.value(key);
    QPointer<ToneCatalogService> self(this);
    if (m_fetching.contains(key)) {
        while (self && m_fetching.contains(key))
            co_await qCoro(this, &ToneCatalogService::fetchEnded);
    } else {
        m_fetching.insert(key);
        const quint64 generation = m_generation;
        co_await fetch(key);
        if (self && generation == m_generation) {
            m_fetching.remove(key);
            Q_EMIT fetchEnded(key);
        }
    }
    if (!self || !m_cache.contains(key))
        co_return std::nullopt;
    co_return m_cache.value(key);
}

QCoro::Task<> ToneCatalogService::fetch(QString key)
{
    QPointer<ToneCatalogService> self(this);
    const quint64 generation = m_generation;
    std::optional<ToneCatalogResponse> result;
    try {
        BackendClient::Decoder<BackendEnvelope<ToneCatalogResponse>> decode =
            &BackendEnvelope<ToneCatalogResponse>::fromJson;
        auto envelope = co_await m_backend.get(path(key), std::move(decode));
        result = std::move(envelope.result);
    } catch (const std::exception &) {
        // The client reports its own faults; callers get the older answer or none.
        co_return;
    }
    if (!self || !result || generation != m_generation || !m_isAuthorized())
        co_return;
    m_cache.insert(key, *result);
    m_fetchedAt.insert(key, m_clock.now());
    saveToDefaults();
}

void ToneCatalogService::clearAll()
{
    ++m_generation;
    m_cache.clear();
    m_fetchedAt.clear();
    const QSet<QString> waiting = std::exchange(m_fetching, {});
    for (const QString &key : waiting)
        Q_EMIT fetchEnded(key);
}

void ToneCatalogService::loadFromDefaults()
{
    const auto document = StoredJson::read(m_settings, AppsSettings::toneCatalog);
    if (!document || !document->isObject())
        return;
    const QJsonObject snapshot = document->object();
    QHash<QString, ToneCatalogResponse> cache;
    QHash<QString, QDateTime> fetchedAt;
    try {
        const QJsonObject answers = JsonFields::requireObject(JsonFields::require(snapshot, u"cache"_s), u"cache"_s);
        const QJsonObject times = JsonFields::requireObject(JsonFields::require(snapshot, u"fetchedAt"_s), u"fetchedAt"_s);
        for (auto it = answers.begin(); it != answers.end(); ++it)
            cache.insert(it.key(), ToneCatalogResponse::fromJson(it.value()));
        for (auto it = times.begin(); it != times.end(); ++it)
            fetchedAt.insert(it.key(), ReferenceDate::fromSeconds(JsonFields::requireNumber(times, it.key())));
    } catch (const JsonDecodeError &) {
        return;
    }
    m_cache = std::move(cache);
    m_fetchedAt = std::move(fetchedAt);
}

void ToneCatalogService::saveToDefaults()
{
    QJsonObject answers;
    for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it)
        answers.insert(it.key(), it.value().toJson());
    QJsonObject times;
    for (auto it = m_fetchedAt.cbegin(); it != m_fetchedAt.cend(); ++it)
        times.insert(it.key(), ReferenceDate::secondsOf(it.value()));
    StoredJson::write(m_settings, AppsSettings::toneCatalog,
                      QJsonDocument(QJsonObject{{u"cache"_s, answers}, {u"fetchedAt"_s, times}}));
}

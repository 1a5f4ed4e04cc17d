/*
 * Keeps the forced-update verdict by comparing this build's number with the minimum the backend
 * sends. Timers set by start() and outside callers go through refresh(), which fetches the
 * configuration, and apply(), which stores it and moves the verdict. triggerUpdate() then leads
 * the user to the updater or, through the stored configuration, to a download page. A failed fetch
 * leaves the verdict as it was, while an unreadable build number opens the gate.
 */
#include "App/Update/AppVersionGateService.h"

#include "App/Update/AppUpdateService.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Networking/BackendClient.h"
#include "Networking/FailureText.h"

#include <QCoro/QCoroCore>

using namespace Qt::StringLiterals;

namespace
{
// Runs a refresh whose verdict nobody waits for.
QCoro::Task<> refreshDetached(QPointer<AppVersionGateService> gate, QString trigger)
{
    // Pointer and trigger are taken by value because a coroutine may outlive its caller's
    // arguments. The callers drop the returned task; the coroutine runs on without it.
    if (!gate)
        co_return;
    co_await gate->refresh(std::move(trigger));
}
}

AppVersionGateService::AppVersionGateService(BackendClient &backend, AppUpdateService &updater, Clock &clock,
                                             EventLog &log, Options options, QObject *parent)
    : QObject(parent)
    , m_backend(backend)
    , m_updater(updater)
    , m_clock(clock)
    , m_log(log)
    , m_options(std::move(options))
{
}

AppVersionGateService::~AppVersionGateService() = default;

void AppVersionGateService::start()
{
    if (m_didStart)
        return;
    m_didStart = true;
    const auto build = m_options.currentBuild ? m_options.currentBuild() : std::nullopt;
    m_log.log(EventKind::update, u"Version gate started"_s, {},
              {{u"current_build"_s, build ? QString::number(*build) : u"unknown"_s}});
    m_clock.schedule(firstFetchDelayMs, this, [this] { refreshDetached(this, u"launch"_s); });
    m_clock.scheduleRepeating(pollIntervalMs, this, [this] { refreshDetached(this, u"timer"_s); });
}

QCoro::Task<bool> AppVersionGateService::refresh(QString trigger)
{
    // A second caller does not wait for the running fetch: it gets the verdict as it stands now.
    if (m_fetchInFlight)
        co_return m_isBlocked;
    m_fetchInFlight = true;
    // The gate may be destroyed while the fetch is suspended; this pointer is how the coroutine
    // finds out.
    QPointer<AppVersionGateService> self(this);
    std::optional<AppConfigResponse> config;
    std::exception_ptr failure;
    try {
        BackendClient::Decoder<AppConfigResponse> decode = [](const QJsonValue &value) { return AppConfigResponse::fromJson(value); };
        QCoro::Task<AppConfigResponse> fetch = m_backend.get<AppConfigResponse>(u"v1/app/config"_s, std::move(decode));
        config = co_await std::move(fetch);
    } catch (...) {
        // The failure is only kept here, since logging it needs members and the gate's existence
        // has not been checked yet.
        failure = std::current_exception();
    }
    // No member may be touched on this path; a gate that is gone answers "not blocked".
    if (!self)
        co_return false;
    // Cleared after success and failure alike; if it stayed set, every later refresh would return
    // at the top without fetching.
    m_fetchInFlight = false;
    if (config) {
        apply(*config, trigger);
        co_return m_isBlocked;
    }
    m_log.log(EventKind::update, u"Version gate fetch failed — fail open (verdict unchanged)"_s, {},
              {{u"trigger"_s, trigger},
               {u"error"_s, FailureText::of(failure, u"unknown error"_s)},
               {u"is_blocked"_s, m_isBlocked}});
    // A block from an earlier fetch therefore survives a lost connection, and an open gate stays
    // open.
    co_return m_isBlocked;
}

void AppVersionGateService::apply(const AppConfigResponse &config, const QString &trigger)
{
    // Stored before the signal so listeners can read it. The verdict is settled further down, so a
    // listener of latestConfigChanged still sees the previous isBlocked.
    m_latestConfig = config;
    m_lastSuccessfulCheckAt = m_clock.now();
    Q_EMIT latestConfigChanged();
    const auto build = m_options.currentBuild ? m_options.currentBuild() : std::nullopt;
    if (!build) {
        // Unlike a failed fetch, this lifts a block already in force.
        if (m_isBlocked) {
            m_isBlocked = false;
            Q_EMIT isBlockedChanged();
        }
        m_log.log(EventKind::update, u"Version gate: current build unreadable — fail open"_s, {},
                  {{u"trigger"_s, trigger}, {u"min_build"_s, config.minBuild}});
        return;
    }
    // The minimum itself is allowed: with a minimum of 120, build 120 is clear and build 119 is
    // blocked.
    const bool blocked = *build < config.minBuild;
    if (blocked != m_isBlocked) {
        m_isBlocked = blocked;
        Q_EMIT isBlockedChanged();
    }
    m_log.log(EventKind::update, blocked ? u"Version gate: BLOCKING — update required"_s : u"Version gate: clear — build is current"_s,
              {},
              {{u"trigger"_s, trigger}, {u"current_build"_s, *build}, {u"min_build"_s, config.minBuild}, {u"is_blocked"_s, blocked}});
}

void AppVersionGateService::triggerUpdate()
{
    // Asked first so that a build without an update key goes to the download page instead of
    // ending in a notConfigured status.
    const bool usable = m_updater.isReadyToCheck();
    const bool hasDownloadURL = m_latestConfig && m_latestConfig->downloadURL;
    m_log.log(EventKind::update, u"Force-update: user requested update"_s, {},
              {{u"updater_usable"_s, usable}, {u"has_download_url"_s, hasDownloadURL}});
    if (usable)
        m_updater.checkNow();
    else
        openDownloadFallback();
}

void AppVersionGateService::openDownloadFallback()
{
    // Also the case before the first successful fetch, when there is no configuration yet.
    if (!m_latestConfig || !m_latestConfig->downloadURL) {
        m_log.log(EventKind::update, u"Force-update: no fallback download URL available"_s);
        return;
    }
    const QUrl url = *m_latestConfig->downloadURL;
    // The address comes from the backend: anything but a web page over TLS (a local file, a
    // script, another application's handler) is not handed to the desktop.
    if (!isOpenableDownloadURL(url)) {
        m_log.log(EventKind::update, u"Force-update: fallback download URL refused"_s, {},
                  {{u"url"_s, url.toString()}, {u"scheme"_s, url.scheme()}});
        return;
    }
    m_log.log(EventKind::update, u"Force-update: opening fallback download URL"_s, {}, {{u"url"_s, url.toString()}});
    if (m_options.openURL)
        m_options.openURL(url);
}

bool AppVersionGateService::isOpenableDownloadURL(const QUrl &url)
{
    // QUrl lowercases the scheme when parsing, so an address written with HTTPS passes, while
    // http, file and addresses without a host are refused.
    return url.isValid() && url.scheme() == u"https"_s && !url.host().isEmpty();
}

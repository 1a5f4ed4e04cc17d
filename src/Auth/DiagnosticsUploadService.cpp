/*
 * Sends the recent part of the event journal to the backend in a loop that start launches and that
 * ends with the service. Each round is one uploadOnce, which passes a chain of checks (setting,
 * sign-in, token, journal content, compression) and quietly gives up at the first that fails. Once
 * a request has gone out, its outcome is written to the event log, and a failed upload simply
 * waits for the next round. Because the coroutines suspend, the service may be destroyed
 * meanwhile, so members are touched after a network wait only once a QPointer confirms that it
 * still exists.
 */
#include "Auth/DiagnosticsUploadService.h"

#include "Auth/DiagnosticsUploadSettings.h"
#include "Auth/GzipFile.h"
#include "Auth/UserSession.h"
#include "Core/AppConstants.h"
#include "Core/BuildConfig.h"
#include "Core/Clock.h"
#include "Core/GuardedSleep.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/EventJournal.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/EndpointURL.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSysInfo>

using namespace Qt::StringLiterals;

DiagnosticsUploadService::DiagnosticsUploadService(KeychainStorage &keychain, UserSession &userSession,
                                                   SettingsStore &settings, Clock &clock, EventLog &eventLog,
                                                   Endpoint endpoint, QObject *parent)
    : QObject(parent)
    , m_keychain(keychain)
    , m_userSession(userSession)
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_endpoint(std::move(endpoint))
{
    if (m_endpoint.backendBaseURL.isEmpty())
        m_endpoint.backendBaseURL = AppConstants::backendBaseURL();
    // The secret is kept as a function and called anew for each request, not read once at
    // construction.
    if (!m_endpoint.appSecret)
        m_endpoint.appSecret = [] { return AppConstants::aiAppSecret(); };
    if (m_endpoint.journalPath.isEmpty())
        m_endpoint.journalPath = EventJournal::defaultPath();
}

bool DiagnosticsUploadService::isEnabled() const
{
    return m_settings.get(DiagnosticsUploadSettings::uploadEnabled);
}

void DiagnosticsUploadService::start()
{
    if (m_running)
        return;
    // Set before the loop begins and not cleared again, so repeated calls to start cannot run two
    // loops side by side.
    m_running = true;
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and keeps running
    // without its task object.
    loop();
}

QCoro::Task<> DiagnosticsUploadService::loop()
{
    // The waits end with this service, and the loop with them. An attempt may outlast it (the
    // network wait), so the guard is checked after each one.
    QPointer<DiagnosticsUploadService> self(this);
    const bool firstDelayPassed = co_await GuardedSleep(m_clock, kFirstDelayMs, *this);
    if (!firstDelayPassed)
        co_return;
    for (;;) {
        co_await uploadOnce();
        // Without this check the next wait would use the clock and this object after their owner
        // is gone.
        if (!self)
            co_return;
        const bool periodPassed = co_await GuardedSleep(m_clock, kPeriodMs, *this);
        if (!periodPassed)
            co_return;
    }
}

QNetworkAccessManager &DiagnosticsUploadService::network()
{
    // Created on the first upload and then reused. The default manager is a child of this service
    // and is deleted with it.
    if (!m_network)
        m_network = m_endpoint.networkFactory ? m_endpoint.networkFactory(this) : new QNetworkAccessManager(this);
    return *m_network;
}

QString DiagnosticsUploadService::operatingSystemVersion(const QString &kernelVersion)
{
    static const QRegularExpression number(u"\\d+"_s);
    // "6.8.0-45-generic" gives "6.8.0", as the fourth number is no longer read; "6.8" is filled up
    // to "6.8.0".
    QStringList parts;
    auto matches = number.globalMatch(kernelVersion);
    while (matches.hasNext() && parts.size() < 3)
        parts.append(matches.next().captured());
    while (parts.size() < 3)
        parts.append(u"0"_s);
    return parts.join(u'.');
}

QCoro::Task<> DiagnosticsUploadService::uploadOnce()
{
    if (!isEnabled() || !m_userSession.isSignedIn())
        co_return;
    // An attempt never refreshes the token itself: the next cycle sees a refreshed one.
    const auto accessToken = m_keychain.backendAccessToken();
    // Both conditions are needed: the first asks about validity with 30 seconds of leeway, the
    // second makes it valid to dereference the token for the header below.
    if (!m_keychain.hasValidBackendAccessToken(kTokenLeewaySeconds) || !accessToken)
        co_return;
    // At most the last 3,000,000 bytes are asked for, which bounds the memory and the upload
    // however long the journal has grown. An absent or empty tail ends the attempt without a
    // request.
    const auto tail = EventJournal::journalTail(m_endpoint.journalPath, kTailLimitBytes);
    if (!tail || tail->isEmpty())
        co_return;
    const auto body = GzipFile::compress(*tail);
    if (!body)
        co_return;

    QNetworkRequest request = HttpExchange::makeRequest(EndpointURL::append(m_endpoint.backendBaseURL, u"v1/diagnostics/logs"_s));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/gzip"_s);
    request.setRawHeader("X-App-Secret", m_endpoint.appSecret().toUtf8());
    request.setRawHeader("Authorization", "Bearer " + accessToken->toUtf8());
    request.setRawHeader("X-Nolvar-Build", QByteArray::number(BuildConfig::buildNumber));
    request.setRawHeader("X-Nolvar-OS", operatingSystemVersion(QSysInfo::kernelVersion()).toUtf8());

    QPointer<DiagnosticsUploadService> self(this);
    const qsizetype bodyBytes = body->size();
    const HttpAnswer answer = co_await HttpExchange::send(network(), m_clock, request, "POST", *body, kRequestTimeoutMs);
    if (!self)
        co_return;
    // -1 stands for an answer that was not HTTP.
    const int status = answer.isHttp ? answer.status : -1;
    if (answer.failure || !answer.isSuccessStatus()) {
        // An error answer is a failed upload, not a delivered one.
        const QString error = answer.failure ? answer.failure->localizedDescription() : u"HTTP %1"_s.arg(status);
        // An error status such as 503 is logged as "HTTP 503" together with the number; a failure
        // reported by the exchange carries its description alone, since its status would mean
        // nothing.
        QVariantMap payload{{u"step"_s, u"diagnostics_upload_failed"_s}, {u"error"_s, error}};
        if (!answer.failure)
            payload.insert(u"status"_s, status);
        m_eventLog.log(EventKind::perfStep, u"Diagnostics snapshot upload failed (will retry next cycle)"_s, {}, payload);
        co_return;
    }
    m_eventLog.log(EventKind::perfStep, u"Diagnostics snapshot uploaded"_s, {},
                   {{u"step"_s, u"diagnostics_upload"_s}, {u"status"_s, status}, {u"bytes"_s, bodyBytes}});
}

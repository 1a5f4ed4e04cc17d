#include "Auth/WebAuthCoordinator.h"

#include "Auth/AuthLogging.h"
#include "Auth/SignInCompletion.h"
#include "Auth/WebAuthCallbackLock.h"
#include "Auth/WebAuthMessages.h"
#include "Auth/WebAuthPkce.h"
#include "Auth/WebAuthSettings.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/AuthService.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Desktop/DesktopShell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace
{
QString item(const char *name)
{
    return QString::fromLatin1(name);
}
}

WebAuthCoordinator::WebAuthCoordinator(Services services, QUrl webBaseURL, QString lockPath, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_webBaseURL(std::move(webBaseURL))
    , m_lockPath(lockPath.isEmpty() ? WebAuthCallbackLock::defaultPath() : std::move(lockPath))
{
    restorePendingState();
    restoreCompletedCallback();
    restoreCallbackDelivery();
    resumePendingApprovalPolling();
}

WebAuthCoordinator::~WebAuthCoordinator() = default;

void WebAuthCoordinator::setPhase(const WebAuthPhase &phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

bool WebAuthCoordinator::isCurrent(const QUuid &operationID, quint64 generation) const
{
    return m_activeOperationID == operationID && m_operationGeneration.accepts(generation);
}

void WebAuthCoordinator::invalidateCurrentOperation()
{
    m_operationGeneration.invalidate();
    ++m_startToken;
    ++m_exchangeToken;
    ++m_pollToken;
    m_activeOperationID.reset();
    m_activeCallbackIdentity.reset();
}

void WebAuthCoordinator::logStep(const QString &step, const QString &message, const QVariantMap &extra)
{
    QVariantMap payload = extra;
    payload.insert(u"step"_s, step);
    m_services.eventLog.log(EventKind::update, message, {}, payload);
}

// ---- records ------------------------------------------------------------------------------

void WebAuthCoordinator::clearPendingState()
{
    m_pendingState.reset();
    m_locallyStartedHandoffID.reset();
    m_services.keychain.remove(item(KeychainItem::webAuthPending));
}

void WebAuthCoordinator::clearCompletedCallback()
{
    m_services.keychain.remove(item(KeychainItem::webAuthCompletedCallback));
    m_services.settings.reset(WebAuthSettings::completedCallbackCopy);
}

void WebAuthCoordinator::clearCallbackDelivery()
{
    m_callbackDeliveryState.reset();
    m_activeCallbackDeliveryID.reset();
    m_services.keychain.remove(item(KeychainItem::webAuthCallbackDelivery));
}

bool WebAuthCoordinator::persistPendingState(const WebAuthPendingState &state)
{
    return m_services.keychain.write(state.toJson(), item(KeychainItem::webAuthPending));
}

std::optional<WebAuthPendingState> WebAuthCoordinator::loadPendingState(bool fresh)
{
    const QString key = item(KeychainItem::webAuthPending);
    const std::optional<QString> text = fresh ? m_services.keychain.readFresh(key) : m_services.keychain.read(key);
    if (!text)
        return std::nullopt;
    auto state = WebAuthPendingState::fromJson(*text);
    if (!state || !state->isUsable(m_services.clock.now())) {
        m_services.keychain.remove(key);
        return std::nullopt;
    }
    return state;
}

bool WebAuthCoordinator::persistCompletedCallback(const WebAuthCompletedCallbackState &state)
{
    const QString text = state.toJson();
    const bool stored = m_services.keychain.write(text, item(KeychainItem::webAuthCompletedCallback));
    m_services.settings.set(WebAuthSettings::completedCallbackCopy, text);
    return stored || m_services.settings.isSet(WebAuthSettings::completedCallbackCopy);
}

std::optional<WebAuthCompletedCallbackState> WebAuthCoordinator::loadCompletedCallback()
{
    std::optional<QString> text = m_services.keychain.read(item(KeychainItem::webAuthCompletedCallback));
    if (!text && m_services.settings.isSet(WebAuthSettings::completedCallbackCopy))
        text = m_services.settings.get(WebAuthSettings::completedCallbackCopy);
    return text ? WebAuthCompletedCallbackState::fromJson(*text) : std::nullopt;
}

bool WebAuthCoordinator::persistCallbackDelivery(const WebAuthCallbackDeliveryState &state)
{
    return m_services.keychain.write(state.toJson(), item(KeychainItem::webAuthCallbackDelivery));
}

std::optional<WebAuthCallbackDeliveryState> WebAuthCoordinator::loadCallbackDelivery(bool fresh)
{
    const QString key = item(KeychainItem::webAuthCallbackDelivery);
    const std::optional<QString> text = fresh ? m_services.keychain.readFresh(key) : m_services.keychain.read(key);
    return text ? WebAuthCallbackDeliveryState::fromJson(*text) : std::nullopt;
}

// ---- launch restore -----------------------------------------------------------------------

void WebAuthCoordinator::restorePendingState()
{
    if (auto state = loadPendingState(false)) {
        m_pendingState = std::move(state);
        setPhase({WebAuthPhase::Kind::WaitingInBrowser, {}});
    }
}

void WebAuthCoordinator::restoreCompletedCallback()
{
    const auto record = loadCompletedCallback();
    if (record && record->isUsable(m_services.clock.now()) && m_services.session.hasCurrentUser()
        && m_services.keychain.hasBackendRefreshToken()) {
        m_completedCallbackState = record;
        m_completedCallbackIdentity = record->identity();
        setPhase({WebAuthPhase::Kind::Success, {}});
        return;
    }
    clearCompletedCallback();
}

// Under the lock: another running copy may claim between this copy's read and its clearing,
// and removing that claim would let a third copy exchange the same code again.
void WebAuthCoordinator::restoreCallbackDelivery()
{
    const WebAuthCallbackLock lock(m_lockPath);
    if (lock.isNested())
        return;
    const auto record = loadCallbackDelivery(true);
    if (!record)
        return;
    if (!record->isUsable(m_services.clock.now())) {
        clearCallbackDelivery();
        return;
    }
    m_callbackDeliveryState = record;
    if (record->phase != WebAuthCallbackDeliveryPhase::Exchanging)
        return;
    m_activeCallbackDeliveryID = record->deliveryID;
    const WebAuthCallbackIdentity recorded{record->codeFingerprint, record->handoffId};
    if (m_completedCallbackIdentity && m_completedCallbackIdentity->matches(recorded)) {
        WebAuthCallbackDeliveryState completed = *record;
        completed.phase = WebAuthCallbackDeliveryPhase::Completed;
        if (persistCallbackDelivery(completed)) {
            m_callbackDeliveryState = completed;
            m_activeCallbackDeliveryID.reset();
        }
    }
}

void WebAuthCoordinator::resumePendingApprovalPolling()
{
    if (m_phase.kind != WebAuthPhase::Kind::WaitingInBrowser || !m_pendingState
        || !m_pendingState->isUsable(m_services.clock.now()))
        return;
    const QUuid operationID = QUuid::createUuid();
    m_activeOperationID = operationID;
    beginApprovalPolling(*m_pendingState, operationID, m_operationGeneration.value);
}

// ---- start --------------------------------------------------------------------------------

void WebAuthCoordinator::start(std::optional<WebAuthProvider> provider)
{
    if (m_phase.kind == WebAuthPhase::Kind::Starting || m_phase.kind == WebAuthPhase::Kind::Exchanging)
        return;
    abandonEverything();
    setPhase({WebAuthPhase::Kind::Starting, {}});

    const QString providerName = !provider ? u"chooser"_s : *provider == WebAuthProvider::Apple ? u"apple"_s : u"google"_s;
    m_services.analytics.track(u"signin_started"_s, {{u"provider"_s, providerName}});
    m_services.analytics.fireFunnel(u"signin_started"_s);

    const QUuid operationID = QUuid::createUuid();
    m_activeOperationID = operationID;
    const QString verifier = WebAuthPkce::makeCodeVerifier();
    const QString deviceSecret = WebAuthPkce::makeCodeVerifier();
    const QString challenge = WebAuthPkce::codeChallenge(verifier);
    runStart(operationID, m_operationGeneration.value, m_startToken, verifier, challenge, deviceSecret, provider);
}

QCoro::Task<> WebAuthCoordinator::runStart(QUuid operationID, quint64 generation, quint64 token, QString verifier,
                                           QString challenge, QString deviceSecret, std::optional<WebAuthProvider> provider)
{
    QPointer<WebAuthCoordinator> self(this);
    std::optional<AppAuthStartResponse> response;
    std::exception_ptr error;
    try {
        AppAuthStartResponse answer = co_await m_services.authService.startAppAuth(challenge, deviceSecret);
        response = std::move(answer);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self || token != m_startToken || !isCurrent(operationID, generation))
        co_return;
    const auto abandon = [this](const QString &message) {
        m_activeOperationID.reset();
        clearPendingState();
        fail(message);
    };
    if (!response) {
        abandon(WebAuthMessages::message(error));
        co_return;
    }

    const WebAuthPendingState record{response->handoffId, verifier, deviceSecret,
                                     m_services.clock.now().addSecs(response->expiresIn), qint32(QCoreApplication::applicationPid())};
    if (!record.isUsable(m_services.clock.now()) || !persistPendingState(record)) {
        abandon(WebAuthMessages::couldNotSaveRequest());
        co_return;
    }
    m_pendingState = record;
    m_locallyStartedHandoffID = record.handoffId;

    const QUrl url = signInUrl(m_webBaseURL, record.handoffId, provider, deviceSecret);
    if (!url.isValid()) {
        abandon(WebAuthMessages::couldNotBuildUrl());
        co_return;
    }
    setPhase({WebAuthPhase::Kind::WaitingInBrowser, {}});

    const bool confirmed = co_await m_services.desktop.preferAsSchemeHandler(u"nolvar"_s);
    if (!self || token != m_startToken || !isCurrent(operationID, generation))
        co_return;
    if (!confirmed)
        qCWarning(lcAuth) << "[Nolvar] callback handler selection was not confirmed before browser handoff";

    if (!m_services.desktop.openUrl(url)) {
        abandon(WebAuthMessages::couldNotOpenPage());
        co_return;
    }
    beginApprovalPolling(record, operationID, generation);
}

QUrl WebAuthCoordinator::signInUrl(const QUrl &base, const QString &handoffId, std::optional<WebAuthProvider> provider,
                                   const QString &deviceSecret)
{
    if (!base.isValid() || base.isRelative() || base.host().isEmpty())
        return {};
    QUrl url = base;
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + u"auth/app"_s);
    QUrlQuery query;
    query.addQueryItem(u"h"_s, QString::fromLatin1(QUrl::toPercentEncoding(handoffId)));
    if (provider)
        query.addQueryItem(u"provider"_s, *provider == WebAuthProvider::Apple ? u"apple"_s : u"google"_s);
    url.setQuery(query);
    url.setFragment(u"s="_s + QString::fromLatin1(QUrl::toPercentEncoding(deviceSecret, "-._~")), QUrl::StrictMode);
    return url;
}

void WebAuthCoordinator::abandonEverything()
{
    invalidateCurrentOperation();
    clearPendingState();
    m_completedCallbackIdentity.reset();
    m_completedCallbackState.reset();
    clearCompletedCallback();
    clearCallbackDelivery();
}

void WebAuthCoordinator::cancelForSessionEnd()
{
    abandonEverything();
    setPhase({WebAuthPhase::Kind::Idle, {}});
}

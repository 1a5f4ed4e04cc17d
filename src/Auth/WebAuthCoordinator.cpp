/*
 * Runs the browser sign-in from its start to the wait for approval, restores its records at
 * launch, and drops them when a new sign-in starts or the session ends. A start asks the auth
 * service for a hand-off, stores it, opens the page and begins polling. The phase, the active
 * operation ID, the operation generation and the tokens are shared by these steps. Work that waits
 * takes copies of them, and must compare the copies after each wait before it touches anything,
 * because another start, a callback or a cancellation may have taken over meanwhile.
 */
#include "Auth/WebAuthCoordinator.h"

#include "Auth/AuthLogging.h"
#include "Auth/SignInCompletion.h"
#include "Auth/WebAuthCallbackLock.h"
#include "Auth/WebAuthMessages.h"
#include "Auth/WebAuthPkce.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/AuthService.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Desktop/DesktopShell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

WebAuthCoordinator::WebAuthCoordinator(Services services, QUrl webBaseURL, QString lockPath, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_webBaseURL(std::move(webBaseURL))
    , m_lockPath(lockPath.isEmpty() ? WebAuthCallbackLock::defaultPath() : std::move(lockPath))
    , m_store(m_services.keychain, m_services.settings, m_services.clock)
    , m_deliveries(m_store, m_services.clock, m_services.eventLog, m_lockPath)
{
}

namespace
{
// What the launch restore reads: the hand-off records, and the session they are kept for. The
// delivery claim is not among them: the restore reads it afresh, under the callback lock.
QStringList restoredItems()
{
    QStringList items;
    for (const char *item : {KeychainItem::webAuthPending, KeychainItem::webAuthCompletedCallback,
                             KeychainItem::appleUserJson, KeychainItem::backendRefreshToken})
        items.append(QString::fromLatin1(item));
    return items;
}
}

void WebAuthCoordinator::restore()
{
    // Asks for the records ahead of time. When some are not known yet, each itemKnown signal tries
    // again, and the watch ends with the first try that settles the restore.
    m_services.keychain.preload(restoredItems());
    if (!restoreWhenKnown())
        m_restoreWatch = connect(&m_services.keychain, &KeychainStorage::itemKnown, this, [this] {
            if (restoreWhenKnown())
                disconnect(m_restoreWatch);
        });
}

// Returns true once there is nothing left to wait for, which includes the case where a newer
// sign-in makes the stored records irrelevant. False means that at least one item is still unknown
// and nothing was changed.
bool WebAuthCoordinator::restoreWhenKnown()
{
    for (const QString &item : restoredItems()) {
        if (!m_services.keychain.isKnown(item))
            return false;
    }
    // A sign-in the user started while the keyring kept its records back is newer than they are.
    if (m_phase.kind != WebAuthPhase::Kind::Idle || m_activeOperationID)
        return true;
    // The order matters. A usable completed callback turns the WaitingInBrowser phase set by the
    // pending record into Success, its identity is what the deliveries are restored against, and
    // polling resumes only if the phase is still WaitingInBrowser at the end.
    restorePendingState();
    restoreCompletedCallback();
    m_deliveries.restore(m_completedCallbackIdentity);
    resumePendingApprovalPolling();
    return true;
}

WebAuthCoordinator::~WebAuthCoordinator() = default;

void WebAuthCoordinator::setPhase(const WebAuthPhase &phase)
{
    // Setting an equal phase emits nothing, so listeners hear of real changes only.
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
    // Suspended coroutines are not stopped here. They hold the old generation and token, find them
    // out of date when they resume, and return without recording anything.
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
    // Inserted after the extra values, so the step name wins over a "step" key in them.
    payload.insert(u"step"_s, step);
    m_services.eventLog.log(EventKind::update, message, {}, payload);
}

// ---- records ------------------------------------------------------------------------------

void WebAuthCoordinator::clearPendingState()
{
    m_pendingState.reset();
    // Goes together with the pending record: owns() accepts a callback only while the two hand-off
    // IDs are equal.
    m_locallyStartedHandoffID.reset();
    m_store.removePending();
}

// ---- launch restore -----------------------------------------------------------------------

void WebAuthCoordinator::restorePendingState()
{
    if (auto state = m_store.readPending(false)) {
        m_pendingState = std::move(state);
        setPhase({WebAuthPhase::Kind::WaitingInBrowser, {}});
    }
}

void WebAuthCoordinator::restoreCompletedCallback()
{
    const auto record = m_store.readCompletedCallback();
    // A completed sign-in counts only while its session is still there, with both a current user
    // and a refresh token. Otherwise the record is removed below and the phase stays as the
    // pending record left it.
    if (record && record->isUsable(m_services.clock.now()) && m_services.session.hasCurrentUser()
        && m_services.keychain.hasBackendRefreshToken()) {
        m_completedCallbackState = record;
        m_completedCallbackIdentity = record->identity();
        setPhase({WebAuthPhase::Kind::Success, {}});
        return;
    }
    m_store.removeCompletedCallback();
}

void WebAuthCoordinator::resumePendingApprovalPolling()
{
    if (m_phase.kind != WebAuthPhase::Kind::WaitingInBrowser || !m_pendingState
        || !m_pendingState->isUsable(m_services.clock.now()))
        return;
    // Polling gets an operation ID of its own, since isCurrent() compares against the active one.
    const QUuid operationID = QUuid::createUuid();
    m_activeOperationID = operationID;
    beginApprovalPolling(*m_pendingState, operationID, m_operationGeneration.value);
}

// ---- start --------------------------------------------------------------------------------

void WebAuthCoordinator::start(std::optional<WebAuthProvider> provider)
{
    // A second request during Starting or Exchanging is ignored, while one made in
    // WaitingInBrowser replaces the sign-in that is waiting.
    if (m_phase.kind == WebAuthPhase::Kind::Starting || m_phase.kind == WebAuthPhase::Kind::Exchanging)
        return;
    // Must come before the generation and the start token are read for runStart below: it raises
    // the token, so values taken earlier would already be out of date.
    abandonEverything();
    setPhase({WebAuthPhase::Kind::Starting, {}});

    const QString providerName = !provider ? u"chooser"_s : *provider == WebAuthProvider::Apple ? u"apple"_s : u"google"_s;
    m_services.analytics.track(u"signin_started"_s, {{u"provider"_s, providerName}});
    m_services.analytics.fireFunnel(u"signin_started"_s);

    const QUuid operationID = QUuid::createUuid();
    m_activeOperationID = operationID;
    const QString verifier = WebAuthPkce::makeCodeVerifier();
    const QString deviceSecret = WebAuthPkce::makeCodeVerifier();
    // The start request carries the challenge and the device secret. The verifier itself stays in
    // the pending record until the code exchange needs it.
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
    // The coordinator may be gone when the answer comes, so self is tested before any member is
    // read. A superseded start returns without abandon(), which would clear the records of its
    // successor.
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

    // The lifetime in seconds becomes a fixed time: an answer of 600 received at 12:00 expires at
    // 12:10. The process ID lets another copy find the owner of a callback through
    // callbackOwnerProcessID().
    const WebAuthPendingState record{response->handoffId, verifier, deviceSecret,
                                     m_services.clock.now().addSecs(response->expiresIn), qint32(QCoreApplication::applicationPid())};
    // A keyring that cannot keep the hand-off is named for what it is: the user can unlock it.
    switch (m_services.keychain.health()) {
    case KeychainStorage::Health::Locked:
        abandon(WebAuthMessages::keyringLocked());
        co_return;
    case KeychainStorage::Health::NotAnswering:
        abandon(WebAuthMessages::keyringNotAnswering());
        co_return;
    case KeychainStorage::Health::Answering:
        break;
    }
    // Stored before the browser opens, so the hand-off can be restored if this copy quits while
    // the user is on the page.
    if (!record.isUsable(m_services.clock.now()) || !m_store.writePending(record)) {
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
    // Set before the wait below because handleCallback() answers Busy during Starting. A callback
    // admitted in that wait installs a new operation ID, and the check after it then ends this
    // start.
    setPhase({WebAuthPhase::Kind::WaitingInBrowser, {}});

    const bool confirmed = co_await m_services.desktop.preferAsSchemeHandler(u"nolvar"_s);
    if (!self || token != m_startToken || !isCurrent(operationID, generation))
        co_return;
    if (!confirmed) {
        // The browser hands its answer, the one-time code, to whatever program handles the
        // links: when that is not this copy, the page is not opened at all.
        qCWarning(lcAuth) << "[Nolvar] callback handler selection was not confirmed before browser handoff";
        abandon(WebAuthMessages::linksNotHandledHere());
        co_return;
    }

    if (!m_services.desktop.openUrl(url)) {
        abandon(WebAuthMessages::couldNotOpenPage());
        co_return;
    }
    beginApprovalPolling(record, operationID, generation);
}

QUrl WebAuthCoordinator::signInUrl(const QUrl &base, const QString &handoffId, std::optional<WebAuthProvider> provider,
                                   const QString &deviceSecret)
{
    // A base without a host gives an invalid URL, which runStart turns into an error message.
    if (!base.isValid() || base.isRelative() || base.host().isEmpty())
        return {};
    QUrl url = base;
    QString path = url.path();
    // A base path of "/app" and one of "/app/" both lead to "/app/auth/app", and an empty path to
    // "/auth/app".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + u"auth/app"_s);
    QUrlQuery query;
    // Encoded beforehand because QUrlQuery leaves a plus sign as it is: "a+b" goes in as "a%2Bb".
    query.addQueryItem(u"h"_s, QString::fromLatin1(QUrl::toPercentEncoding(handoffId)));
    if (provider)
        query.addQueryItem(u"provider"_s, *provider == WebAuthProvider::Apple ? u"apple"_s : u"google"_s);
    url.setQuery(query);
    // The device secret travels in the fragment, which browsers do not send with the page request,
    // unlike the query.
    url.setFragment(u"s="_s + QString::fromLatin1(QUrl::toPercentEncoding(deviceSecret, "-._~")), QUrl::StrictMode);
    return url;
}

// Leaves the phase alone: start() moves on to Starting, cancelForSessionEnd() to Idle.
void WebAuthCoordinator::abandonEverything()
{
    invalidateCurrentOperation();
    clearPendingState();
    m_completedCallbackIdentity.reset();
    m_completedCallbackState.reset();
    m_store.removeCompletedCallback();
    m_deliveries.clear();
}

void WebAuthCoordinator::cancelForSessionEnd()
{
    abandonEverything();
    // Comes last, so listeners to phaseChanged find the records already gone.
    setPhase({WebAuthPhase::Kind::Idle, {}});
}

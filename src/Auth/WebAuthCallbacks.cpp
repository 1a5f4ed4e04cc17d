// The callback side of the browser sign-in: reading "nolvar://auth" URLs, admitting one to the
// code exchange and recording its outcome, and which running copy owns a callback.
#include "Auth/WebAuthCoordinator.h"

#include "Auth/SignInCompletion.h"
#include "Auth/WebAuthCallbackLock.h"
#include "Auth/WebAuthMessages.h"
#include "Auth/WebAuthPkce.h"
#include "Core/Clock.h"
#include "Core/GuardedSleep.h"
#include "Networking/AuthService.h"
#include "Platform/Desktop/DesktopShell.h"

#include <QPointer>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace
{
struct CallbackParts {
    QString code;
    std::optional<QString> handoffID;
};

bool isAuthUrl(const QUrl &url)
{
    return url.scheme().toLower() == "nolvar"_L1 && url.host().toLower() == "auth"_L1;
}

std::optional<CallbackParts> callbackParts(const QUrl &given)
{
    // Read from the encoded form the link travels in to another running copy: Qt keeps some
    // characters (noncharacters such as U+FFFF) apart from their percent-encoded form, and both
    // copies must see the same code and handoff.
    const QUrl url = QUrl::fromEncoded(given.toEncoded());
    if (!given.isValid() || !url.isValid() || !isAuthUrl(url))
        return std::nullopt;
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    std::optional<QString> code;
    std::optional<QString> handoff;
    bool sawCode = false;
    bool sawHandoff = false;
    for (const auto &[name, value] : items) {
        if (!sawCode && name == "code"_L1) {
            sawCode = true;
            if (!value.isEmpty())
                code = value;
        } else if (!sawHandoff && name == "h"_L1) {
            sawHandoff = true;
            if (!value.isEmpty())
                handoff = value;
        }
    }
    if (!code)
        return std::nullopt;
    return CallbackParts{*code, handoff};
}

WebAuthCallbackHandling outcome(WebAuthCallbackHandling::Kind kind, const WebAuthCallbackIdentity &identity)
{
    return {kind, identity.codeFingerprint, identity.handoffID};
}
}

std::optional<WebAuthCallbackIdentity> WebAuthCoordinator::callbackIdentity(const QUrl &url)
{
    const auto parts = callbackParts(url);
    if (!parts)
        return std::nullopt;
    return WebAuthCallbackIdentity{WebAuthPkce::fingerprint(parts->code), parts->handoffID};
}

WebAuthCallbackHandling WebAuthCoordinator::rejectWithoutAbort(const QString &reason)
{
    logStep(u"web_auth_callback_ignored"_s, u"Web-auth callback ignored: "_s + reason, {{u"reason"_s, reason}});
    return {};
}

WebAuthCallbackHandling WebAuthCoordinator::handleCallback(const QUrl &url)
{
    using Kind = WebAuthPhase::Kind;
    // A sign-in that is under way is not given up because some page opened a stray link.
    const bool signInUnderway = m_phase.kind == Kind::WaitingInBrowser || m_phase.kind == Kind::Exchanging
        || m_phase.kind == Kind::Starting;
    const auto parts = callbackParts(url);
    if (!parts) {
        if (!isAuthUrl(url))
            return {};
        if (signInUnderway)
            return rejectWithoutAbort(u"incomplete"_s);
        fail(WebAuthMessages::callbackIncomplete());
        return {};
    }
    const WebAuthCallbackIdentity identity{WebAuthPkce::fingerprint(parts->code), parts->handoffID};

    switch (m_phase.kind) {
    case Kind::Starting:
        return outcome(WebAuthCallbackHandling::Kind::Busy, identity);
    case Kind::Exchanging:
        return outcome(m_activeCallbackIdentity && m_activeCallbackIdentity->matches(identity) ? WebAuthCallbackHandling::Kind::InFlight
                                                                                               : WebAuthCallbackHandling::Kind::Busy,
                       identity);
    case Kind::Success:
        return outcome(m_completedCallbackIdentity && m_completedCallbackIdentity->matches(identity)
                           ? WebAuthCallbackHandling::Kind::Completed
                           : WebAuthCallbackHandling::Kind::Busy,
                       identity);
    case Kind::Idle:
    case Kind::WaitingInBrowser:
    case Kind::Failed:
        break;
    }

    std::optional<WebAuthPendingState> pending = m_pendingState ? m_pendingState : m_store.readPending(false);
    if (!pending) {
        fail(WebAuthMessages::noSignInInProgress());
        return {};
    }
    if (!pending->isUsable(m_services.clock.now())) {
        clearPendingState();
        fail(WebAuthMessages::requestExpired());
        return {};
    }
    if (parts->handoffID && *parts->handoffID != pending->handoffId) {
        // Any page can open a link naming another hand-off: the one in progress keeps polling.
        if (signInUnderway)
            return rejectWithoutAbort(u"other_handoff"_s);
        fail(WebAuthMessages::linkNoLongerActive());
        return {};
    }
    if (pending->spentCodeFingerprints.contains(identity.codeFingerprint))
        return rejectWithoutAbort(u"spent_code"_s);

    cancelApprovalPolling();
    m_pendingState = pending;
    const QUuid operationID = QUuid::createUuid();
    m_activeOperationID = operationID;
    m_activeCallbackIdentity = identity;
    setPhase({Kind::Exchanging, {}});
    ++m_exchangeToken;
    runExchange(parts->code, *pending, operationID, m_operationGeneration.value, m_exchangeToken, identity);
    return outcome(WebAuthCallbackHandling::Kind::Started, identity);
}

QCoro::Task<> WebAuthCoordinator::runExchange(QString code, WebAuthPendingState pending, QUuid operationID, quint64 generation,
                                              quint64 token, WebAuthCallbackIdentity identity)
{
    QPointer<WebAuthCoordinator> self(this);
    std::optional<AuthSignInResponse> response;
    std::exception_ptr error;
    try {
        AuthSignInResponse answer = co_await exchangeAppCodeWithPromptRetry(code, pending.codeVerifier, pending.deviceSecret);
        response = std::move(answer);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self || token != m_exchangeToken || !isCurrent(operationID, generation))
        co_return;
    // The answer may come while this copy waits on the secret store inside the callback lock;
    // recording the outcome needs that lock, so it waits until the holder is done.
    while (WebAuthCallbackLock::isHeldInThisProcess(m_lockPath)) {
        if (!co_await GuardedSleep(m_services.clock, WebAuthCallbackDeliveries::nestedLockRetryMs, *this))
            co_return;
    }
    if (token != m_exchangeToken || !isCurrent(operationID, generation))
        co_return;
    if (response)
        finishExchangeSuccess(*response, pending, identity);
    else
        finishExchangeFailure(error, pending, identity);
}

void WebAuthCoordinator::finishExchangeFailure(const std::exception_ptr &error, const WebAuthPendingState &pending,
                                               const WebAuthCallbackIdentity &identity)
{
    // A code that a forged link carried fails here; the user's own approval can still finish
    // the sign-in, so the hand-off goes back to waiting while it is usable. The code had its
    // round of attempts, whatever the answer: a link delivered again, or relayed again by another
    // copy, starts no further round. It is marked spent before its claim goes: the copy that
    // relayed it claims it the moment it is free, and must find it spent by then.
    const bool stillWaiting = pending.isUsable(m_services.clock.now()) && m_pendingState == pending;
    if (stillWaiting)
        spendCode(identity.codeFingerprint);
    if (const std::optional<QUuid> &delivery = m_deliveries.activeDeliveryID())
        m_deliveries.releaseAfterFailure(*delivery, identity);
    m_activeOperationID.reset();
    m_activeCallbackIdentity.reset();
    if (!stillWaiting) {
        fail(WebAuthMessages::message(error));
        return;
    }
    const bool refused = WebAuthMessages::isFinalRefusalOfCode(error);
    logStep(u"web_auth_callback_exchange_failed"_s, u"Web-auth code exchange failed; approval polling resumed"_s,
            {{u"message"_s, WebAuthMessages::message(error)}, {u"code_refused"_s, refused}});
    if (refused) {
        fail(WebAuthMessages::linkNotValidForThisSignIn());
    } else {
        setPhase({WebAuthPhase::Kind::WaitingInBrowser, {}});
    }
    const QUuid operationID = QUuid::createUuid();
    m_activeOperationID = operationID;
    beginApprovalPolling(*m_pendingState, operationID, m_operationGeneration.value);
}

void WebAuthCoordinator::spendCode(const QString &codeFingerprint)
{
    if (!m_pendingState || m_pendingState->spentCodeFingerprints.contains(codeFingerprint))
        return;
    m_pendingState->spentCodeFingerprints.append(codeFingerprint);
    // Stored with the hand-off, so a copy that relayed the link reads the refusal too and does
    // not try the code itself. A failed write leaves this copy's memory of it.
    m_store.writePending(*m_pendingState);
}

bool WebAuthCoordinator::isSpentForThisSignIn(const WebAuthCallbackIdentity &identity)
{
    const std::optional<WebAuthPendingState> pending = m_pendingState ? m_pendingState : m_store.readPending(false);
    return pending && (!identity.handoffID || *identity.handoffID == pending->handoffId)
        && pending->spentCodeFingerprints.contains(identity.codeFingerprint);
}

bool WebAuthCoordinator::hasPendingHandoffAnywhere()
{
    return m_store.readPending(true).has_value();
}

void WebAuthCoordinator::finishExchangeSuccess(const AuthSignInResponse &response, const WebAuthPendingState &pending,
                                               const WebAuthCallbackIdentity &identity)
{
    const WebAuthCompletedCallbackState completed{identity.codeFingerprint, identity.handoffID, pending.expiresAt};
    if (!m_store.writeCompletedCallback(completed)
        || !m_deliveries.markCompleted(m_deliveries.activeDeliveryID(), identity)) {
        if (const std::optional<QUuid> &delivery = m_deliveries.activeDeliveryID())
            m_deliveries.releaseAfterFailure(*delivery, identity);
        m_activeOperationID.reset();
        m_activeCallbackIdentity.reset();
        fail(WebAuthMessages::couldNotSaveResult());
        return;
    }
    const bool stored = m_services.session.completeWebAuth(response);
    clearPendingState();
    m_activeOperationID.reset();
    m_activeCallbackIdentity.reset();
    if (!stored) {
        fail(WebAuthMessages::couldNotSaveResult());
        return;
    }
    m_completedCallbackIdentity = identity;
    m_completedCallbackState = completed;
    setPhase({WebAuthPhase::Kind::Success, {}});
    m_services.desktop.activateApplication();
}

WebAuthCallbackExchangeStatus WebAuthCoordinator::callbackExchangeStatus(const WebAuthCallbackIdentity &identity) const
{
    if (m_activeCallbackIdentity && m_activeCallbackIdentity->matches(identity))
        return WebAuthCallbackExchangeStatus::InFlight;
    if (m_completedCallbackIdentity && m_completedCallbackIdentity->matches(identity))
        return WebAuthCallbackExchangeStatus::Completed;
    if (m_phase.kind == WebAuthPhase::Kind::Failed)
        return WebAuthCallbackExchangeStatus::Failed;
    return WebAuthCallbackExchangeStatus::None;
}

bool WebAuthCoordinator::owns(const std::optional<QString> &callbackHandoffID, const std::optional<QString> &locallyStarted,
                              const std::optional<QString> &pendingHandoffID)
{
    if (!locallyStarted || !pendingHandoffID || *locallyStarted != *pendingHandoffID)
        return false;
    return !callbackHandoffID || *callbackHandoffID == *pendingHandoffID;
}

bool WebAuthCoordinator::locallyOwnsCallback(const QUrl &url)
{
    const auto identity = callbackIdentity(url);
    if (!identity)
        return false;
    if ((m_activeCallbackIdentity && m_activeCallbackIdentity->matches(*identity))
        || (m_completedCallbackIdentity && m_completedCallbackIdentity->matches(*identity)))
        return true;
    const std::optional<WebAuthPendingState> pending = m_pendingState ? m_pendingState : m_store.readPending(false);
    std::optional<QString> pendingID;
    if (pending && pending->isUsable(m_services.clock.now()))
        pendingID = pending->handoffId;
    return owns(identity->handoffID, m_locallyStartedHandoffID, pendingID);
}

std::optional<qint32> WebAuthCoordinator::callbackOwnerProcessID(const QUrl &url)
{
    const auto identity = callbackIdentity(url);
    if (!identity)
        return std::nullopt;
    const auto pending = m_store.readPending(true);
    if (!pending || (identity->handoffID && *identity->handoffID != pending->handoffId))
        return std::nullopt;
    return pending->ownerProcessID;
}

bool WebAuthCoordinator::refreshDurableHandoffStateForLocalFallback()
{
    // A start or an exchange of this copy's own keeps the records as they are. Approval polling
    // does not: a copy polls for any hand-off it finds waiting at launch (a copy that gives way
    // too), and an exchange takes over from the polling anyway.
    const bool startingOrExchanging =
        m_phase.kind == WebAuthPhase::Kind::Starting || m_phase.kind == WebAuthPhase::Kind::Exchanging;
    if (startingOrExchanging || m_activeCallbackIdentity || m_locallyStartedHandoffID)
        return false;
    const QDateTime now = m_services.clock.now();
    if (auto pending = m_store.readPending(true))
        m_pendingState = std::move(pending);
    else if (m_pendingState && !m_pendingState->isUsable(now))
        m_pendingState.reset();
    m_deliveries.refresh(now);
    return true;
}

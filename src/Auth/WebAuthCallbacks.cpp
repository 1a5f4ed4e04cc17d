// The callback side of the browser sign-in: reading "nolvar://auth" URLs, admitting one to the
// code exchange, and the delivery claims that keep two running copies from exchanging one code.
#include "Auth/WebAuthCoordinator.h"

#include "Auth/SignInCompletion.h"
#include "Auth/WebAuthCallbackLock.h"
#include "Auth/WebAuthMessages.h"
#include "Auth/WebAuthPkce.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/GuardedSleep.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/AuthService.h"
#include "Platform/Desktop/DesktopShell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrlQuery>

#include <cerrno>

#include <signal.h>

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

bool processIsRunning(qint32 processID)
{
    return processID > 0 && (::kill(pid_t(processID), 0) == 0 || errno == EPERM);
}

// A relayed delivery reaches the copy it was sent to and, when no acknowledgement comes back in
// time, is run again by the copy that sent it, under the same identifier. Only one of them may
// exchange the code: the other is refused while the claimant runs. The claim of a copy that
// ended mid-exchange may be taken over.
bool heldByAnotherCopy(const WebAuthCallbackDeliveryState &record, qint32 ownProcessID)
{
    return record.claimedByProcessID && *record.claimedByProcessID != ownProcessID
        && processIsRunning(*record.claimedByProcessID);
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

    std::optional<WebAuthPendingState> pending = m_pendingState ? m_pendingState : loadPendingState(false);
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
    if (pending->refusedCodeFingerprints.contains(identity.codeFingerprint))
        return rejectWithoutAbort(u"refused_code"_s);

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
        if (!co_await GuardedSleep(m_services.clock, kNestedLockRetryMs, *this))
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
    if (m_activeCallbackDeliveryID)
        releaseCallbackDeliveryAfterFailure(*m_activeCallbackDeliveryID, identity);
    m_activeOperationID.reset();
    m_activeCallbackIdentity.reset();
    // A code that a forged link carried fails here; the user's own approval can still finish
    // the sign-in, so the hand-off goes back to waiting while it is usable.
    if (pending.isUsable(m_services.clock.now()) && m_pendingState == pending) {
        const bool refused = WebAuthMessages::isFinalRefusalOfCode(error);
        logStep(u"web_auth_callback_exchange_failed"_s, u"Web-auth code exchange failed; approval polling resumed"_s,
                {{u"message"_s, WebAuthMessages::message(error)}, {u"code_refused"_s, refused}});
        if (refused) {
            refuseCode(identity.codeFingerprint);
            fail(WebAuthMessages::linkNotValidForThisSignIn());
        } else {
            setPhase({WebAuthPhase::Kind::WaitingInBrowser, {}});
        }
        const QUuid operationID = QUuid::createUuid();
        m_activeOperationID = operationID;
        beginApprovalPolling(*m_pendingState, operationID, m_operationGeneration.value);
        return;
    }
    fail(WebAuthMessages::message(error));
}

void WebAuthCoordinator::refuseCode(const QString &codeFingerprint)
{
    if (!m_pendingState || m_pendingState->refusedCodeFingerprints.contains(codeFingerprint))
        return;
    QStringList &refused = m_pendingState->refusedCodeFingerprints;
    refused.append(codeFingerprint);
    if (refused.size() > WebAuthPendingState::kMaxRefusedCodes)
        refused.removeFirst();
    // Stored with the hand-off, so a copy that relayed the link reads the refusal too and does
    // not try the code itself. A failed write leaves this copy's memory of it.
    persistPendingState(*m_pendingState);
}

bool WebAuthCoordinator::isRefusedForThisSignIn(const WebAuthCallbackIdentity &identity)
{
    const std::optional<WebAuthPendingState> pending = m_pendingState ? m_pendingState : loadPendingState(false);
    return pending && (!identity.handoffID || *identity.handoffID == pending->handoffId)
        && pending->refusedCodeFingerprints.contains(identity.codeFingerprint);
}

bool WebAuthCoordinator::hasPendingHandoffAnywhere()
{
    return loadPendingState(true).has_value();
}

void WebAuthCoordinator::finishExchangeSuccess(const AuthSignInResponse &response, const WebAuthPendingState &pending,
                                               const WebAuthCallbackIdentity &identity)
{
    const WebAuthCompletedCallbackState completed{identity.codeFingerprint, identity.handoffID, pending.expiresAt};
    if (!persistCompletedCallback(completed) || !markCallbackDeliveryCompleted(m_activeCallbackDeliveryID, identity)) {
        if (m_activeCallbackDeliveryID)
            releaseCallbackDeliveryAfterFailure(*m_activeCallbackDeliveryID, identity);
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

std::optional<WebAuthCallbackDeliveryState> WebAuthCoordinator::heldCallbackDelivery()
{
    return m_callbackDeliveryState ? m_callbackDeliveryState : loadCallbackDelivery(false);
}

// A claim reads the shared record afresh under the lock: another running copy may have
// claimed since this one last looked. Releases and markings concern this copy's own claim.
WebAuthCallbackClaim WebAuthCoordinator::claimCallbackDelivery(const QUuid &deliveryID, const WebAuthCallbackIdentity &identity)
{
    using Claim = WebAuthCallbackClaim;
    const WebAuthCallbackLock lock(m_lockPath);
    // Refused for now: the relay posts again and a local run retries after its pause.
    if (lock.isNested())
        return Claim::Refused;
    const QDateTime now = m_services.clock.now();
    const auto stored = m_services.keychain.readFreshUnlessFailed(QString::fromLatin1(KeychainItem::webAuthCallbackDelivery));
    if (!stored) {
        // Unreadable is not unclaimed: another copy may hold this code, so this one leaves it alone.
        m_services.eventLog.log(EventKind::gateDrop, u"Sign-in callback claim refused: the secret store did not answer"_s, {},
                                {{u"step"_s, u"web_auth_callback_claim_unreadable"_s}});
        return Claim::Refused;
    }
    const std::optional<WebAuthCallbackDeliveryState> record =
        *stored ? WebAuthCallbackDeliveryState::fromJson(**stored) : std::nullopt;
    const qint32 ownProcessID = qint32(QCoreApplication::applicationPid());
    if (record) {
        if (record->isUsable(now)) {
            if (!record->matches(deliveryID, identity))
                return Claim::Refused;
            if (record->phase == WebAuthCallbackDeliveryPhase::Completed) {
                m_callbackDeliveryState = record;
                return Claim::Exchanged;
            }
            if (heldByAnotherCopy(*record, ownProcessID))
                return Claim::Refused;
            WebAuthCallbackDeliveryState held = *record;
            // Taken over from a copy that ended mid-exchange: the claim is this copy's now.
            if (held.claimedByProcessID && *held.claimedByProcessID != ownProcessID) {
                held.claimedByProcessID = ownProcessID;
                if (!persistCallbackDelivery(held))
                    return Claim::Refused;
            }
            m_callbackDeliveryState = held;
            m_activeCallbackDeliveryID = deliveryID;
            return Claim::Granted;
        }
        clearCallbackDelivery();
    }
    // The hand-off is read afresh too: another copy may have finished with it since this one
    // loaded it, and a code must never be exchanged twice.
    const std::optional<WebAuthPendingState> pending = loadPendingState(true);
    if (!pending || !pending->isUsable(now) || (identity.handoffID && *identity.handoffID != pending->handoffId))
        return Claim::Refused;
    const WebAuthCallbackDeliveryState claim{deliveryID, identity.codeFingerprint, identity.handoffID,
                                             pending->expiresAt, WebAuthCallbackDeliveryPhase::Exchanging, ownProcessID};
    if (!persistCallbackDelivery(claim))
        return Claim::Refused;
    m_callbackDeliveryState = claim;
    m_activeCallbackDeliveryID = deliveryID;
    return Claim::Granted;
}

bool WebAuthCoordinator::releaseCallbackDeliveryAfterFailure(const QUuid &deliveryID, const WebAuthCallbackIdentity &identity)
{
    const WebAuthCallbackLock lock(m_lockPath);
    if (lock.isNested()) {
        // Released once the holder is done, so the claim does not linger until it expires.
        m_services.clock.schedule(kNestedLockRetryMs, this, [this, deliveryID, identity] {
            releaseCallbackDeliveryAfterFailure(deliveryID, identity);
        });
        return false;
    }
    const auto record = heldCallbackDelivery();
    if (!record || record->phase == WebAuthCallbackDeliveryPhase::Completed || !record->matches(deliveryID, identity))
        return false;
    clearCallbackDelivery();
    return true;
}

bool WebAuthCoordinator::markCallbackDeliveryCompleted(const std::optional<QUuid> &deliveryID, const WebAuthCallbackIdentity &identity)
{
    if (!deliveryID)
        return true;
    const WebAuthCallbackLock lock(m_lockPath);
    if (lock.isNested())
        return false;
    const auto record = heldCallbackDelivery();
    if (!record || !record->matches(*deliveryID, identity))
        return false;
    WebAuthCallbackDeliveryState completed = *record;
    completed.phase = WebAuthCallbackDeliveryPhase::Completed;
    if (!persistCallbackDelivery(completed))
        return false;
    m_callbackDeliveryState = completed;
    m_activeCallbackDeliveryID.reset();
    return true;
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
    const std::optional<WebAuthPendingState> pending = m_pendingState ? m_pendingState : loadPendingState(false);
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
    const auto pending = loadPendingState(true);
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
    if (auto pending = loadPendingState(true))
        m_pendingState = std::move(pending);
    else if (m_pendingState && !m_pendingState->isUsable(now))
        m_pendingState.reset();
    if (auto delivery = loadCallbackDelivery(true))
        m_callbackDeliveryState = std::move(delivery);
    else if (m_callbackDeliveryState && !m_callbackDeliveryState->isUsable(now))
        m_callbackDeliveryState.reset();
    if (m_callbackDeliveryState && m_callbackDeliveryState->phase == WebAuthCallbackDeliveryPhase::Exchanging)
        m_activeCallbackDeliveryID = m_callbackDeliveryState->deliveryID;
    else
        m_activeCallbackDeliveryID.reset();
    return true;
}

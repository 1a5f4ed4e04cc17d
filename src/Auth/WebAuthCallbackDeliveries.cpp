#include "Auth/WebAuthCallbackDeliveries.h"

#include "Auth/WebAuthCallbackLock.h"
#include "Auth/WebAuthHandoffStore.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"

#include <QCoreApplication>

#include <cerrno>

#include <signal.h>

using namespace Qt::StringLiterals;

namespace
{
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

WebAuthCallbackDeliveries::WebAuthCallbackDeliveries(WebAuthHandoffStore &store, Clock &clock, EventLog &log,
                                                     QString lockPath, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_log(log)
    , m_lockPath(std::move(lockPath))
{
}

void WebAuthCallbackDeliveries::clear()
{
    m_state.reset();
    m_activeDeliveryID.reset();
    m_store.removeDelivery();
}

std::optional<WebAuthCallbackDeliveryState> WebAuthCallbackDeliveries::held()
{
    return m_state ? m_state : m_store.readDelivery(false);
}

// Under the lock: another running copy may claim between this copy's read and its clearing,
// and removing that claim would let a third copy exchange the same code again.
void WebAuthCallbackDeliveries::restore(const std::optional<WebAuthCallbackIdentity> &completed)
{
    const WebAuthCallbackLock lock(m_lockPath);
    if (lock.isNested())
        return;
    const auto record = m_store.readDelivery(true);
    if (!record)
        return;
    if (!record->isUsable(m_clock.now())) {
        clear();
        return;
    }
    m_state = record;
    if (record->phase != WebAuthCallbackDeliveryPhase::Exchanging)
        return;
    m_activeDeliveryID = record->deliveryID;
    const WebAuthCallbackIdentity recorded{record->codeFingerprint, record->handoffId};
    if (completed && completed->matches(recorded)) {
        WebAuthCallbackDeliveryState done = *record;
        done.phase = WebAuthCallbackDeliveryPhase::Completed;
        if (m_store.writeDelivery(done)) {
            m_state = done;
            m_activeDeliveryID.reset();
        }
    }
}

// A claim reads the shared record afresh under the lock: another running copy may have
// claimed since this one last looked. Releases and markings concern this copy's own claim.
WebAuthCallbackClaim WebAuthCallbackDeliveries::claim(const QUuid &deliveryID, const WebAuthCallbackIdentity &identity)
{
    using Claim = WebAuthCallbackClaim;
    const WebAuthCallbackLock lock(m_lockPath);
    // Refused for now: the relay posts again and a local run retries after its pause.
    if (lock.isNested())
        return Claim::Refused;
    const QDateTime now = m_clock.now();
    const auto stored = m_store.readDeliveryUnlessFailed();
    if (!stored) {
        // Unreadable is not unclaimed: another copy may hold this code, so this one leaves it alone.
        m_log.log(EventKind::gateDrop, u"Sign-in callback claim refused: the secret store did not answer"_s, {},
                  {{u"step"_s, u"web_auth_callback_claim_unreadable"_s}});
        return Claim::Refused;
    }
    const std::optional<WebAuthCallbackDeliveryState> &record = *stored;
    const qint32 ownProcessID = qint32(QCoreApplication::applicationPid());
    if (record) {
        if (record->isUsable(now)) {
            if (!record->matches(deliveryID, identity))
                return Claim::Refused;
            if (record->phase == WebAuthCallbackDeliveryPhase::Completed) {
                m_state = record;
                return Claim::Exchanged;
            }
            if (heldByAnotherCopy(*record, ownProcessID))
                return Claim::Refused;
            WebAuthCallbackDeliveryState held = *record;
            // Taken over from a copy that ended mid-exchange: the claim is this copy's now.
            if (held.claimedByProcessID && *held.claimedByProcessID != ownProcessID) {
                held.claimedByProcessID = ownProcessID;
                if (!m_store.writeDelivery(held))
                    return Claim::Refused;
            }
            m_state = held;
            m_activeDeliveryID = deliveryID;
            return Claim::Granted;
        }
        clear();
    }
    // The hand-off is read afresh too: another copy may have finished with it since this one
    // loaded it, and a code must never be exchanged twice.
    const std::optional<WebAuthPendingState> pending = m_store.readPending(true);
    if (!pending || !pending->isUsable(now) || (identity.handoffID && *identity.handoffID != pending->handoffId))
        return Claim::Refused;
    // A code that had its round of attempts (in the copy it was relayed to, say) is sent no more.
    if (pending->spentCodeFingerprints.contains(identity.codeFingerprint))
        return Claim::Refused;
    const WebAuthCallbackDeliveryState claim{deliveryID,
                                             identity.codeFingerprint,
                                             identity.handoffID,
                                             pending->expiresAt,
                                             WebAuthCallbackDeliveryPhase::Exchanging,
                                             ownProcessID};
    if (!m_store.writeDelivery(claim))
        return Claim::Refused;
    m_state = claim;
    m_activeDeliveryID = deliveryID;
    return Claim::Granted;
}

bool WebAuthCallbackDeliveries::releaseAfterFailure(const QUuid &deliveryID, const WebAuthCallbackIdentity &identity)
{
    const WebAuthCallbackLock lock(m_lockPath);
    if (lock.isNested()) {
        // Released once the holder is done, so the claim does not linger until it expires.
        m_clock.schedule(nestedLockRetryMs, this,
                         [this, deliveryID, identity] { releaseAfterFailure(deliveryID, identity); });
        return false;
    }
    const auto record = held();
    if (!record || record->phase == WebAuthCallbackDeliveryPhase::Completed || !record->matches(deliveryID, identity))
        return false;
    clear();
    return true;
}

bool WebAuthCallbackDeliveries::markCompleted(const std::optional<QUuid> &deliveryID,
                                              const WebAuthCallbackIdentity &identity)
{
    if (!deliveryID)
        return true;
    const WebAuthCallbackLock lock(m_lockPath);
    if (lock.isNested())
        return false;
    const auto record = held();
    if (!record || !record->matches(*deliveryID, identity))
        return false;
    WebAuthCallbackDeliveryState completed = *record;
    completed.phase = WebAuthCallbackDeliveryPhase::Completed;
    if (!m_store.writeDelivery(completed))
        return false;
    m_state = completed;
    m_activeDeliveryID.reset();
    return true;
}

void WebAuthCallbackDeliveries::refresh(const QDateTime &now)
{
    if (auto delivery = m_store.readDelivery(true))
        m_state = std::move(delivery);
    else if (m_state && !m_state->isUsable(now))
        m_state.reset();
    if (m_state && m_state->phase == WebAuthCallbackDeliveryPhase::Exchanging)
        m_activeDeliveryID = m_state->deliveryID;
    else
        m_activeDeliveryID.reset();
}

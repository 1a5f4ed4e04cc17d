// The sender's drive loop and its local exchange runs: one delivery at a time, posts to the
// target with a pause after each, then runs of this copy's own exchange, then giving up.
#include "App/Relay/CallbackRelayReceiver.h"
#include "App/Relay/CallbackRelaySender.h"
#include "App/Relay/RelayLogging.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/Clock.h"
#include "Core/GuardedSleep.h"
#include "Platform/Instance/AppInstanceBus.h"

#include <QPointer>

#include <functional>

using ActionKind = DuplicateCallbackDeliveryPolicy::Action::Kind;

// Every wait resumes on the main thread; after one this object may be gone, or the delivery may
// have been finished by an acknowledgement that arrived meanwhile.
QCoro::Task<> CallbackRelaySender::driveDeliveries()
{
    const QPointer<CallbackRelaySender> self(this);
    while (true) {
        if (!m_active) {
            if (m_queue.isEmpty()) {
                endDrive(true);
                co_return;
            }
            m_active = m_queue.takeFirst();
        }
        const PendingDuplicateCallbackDelivery delivery = *m_active;
        const QUuid id = delivery.deliveryID;
        startAckWaiter(delivery);
        Action action = beginPolicy(delivery);
        bool done = false;
        while (!done) {
            if (!m_active || m_active->deliveryID != id) {
                endDrive(false);
                co_return;
            }
            qCDebug(lcRelay) << "delivery" << id << "to pid" << delivery.targetPID.value_or(-1) << "next:" << int(action.kind);
            switch (action.kind) {
            case ActionKind::Post: {
                if (!m_bus.isLiveCopy(delivery.targetPID, delivery.targetLocation)) {
                    action = updatePolicy(id, Event::targetUnavailable());
                    break;
                }
                post(delivery);
                if (delivery.targetPID && m_bus.isLiveCopy(delivery.targetPID, std::nullopt))
                    m_bus.activate(*delivery.targetPID);
                if (!co_await GuardedSleep(m_clock, kPauseMs, *this))
                    co_return;
                if (!m_policies.contains(id)) {
                    endDrive(false);
                    co_return;
                }
                if (isFinished(id))
                    done = true;
                else
                    action = updatePolicy(id, Event::retry());
                break;
            }
            case ActionKind::ExchangeLocally: {
                QCoro::Task<bool> run = processLocally(delivery);
                const bool completedHere = co_await std::move(run);
                if (!self)
                    co_return;
                qCDebug(lcRelay) << "delivery" << id << "exchanged here:" << completedHere;
                if (isFinished(id)) {
                    done = true;
                } else if (completedHere) {
                    action = updatePolicy(id, Event::localExchangeSucceeded());
                    done = action.kind == ActionKind::Finish;
                } else {
                    if (!co_await GuardedSleep(m_clock, kPauseMs, *this))
                        co_return;
                    if (isFinished(id))
                        done = true;
                    else
                        action = updatePolicy(id, Event::localExchangeRetry());
                }
                break;
            }
            case ActionKind::Finish:
                done = true;
                break;
            case ActionKind::Abandon:
                abandon(delivery);
                done = true;
                break;
            case ActionKind::None:
            case ActionKind::Ignore:
                endDrive(false);
                co_return;
            }
        }
        finishIfComplete(id);
    }
}

QCoro::Task<bool> CallbackRelaySender::processLocally(PendingDuplicateCallbackDelivery delivery)
{
    const QPointer<CallbackRelaySender> self(this);
    if (!coordinator().refreshDurableHandoffStateForLocalFallback())
        co_return false;
    const auto identity = WebAuthCoordinator::callbackIdentity(delivery.url);
    if (!identity)
        co_return false;
    // The code had its round of attempts for the sign-in (the copy it was relayed to tried it):
    // that settles it, and another try would only send the sign-in's verifier again.
    if (coordinator().isSpentForThisSignIn(*identity))
        co_return true;
    switch (coordinator().claimCallbackDelivery(delivery.deliveryID, *identity)) {
    case WebAuthCallbackClaim::Refused:
        // Another copy holding the claim exchanges the code; this one must not as well.
        co_return false;
    case WebAuthCallbackClaim::Exchanged:
        // The copy it was relayed to exchanged it without a word back (it may have ended first).
        co_return true;
    case WebAuthCallbackClaim::Granted:
        break;
    }
    WebAuthCallbackHandling handling = coordinator().handleCallback(delivery.url);
    for (int evaluation = 0; evaluation < kEvaluationsPerLocalRun; ++evaluation) {
        switch (handling.kind) {
        case WebAuthCallbackHandling::Kind::Completed:
            co_return true;
        case WebAuthCallbackHandling::Kind::Rejected:
            coordinator().releaseCallbackDeliveryAfterFailure(delivery.deliveryID, *identity);
            co_return false;
        case WebAuthCallbackHandling::Kind::Busy:
            if (!co_await GuardedSleep(m_clock, kPauseMs, *this))
                co_return false;
            handling = coordinator().handleCallback(delivery.url);
            break;
        case WebAuthCallbackHandling::Kind::Started:
        case WebAuthCallbackHandling::Kind::InFlight: {
            const QUuid id = delivery.deliveryID;
            std::function<bool()> acknowledged = [guard = QPointer<CallbackRelaySender>(this), id] {
                return guard && guard->isFinished(id);
            };
            QCoro::Task<WebAuthCallbackExchangeStatus> waiting =
                m_receiver.waitForLocalCallbackExchange(*identity, std::move(acknowledged));
            const WebAuthCallbackExchangeStatus status = co_await std::move(waiting);
            if (!self)
                co_return false;
            if (status == WebAuthCallbackExchangeStatus::Completed)
                co_return true;
            if (status != WebAuthCallbackExchangeStatus::Failed)
                co_return false;
            handling = coordinator().handleCallback(delivery.url);
            break;
        }
        }
    }
    co_return false;
}

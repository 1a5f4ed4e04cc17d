/*
 * Relays sign-in callbacks to another running copy and tracks each one until it is settled.
 * beginDuplicateCallbackDelivery turns URLs into queued deliveries, each with its own policy and,
 * if one can be opened, an acknowledgement server, both looked up by delivery ID. post sends the
 * message over the bus, startAckWaiter feeds a valid answer into the policy, and finishIfComplete
 * removes what a finished delivery holds. m_driving keeps a single drive running at a time;
 * endDrive closes it and may ask for the process to end.
 */
#include "App/Relay/CallbackRelaySender.h"

#include "App/Relay/CallbackRelayReceiver.h"
#include "App/Relay/DuplicateCallbackProcessLifecyclePolicy.h"
#include "App/Relay/RelayLogging.h"
#include "App/Relay/RelayedCallbackMessage.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Instance/AppInstanceBus.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using ActionKind = DuplicateCallbackDeliveryPolicy::Action::Kind;

// The lambda refers to the caller's coordinator, which must outlive this sender. The other
// constructor takes a callable, so obtaining the coordinator can wait until it is needed.
CallbackRelaySender::CallbackRelaySender(WebAuthCoordinator &coordinator, AppInstanceBus &bus,
                                         CallbackRelayReceiver &receiver, EventLog &eventLog, Clock &clock,
                                         QObject *parent)
    : CallbackRelaySender([&coordinator]() -> WebAuthCoordinator & { return coordinator; }, bus, receiver, eventLog,
                          clock, parent)
{
}

CallbackRelaySender::CallbackRelaySender(std::function<WebAuthCoordinator &()> coordinator, AppInstanceBus &bus,
                                         CallbackRelayReceiver &receiver, EventLog &eventLog, Clock &clock,
                                         QObject *parent)
    : QObject(parent)
    , m_coordinator(std::move(coordinator))
    , m_bus(bus)
    , m_receiver(receiver)
    , m_eventLog(eventLog)
    , m_clock(clock)
{
}

CallbackRelaySender::~CallbackRelaySender() = default;

void CallbackRelaySender::setDuplicateLaunch(bool isTerminatingDuplicateLaunch)
{
    m_isTerminatingDuplicateLaunch = isTerminatingDuplicateLaunch;
}

// Counts the delivery being driven as well as those waiting, since the active one is held apart
// from the queue.
bool CallbackRelaySender::hasRelayWork() const
{
    return m_active.has_value() || !m_queue.isEmpty();
}

void CallbackRelaySender::beginDuplicateCallbackDelivery(const QList<QUrl> &urls, const std::optional<RunningCopy> &target)
{
    for (const QUrl &url : urls) {
        // A URL without a callback identity is skipped: there would be no code fingerprint to
        // match an answer against.
        const auto identity = WebAuthCoordinator::callbackIdentity(url);
        if (!identity)
            continue;
        // Every delivery gets a fresh ID, so the same URL passed in twice gives two deliveries
        // with separate policies and servers. Without a target it is queued all the same, with an
        // empty targetPID.
        PendingDuplicateCallbackDelivery delivery{QUuid::createUuid(), url, identity->codeFingerprint, std::nullopt, std::nullopt};
        if (target) {
            delivery.targetPID = target->processID;
            if (!target->location.isEmpty())
                delivery.targetLocation = target->location;
        }
        m_queue.append(delivery);
        m_policies.insert(delivery.deliveryID, DuplicateCallbackDeliveryPolicy());
        // A delivery whose server cannot be opened stays queued. It has no entry in m_servers, so
        // post() sends no endpoint and startAckWaiter() returns early.
        if (auto server = DuplicateCallbackAckServer::open(m_clock)) {
            m_servers[delivery.deliveryID] = std::move(server);
        } else {
            m_eventLog.log(EventKind::error, u"Web-auth callback ACK channel unavailable; using durable fallback"_s, {},
                           {{u"step"_s, u"web_auth_callback_ack_unavailable"_s}});
        }
    }
    qCDebug(lcRelay) << "relaying" << m_queue.size() << "sign-in callbacks to pid" << (target ? target->processID : -1);
    // A call made while a drive is running only appends to the queue. The flag is set before
    // driving starts, so a nested call cannot start a second drive.
    if (!m_driving && !m_queue.isEmpty()) {
        m_driving = true;
        driveDeliveries();
    }
}

void CallbackRelaySender::startAckWaiter(const PendingDuplicateCallbackDelivery &delivery)
{
    // The isWaiting() check makes repeated calls harmless while a wait is running; without it the
    // handler would be connected again and one answer handled twice.
    const auto found = m_servers.find(delivery.deliveryID);
    if (found == m_servers.end() || found->second->isWaiting())
        return;
    DuplicateCallbackAckServer *server = found->second.get();
    // The delivery is captured by value, so the handler still has its ID and target after the
    // queue or m_active has changed. A wait that ends without an acknowledgement leaves the policy
    // as it was.
    connect(server, &DuplicateCallbackAckServer::ackWaitFinished, this, [this, delivery](bool acknowledged, bool refused) {
        // An answer for a delivery no longer driven, or from a target that is gone, counts for nothing.
        qCDebug(lcRelay) << "delivery" << delivery.deliveryID << "acknowledged:" << acknowledged << "refused:" << refused;
        if (!acknowledged || !m_active || m_active->deliveryID != delivery.deliveryID
            || !m_bus.isLiveCopy(delivery.targetPID, delivery.targetLocation))
            return;
        // A refusal ends the delivery as an acknowledgement does: the code is settled, and this
        // copy must not try it with the sign-in's verifier either.
        if (refused)
            m_eventLog.log(EventKind::gateDrop, u"Web-auth callback refused by the copy that started the sign-in"_s, {},
                           {{u"step"_s, u"web_auth_callback_relay_refused"_s},
                            {u"delivery_id"_s, delivery.deliveryID.toString(QUuid::WithoutBraces).toUpper()}});
        // The drive loop sees the finished policy at its next look.
        updatePolicy(delivery.deliveryID, Event::acknowledgement(delivery.deliveryID, delivery.codeFingerprint));
    });
    // -1 matches no process: without a target no acknowledgement can count.
    server->waitForAck(delivery.deliveryID, delivery.codeFingerprint, delivery.targetPID.value_or(-1));
}

// An unknown or already removed delivery yields ignore, so a late caller does not bring its policy
// back.
CallbackRelaySender::Action CallbackRelaySender::beginPolicy(const PendingDuplicateCallbackDelivery &delivery)
{
    const auto found = m_policies.find(delivery.deliveryID);
    if (found == m_policies.end())
        return Action::ignore();
    return found->begin(delivery.deliveryID, delivery.codeFingerprint);
}

CallbackRelaySender::Action CallbackRelaySender::updatePolicy(const QUuid &deliveryID, const Event &event)
{
    const auto found = m_policies.find(deliveryID);
    if (found == m_policies.end())
        return Action::ignore();
    return found->handle(event);
}

// An ID with no policy counts as not finished, which makes finishIfComplete() do nothing when
// called again for a delivery it has already removed.
bool CallbackRelaySender::isFinished(const QUuid &deliveryID) const
{
    const auto found = m_policies.constFind(deliveryID);
    return found != m_policies.cend() && found->isFinished();
}

void CallbackRelaySender::post(const PendingDuplicateCallbackDelivery &delivery)
{
    // With no target, or one that has exited, nothing is sent and the policy is not told.
    if (!delivery.targetPID || !m_bus.isLiveCopy(delivery.targetPID, std::nullopt))
        return;
    // The endpoint is optional: a delivery without a server is still posted, just with no place to
    // send an answer.
    const auto server = m_servers.find(delivery.deliveryID);
    const std::optional<QString> endpoint =
        server != m_servers.end() ? std::optional<QString>(server->second->endpoint()) : std::nullopt;
    // A direct call to that one copy: the message carries the one-time code.
    m_bus.postCallback(*delivery.targetPID,
                       RelayedCallbackMessage::userInfo(delivery, m_bus.ownProcessID(), *delivery.targetPID, endpoint));
}

void CallbackRelaySender::abandon(const PendingDuplicateCallbackDelivery &delivery)
{
    // Gives the claim back so that it does not stay held for a code this copy has stopped trying.
    // The policy and queue entries are left alone here.
    if (const auto identity = WebAuthCoordinator::callbackIdentity(delivery.url))
        coordinator().releaseCallbackDeliveryAfterFailure(delivery.deliveryID, *identity);
    m_eventLog.log(EventKind::error, u"Web-auth callback abandoned after exhausting remote and local delivery retries"_s, {},
                   {{u"step"_s, u"web_auth_callback_abandoned"_s},
                    {u"delivery_id"_s, delivery.deliveryID.toString(QUuid::WithoutBraces).toUpper()}});
}

void CallbackRelaySender::finishIfComplete(const QUuid &deliveryID)
{
    if (!isFinished(deliveryID))
        return;
    // The handler is disconnected before stop(), so a signal raised while stopping cannot reach
    // it, and the server is stopped before its entry is erased.
    if (const auto server = m_servers.find(deliveryID); server != m_servers.end()) {
        server->second->disconnect(this);
        server->second->stop();
        m_servers.erase(server);
    }
    m_policies.remove(deliveryID);
    // A delivery is either active or queued. Only its own ID is compared, so finishing a queued
    // one leaves the active delivery running.
    if (m_active && m_active->deliveryID == deliveryID)
        m_active.reset();
    else
        m_queue.removeIf([&](const PendingDuplicateCallbackDelivery &queued) { return queued.deliveryID == deliveryID; });
}

void CallbackRelaySender::endDrive(bool checkTermination)
{
    // Cleared before the signal is emitted, so a slot that adds deliveries in response can start a
    // new drive.
    m_driving = false;
    // The lifecycle policy is given the duplicate-launch flag and whether an active delivery,
    // queued ones or policies remain. Passing false ends the drive without asking it.
    if (checkTermination
        && DuplicateCallbackProcessLifecyclePolicy::shouldTerminate(m_isTerminatingDuplicateLaunch, m_active.has_value(),
                                                                    !m_queue.isEmpty(), !m_policies.isEmpty()))
        Q_EMIT terminationRequested();
}

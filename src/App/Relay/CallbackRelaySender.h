// The sending end of the sign-in callback relay: a copy that received a callback it does not
// own posts it to the copy that should exchange it, waits for that copy's acknowledgement, and
// falls back to exchanging it itself, one callback at a time in arrival order.
#pragma once

#include "App/Relay/DuplicateCallbackAckServer.h"
#include "App/Relay/DuplicateCallbackDeliveryPolicy.h"
#include "App/Relay/PendingDuplicateCallbackDelivery.h"
#include "Platform/Instance/RunningCopy.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AppInstanceBus;
class CallbackRelayReceiver;
class Clock;
class EventLog;
class WebAuthCoordinator;

class CallbackRelaySender final : public QObject
{
    Q_OBJECT

public:
    // The pause after each post, after each failed local run and while the coordinator is busy.
    static constexpr qint64 kPauseMs = 250;
    // How often one local run looks at the coordinator's answer before it counts as failed.
    static constexpr int kEvaluationsPerLocalRun = 9;

    CallbackRelaySender(WebAuthCoordinator &coordinator, AppInstanceBus &bus, CallbackRelayReceiver &receiver, EventLog &eventLog,
                        Clock &clock, QObject *parent = nullptr);
    // The coordinator is asked for when a callback is to be delivered: building it reads the
    // keyring, which a launch without callbacks never needs to.
    CallbackRelaySender(std::function<WebAuthCoordinator &()> coordinator, AppInstanceBus &bus,
                        CallbackRelayReceiver &receiver, EventLog &eventLog, Clock &clock, QObject *parent = nullptr);
    ~CallbackRelaySender() override;

    // Whether this copy gives way to a running copy and only stays for its relay work.
    void setDuplicateLaunch(bool isTerminatingDuplicateLaunch);
    // Queues one delivery per sign-in callback among `urls` (others are skipped) for `target`,
    // or for this copy's own exchange when there is no target.
    void beginDuplicateCallbackDelivery(const QList<QUrl> &urls, const std::optional<RunningCopy> &target);
    // An active or queued delivery.
    [[nodiscard]] bool hasRelayWork() const;

Q_SIGNALS:
    // A copy that gives way ran out of relay work.
    void terminationRequested();

private:
    using Action = DuplicateCallbackDeliveryPolicy::Action;
    using Event = DuplicateCallbackDeliveryPolicy::Event;

    QCoro::Task<> driveDeliveries();
    // One run of this copy's own exchange; true when the callback is done: exchanged here, found
    // exchanged by the copy it was relayed to, or refused by the backend for this sign-in.
    QCoro::Task<bool> processLocally(PendingDuplicateCallbackDelivery delivery);
    void startAckWaiter(const PendingDuplicateCallbackDelivery &delivery);
    Action beginPolicy(const PendingDuplicateCallbackDelivery &delivery);
    Action updatePolicy(const QUuid &deliveryID, const Event &event);
    void post(const PendingDuplicateCallbackDelivery &delivery);
    void abandon(const PendingDuplicateCallbackDelivery &delivery);
    void finishIfComplete(const QUuid &deliveryID);
    [[nodiscard]] bool isFinished(const QUuid &deliveryID) const;
    // The drive ends; only an end after all its work may let a giving-way copy go.
    void endDrive(bool checkTermination);

    [[nodiscard]] WebAuthCoordinator &coordinator() const { return m_coordinator(); }

    const std::function<WebAuthCoordinator &()> m_coordinator;
    AppInstanceBus &m_bus;
    CallbackRelayReceiver &m_receiver;
    EventLog &m_eventLog;
    Clock &m_clock;

    bool m_isTerminatingDuplicateLaunch = false;
    bool m_driving = false;
    QList<PendingDuplicateCallbackDelivery> m_queue;
    std::optional<PendingDuplicateCallbackDelivery> m_active;
    // One entry per delivery not yet finished.
    QHash<QUuid, DuplicateCallbackDeliveryPolicy> m_policies;
    std::map<QUuid, std::unique_ptr<DuplicateCallbackAckServer>> m_servers;
};

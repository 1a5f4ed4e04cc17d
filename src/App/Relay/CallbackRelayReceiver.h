// The receiving end of the sign-in callback relay: admits a callback another copy relayed to
// this one, has the sign-in coordinator exchange it, and acknowledges it once exchanged (or
// answers that its code was refused).
#pragma once

#include "App/Relay/DuplicateCallbackAckServer.h"
#include "App/Relay/DuplicateCallbackReceiverPolicy.h"
#include "App/Relay/RelayedCallbackMessage.h"
#include "Auth/WebAuthPhase.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

class AppInstanceBus;
class Clock;
class EventLog;
class KeychainStorage;
class SettingsStore;
class WebAuthCoordinator;

class CallbackRelayReceiver final : public QObject
{
    Q_OBJECT

public:
    // How often a running exchange is asked how it went.
    static constexpr qint64 kExchangePollMs = 100;

    CallbackRelayReceiver(WebAuthCoordinator &coordinator, AppInstanceBus &bus, KeychainStorage &keychain, SettingsStore &settings,
                          EventLog &eventLog, Clock &clock, QObject *parent = nullptr);
    // The coordinator and the keyring are asked for when a relayed callback arrives (or the
    // record is cleared): building the coordinator reads the keyring, which a launch that is
    // relayed nothing never needs to.
    CallbackRelayReceiver(std::function<WebAuthCoordinator &()> coordinator, AppInstanceBus &bus,
                          std::function<KeychainStorage &()> keychain, SettingsStore &settings, EventLog &eventLog,
                          Clock &clock, QObject *parent = nullptr);
    ~CallbackRelayReceiver() override;

    // Called when the user session ends: the record must not acknowledge for the next user.
    void clearDurableCompletedCallbackKey();
    // The key of an unexpired durable record; anything else found is cleared.
    [[nodiscard]] std::optional<DuplicateCallbackDeliveryKey> loadDurableCompletedCallbackKey();
    // Whether the record could be kept in the secret store or, failing that, in the settings.
    bool persistDurableCompletedCallbackKey(const DuplicateCallbackDeliveryKey &key);

    // Waits while the coordinator exchanges `identity` in this copy; never reports InFlight.
    // Reports Completed without asking once `deliveryFinished` says another copy acknowledged.
    QCoro::Task<WebAuthCallbackExchangeStatus> waitForLocalCallbackExchange(WebAuthCallbackIdentity identity,
                                                                            std::function<bool()> deliveryFinished);

    [[nodiscard]] const DuplicateCallbackReceiverPolicy &policy() const { return m_policy; }

public Q_SLOTS:
    // A message another copy sent over the bus; `senderProcessID` is what the bus reports.
    void handleRelayedCallback(const QVariantMap &userInfo, qint32 senderProcessID);

private:
    void admit(const RelayedCallbackMessage::Accepted &message);
    void restart();
    void monitorExchange();
    void checkWatchedExchange(quint64 generation);
    void acknowledge(const DuplicateCallbackDeliveryKey &key, qint32 sourcePID, const QString &ackEndpoint,
                     DuplicateCallbackAckServer::Answer answer = DuplicateCallbackAckServer::Answer::acknowledged);
    void acknowledgeIfCompleted(const RelayedCallbackMessage::Accepted &message);
    // Tells the sender the backend refused the code, so that it stops relaying and trying it.
    void answerRefusal(const RelayedCallbackMessage::Accepted &message);

    [[nodiscard]] WebAuthCoordinator &coordinator() const { return m_coordinator(); }
    [[nodiscard]] KeychainStorage &keychain() const { return m_keychain(); }

    const std::function<WebAuthCoordinator &()> m_coordinator;
    AppInstanceBus &m_bus;
    const std::function<KeychainStorage &()> m_keychain;
    SettingsStore &m_settings;
    EventLog &m_eventLog;
    Clock &m_clock;

    DuplicateCallbackReceiverPolicy m_policy;
    // The relay being watched, or the one last completed.
    std::optional<RelayedCallbackMessage::Accepted> m_watched;
    // Moving it on ends the running watch.
    quint64 m_watchGeneration = 0;
    bool m_watching = false;
};

/*
 * Takes a sign-in callback that another running copy sent over the bus, has this copy's
 * coordinator exchange it, and answers the sender at the endpoint its message names.
 * handleRelayedCallback screens the message, admit claims the delivery and hands over the URL, and
 * checkWatchedExchange polls until the exchange settles. m_policy tracks the delivery's state and
 * m_watched its message, while a record in the keyring and settings remembers the last completed
 * key across launches. A watched exchange is recorded before it is acknowledged, and a generation
 * counter retires polls of an earlier watch.
 */
#include "App/Relay/CallbackRelayReceiver.h"

#include "App/Relay/DuplicateCallbackAckEndpointPolicy.h"
#include "App/Relay/DuplicateCallbackAckServer.h"
#include "App/Relay/DurableDuplicateCallbackOwnership.h"
#include "App/Relay/RelayLogging.h"
#include "App/Relay/RelaySettings.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/GuardedSleep.h"
#include "Core/SettingsStore.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Platform/Instance/AppInstanceBus.h"

using namespace Qt::StringLiterals;
using Status = WebAuthCallbackExchangeStatus;
using Disposition = DuplicateCallbackReceiverPolicy::CoordinatorDisposition;

namespace
{
QString durableItem()
{
    return QString::fromLatin1(KeychainItem::webAuthDuplicateCallbackCompleted);
}

// Translates the coordinator's result into the policy's own vocabulary, so the policy need not
// know the coordinator's types; Rejected is also the answer for a value outside the listed kinds.
Disposition dispositionOf(WebAuthCallbackHandling::Kind kind)
{
    switch (kind) {
    case WebAuthCallbackHandling::Kind::Started:
        return Disposition::Started;
    case WebAuthCallbackHandling::Kind::InFlight:
        return Disposition::InFlight;
    case WebAuthCallbackHandling::Kind::Completed:
        return Disposition::Completed;
    case WebAuthCallbackHandling::Kind::Busy:
        return Disposition::Busy;
    case WebAuthCallbackHandling::Kind::Rejected:
        break;
    }
    return Disposition::Rejected;
}
}

// Wraps both references in callables and delegates. The lambdas refer to the caller's objects,
// which must therefore outlive this receiver.
CallbackRelayReceiver::CallbackRelayReceiver(WebAuthCoordinator &coordinator, AppInstanceBus &bus,
                                             KeychainStorage &keychain, SettingsStore &settings, EventLog &eventLog,
                                             Clock &clock, QObject *parent)
    : CallbackRelayReceiver([&coordinator]() -> WebAuthCoordinator & { return coordinator; }, bus,
                            [&keychain]() -> KeychainStorage & { return keychain; }, settings, eventLog, clock, parent)
{
}

CallbackRelayReceiver::CallbackRelayReceiver(std::function<WebAuthCoordinator &()> coordinator, AppInstanceBus &bus,
                                             std::function<KeychainStorage &()> keychain, SettingsStore &settings,
                                             EventLog &eventLog, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_coordinator(std::move(coordinator))
    , m_bus(bus)
    , m_keychain(std::move(keychain))
    , m_settings(settings)
    , m_eventLog(eventLog)
    , m_clock(clock)
{
    // Listening starts at construction, but the coordinator and keyring callables are not invoked
    // here.
    connect(&m_bus, &AppInstanceBus::callbackReceived, this, &CallbackRelayReceiver::handleRelayedCallback);
}

CallbackRelayReceiver::~CallbackRelayReceiver() = default;

// Anything that does not check out is dropped without an answer: the sender notices the
// missing acknowledgement and exchanges the callback itself.
void CallbackRelayReceiver::handleRelayedCallback(const QVariantMap &userInfo, qint32 senderProcessID)
{
    const qint32 ownPID = m_bus.ownProcessID();
    const auto message = RelayedCallbackMessage::read(userInfo, ownPID, senderProcessID,
                                                      DuplicateCallbackAckEndpointPolicy::temporaryDirectory());
    if (!message) {
        // The refusal is logged only when the message is addressed to this copy and names a source
        // other than the one the bus reports, for example a claimed 40 from sender 41. Other
        // mismatches leave just the debug line.
        const QVariant claimed = userInfo.value(u"sourcePID"_s);
        if (claimed.isValid() && claimed.toLongLong() != senderProcessID && userInfo.value(u"targetPID"_s).toLongLong() == ownPID)
            m_eventLog.log(EventKind::gateDrop, u"Relayed sign-in callback refused: the sender is not the copy it names"_s, {},
                           {{u"step"_s, u"web_auth_callback_relay_forged_sender"_s}, {u"sender_pid"_s, senderProcessID}});
        qCDebug(lcRelay) << "relayed callback from pid" << senderProcessID << "dropped: it does not check out";
        return;
    }
    // A process that has exited in the meantime could not receive the answer, so nothing is
    // exchanged on its behalf.
    if (!m_bus.isLiveCopy(message->sourcePID, std::nullopt)) {
        qCDebug(lcRelay) << "relayed callback dropped: pid" << message->sourcePID << "is no running copy";
        return;
    }

    // The durable record is consulted before m_policy, whose state lives only in memory: a repeat
    // of a callback completed before a relaunch is recognised here. It is still answered only if
    // the coordinator reports the exchange as completed.
    if (const auto durable = loadDurableCompletedCallbackKey(); durable && *durable == message->key) {
        acknowledgeIfCompleted(*message);
        return;
    }
    // A spent code is refused before it reaches the policy, so it never takes the receiver's place
    // from another delivery.
    if (coordinator().isSpentForThisSignIn(message->identity)) {
        answerRefusal(*message);
        return;
    }
    // A new sign-in waits for its callback here: the relay completed for the last one no
    // longer occupies the receiver.
    if (coordinator().phase().kind == WebAuthPhase::Kind::WaitingInBrowser
        && m_policy.state().kind == DuplicateCallbackReceiverPolicy::State::Kind::Completed)
        restart();

    // Only Admit leads to an exchange. A duplicate of the active delivery gets no second answer
    // here, because the running watch answers when it settles; Busy also stays silent.
    const auto admission = m_policy.admission(message->key);
    qCDebug(lcRelay) << "relayed callback from pid" << message->sourcePID << "admission" << int(admission);
    switch (admission) {
    case DuplicateCallbackReceiverPolicy::Admission::Admit:
        admit(*message);
        break;
    case DuplicateCallbackReceiverPolicy::Admission::DuplicateOfCompleted:
        acknowledgeIfCompleted(*message);
        break;
    case DuplicateCallbackReceiverPolicy::Admission::DuplicateOfActive:
    case DuplicateCallbackReceiverPolicy::Admission::Busy:
        break;
    }
}

void CallbackRelayReceiver::admit(const RelayedCallbackMessage::Accepted &message)
{
    // The claim comes before the exchange so that two copies do not both spend the same one-time
    // code. Exchanged means the claim was already used up, and the sender is answered only if this
    // coordinator can confirm completion.
    switch (coordinator().claimCallbackDelivery(message.key.deliveryID, message.identity)) {
    case WebAuthCallbackClaim::Refused:
        // Another copy holding the claim exchanges the code itself.
        qCDebug(lcRelay) << "relayed callback left alone: another copy holds its claim";
        return;
    case WebAuthCallbackClaim::Exchanged:
        acknowledgeIfCompleted(message);
        return;
    case WebAuthCallbackClaim::Granted:
        break;
    }
    // The identity may already have been exchanged in this copy by another route. It is then
    // acknowledged at once, without handing the URL in again or moving the policy.
    if (coordinator().callbackExchangeStatus(message.identity) == Status::Completed) {
        acknowledge(message.key, message.sourcePID, message.ackEndpoint);
        return;
    }
    const WebAuthCallbackHandling handling = coordinator().handleCallback(message.url);
    qCDebug(lcRelay) << "relayed callback handed to sign-in:" << int(handling.kind);
    // Neither outcome started an exchange, so the claim granted above is given back; otherwise it
    // would stay held for a code nobody is exchanging.
    if (handling.kind == WebAuthCallbackHandling::Kind::Busy || handling.kind == WebAuthCallbackHandling::Kind::Rejected)
        coordinator().releaseCallbackDeliveryAfterFailure(message.key.deliveryID, message.identity);
    // The policy decides from the coordinator's disposition whether to watch, answer at once or
    // stay silent. Only MonitorExchange stores the message, as later polls need its identity, key
    // and endpoint.
    switch (m_policy.receive(message.key, dispositionOf(handling.kind))) {
    case DuplicateCallbackReceiverPolicy::Action::MonitorExchange:
        m_watched = message;
        monitorExchange();
        break;
    case DuplicateCallbackReceiverPolicy::Action::Acknowledge:
        acknowledge(message.key, message.sourcePID, message.ackEndpoint);
        break;
    case DuplicateCallbackReceiverPolicy::Action::WithholdAcknowledgement:
    case DuplicateCallbackReceiverPolicy::Action::RejectOtherDelivery:
    case DuplicateCallbackReceiverPolicy::Action::Ignore:
        break;
    }
}

// Forgets the completed relay in all its places: pending polls, policy state, stored message and
// durable record. Leaving out one of them would let the previous sign-in affect the next.
void CallbackRelayReceiver::restart()
{
    ++m_watchGeneration;
    m_policy.restart();
    m_watched.reset();
    clearDurableCompletedCallbackKey();
}

void CallbackRelayReceiver::monitorExchange()
{
    // Incremented before the call, so this watch gets a fresh number and polls scheduled by an
    // earlier one stop at their first check.
    checkWatchedExchange(++m_watchGeneration);
}

void CallbackRelayReceiver::checkWatchedExchange(quint64 generation)
{
    // A poll scheduled under generation 3 that fires after restart() has moved the counter to 4
    // returns here without touching the policy or rescheduling.
    if (generation != m_watchGeneration || !m_watched)
        return;
    // A copy, because the failure branch resets m_watched and then still needs the message to
    // answer the sender.
    const RelayedCallbackMessage::Accepted watched = *m_watched;
    switch (coordinator().callbackExchangeStatus(watched.identity)) {
    case Status::InFlight:
        // Passes the same generation on, so a chain of polls keeps its number for as long as it
        // runs and at most one chain is current.
        m_clock.schedule(kExchangePollMs, this, [this, generation] { checkWatchedExchange(generation); });
        return;
    case Status::Completed:
        // The key is checked by the policy, so an exchange it no longer tracks is neither recorded
        // nor acknowledged.
        if (m_policy.exchangeSucceeded(watched.key) != DuplicateCallbackReceiverPolicy::Action::Acknowledge) {
            qCDebug(lcRelay) << "relayed exchange completed; the receiver no longer expects it";
            return;
        }
        // Acknowledged only once it is remembered: a repeated delivery must find the record.
        if (!persistDurableCompletedCallbackKey(watched.key)) {
            qCDebug(lcRelay) << "relayed exchange completed but could not be remembered: left unacknowledged";
            return;
        }
        acknowledge(watched.key, watched.sourcePID, watched.ackEndpoint);
        return;
    case Status::None:
    case Status::Failed:
        // A code that had its round of attempts is settled, whatever the backend answered: the
        // sender is told so and stops posting it. Otherwise (the exchange was called off) it
        // stays unanswered, and the sender's next post is admitted afresh.
        m_policy.exchangeFailed(watched.key);
        // Cleared before the spent check, so the receiver is free whether or not a refusal is
        // sent.
        m_watched.reset();
        if (coordinator().isSpentForThisSignIn(watched.identity))
            answerRefusal(watched);
        return;
    }
}

void CallbackRelayReceiver::acknowledgeIfCompleted(const RelayedCallbackMessage::Accepted &message)
{
    // Matching a remembered key is not enough: the coordinator is asked again, and any status but
    // Completed leaves the sender unanswered.
    if (coordinator().callbackExchangeStatus(message.identity) == Status::Completed)
        acknowledge(message.key, message.sourcePID, message.ackEndpoint);
}

void CallbackRelayReceiver::answerRefusal(const RelayedCallbackMessage::Accepted &message)
{
    acknowledge(message.key, message.sourcePID, message.ackEndpoint, DuplicateCallbackAckServer::Answer::refused);
}

void CallbackRelayReceiver::acknowledge(const DuplicateCallbackDeliveryKey &key, qint32 sourcePID, const QString &ackEndpoint,
                                        DuplicateCallbackAckServer::Answer answer)
{
    // This copy does not send an answer to itself.
    if (sourcePID == m_bus.ownProcessID())
        return;
    qCDebug(lcRelay) << "answering delivery" << key.deliveryID << "to pid" << sourcePID << "with" << int(answer);
    // send() checks the endpoint against the private runtime folder before connecting.
    DuplicateCallbackAckServer::send(ackEndpoint, key.deliveryID, key.codeFingerprint, answer);
}

bool CallbackRelayReceiver::persistDurableCompletedCallbackKey(const DuplicateCallbackDeliveryKey &key)
{
    // The expiry is fixed at writing time as now plus the lifetime; loading the record does not
    // extend it.
    const DurableDuplicateCallbackOwnership record{key, m_clock.now().addSecs(DurableDuplicateCallbackOwnership::kLifetimeSeconds)};
    const QString text = record.toJson();
    const bool inKeychain = keychain().write(text, durableItem());
    m_settings.set(RelaySettings::completedRelayCopy, text);
    // Success needs just one of the two stores. The settings value is read back rather than
    // assumed, and a false result makes the caller withhold the acknowledgement.
    return inKeychain || !m_settings.get(RelaySettings::completedRelayCopy).isEmpty();
}

std::optional<DuplicateCallbackDeliveryKey> CallbackRelayReceiver::loadDurableCompletedCallbackKey()
{
    // The settings copy is read only if the keyring yields no value.
    std::optional<QString> text = keychain().read(durableItem());
    if (!text && m_settings.isSet(RelaySettings::completedRelayCopy))
        text = m_settings.get(RelaySettings::completedRelayCopy);
    const auto record = text ? DurableDuplicateCallbackOwnership::fromJson(*text) : std::nullopt;
    // The comparison is strict: a record that expires exactly now already counts as expired.
    if (record && record->expiresAt > m_clock.now())
        return record->key;
    // Text that was found but is unreadable or expired is removed from both stores, so it is not
    // examined again on the next load. With no text there is nothing to clear.
    if (text)
        clearDurableCompletedCallbackKey();
    return std::nullopt;
}

void CallbackRelayReceiver::clearDurableCompletedCallbackKey()
{
    keychain().remove(durableItem());
    m_settings.reset(RelaySettings::completedRelayCopy);
}

// Both parameters are taken by value, so the coroutine holds its own copies across each suspension
// and the caller's may go away.
QCoro::Task<WebAuthCallbackExchangeStatus> CallbackRelayReceiver::waitForLocalCallbackExchange(WebAuthCallbackIdentity identity,
                                                                                              std::function<bool()> deliveryFinished)
{
    while (true) {
        // The target's acknowledgement meanwhile settles it, whatever this copy's exchange does.
        if (deliveryFinished && deliveryFinished())
            co_return Status::Completed;
        const Status status = coordinator().callbackExchangeStatus(identity);
        if (status != Status::InFlight)
            co_return status;
        // A sleep that reports false ends the wait with None, without touching members again;
        // otherwise the loop asks both questions anew after each interval.
        if (!co_await GuardedSleep(m_clock, kExchangePollMs, *this))
            co_return Status::None;
    }
}

// The sending copy's state machine for one relayed callback: how often it is posted to the
// target copy, when the sender exchanges it itself, and when it is given up.
#pragma once

#include <QString>
#include <QUuid>

class DuplicateCallbackDeliveryPolicy
{
public:
    // Posts per delivery before the sender falls back to its own exchange, and its own runs
    // before it gives the delivery up.
    static constexpr int kMaxPosts = 8;
    static constexpr int kMaxLocalRuns = 40;

    struct State {
        enum class Kind { Idle, Forwarding, WaitingForLocalExchange, Finished };

        Kind kind = Kind::Idle;
        QUuid deliveryID;
        QString codeFingerprint;
        // The number of the last post while forwarding, of the current run while exchanging
        // locally; 0 otherwise.
        int attempt = 0;

        [[nodiscard]] static State idle() { return {}; }
        [[nodiscard]] static State forwarding(const QUuid &id, const QString &fingerprint, int attempt)
        {
            return {Kind::Forwarding, id, fingerprint, attempt};
        }
        [[nodiscard]] static State waitingForLocalExchange(const QUuid &id, const QString &fingerprint, int attempt)
        {
            return {Kind::WaitingForLocalExchange, id, fingerprint, attempt};
        }
        [[nodiscard]] static State finished() { return {Kind::Finished, {}, {}, 0}; }
        friend bool operator==(const State &, const State &) = default;
    };

    struct Event {
        enum class Kind { Acknowledgement, Retry, TargetUnavailable, LocalExchangeSucceeded, LocalExchangeRetry };

        Kind kind = Kind::Retry;
        // Only an acknowledgement carries these.
        QUuid deliveryID;
        QString codeFingerprint;

        [[nodiscard]] static Event acknowledgement(const QUuid &id, const QString &fingerprint)
        {
            return {Kind::Acknowledgement, id, fingerprint};
        }
        [[nodiscard]] static Event retry() { return {Kind::Retry, {}, {}}; }
        [[nodiscard]] static Event targetUnavailable() { return {Kind::TargetUnavailable, {}, {}}; }
        [[nodiscard]] static Event localExchangeSucceeded() { return {Kind::LocalExchangeSucceeded, {}, {}}; }
        [[nodiscard]] static Event localExchangeRetry() { return {Kind::LocalExchangeRetry, {}, {}}; }
        friend bool operator==(const Event &, const Event &) = default;
    };

    struct Action {
        // None: the event does not apply to the state; Ignore: the request is not accepted.
        enum class Kind { Post, ExchangeLocally, Finish, Abandon, None, Ignore };

        Kind kind = Kind::None;
        // The number of the post, for Post only.
        int attempt = 0;

        [[nodiscard]] static Action post(int attempt) { return {Kind::Post, attempt}; }
        [[nodiscard]] static Action exchangeLocally() { return {Kind::ExchangeLocally, 0}; }
        [[nodiscard]] static Action finish() { return {Kind::Finish, 0}; }
        [[nodiscard]] static Action abandon() { return {Kind::Abandon, 0}; }
        [[nodiscard]] static Action none() { return {Kind::None, 0}; }
        [[nodiscard]] static Action ignore() { return {Kind::Ignore, 0}; }
        friend bool operator==(const Action &, const Action &) = default;
    };

    DuplicateCallbackDeliveryPolicy() = default;
    // Resumes a delivery from a known state.
    explicit DuplicateCallbackDeliveryPolicy(State state) : m_state(std::move(state)) { }

    Action begin(const QUuid &deliveryID, const QString &codeFingerprint);
    Action handle(const Event &event);
    [[nodiscard]] const State &state() const { return m_state; }
    [[nodiscard]] bool isFinished() const { return m_state.kind == State::Kind::Finished; }

private:
    State m_state;
};

// The receiving copy's state machine: which relayed callback it admits, and when it
// acknowledges one to the copy that relayed it.
#pragma once

#include "App/Relay/DuplicateCallbackDeliveryKey.h"

class DuplicateCallbackReceiverPolicy
{
public:
    struct State {
        enum class Kind { Idle, Exchanging, Completed };

        Kind kind = Kind::Idle;
        // The relayed callback being exchanged or last completed; empty while idle.
        DuplicateCallbackDeliveryKey key;

        [[nodiscard]] static State idle() { return {}; }
        [[nodiscard]] static State exchanging(const DuplicateCallbackDeliveryKey &key) { return {Kind::Exchanging, key}; }
        [[nodiscard]] static State completed(const DuplicateCallbackDeliveryKey &key) { return {Kind::Completed, key}; }
        friend bool operator==(const State &, const State &) = default;
    };

    enum class Admission { Admit, DuplicateOfActive, Busy, DuplicateOfCompleted };
    // What the sign-in coordinator answered when the callback was handed to it.
    enum class CoordinatorDisposition { Started, InFlight, Completed, Busy, Rejected };
    enum class Action { MonitorExchange, Acknowledge, WithholdAcknowledgement, RejectOtherDelivery, Ignore };

    DuplicateCallbackReceiverPolicy() = default;
    explicit DuplicateCallbackReceiverPolicy(State state) : m_state(std::move(state)) { }

    [[nodiscard]] Admission admission(const DuplicateCallbackDeliveryKey &key) const;
    Action receive(const DuplicateCallbackDeliveryKey &key, CoordinatorDisposition disposition);
    Action exchangeSucceeded(const DuplicateCallbackDeliveryKey &key);
    Action exchangeFailed(const DuplicateCallbackDeliveryKey &key);
    void restart() { m_state = State::idle(); }
    [[nodiscard]] const State &state() const { return m_state; }

private:
    State m_state;
};

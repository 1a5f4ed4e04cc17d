#include "App/Relay/DuplicateCallbackReceiverPolicy.h"

using Kind = DuplicateCallbackReceiverPolicy::State::Kind;
using Action = DuplicateCallbackReceiverPolicy::Action;
using Disposition = DuplicateCallbackReceiverPolicy::CoordinatorDisposition;

DuplicateCallbackReceiverPolicy::Admission DuplicateCallbackReceiverPolicy::admission(const DuplicateCallbackDeliveryKey &key) const
{
    switch (m_state.kind) {
    case Kind::Idle:
        return Admission::Admit;
    case Kind::Exchanging:
        return m_state.key == key ? Admission::DuplicateOfActive : Admission::Busy;
    case Kind::Completed:
        // A completed relay keeps the receiver occupied until a new sign-in restarts it.
        return m_state.key == key ? Admission::DuplicateOfCompleted : Admission::Busy;
    }
    return Admission::Busy;
}

Action DuplicateCallbackReceiverPolicy::receive(const DuplicateCallbackDeliveryKey &key, CoordinatorDisposition disposition)
{
    switch (m_state.kind) {
    case Kind::Idle:
        if (disposition != Disposition::Started)
            return Action::Ignore;
        m_state = State::exchanging(key);
        return Action::MonitorExchange;
    case Kind::Exchanging:
        if (m_state.key != key)
            return Action::RejectOtherDelivery;
        if (disposition != Disposition::Completed)
            return Action::WithholdAcknowledgement;
        m_state = State::completed(key);
        return Action::Acknowledge;
    case Kind::Completed:
        if (m_state.key != key)
            return Action::RejectOtherDelivery;
        return disposition == Disposition::Completed ? Action::Acknowledge : Action::WithholdAcknowledgement;
    }
    return Action::Ignore;
}

Action DuplicateCallbackReceiverPolicy::exchangeSucceeded(const DuplicateCallbackDeliveryKey &key)
{
    if (m_state.kind != Kind::Exchanging || m_state.key != key)
        return Action::Ignore;
    m_state = State::completed(key);
    return Action::Acknowledge;
}

Action DuplicateCallbackReceiverPolicy::exchangeFailed(const DuplicateCallbackDeliveryKey &key)
{
    if (m_state.kind != Kind::Exchanging || m_state.key != key)
        return Action::Ignore;
    // Idle again: the sender's next post of the same callback is admitted afresh.
    m_state = State::idle();
    return Action::WithholdAcknowledgement;
}

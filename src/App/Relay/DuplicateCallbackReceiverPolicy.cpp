/*
 * Follows one relayed callback at a time through idle, exchanging and completed, and answers each
 * input with an Action for the caller to carry out. admission() only reads the state, while
 * receive(), exchangeSucceeded() and exchangeFailed() can also change it. A key gets in through a
 * Started disposition, and Acknowledge is returned only once its exchange is reported complete.
 * None of these methods leaves the completed state; that takes restart().
 */
#include "App/Relay/DuplicateCallbackReceiverPolicy.h"

DuplicateCallbackReceiverPolicy::Admission DuplicateCallbackReceiverPolicy::admission(const DuplicateCallbackDeliveryKey &key) const
{
    switch (m_state.kind) {
    case State::Kind::Idle:
        return Admission::Admit;
    case State::Kind::Exchanging:
        return m_state.key == key ? Admission::DuplicateOfActive : Admission::Busy;
    case State::Kind::Completed:
        // A completed relay keeps the receiver occupied until a new sign-in restarts it.
        return m_state.key == key ? Admission::DuplicateOfCompleted : Admission::Busy;
    }
    return Admission::Busy;
}

DuplicateCallbackReceiverPolicy::Action DuplicateCallbackReceiverPolicy::receive(const DuplicateCallbackDeliveryKey &key, CoordinatorDisposition disposition)
{
    switch (m_state.kind) {
    case State::Kind::Idle:
        // Any answer but Started leaves the state idle, so a later post can still claim it.
        if (disposition != CoordinatorDisposition::Started)
            return Action::Ignore;
        m_state = State::exchanging(key);
        return Action::MonitorExchange;
    case State::Kind::Exchanging:
        if (m_state.key != key)
            return Action::RejectOtherDelivery;
        // A repeated post may learn of the completion before exchangeSucceeded() is called; it
        // then completes the key itself.
        if (disposition != CoordinatorDisposition::Completed)
            return Action::WithholdAcknowledgement;
        m_state = State::completed(key);
        return Action::Acknowledge;
    case State::Kind::Completed:
        if (m_state.key != key)
            return Action::RejectOtherDelivery;
        return disposition == CoordinatorDisposition::Completed ? Action::Acknowledge : Action::WithholdAcknowledgement;
    }
    return Action::Ignore;
}

DuplicateCallbackReceiverPolicy::Action DuplicateCallbackReceiverPolicy::exchangeSucceeded(const DuplicateCallbackDeliveryKey &key)
{
    if (m_state.kind != State::Kind::Exchanging || m_state.key != key)
        return Action::Ignore;
    m_state = State::completed(key);
    return Action::Acknowledge;
}

DuplicateCallbackReceiverPolicy::Action DuplicateCallbackReceiverPolicy::exchangeFailed(const DuplicateCallbackDeliveryKey &key)
{
    // A late failure for a completed key is ignored, so it cannot undo that completion.
    if (m_state.kind != State::Kind::Exchanging || m_state.key != key)
        return Action::Ignore;
    // Idle again: the sender's next post of the same callback is admitted afresh.
    m_state = State::idle();
    return Action::WithholdAcknowledgement;
}

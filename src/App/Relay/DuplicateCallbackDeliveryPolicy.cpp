/*
 * Decides the next step of one delivery without doing any of it. The caller carries out the
 * returned action and reports the outcome as the next event, which moves the state from idle
 * through forwarding and the local exchange to finished. One attempt counter serves both phases
 * and restarts at 1 for the second.
 */
#include "App/Relay/DuplicateCallbackDeliveryPolicy.h"

DuplicateCallbackDeliveryPolicy::Action DuplicateCallbackDeliveryPolicy::begin(const QUuid &deliveryID, const QString &codeFingerprint)
{
    // A repeated begin must not restart the count of a delivery under way.
    if (m_state.kind != State::Kind::Idle)
        return Action::ignore();
    m_state = State::forwarding(deliveryID, codeFingerprint, 1);
    return Action::post(1);
}

DuplicateCallbackDeliveryPolicy::Action DuplicateCallbackDeliveryPolicy::handle(const Event &event)
{
    const bool forwarding = m_state.kind == State::Kind::Forwarding;
    const bool waiting = m_state.kind == State::Kind::WaitingForLocalExchange;
    const int attempt = m_state.attempt;
    switch (event.kind) {
    case Event::Kind::Retry:
        if (!forwarding)
            return Action::none();
        // begin counted the first post, so kMaxPosts is the total: attempt 1 leads to post 2.
        if (attempt < kMaxPosts) {
            m_state.attempt = attempt + 1;
            return Action::post(attempt + 1);
        }
        m_state = State::waitingForLocalExchange(m_state.deliveryID, m_state.codeFingerprint, 1);
        return Action::exchangeLocally();
    case Event::Kind::TargetUnavailable:
        if (!forwarding)
            return Action::none();
        // The remaining posts are skipped, since the target cannot receive them.
        m_state = State::waitingForLocalExchange(m_state.deliveryID, m_state.codeFingerprint, 1);
        return Action::exchangeLocally();
    case Event::Kind::LocalExchangeSucceeded:
        if (!waiting)
            return Action::ignore();
        m_state = State::finished();
        return Action::finish();
    case Event::Kind::LocalExchangeRetry:
        if (!waiting)
            return Action::none();
        // The run that opened this phase counts as 1, so kMaxLocalRuns is also a total.
        if (attempt < kMaxLocalRuns) {
            m_state.attempt = attempt + 1;
            return Action::exchangeLocally();
        }
        m_state = State::finished();
        return Action::abandon();
    case Event::Kind::Acknowledgement:
        // A late acknowledgement still counts after the fall-back to the local exchange.
        if ((!forwarding && !waiting) || event.deliveryID != m_state.deliveryID
            || event.codeFingerprint != m_state.codeFingerprint)
            return Action::ignore();
        // Finished before returning, so a duplicate acknowledgement is ignored.
        m_state = State::finished();
        return Action::finish();
    }
    return Action::none();
}

#include "TextDelivery/TextDeliveryRoad.h"

#include "Core/GuardedSleep.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PasteService.h"
#include "TextDelivery/PostActionResolver.h"

#include <QPointer>

TextDeliveryRoad::TextDeliveryRoad(HostActivation &hostActivation, PasteService &paste,
                                   const PostActionResolver &postActions, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_hostActivation(hostActivation)
    , m_paste(paste)
    , m_postActions(postActions)
    , m_clock(clock)
{
}

QCoro::Task<TextDeliveryOutcome> TextDeliveryRoad::deliver(TextDeliveryRequest request)
{
    QPointer<TextDeliveryRoad> self(this);
    TextDeliveryOutcome outcome;
    const QString host = request.host;
    const auto stopsAfter = [&request, &outcome](DeliveryStep step) {
        if (!request.stopAfter || !request.stopAfter(step))
            return false;
        outcome.stoppedAfter = step;
        return true;
    };
    const auto abandoned = [&outcome] {
        outcome.abandoned = true;
        return outcome;
    };

    outcome.postAction = request.postAction.value_or(m_postActions.resolve(host, true, true).action);
    // One window for the activation, the paste and its key: never another of the same application.
    const bool activates = request.activateHost && !host.isEmpty();
    if (!host.isEmpty())
        outcome.window = request.window.isKnown() || !activates ? request.window : m_hostActivation.windowOf(host);
    // Without an activation the window given must be in front already; an unknown one is left to
    // the paste, which takes the host's window only while it is in front.
    // The reading that found the window in front is the paste's first one: another would be a
    // few more round trips to the window manager before the host is given the text.
    std::optional<RunningApplication> front;
    if (!activates && outcome.window.isKnown()) {
        front = m_hostActivation.frontmost();
        outcome.hostInFront = front && outcome.window.isWindow(*front);
    } else {
        outcome.hostInFront = true;
    }
    if (activates) {
        QCoro::Task<bool> activation = m_hostActivation.activateAndVerify(outcome.window);
        outcome.hostInFront = co_await std::move(activation);
        if (!self)
            co_return abandoned();
        // Found in front just now, whether it was there already or has come forward.
        if (outcome.hostInFront)
            front = outcome.window.window();
        if (stopsAfter(DeliveryStep::activation))
            co_return outcome;
    }
    if (outcome.hostInFront) {
        // No host: whatever has the focus takes the text.
        const std::optional<QString> target = host.isEmpty() ? std::nullopt : std::optional<QString>(host);
        QCoro::Task<PasteDeliveryResult> pasting = m_paste.pasteIntoFocusedField(request.text, target, request.source,
                                                                                 outcome.window, front);
        PasteDeliveryResult result = co_await std::move(pasting);
        if (!self)
            co_return abandoned();
        outcome.paste = std::move(result);
        if (request.pasted)
            request.pasted(outcome.pasted());
    }
    if (stopsAfter(DeliveryStep::paste) || !outcome.pasted() || outcome.postAction == PostAction::none)
        co_return outcome;
    // Sent before the text it follows, Return would send what the field held without it (and the
    // text would follow on its own): the key goes only after the text has been seen to land.
    if (outcome.paste->textNotShownYet()) {
        outcome.postActionHeldBack = true;
        co_return outcome;
    }

    outcome.postActionDelayMs = m_postActions.postActionDelayMs(host);
    if (!co_await GuardedSleep(m_clock, outcome.postActionDelayMs, *this))
        co_return abandoned();
    if (stopsAfter(DeliveryStep::postActionDelay))
        co_return outcome;
    outcome.postActionAttempted = true;
    // The paste service sends nothing when the host lost the front or a secure field came up.
    QCoro::Task<bool> sending = m_paste.postAction(outcome.postAction, host, outcome.window);
    const bool sent = co_await std::move(sending);
    if (!self)
        co_return abandoned();
    outcome.postActionSent = sent;
    stopsAfter(DeliveryStep::postAction);
    co_return outcome;
}

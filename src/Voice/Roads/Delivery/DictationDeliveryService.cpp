/*
 * Gets a finished dictation to the user and answers with how that ended. finalizeDictation sends a
 * superseded session through deliverHeadless, commits a dictation without an outside host
 * directly, and hands the rest to the text delivery road. This object may be gone after a wait on
 * the road, so a QPointer is checked before members are used again. m_landed, shared with
 * keepUndeliveredAtQuit, holds a session's token from its landed paste until the road returns. A
 * normal delivery that isn't stopped ends in complete, while the headless one writes its own
 * record and event.
 */
#include "Voice/Roads/Delivery/DictationDeliveryService.h"

#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/GraphemeText.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PasteService.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
constexpr auto dictationSource = NolvarClipboardService::Source::dictation;

QString sessionID(const QUuid &token)
{
    return token.toString(QUuid::WithoutBraces).toUpper();
}

const QString cancelledDuringDelivery = u"finalizeDictation skipped — pipeline cancelled during delivery"_s;

// The journal's name of the step after which the session no longer owned what is on show.
QString journalStep(DeliveryStep step)
{
    // Every step has its own case and there is no default, which lets the compiler point out a
    // newly added step. The empty string after the switch is only for a value outside the enum.
    switch (step) {
    case DeliveryStep::activation:
        return u"finalize_dictation_cancelled_during_host_activation"_s;
    case DeliveryStep::paste:
        return u"finalize_dictation_cancelled_during_paste"_s;
    case DeliveryStep::postActionDelay:
        return u"finalize_dictation_cancelled_during_post_action_delay"_s;
    case DeliveryStep::postAction:
        return u"finalize_dictation_cancelled_during_post_action"_s;
    }
    return {};
}
}

DictationDeliveryService::DictationDeliveryService(Peers peers, SettingsStore &settings, Clock &clock,
                                                   EventLog &eventLog, FaultReporter &faultReporter, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
{
}

// An empty host, our own application and a try-it all stay inside; any other host is pasted into.
bool DictationDeliveryService::shouldPasteExternally(const QString &host, bool isSandboxedTryIt)
{
    return !isSandboxedTryIt && !host.isEmpty() && host != QLatin1String(AppIdentity::bundleIdentifier);
}

PostAction DictationDeliveryService::resolvedPostAction(const QString &host, bool externalPaste) const
{
    return m_peers.postActions.resolve(host, externalPaste, true).action;
}

// Asks phaseLost once and logs only when it says yes, after which the caller must return. pasted
// is left out of the event when it is nullopt, meaning no paste had been tried yet.
bool DictationDeliveryService::stoppedAt(const QString &message, const QString &step,
                                         const FinalizedDictation &dictation,
                                         const std::function<bool()> &phaseLost, std::optional<bool> pasted)
{
    if (!phaseLost())
        return false;
    QVariantMap payload{{u"step"_s, step}, {u"session_id"_s, sessionID(dictation.sessionToken)}};
    if (pasted)
        payload.insert(u"pasted"_s, *pasted);
    m_eventLog.log(EventKind::gateDrop, message, {}, payload);
    return true;
}

// For stops the road has already reported: it logs without asking phaseLost again.
void DictationDeliveryService::logStop(DeliveryStep step, const FinalizedDictation &dictation, bool pasted)
{
    m_eventLog.log(
        EventKind::gateDrop, cancelledDuringDelivery, {},
        {{u"step"_s, journalStep(step)}, {u"session_id"_s, sessionID(dictation.sessionToken)}, {u"pasted"_s, pasted}});
}

QCoro::Task<DeliveryOutcome> DictationDeliveryService::finalizeDictation(FinalizedDictation dictation,
                                                                        std::function<bool()> phaseLost)
{
    Outcome outcome;
    // Comes before the first phaseLost check, because a superseded session no longer owns what is
    // on show and would be stopped there, its text never reaching the user. The dictation is moved
    // away, so only the outcome may be used afterwards.
    if (dictation.superseded) {
        QCoro::Task<> delivering = deliverHeadless(std::move(dictation));
        co_await std::move(delivering);
        outcome.answer.ending = DeliveryOutcome::Ending::headless;
        co_return outcome.answer;
    }
    if (stoppedAt(u"finalizeDictation skipped — pipeline cancelled before paste"_s,
                  u"finalize_dictation_cancelled_before_paste"_s, dictation, phaseLost, std::nullopt))
        co_return outcome.answer;

    QPointer<DictationDeliveryService> self(this);
    const bool external = shouldPasteExternally(dictation.host, dictation.isSandboxedTryIt);
    if (!external) {
        if (stoppedAt(cancelledDuringDelivery, journalStep(DeliveryStep::paste), dictation, phaseLost, false))
            co_return outcome.answer;
        // Resolved for the report and the log only; no key is sent on this path.
        outcome.answer.postAction = resolvedPostAction(dictation.host, false);
        // Dictated in our own window (or with no application to go to): the clipboard is where
        // the user pastes it from. A try-it's text is practice and stays off it.
        if (!dictation.isSandboxedTryIt)
            m_peers.paste.copyToClipboard(dictation.polished, dictation.host, dictationSource);
        complete(dictation, outcome, phaseLost);
        co_return outcome.answer;
    }

    TextDeliveryRequest request;
    request.text = dictation.polished;
    request.host = dictation.host;
    request.window = dictation.window;
    request.source = dictationSource;
    // The road asks this after its steps. self is tested first, so a destroyed service counts as a
    // stop and phaseLost is not called for it.
    request.stopAfter = [self, phaseLost](DeliveryStep) { return !self || phaseLost(); };
    const QUuid token = dictation.sessionToken;
    // Marks the text as landed while the road is still busy with the key after it. If the
    // application quits in that interval, the dictation is recorded as delivered and not as lost.
    request.pasted = [self, token](bool landed) {
        if (self && landed)
            self->m_landed.insert(token);
    };
    QCoro::Task<TextDeliveryOutcome> delivering = m_peers.road.deliver(std::move(request));
    const TextDeliveryOutcome delivered = co_await std::move(delivering);
    // Nothing of this object may be touched once self is null; the answer still has its default
    // ending, stopped.
    if (!self)
        co_return outcome.answer;
    // Cleared before the returns below, so that no outcome leaves a stale token behind.
    m_landed.remove(token);
    if (delivered.abandoned)
        co_return outcome.answer;
    if (delivered.stoppedAfter == DeliveryStep::activation) {
        logStop(DeliveryStep::activation, dictation, false);
        co_return outcome.answer;
    }
    // Set even if the host never came to the front, so complete logs that case as a failed paste
    // and not as a history-only commit.
    outcome.pasteAttempted = true;
    if (delivered.hostInFront) {
        outcome.deliveryResult = delivered.paste;
        outcome.answer.pasted = delivered.pasted();
        outcome.hostActivated = true;
    } else {
        // The text goes to the clipboard and hostNotInFront is set before the stop check below, so
        // the caller learns of it even when the ending is stopped.
        skipPaste(dictation);
        outcome.answer.hostNotInFront = true;
        outcome.failureReason = u"target app did not become foreground"_s;
    }
    if (delivered.stoppedAfter == DeliveryStep::paste) {
        logStop(DeliveryStep::paste, dictation, outcome.answer.pasted);
        co_return outcome.answer;
    }
    outcome.answer.postAction = delivered.postAction;
    outcome.postActionDelayMs = delivered.postActionDelayMs;
    outcome.answer.postActionSent = delivered.postActionSent;
    outcome.postActionHeldBack = delivered.postActionHeldBack;
    // Stops after activation and after the paste have returned above, which leaves the delay and
    // the key itself.
    if (delivered.stoppedAfter) {
        logStop(*delivered.stoppedAfter, dictation, true);
        co_return outcome.answer;
    }
    complete(dictation, outcome, phaseLost);
    co_return outcome.answer;
}

QCoro::Task<> DictationDeliveryService::deliverHeadless(FinalizedDictation dictation)
{
    // A superseded session's text reaches the user without touching what the new session shows:
    // it goes in only where its window is still in front, with no key after it.
    QString deliveredVia = u"history_only"_s;
    if (shouldPasteExternally(dictation.host, dictation.isSandboxedTryIt)) {
        // Assumes the clipboard until a paste is known to have landed. An unknown window and a
        // failed paste thus both end in the copy below.
        deliveredVia = u"clipboard"_s;
        // A retry has no window of its own, so the host's present window is looked up. It may
        // still be unknown, in which case no paste is tried.
        if (!dictation.window.isKnown())
            dictation.window = m_peers.hostActivation.windowOf(dictation.host);
        // Without a window of its own, no window in front is known to be the text's.
        if (dictation.window.isKnown()) {
            QPointer<DictationDeliveryService> self(this);
            TextDeliveryRequest request = TextDeliveryRequest::inPlace(dictation.polished, dictation.host,
                                                                       dictationSource);
            request.window = dictation.window;
            QCoro::Task<TextDeliveryOutcome> delivering = m_peers.road.deliver(std::move(request));
            const TextDeliveryOutcome delivered = co_await std::move(delivering);
            if (!self || delivered.abandoned)
                co_return;
            if (delivered.pasted())
                deliveredVia = u"paste"_s;
        }
        if (deliveredVia == u"clipboard"_s)
            m_peers.paste.copyToClipboard(dictation.polished, dictation.host, dictationSource);
    }
    // Writes the record at once, without the analytics, samples and learning of runPostDelivery. A
    // history-only text is stored as delivered, and a try-it is not stored.
    if (!dictation.isSandboxedTryIt)
        persist(dictation, deliveredVia == u"clipboard"_s ? Landing::leftOnClipboard : Landing::delivered);
    m_eventLog.log(EventKind::perfStep, u"Headless delivery for superseded session"_s, dictation.host,
                   {{u"step"_s, u"finalize_dictation_headless_delivered"_s},
                    {u"session_id"_s, sessionID(dictation.sessionToken)},
                    {u"delivered_via"_s, deliveredVia},
                    {u"chars"_s, GraphemeText::count(dictation.polished)}});
}

// The event holds the full text and a paste retry, so the user can get it back even after the
// clipboard has changed. If no front application is known, or it has no ID, "nil" is logged.
void DictationDeliveryService::skipPaste(const FinalizedDictation &dictation)
{
    const auto front = m_peers.workspace.frontmostApplication();
    m_eventLog.log(EventKind::error, u"paste skipped: host "_s + dictation.host + u" not foreground after polish"_s,
                   dictation.host,
                   {{u"mode"_s, dictation.activationSource},
                    {u"polished_chars"_s, GraphemeText::count(dictation.polished)},
                    {u"actual_foreground"_s, front && !front->applicationID.isEmpty() ? front->applicationID : u"nil"_s},
                    {u"retry_action"_s, u"paste"_s},
                    {u"text"_s, dictation.polished},
                    {u"host"_s, dictation.host},
                    {u"auto_enter"_s, false}});
    m_peers.paste.copyToClipboard(dictation.polished, dictation.host, dictationSource);
}

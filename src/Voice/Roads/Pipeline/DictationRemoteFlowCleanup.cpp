/*
 * Turns the raw transcript of a dictation into text for the command router and the polish, and
 * ends the session early when nothing is left to deliver. The stages share the RemoteFlow: cleanUp
 * reads the raw transcript and writes the clean one, the text to polish and the session language,
 * and plan builds on that text, so cleanUp has to run first. routeVoiceCommand works on the
 * dispatch text that cleanUp returned and suspends while the router acts. A session that ends in
 * cleanUp or plan logs a gateDrop event marked as ending the delivery.
 */
#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"
#include "Apps/Capabilities/CapabilityDispatcher.h"
#include "Apps/Capabilities/ChatSwitchExecutor.h"
#include "Core/DeliveryDrop.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Voice/Roads/Cleanup/TranscriptCleanup.h"
#include "Voice/Roads/Cleanup/WakeWordStripContext.h"
#include "Voice/Roads/Cleanup/WhisperHallucinationCheck.h"
#include "Voice/Roads/Cleanup/WhisperHallucinationFilter.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Listening/EndWord/EndWordWatcherService.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Roads/Pipeline/RemoteFlow.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// The raw transcript and the server's message both pass through here with one context, so the same
// wake evidence judges both. The keyword's end time counts only as present or absent.
QString wakeStripped(const RemoteFlow &flow, const QString &text, const WakeWordStripContext &context)
{
    return TranscriptCleanup::stripWakeWordInvocationIfNeeded(text, flow.activationSource, flow.matchedWakeWord,
                                                              flow.wakeCandidates, flow.keywordEndedAt.has_value(),
                                                              context);
}

// Splits on the space character alone: "a  b" gives 2 because empty parts are skipped, but two
// words parted by a line break count as one. The number only goes into a log payload.
qsizetype wordCount(const QString &text)
{
    return text.split(u' ', Qt::SkipEmptyParts).size();
}

// A missing text and a blank one both come out empty, so the caller needs a single test.
QString trimmedOrEmpty(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}
}

// The transcript cleaned of artefacts, wake phrases and end words, with the session's empty and
// false endings; then the text the voice-command router is offered.
DictationRemoteFlow::CleanUp DictationRemoteFlow::cleanUp(RemoteFlow &flow, const QString &postTriggerHint,
                                                         const std::optional<QString> &matchedEndWord)
{
    CleanUp outcome;
    // This is a reference into the flow, still read by the last log entry below, so nothing here
    // may overwrite the raw transcript.
    const QString &raw = flow.rawTranscript;
    const QString rawTrimmed = raw.trimmed();

    // The check comes first, on the untouched transcript. Returning here leaves the clean
    // transcript and the text to polish unset by this method, and no language hint is saved from
    // words nobody spoke.
    if (looksLikeWhisperHallucination(raw) || WhisperHallucinationFilter::isLikely(raw, m_settings)) {
        // One snapshot serves both the log entry and the outcome, so what the session shows agrees
        // with what was logged.
        const MicConflictSnapshot conflict = MicConflictSnapshot::capture(m_peers.workspace, m_peers.ourApplicationID);
        log(EventKind::gateDrop, u"Transcript matched Whisper hallucination pattern — dropping session"_s,
            flow.sessionHost,
            {{DeliveryDrop::endsDeliveryKey(), true},
             {u"mode"_s, flow.activationSource},
             {u"step"_s, u"whisper_hallucination_drop"_s},
             {u"transcript_chars"_s, raw.size()},
             {u"frontmost_app"_s, conflict.frontmostApplicationID},
             {u"known_mic_grabber_active"_s, conflict.isKnownMicGrabber}});
        outcome.ending = CleanUp::Ending::noSpeech;
        outcome.conflict = conflict;
        return outcome;
    }

    // Read once and used for both strip calls below, so the transcript and the server's message
    // are compared under the same settings.
    const WakeWordStripContext stripContext = WakeWordStripContext::read(m_peers.wakeWords, m_settings);
    // The result of the wake step is kept apart from the later steps because the acoustic check
    // below asks whether this step alone changed the text. Compared after the edge and end-word
    // steps, a removed end word would look like a removed wake phrase.
    const QString stripped = wakeStripped(flow, raw, stripContext);
    const QString edged = WhisperHallucinationFilter::stripEdges(stripped, m_settings);
    // End words are sought last, at the end of the text as the edge step left it.
    flow.cleanTranscript = TranscriptCleanup::stripTrailingEndWords(edged, m_peers.endWordWatcher.endWords());
    const bool cleanIsEmpty = flow.cleanTranscript.trimmed().isEmpty();

    // The two drops below exclude each other: the first needs a clean transcript with words in it,
    // the second an empty one. Other sessions with an empty transcript pass on, and plan() ends
    // them.
    if (flow.isWakeWordSession()) {
        // An acoustic fire without a keyword boundary and without the phrase in the transcript
        // heard something else.
        if (flow.wakeOrigin == WakeMatchOrigin::acousticBrandModel && !flow.keywordEndedAt
            && stripped.trimmed() == rawTrimmed && !cleanIsEmpty) {
            log(EventKind::gateDrop, u"Acoustic wake fire suppressed — transcript carries no invocation token"_s,
                flow.sessionHost,
                {{DeliveryDrop::endsDeliveryKey(), true},
                 {u"step"_s, u"acoustic_fire_no_invocation_suppressed"_s},
                 {u"audio_seconds"_s, flow.durationSeconds},
                 {u"transcript_words"_s, wordCount(flow.cleanTranscript)},
                 {u"damped_threshold"_s, m_settings.get(PipelineSettings::acousticWakeThreshold)}});
            outcome.ending = CleanUp::Ending::dropped;
            return outcome;
        }
        // A hint heard after the wake phrase is enough to carry on: the transcript may be empty,
        // yet the router still gets the hint through the dispatch text.
        if (cleanIsEmpty && postTriggerHint.trimmed().isEmpty()) {
            log(EventKind::gateDrop, u"Wake-word session contained no dictation after invocation stripping"_s,
                flow.sessionHost,
                {{DeliveryDrop::endsDeliveryKey(), true},
                 {u"mode"_s, flow.activationSource},
                 {u"step"_s, u"wake_word_only_session_consumed"_s},
                 {u"audio_seconds"_s, flow.durationSeconds}});
            outcome.ending = CleanUp::Ending::dropped;
            return outcome;
        }
    }

    // Stays absent without a combined request, which the choice of text below treats the same as a
    // blank message.
    std::optional<QString> serverMessage;
    if (flow.combined) {
        serverMessage = wakeStripped(flow, flow.combined->messageText, stripContext);
        // A difference from the trimmed message means that the strip found a wake phrase the
        // server had left in. Sessions started in another way are not tested.
        if (flow.isWakeWordSession() && *serverMessage != flow.combined->messageText.trimmed()) {
            log(EventKind::perfStep, u"Recovered a server-side wake-word strip miss before delivery"_s, flow.sessionHost,
                {{u"mode"_s, flow.activationSource},
                 {u"step"_s, u"wake_word_server_strip_recovered"_s},
                 {u"raw_chars"_s, flow.combined->messageText.size()},
                 {u"clean_chars"_s, serverMessage->size()}});
            // The server's polish may carry the same phrase, so polish() then ignores it and asks
            // for a new one.
            flow.serverPolishSetAside = true;
        }
    }
    // The server's own cleaned text wins unless it fell back or came back empty.
    const bool fellBack = flow.combined && flow.combined->clientFallbackError;
    // The clean transcript decides whether there was any dictation: when it is empty, the server's
    // message is not used even if it has words. For example, clean "send it now" with server
    // message "Send it now." gives the server's text, while the same pair with a fallback error
    // gives "send it now".
    if (!cleanIsEmpty && !fellBack && !trimmedOrEmpty(serverMessage).isEmpty())
        flow.textToPolish = serverMessage->trimmed();
    else
        flow.textToPolish = flow.cleanTranscript;

    // Derived from the chosen text as well as the detected language, so it has to follow the
    // choice above.
    flow.sessionLanguage = DictationLanguageHints::sessionLanguageCode(flow.detectedLanguage, flow.textToPolish);
    m_peers.languageHints.saveSessionLanguageHint(flow.sessionLanguage);
    // Only a language already in the user's list moves to the front; a newly heard one is not
    // added here.
    if (flow.sessionLanguage && m_peers.spokenLanguages.contains(*flow.sessionLanguage))
        m_peers.spokenLanguages.moveToFront(*flow.sessionLanguage);

    const QString languageText = flow.detectedLanguage.value_or(u"?"_s);
    // Three texts are logged because they can differ: the one chosen for the polish, the raw one,
    // and the clean one meant for the history. The character count in the message belongs to the
    // first.
    log(EventKind::transcribe,
        u"Dictation transcription completed [%1] (%2 chars)"_s.arg(languageText).arg(flow.textToPolish.size()),
        flow.sessionHost,
        {{u"mode"_s, flow.activationSource},
         {u"language"_s, languageText},
         {u"language_hint"_s, flow.languageHint.value_or(u"auto"_s)},
         {u"language_candidates"_s, flow.languageCandidates.value_or(QStringList()).join(u',')},
         {u"audio_seconds"_s, flow.durationSeconds},
         {u"transcribe_ms"_s, flow.transcribeMs},
         {u"transcript"_s, flow.textToPolish},
         {u"raw_transcript"_s, raw},
         {u"history_transcript"_s, flow.cleanTranscript},
         {u"matched_end_word"_s, matchedEndWord.value_or(QString())},
         {u"history_only"_s, flow.historyOnly},
         {u"estimated_cost_usd"_s, DebugLogService::costForTranscribe(flow.durationSeconds)}});

    // The router gets the locally cleaned transcript even when the server's text was chosen for
    // the polish.
    outcome.dispatchText = TranscriptCleanup::combineForDispatch(postTriggerHint, flow.cleanTranscript);
    return outcome;
}

// The polish plan: the text goes on to the polish only when the plan needs the backend.
DictationRemoteFlow::Plan DictationRemoteFlow::plan(RemoteFlow &flow, const std::optional<QString> &matchedEndWord)
{
    Plan outcome;
    // Reached, for instance, when a wake session carried on with a hint alone, or when the
    // dictation held nothing but end words.
    if (flow.textToPolish.isEmpty()) {
        log(EventKind::gateDrop, u"Dictation dropped: transcript empty after end-word strip"_s, flow.sessionHost,
            {{DeliveryDrop::endsDeliveryKey(), true},
             {u"mode"_s, flow.activationSource},
             {u"raw_transcript"_s, flow.rawTranscript},
             {u"matched_end_word"_s, matchedEndWord.value_or(QString())}});
        outcome.next = Plan::Next::empty;
        return outcome;
    }

    // Snippets are matched before polish only when the user asked for none: a match lifts it.
    if (flow.requestedIntensity == PolishIntensity::Fast)
        flow.snippetPreparation = m_peers.preprocessor.prepare(flow.textToPolish, flow.sessionHost, false);
    // Zero means either no match or no matching tried: with an intensity other than Fast, snippets
    // have not been looked for yet.
    const qint64 hits = flow.snippetPreparation ? flow.snippetPreparation->snippetHits.size() : 0;
    flow.plan = DictationPolishPlan::resolve(flow.requestedIntensity, hits);
    if (flow.plan.didEscalate()) {
        log(EventKind::perfStep, u"Polish escalated Fast -> Tidy for matched snippet"_s, flow.sessionHost,
            {{u"step"_s, u"snippet_polish_escalation"_s},
             {u"mode"_s, flow.activationSource},
             {u"requested_intensity"_s, PolishIntensities::rawValue(flow.plan.requestedIntensity)},
             {u"effective_intensity"_s, PolishIntensities::rawValue(flow.plan.effectiveIntensity)},
             {u"reason"_s, DictationPolishPlan::rawValue(flow.plan.reason)},
             {u"snippet_hit_count"_s, flow.plan.snippetHitCount}});
    }
    // The outcome already says polish, and its text stays empty because polish() reads the text
    // from the flow, along with any snippet preparation made above.
    if (flow.plan.requiresBackend())
        return outcome;

    log(EventKind::polish, u"dictation polish.skipped (per-app override) — pasting raw"_s, flow.sessionHost,
        {{u"mode"_s, flow.activationSource},
         {u"polish_enabled"_s, false},
         {u"polish_override_source"_s, u"app_context"_s},
         {u"snippet_hit_count"_s, flow.plan.snippetHitCount}});
    // A Fast request was prepared above and keeps that result. Otherwise it is made now, because
    // the lines below dereference it.
    if (!flow.snippetPreparation)
        flow.snippetPreparation = m_peers.preprocessor.prepare(flow.textToPolish, flow.sessionHost, false);
    outcome.next = Plan::Next::deliverUnpolished;
    // Text that skips the polish still has to be finalized, since the prepared text and its
    // snippet expansions are held apart until then.
    outcome.text = m_peers.preprocessor.finalize(flow.snippetPreparation->polishInputText,
                                                 flow.snippetPreparation->snippetExpansions);
    return outcome;
}

// Offers the text to the router in up to two passes: the intent the server classified, then the
// router's own matching if the first was declined or there was no intent. Exceptions from the
// router come back as text in the outcome. The dispatch text is taken by value so the coroutine
// owns it across its awaits, while the flow is a reference the caller must keep alive until the
// task ends.
QCoro::Task<DictationRemoteFlow::CommandRouting> DictationRemoteFlow::routeVoiceCommand(RemoteFlow &flow,
                                                                                        QString dispatchText)
{
    QPointer<DictationRemoteFlow> self(this);
    CommandRouting outcome;
    using RouteResult = VoiceCommandRouter::RouteResult;
    const VoiceCommandRouter::ActivationSource source = VoiceCommandRouter::activationSource(flow.activationSource);
    const std::optional<VoiceCommandIntentResult> intent =
        flow.combined ? flow.combined->commandIntent : std::optional<VoiceCommandIntentResult>();
    // The length limit applies only without a server intent; a classified command is dispatched
    // however long the recording was.
    if (!intent) {
        const double thresholdSeconds = double(m_settings.get(PipelineSettings::longUtteranceFastPathSec));
        // The comparison is strict: with a threshold of 30, a recording of 30.0 s is still routed
        // and one of 30.5 s is skipped.
        if (flow.durationSeconds > thresholdSeconds) {
            log(EventKind::perfStep,
                u"Voice command intent skipped — long utterance fast-path (%1s > %2s)"_s.arg(
                    QString::number(flow.durationSeconds, 'f', 1), QString::number(thresholdSeconds, 'f', 1)),
                flow.sessionHost,
                {{u"step"_s, u"voice_command_intent_skipped_long_utterance"_s},
                 {u"mode"_s, flow.activationSource},
                 {u"audio_seconds"_s, flow.durationSeconds},
                 {u"threshold_seconds"_s, thresholdSeconds}});
            outcome.skipped = true;
            co_return outcome;
        }
    }

    // Without an intent this default value reaches the test below unchanged, so the router's own
    // matching relies on a fresh result being notConsumed.
    RouteResult result;
    std::optional<QString> failure;
    try {
        if (intent) {
            QCoro::Task<RouteResult> resolved =
                m_peers.commandRouter.dispatchResolvedIntent(*intent, dispatchText, flow.contextHost, source);
            result = co_await std::move(resolved);
        }
        // A classified intent the router declined still gets the router's own matching.
        if (result.kind == RouteResult::Kind::notConsumed) {
            QCoro::Task<RouteResult> matched =
                m_peers.commandRouter.dispatchIfMatch(dispatchText, flow.contextHost, source);
            result = co_await std::move(matched);
        }
    } catch (const CapabilityDispatcher::DispatchError &error) {
        // The capability's errors name their type in what(): the user reads their own text.
        failure = error.errorDescription();
    } catch (const ChatSwitchExecutor::ExecutionError &error) {
        // The specific handlers stand before std::exception because the first one that matches
        // wins; placed after it, they would lose their own text to what().
        failure = error.errorDescription();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        // Something thrown that is not a std::exception has no text to read, so a fixed,
        // translated sentence marks the failure.
        failure = QCoreApplication::translate("DictationRemoteFlow", "The voice command failed.");
    }
    // From here on only locals are touched, so the outcome can be returned even when this object
    // was destroyed during an await.
    outcome.gone = !self;
    // After an exception this holds whatever was last assigned, perhaps the declined first pass,
    // so the failure has to be looked at before the result.
    outcome.result = result;
    outcome.failure = failure;
    co_return outcome;
}

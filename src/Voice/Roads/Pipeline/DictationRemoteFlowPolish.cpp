/*
 * Turns the flow's text into the one text to deliver, taking the server's polish if there is one,
 * then a stream, then a single batch request, and at last the unpolished text. A server polish
 * that is present settles the outcome without another request, even when it is blank. Otherwise
 * one PolishRequest is built and serves both the stream and the batch. The plan must be settled
 * beforehand, because the request takes its effective intensity and reuses its snippet
 * preparation. An empty optional means the work was cancelled or this object went away, which is
 * checked after the awaits.
 */
#include "Voice/Roads/Pipeline/DictationRemoteFlow.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Diagnostics/DebugLogService.h"
#include "Networking/AIService.h"
#include "Networking/BackendError.h"
#include "Networking/FailureText.h"
#include "Networking/PolishStream.h"
#include "Networking/PolishStreamReading.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Roads/Delivery/DictationDelivery.h"
#include "Voice/Roads/Pipeline/RemoteFlow.h"
#include "Voice/Roads/Pipeline/RemoteFlowWork.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// The twelve keys that let the event log run the polish again.
QVariantMap polishRetrySet(const RemoteFlow &flow, const QString &script,
                           const std::optional<QString> &detectedLanguage)
{
    // Both transcript keys hold the text the polish was given, so a retry starts from the cleaned
    // text and not from the raw transcript. A missing language or hint is written as an empty
    // string, which keeps each key present.
    return {{u"mode"_s, flow.activationSource},
            {u"raw_transcript"_s, flow.textToPolish},
            {u"retry_action"_s, u"polish"_s},
            {u"transcript"_s, flow.textToPolish},
            {u"tone"_s, flow.toneKey},
            {u"host"_s, flow.sessionHost},
            {u"voice_profile_json"_s, flow.voiceProfile},
            {u"polish_style_source"_s, PolishStyleSources::rawValue(flow.styleSource)},
            {u"auto_enter"_s, false},
            {u"detected_language"_s, detectedLanguage.value_or(QString())},
            {u"requested_language_hint"_s, flow.languageHint.value_or(QString())},
            {u"detected_script"_s, script}};
}

// The map is taken by value, so the caller's own stays as it was. An entry already under that key
// is replaced.
QVariantMap withEntry(QVariantMap payload, const QString &key, const QVariant &value)
{
    payload.insert(key, value);
    return payload;
}

// The input is the prepared text, not the flow's, because the snippet expansions sent along belong
// to the prepared one. The intensity is the effective one, so a Fast request lifted by a snippet
// goes out lifted.
PolishRequest polishRequest(const RemoteFlow &flow, const DictationTextPreprocessor::Prepared &prepared,
                            const QString &script)
{
    PolishRequest request;
    request.inputText = prepared.polishInputText;
    request.tone = flow.toneKey;
    request.userVoiceProfile = flow.voiceProfile;
    request.hostApplicationID = flow.sessionHost;
    request.detectedLanguage = flow.sessionLanguage;
    request.requestedLanguageHint = flow.requestedLanguageHint;
    // An unrecognised script leaves the field unset instead of sending an empty value.
    if (!script.isEmpty())
        request.detectedScript = script;
    request.polishIntensity = flow.plan.effectiveIntensity;
    // The Tone source is expressed by leaving the field out.
    if (flow.styleSource != PolishStyleSource::Tone)
        request.polishStyleSource = flow.styleSource;
    request.customPrompt = flow.customPrompt;
    request.sampleMessages = flow.sampleMessages;
    request.dictionary = prepared.dictionary;
    request.snippetExpansions = prepared.snippetExpansions;
    return request;
}
}

// The polish ladder: the server's polish from the combined request, else a streamed polish, else
// one whole polish, else the text unpolished. Every road ends in one text to deliver.
QCoro::Task<std::optional<DictationRemoteFlow::Polished>> DictationRemoteFlow::polish(RemoteFlow &flow,
                                                                                     std::shared_ptr<RemoteFlowWork> task)
{
    QPointer<DictationRemoteFlow> self(this);
    // Stays empty until a text is settled, so returning it early tells the session that there is
    // nothing to deliver.
    std::optional<Polished> outcome;
    const QString script = DictationLanguageHints::detectScript(flow.textToPolish);
    const QString mode = flow.activationSource;
    // A reference into the flow that is used after the awaits too, so the flow has to outlive this
    // coroutine.
    const QString &host = flow.sessionHost;

    // Absent in three cases: no combined request, a polish that cleanUp set aside over a leftover
    // wake phrase, or an answer that carried none.
    const std::optional<MessageGenerationResult> serverPolish =
        flow.combined && !flow.serverPolishSetAside ? flow.combined->polish : std::nullopt;
    if (serverPolish) {
        const QString trimmed = serverPolish->polishedText.trimmed();
        // A blank server polish does not lead on to the stream: the unpolished text goes out at
        // once, and the logged event offers the polish again.
        if (trimmed.isEmpty()) {
            log(EventKind::error, u"voice_dictation polish returned EMPTY string — falling back to raw transcript"_s,
                host, polishRetrySet(flow, script, flow.sessionLanguage));
            outcome = Polished{flow.textToPolish, false};
            co_return outcome;
        }
        // The combined request carried no snippet expansions: leftover markers are only removed.
        const QString delivered = m_peers.preprocessor.finalize(trimmed, std::nullopt);
        log(EventKind::polish, u"dictation polish.done (voice_dictation) (%1 chars)"_s.arg(delivered.size()), host,
            {{u"mode"_s, mode},
             {u"coalesced"_s, true},
             {u"polished"_s, delivered},
             {u"estimated_cost_usd"_s, DebugLogService::costForPolish(flow.textToPolish, delivered)}});
        outcome = Polished{delivered, true};
        co_return outcome;
    }

    // The error is only logged here; the stream that follows is the retry.
    if (flow.combined && flow.combined->polishError) {
        const QString description = flow.combined->polishError->localizedDescription();
        log(EventKind::error, u"voice_dictation polish failed; retrying client polish: "_s + description, host,
            withEntry(polishRetrySet(flow, script, flow.sessionLanguage), u"error"_s, description));
    }
    log(EventKind::polish,
        u"dictation polish.stream.start tone=%1 chars=%2 script=%3"_s.arg(flow.toneKey)
            .arg(flow.textToPolish.size())
            .arg(script),
        host,
        {{u"mode"_s, mode},
         {u"history_only"_s, flow.historyOnly},
         {u"tone"_s, flow.toneKey},
         {u"script"_s, script},
         {u"detected_language"_s, flow.sessionLanguage.value_or(QString())},
         {u"transport"_s, u"sse_stream"_s},
         {u"requested_intensity"_s, PolishIntensities::rawValue(flow.plan.requestedIntensity)},
         {u"effective_intensity"_s, PolishIntensities::rawValue(flow.plan.effectiveIntensity)},
         {u"polish_reason"_s, DictationPolishPlan::rawValue(flow.plan.reason)}});

    // Snippets were matched once already when the plan was made; only the dictionary is added.
    DictationTextPreprocessor::Prepared prepared;
    if (flow.snippetPreparation) {
        // A copy, so adding the dictionary leaves the preparation stored in the flow unchanged.
        prepared = *flow.snippetPreparation;
        prepared.dictionary = m_peers.preprocessor.dictionaryBuilder().dictionaryPayload();
    } else {
        prepared = m_peers.preprocessor.prepare(flow.textToPolish, host, true);
    }
    const PolishRequest request = polishRequest(flow, prepared, script);

    // The reader below gets the same clock, so its first-chunk time can be subtracted from this
    // start. A start at 1000 and a first chunk at 1350 give 350 ms.
    const qint64 polishStartMs = m_clock.monotonicMs();
    // Shared with the reader, which fills it while this coroutine is suspended; it is read after
    // the stream has ended.
    auto reading = std::make_shared<StreamReading>();
    {
        std::shared_ptr<PolishStream> stream = m_peers.aiService.polishStreamed(request);
        // The abort callback holds the stream weakly, so the work object does not keep it alive,
        // and an abort that comes after the stream is gone does nothing.
        const std::weak_ptr<PolishStream> weak = stream;
        task->abort = [weak] {
            if (const std::shared_ptr<PolishStream> live = weak.lock())
                live->cancel();
        };
        QCoro::Task<> streaming = readPolishStream(stream, reading, &m_clock);
        co_await std::move(streaming);
        // Has to come before the clock or the log is used, since both are members of an object
        // that may have been destroyed during the await.
        if (!self)
            co_return outcome;
        // The stream is over, so there is nothing left to abort; a later cancel shows in the flag
        // alone.
        task->abort = {};
    }
    // A cancelled stream can end like a finished one. Without this test its partial text could be
    // delivered, or the batch started for work nobody wants.
    if (task->cancelled)
        co_return outcome;
    const qint64 nowMs = m_clock.monotonicMs();
    // A time to first chunk of -1 means that no chunk came. The output size is that of the final
    // text if the stream sent one, else of the collected deltas.
    log(EventKind::polish, u"Polish stream finished"_s, host,
        {{u"polish_ms"_s, nowMs - polishStartMs},
         {u"polish_ttfb_ms"_s, reading->firstChunkMs ? *reading->firstChunkMs - polishStartMs : qint64(-1)},
         {u"stream_failed"_s, reading->error.has_value()},
         {u"chars_out"_s, reading->doneText ? reading->doneText->size() : reading->deltas.size()},
         {u"chars_in"_s, prepared.polishInputText.size()}});

    // Only the lack of a chosen text leads to the batch; an error noted in the reading does not do
    // so by itself.
    std::optional<QString> polished = reading->chosenText();
    if (!polished) {
        // A stream can also end without an error and without text, and then this fixed reason is
        // logged.
        const QString reason = reading->error.value_or(u"no_deltas"_s);
        log(EventKind::error, u"Initial polish stream returned no deltas, falling back to batch: "_s + reason, host,
            {{u"step"_s, u"initial_polish_stream_failed_fallback_batch"_s}, {u"error"_s, reason}});
        std::exception_ptr failure;
        try {
            QCoro::Task<MessageGenerationResult> batch = m_peers.aiService.polish(request);
            const MessageGenerationResult answer = co_await std::move(batch);
            polished = answer.polishedText;
        } catch (...) {
            // The exception is stored, not handled here, so that the test for a cancel or a
            // destroyed object comes first and a cancelled batch is not reported as a failed
            // polish.
            failure = std::current_exception();
        }
        if (!self || task->cancelled)
            co_return outcome;
        // The order matters: the polished text is dereferenced only when no exception was caught,
        // and in that case the batch has set it. A blank answer counts as a failure too.
        if (failure || polished->trimmed().isEmpty()) {
            // Unpolished, but delivered: the event offers the polish again.
            const QString description = failure ? FailureText::of(failure, u"polish failed"_s) : u"empty polished text"_s;
            log(EventKind::error, u"polish failed (pasting raw transcript): "_s + description, host,
                withEntry(polishRetrySet(flow, script, flow.detectedLanguage), u"error"_s, description));
            m_faultReporter.capture(u"voice.polish_failed"_s,
                                    Fault{u"PolishFailure"_s, u"VoicePipeline"_s, 0, description},
                                    {{u"mode"_s, mode},
                                     {u"stage"_s, u"polish"_s},
                                     {u"fallback"_s, u"raw_transcript"_s},
                                     {u"detected_language"_s, flow.detectedLanguage.value_or(QString())}});
            // The user still gets the words, marked as not polished.
            outcome = Polished{flow.textToPolish, false};
            co_return outcome;
        }
    }

    // Both the stream and the batch arrive here with a text set. It is finalized with the same
    // expansions the request carried, so the snippets match what was sent.
    const QString delivered = m_peers.preprocessor.finalize(*polished, prepared.snippetExpansions);
    // Counted only on this road; the returns above with unpolished text record no snippet use.
    if (!prepared.snippetHits.isEmpty())
        m_peers.delivery.recordSnippetUse(prepared.snippetHits);
    if (task->cancelled)
        co_return outcome;
    log(EventKind::polish, u"dictation polish.stream.done (%1 chars)"_s.arg(delivered.size()), host,
        {{u"mode"_s, mode},
         {u"polished"_s, delivered},
         {u"delta_chars"_s, reading->deltas.size()},
         {u"used_done_full_text"_s, reading->doneText.has_value()},
         {u"transport"_s, u"sse_stream"_s},
         {u"estimated_cost_usd"_s, DebugLogService::costForPolish(flow.textToPolish, delivered)}});
    outcome = Polished{delivered, true};
    co_return outcome;
}

// The end of a delivery: the outcome report and the bookkeeping after it.
#include "Voice/Roads/Delivery/DictationDeliveryService.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/GraphemeText.h"
#include "Core/SettingsStore.h"
#include "Models/AppContextService.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Voice/Roads/Context/DictionaryAutoLearnService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "Voice/Roads/Delivery/DictationWordCount.h"
#include "Voice/Roads/Delivery/PromptTemplateAttribution.h"
#include "Voice/Roads/Delivery/SnippetUsageBumper.h"

#include <QTimer>

using namespace Qt::StringLiterals;

// Logs first and asks phaseLost afterwards, so the result of a paste is on record even if the
// session was cancelled meanwhile. Only a session that still owns what is on show gets the
// delivered ending and the bookkeeping.
void DictationDeliveryService::complete(const FinalizedDictation &dictation, Outcome &outcome,
                                        const std::function<bool()> &phaseLost)
{
    // Both counts are taken from the polished text, not the raw transcript. The word count is
    // passed on to the later bookkeeping, which therefore uses the same figure as the log.
    const qint64 words = DictationWordCount::words(dictation.polished);
    const qint64 chars = GraphemeText::count(dictation.polished);
    logOutcome(dictation, outcome, words, chars);
    if (outcome.pasteAttempted && !outcome.answer.pasted)
        reportPasteFailure(dictation, outcome);

    // Returning here leaves the ending at its default, stopped, and skips startPostDeliveryTask,
    // so this call leads to no history record, analytics or learning.
    if (stoppedAt(u"finalizeDictation skipped phase mutation — pipeline cancelled during paste"_s,
                  u"finalize_dictation_cancelled_during_paste"_s, dictation, phaseLost, outcome.answer.pasted))
        return;
    outcome.answer.ending = DeliveryOutcome::Ending::delivered;
    startPostDeliveryTask(dictation, outcome.pasteAttempted,
                          outcome.leftOnClipboard() ? Landing::leftOnClipboard : Landing::delivered, words);
}

void DictationDeliveryService::logOutcome(const FinalizedDictation &dictation, const Outcome &outcome, qint64 words,
                                          qint64 chars)
{
    // History-only has to be tested first, since without an attempt pasted is false as well and
    // would read as a failure. A landed paste of 12 words and 64 characters gives "Dictation
    // pasted (12 words, 64 chars)".
    QString message = !outcome.pasteAttempted ? u"Dictation history-only commit ("_s
                      : outcome.answer.pasted ? u"Dictation pasted ("_s
                                              : u"Dictation paste failed ("_s;
    message += QString::number(words) + u" words, "_s + QString::number(chars) + u" chars)"_s;

    QVariantMap payload{
        {u"mode"_s, dictation.activationSource},
        {u"raw_transcript"_s, dictation.transcript},
        {u"polished"_s, dictation.polished},
        {u"host"_s, dictation.host},
        {u"pasted"_s, outcome.answer.pasted},
        {u"history_only"_s, !outcome.pasteAttempted},
        {u"host_activated"_s, outcome.hostActivated},
        {u"accessibility_granted"_s, m_peers.accessibilityGrantedNow()},
        {u"polish_enabled"_s, dictation.polishEnabled},
        {u"audio_seconds_total"_s, dictation.durationSeconds},
        {u"post_action"_s, postActionRawValue(outcome.answer.postAction)},
        {u"post_action_sent"_s, outcome.answer.postActionSent},
        {u"post_action_delay_ms"_s, outcome.postActionDelayMs},
    };
    // Present only when the road tried a paste with the host in front. Inserting replaces an equal
    // key, so a diagnostic overrides the values above, and the entries added further down override
    // the diagnostics.
    if (outcome.deliveryResult) {
        const QVariantMap diagnostics = outcome.deliveryResult->diagnosticPayload();
        for (auto it = diagnostics.cbegin(); it != diagnostics.cend(); ++it)
            payload.insert(it.key(), it.value());
    }
    if (outcome.failureReason)
        payload.insert(u"failure_reason"_s, *outcome.failureReason);
    if (outcome.leftOnClipboard())
        payload.insert(u"left_on_clipboard"_s, true);
    if (outcome.postActionHeldBack)
        payload.insert(u"post_action_held_back"_s, true);
    // A paste that did not land was not copied either: the stored event is where the user gets
    // the text back, with the key the host would have had.
    if (outcome.pasteAttempted && !outcome.answer.pasted) {
        payload.insert(u"retry_action"_s, u"paste"_s);
        payload.insert(u"text"_s, dictation.polished);
    }
    m_eventLog.log(EventKind::paste, message, dictation.host, payload);
}

// Called only for a paste that was attempted and did not land. The report carries the host and the
// circumstances but neither the transcript nor the polished text; keep it so when adding fields.
void DictationDeliveryService::reportPasteFailure(const FinalizedDictation &dictation, const Outcome &outcome)
{
    if (!m_faultReporter.isEnabled())
        return;
    // The host is part of the signature, so failures in different applications have different
    // signatures. An empty host is written as "unknown".
    const QString signature = u"voice.paste_failed|"_s + (dictation.host.isEmpty() ? u"unknown"_s : dictation.host);
    m_faultReporter.capture(signature,
                            Fault{u"PasteFailure"_s, u"DictationDelivery"_s, 0,
                                  u"Dictation paste into focused field did not land"_s},
                            {{u"level"_s, u"warning"_s},
                             {u"mode"_s, dictation.activationSource},
                             {u"stage"_s, u"paste"_s},
                             {u"host_present"_s, !dictation.host.isEmpty()},
                             {u"failure_reason"_s, outcome.failureReason.value_or(u"unknown"_s)},
                             {u"accessibility_granted"_s, m_peers.accessibilityGrantedNow()},
                             {u"host_activated"_s, outcome.hostActivated}});
}

// The lambda copies the dictation because the caller's object belongs to a coroutine that will
// have ended when the timer fires. A captured reference would dangle.
void DictationDeliveryService::startPostDeliveryTask(const FinalizedDictation &dictation, bool pasteAttempted,
                                                     Landing landing, qint64 words)
{
    // After delivery has returned; nothing runs once this service is gone.
    QTimer::singleShot(0, this, [this, dictation, pasteAttempted, landing, words] {
        runPostDelivery(dictation, pasteAttempted, landing, words);
    });
}

// Landing::delivered also covers a text that was never meant for another application, so only text
// left on the clipboard takes the other call. A missing language is stored as an empty string.
void DictationDeliveryService::persist(const FinalizedDictation &dictation, Landing landing)
{
    const QString language = dictation.language.value_or(QString());
    if (landing == Landing::leftOnClipboard)
        m_peers.records.persistLeftOnClipboard(dictation.transcript, dictation.polished, dictation.tone, language,
                                               dictation.host, dictation.durationSeconds);
    else
        m_peers.records.persistDictation(dictation.transcript, dictation.polished, dictation.tone, language,
                                         dictation.host, dictation.durationSeconds);
}

// The try-it check has to stay ahead of every other step, as each one below stores, counts or
// learns from the dictation.
void DictationDeliveryService::runPostDelivery(const FinalizedDictation &dictation, bool pasteAttempted,
                                               Landing landing, qint64 words)
{
    // The session's own try-it flag: a try-it's text is practice and leaves no trace.
    if (dictation.isSandboxedTryIt)
        return;
    const QString language = dictation.language.value_or(QString());
    persist(dictation, landing);
    // Analytics receives only sizes, never the text: 12.5 seconds of audio is sent as a duration
    // of 12500 ms.
    const QVariantMap properties{{u"duration_ms"_s, qint64(dictation.durationSeconds * 1000.0)},
                                 {u"char_count"_s, qint64(GraphemeText::count(dictation.polished))}};
    m_peers.analytics.track(u"dictation_completed"_s, properties);
    m_peers.analytics.fireFunnel(u"first_dictation"_s);
    // Every real dictation asks; the attribution ledger lets only the first one through.
    m_peers.analytics.trackMilestone(AppsFlyerProductEvent::firstRealDictation, properties);
    // The sample depends on the attempt, not on its success, so a failed paste still counts for
    // the host. A dictation kept in our own window gives no sample.
    if (pasteAttempted)
        m_peers.appContext.recordSample(dictation.host, dictation.polished, words, language);
    m_peers.autoLearn.observe(dictation.transcript, dictation.polished);
}

// Writes its record directly instead of using startPostDeliveryTask, whose timer needs another
// turn of the event loop that a quitting application may not give it.
void DictationDeliveryService::keepUndeliveredAtQuit(const FinalizedDictation &dictation)
{
    if (dictation.isSandboxedTryIt)
        return;
    // Its text is in the field already: only the key after it is left undone, a step of its own.
    if (m_landed.remove(dictation.sessionToken)) {
        persist(dictation, Landing::delivered);
        m_eventLog.log(EventKind::paste, u"Dictation pasted before quit — the key after it was not sent"_s,
                       dictation.host,
                       {{u"step"_s, u"finalize_dictation_post_action_unsent_at_quit"_s},
                        {u"mode"_s, dictation.activationSource},
                        {u"session_id"_s, dictation.sessionToken.toString(QUuid::WithoutBraces)}});
        return;
    }
    // Reached when no landed paste is known. The polished text may still be empty here, and the
    // record is written all the same.
    m_peers.records.persistUndelivered(dictation.transcript, dictation.polished, dictation.tone,
                                       dictation.language.value_or(QString()), dictation.host,
                                       dictation.durationSeconds);
    // Before its transcript the recording is all there is, and the retry's own event says so.
    if (dictation.polished.isEmpty())
        return;
    m_eventLog.log(EventKind::paste, u"Dictation not delivered before quit — kept in history"_s, dictation.host,
                   {{u"step"_s, u"finalize_dictation_unfinished_at_quit"_s},
                    {u"mode"_s, dictation.activationSource},
                    {u"session_id"_s, dictation.sessionToken.toString(QUuid::WithoutBraces)}});
}

void DictationDeliveryService::recordSnippetUse(const QList<SnippetHit> &hits)
{
    // Without a snippet store nothing is counted and no template use is reported.
    if (m_peers.snippetStore == nullptr)
        return;
    // Attribution is optional: none() takes its place so that snippets are still counted when no
    // ledger is present.
    const PromptTemplateAttribution &templates =
        m_peers.templateAttribution != nullptr ? *m_peers.templateAttribution : PromptTemplateAttribution::none();
    SnippetUsageBumper::bump(hits, *m_peers.snippetStore, m_clock, templates, m_peers.analytics);
}

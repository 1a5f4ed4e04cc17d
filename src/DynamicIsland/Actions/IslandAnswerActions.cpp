/*
 * Lets the user insert or copy the answer on the island, or rewrite the text it left in another
 * application's field. A tap resolves to an Answer through currentAnswer, and a rewrite is then
 * queued on m_rewrites as a coroutine that gets its text from the cache, the model, the history or
 * the raw transcript. Those coroutines meet in commit, which swaps the field's text and reports
 * whether the swap landed and whether the rewrite is still current; the shown answer and the tone
 * key move to the new text only when both hold. m_field remembers what the field really holds, and
 * m_inFlight keeps the answer reachable while a re-tone has the phase at processing. Coroutines
 * hold a QPointer to the object and test it after a wait before touching members.
 */
#include "DynamicIsland/Actions/IslandAnswerActions.h"

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/EventLog.h"
#include "DynamicIsland/Actions/EmptyFieldWatch.h"
#include "DynamicIsland/Actions/IslandActions.h"
#include "DynamicIsland/IslandStore.h"
#include "DynamicIsland/IslandText.h"
#include "Networking/AIService.h"
#include "Networking/FailureText.h"
#include "Networking/PolishStream.h"
#include "Networking/PolishStreamReading.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

// Turns an empty string into no value, so that "nothing chosen" is stored as absent and not as a
// choice of "". A cleared tone key or an automatic language passes through here on its way to
// AppState.
std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The key under which the unpolished transcript stands among the tones. Reverting records it as a
// step; history navigation and the language pick turn it back into "no tone" before using it.
QString rawKey()
{
    return QString::fromLatin1(IslandStore::rawToneKey);
}
}

IslandAnswerActions::IslandAnswerActions(Peers peers, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
    , m_clock(clock)
    , m_log(log)
{
    // A new dictation, or none: what an earlier answer left in a field no longer matters.
    connect(&m_peers.appState, &AppState::dictationPhaseChanged, this, [this](const DictationPhase &phase) {
        // Processing and result must keep m_field, because a rewrite passes through both. Dropping
        // it there would make the next commit search for the answer's polished text even when an
        // overtaken rewrite had already put another text in the field.
        if (phase.is(DictationPhase::Kind::idle) || phase.is(DictationPhase::Kind::listening))
            m_field.reset();
    });
}

// Finds the answer a tap refers to, or none when there is nothing to act on. With needsTranscript
// a result without a raw transcript is refused too, since re-toning and reverting both start from
// the transcript.
std::optional<IslandAnswerActions::Answer> IslandAnswerActions::currentAnswer(bool needsTranscript) const
{
    const DictationPhase phase = m_peers.appState.dictationPhase();
    // The processing phase set by a re-tone carries no text, so a second tap during it takes the
    // answer kept in m_inFlight. The transcript needs no check here: m_inFlight is filled only
    // from currentAnswer(true).
    if (phase.is(DictationPhase::Kind::processing) && m_inFlight && !m_rewrites.isIdle())
        return m_inFlight;
    if (!phase.is(DictationPhase::Kind::result) || phase.polished().isEmpty())
        return std::nullopt;
    if (needsTranscript && phase.transcript().isEmpty())
        return std::nullopt;
    // The host is read at the moment of the tap and then travels inside the Answer, so a queued
    // rewrite keeps aiming at that application even if another one comes to the front before it
    // runs.
    return Answer{phase.transcript(), phase.polished(), m_peers.focusedApp.snapshot()};
}

// Tells whether the user has cleared the field, and if so also stops the watch and closes the
// panel. A field that cannot be read gives no value and counts as not emptied, so the rewrite goes
// on; only a value that was read and is "" ends it.
bool IslandAnswerActions::fieldWasEmptied(const QString &host)
{
    const std::optional<QString> value = m_peers.emptyField.readFocusedFieldValue(host);
    if (!value || !value->isEmpty())
        return false;
    m_peers.emptyField.stop();
    m_peers.appState.resetDictationPanel();
    return true;
}

// The language a style variant is cached under: the user's override first, then the one detected
// last, or none when neither is known. With override "de" and detected "en" it gives "de".
std::optional<QString> IslandAnswerActions::language() const
{
    if (const std::optional<QString> forced = m_peers.appState.currentLanguageOverride())
        return forced;
    return m_peers.appState.lastDetectedLanguage();
}

// Builds the part of a request that re-toning and the polish editor share. The detected language
// and the override go in as separate fields instead of being merged as in language(). The
// dictionary and the snippet expansions are not set here; callers copy them from the same Prepared
// that gave them inputText.
PolishRequest IslandAnswerActions::request(const QString &inputText, const QString &toneKey, const QString &host,
                                           PolishIntensity intensity, std::optional<PolishStyleSource> styleSource,
                                           const std::optional<QString> &customPrompt,
                                           const std::optional<QStringList> &samples) const
{
    PolishRequest request;
    request.inputText = inputText;
    request.tone = toneKey;
    request.userVoiceProfile = m_peers.voiceProfile ? m_peers.voiceProfile() : QString();
    request.hostApplicationID = host;
    request.detectedLanguage = m_peers.appState.lastDetectedLanguage();
    request.requestedLanguageHint = m_peers.appState.currentLanguageOverride();
    request.polishIntensity = intensity;
    request.polishStyleSource = styleSource;
    request.customPrompt = customPrompt;
    request.sampleMessages = samples;
    return request;
}

// Moves the island to the result phase, which also ends a processing phase. Failed rewrites use it
// as well, with the earlier text, since that text is still in the field. The status is set first,
// so code reacting to the phase change already finds it.
void IslandAnswerActions::showAnswer(const QString &transcript, const QString &text)
{
    m_peers.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
    m_peers.appState.setDictationPhase(DictationPhase::result(transcript, text));
}

void IslandAnswerActions::setChipHighlight(const QString &toneKey, PolishStyleSource styleSource)
{
    // The store moves its highlight from a history step; a step that is not recorded moves it the same way.
    m_peers.store.applyChipHighlight(PolishStep{styleSource, toneKey, {}});
}

// Drops the queued and running rewrites together with the answer they were for. m_field stays,
// because a replacement that has already landed is still in the field after the cancel.
void IslandAnswerActions::cancelRewrites()
{
    m_inFlight.reset();
    m_rewrites.cancelAll();
}

// ---- Insert and copy

void IslandAnswerActions::insertCurrentAnswer()
{
    const std::optional<Answer> answer = currentAnswer(false);
    if (!answer)
        return;
    const QString host = m_peers.focusedApp.snapshot();
    // The panel closes first: a refusal, which can come at once, opens it again to say so.
    m_peers.appState.resetDictationPanel();
    // Without a deliver function the tap still closes the panel, and nothing is pasted.
    if (!m_peers.deliver)
        return;
    // Runs on by itself.
    [[maybe_unused]] auto pending = insert(answer->polished, host);
}

// Text and host are taken by value because the coroutine outlives the call that started it. An
// abandoned delivery ends without a journal entry or a message; other outcomes go to reportPaste,
// which also handles the failed ones.
QCoro::Task<> IslandAnswerActions::insert(QString text, QString host)
{
    QPointer<IslandAnswerActions> self(this);
    QCoro::Task<TextDeliveryOutcome> delivering = m_peers.deliver(
        TextDeliveryRequest::inPlace(text, host, NolvarClipboardService::Source::dictation));
    const TextDeliveryOutcome outcome = co_await std::move(delivering);
    if (!self || outcome.abandoned)
        co_return;
    IslandActions::reportPaste(self->m_log, self->m_peers.appState, u"Island answer inserted"_s,
                               u"island_answer_insert_delivered"_s, text, host, outcome);
}

void IslandAnswerActions::copyCurrentAnswerToClipboard()
{
    // While a re-tone is running this copies the text from before it, because currentAnswer then
    // returns the answer the re-tone started with.
    if (const std::optional<Answer> answer = currentAnswer(false); answer && m_peers.copy)
        m_peers.copy(answer->polished, answer->host);
}

// ---- Replacement

QString IslandAnswerActions::fieldText(const Answer &answer) const
{
    // Gives the text a replacement has to look for. Say the answer shows "A" and a rewrite to "B"
    // lands after being overtaken: the answer still says "A", but m_field says "B", and the next
    // commit must search for "B". Transcript and host must both match, so a record from another
    // dictation or application is not used.
    if (m_field && m_field->transcript == answer.transcript && m_field->host == answer.host)
        return m_field->text;
    return answer.polished;
}

// Turns an exception from the AI service into a failure text, so callers test `text` instead of
// catching. No member is touched after the wait, which lets callers check their own QPointer once
// this returns.
QCoro::Task<IslandAnswerActions::BatchPolish> IslandAnswerActions::batchPolish(PolishRequest polish)
{
    BatchPolish result;
    try {
        QCoro::Task<MessageGenerationResult> batch = m_peers.ai.polish(std::move(polish));
        const MessageGenerationResult polished = co_await std::move(batch);
        result.text = polished.polishedText;
    } catch (...) {
        result.failure = FailureText::of(std::current_exception(), u"polish failed"_s);
    }
    co_return result;
}

// The step in which rewrites change the field. It returns {replaced, current}: {true, true} lets
// the caller publish the new text, {true, false} means it landed but something newer took over,
// and {false, true} means the failure has already been logged and shown here. If the object is
// gone the result is an empty Commit, so callers test `self` before anything else.
QCoro::Task<IslandAnswerActions::Commit> IslandAnswerActions::commit(IslandRewriteQueue::Token token, Answer answer,
                                                                     QString next, QString step)
{
    QPointer<IslandAnswerActions> self(this);
    // Looked up when the job runs and not when it was queued, so a rewrite that landed in between
    // is taken into account.
    const QString previous = fieldText(answer);
    bool replaced = false;
    try {
        QCoro::Task<bool> replacing = m_peers.replace(previous, next, answer.host);
        replaced = co_await std::move(replacing);
    } catch (...) {
        // An exception counts as a replacement that did not happen and takes the same path as a
        // plain false.
        replaced = false;
    }
    if (!self)
        co_return Commit{};
    // What the field holds is a fact even for a rewrite that was overtaken meanwhile.
    if (replaced)
        m_field = Field{answer.transcript, answer.host, next};
    // An overtaken rewrite leaves without a log entry, a message or a phase change: the island now
    // belongs to whatever replaced it.
    if (token.cancelled())
        co_return Commit{replaced, false};
    if (!replaced) {
        m_log.log(EventKind::error, u"Answer rewrite not applied: the pasted text could not be replaced"_s, answer.host,
                  {{u"step"_s, u"answer_rewrite_not_replaced"_s},
                   {u"rewrite"_s, step},
                   {u"host"_s, answer.host},
                   {u"polished_chars"_s, qint64(next.size())}});
        // Puts the text still in the field back on the island. After a re-tone this is also what
        // takes the phase out of processing; without it the panel would keep waiting.
        showAnswer(answer.transcript, previous);
        m_peers.store.flashNotRecognized(
            islandText(QT_TRANSLATE_NOOP("IslandStore", "Couldn’t change the text in the app")));
    }
    co_return Commit{replaced, true};
}

// ---- Re-tone

void IslandAnswerActions::retoneCurrentAnswer(PolishStyleSource styleSource)
{
    // A tone needs a key, which this overload does not have, so Tone is ignored. The other sources
    // are passed on with an empty key.
    if (styleSource == PolishStyleSource::Tone)
        return;
    retoneCurrentAnswer(QString(), styleSource, false);
}

// Rewrites the current answer in another style, from the cache when it can and from the model
// otherwise. forceRefresh skips the cache lookup but not the other checks. An answer without a
// transcript or a host is left alone.
void IslandAnswerActions::retoneCurrentAnswer(const QString &toneKey, PolishStyleSource styleSource, bool forceRefresh)
{
    const std::optional<Answer> answer = currentAnswer(true);
    if (!answer || answer->host.isEmpty())
        return;
    const QString sourceName = PolishStyleSources::rawValue(styleSource);
    // Read here before fieldWasEmptied so that the aborted tap can be journalled with its tone and
    // source; fieldWasEmptied then reads the field again and closes the panel. The tap ends here
    // in either case.
    if (const std::optional<QString> value = m_peers.emptyField.readFocusedFieldValue(answer->host);
        value && value->isEmpty()) {
        m_log.log(EventKind::gateDrop, u"Chip-tap retone aborted — focused field is empty"_s, answer->host,
                  {{u"step"_s, u"answer_chip_retone_aborted_empty_field"_s},
                   {u"tone_key"_s, toneKey},
                   {u"style_source"_s, sourceName},
                   {u"host"_s, answer->host}});
        fieldWasEmptied(answer->host);
        return;
    }
    // Fixed once for the whole tap: the cache is searched under this language, and streamRewrite
    // stores its result under the same one.
    const std::optional<QString> lang = language();
    if (!forceRefresh) {
        if (const std::optional<QString> cached = m_peers.store.cachedStyleVariant(styleSource, toneKey, lang)) {
            // The wanted text is already the answer, so only the highlight moves. Nothing is
            // replaced and no history step is added.
            if (*cached == answer->polished) {
                setChipHighlight(toneKey, styleSource);
                return;
            }
            const QString text = *cached;
            // Queued without cancelling earlier rewrites and without the processing phase, since
            // there is no reply from the model to wait for.
            m_rewrites.enqueue([this, answer = *answer, toneKey, styleSource, text](IslandRewriteQueue::Token token) {
                return cacheRewrite(token, answer, toneKey, styleSource, text);
            });
            return;
        }
    }
    // A new re-polish replaces whatever re-polish or rewrite was still to come.
    m_rewrites.cancelAll();
    m_inFlight = answer;
    // Set before the job is queued, so that the result the job shows comes after processing and is
    // not covered by it. m_inFlight is filled just before, which keeps currentAnswer working as
    // soon as queued work exists.
    m_peers.appState.setDictationPhase(DictationPhase::processing());
    m_rewrites.enqueue([this, answer = *answer, toneKey, styleSource, lang](IslandRewriteQueue::Token token) {
        return streamRewrite(token, answer, toneKey, styleSource, lang);
    });
}

QCoro::Task<> IslandAnswerActions::cacheRewrite(IslandRewriteQueue::Token token, Answer answer, QString toneKey,
                                                PolishStyleSource styleSource, QString text)
{
    QPointer<IslandAnswerActions> self(this);
    QCoro::Task<Commit> committing = commit(token, answer, text, u"cache"_s);
    const Commit done = co_await std::move(committing);
    if (!self || !done.current || !done.replaced)
        co_return;
    // Only a tone changes the remembered tone key; a custom prompt or samples leave the previous
    // one in place. streamRewrite follows the same rule.
    if (styleSource == PolishStyleSource::Tone)
        m_peers.appState.setLastPolishToneKey(toneKey);
    showAnswer(answer.transcript, text);
    setChipHighlight(toneKey, styleSource);
    m_peers.store.appendPolishStep(PolishStep{styleSource, toneKey, text});
    m_log.log(EventKind::perfStep, u"Answer chip retone served from cache (replaced=true)"_s, answer.host,
              {{u"step"_s, u"answer_chip_retone_cache_hit"_s},
               {u"tone_key"_s, toneKey},
               {u"style_source"_s, PolishStyleSources::rawValue(styleSource)},
               {u"polished_chars"_s, qint64(text.size())},
               {u"ax_replaced"_s, true}});
}

// Re-polishes the raw transcript by stream, falls back to one batch request when the stream gives
// no usable text, and commits the result. After each wait on the model it stops if it was
// cancelled, without touching the phase, because a newer job may have set it.
QCoro::Task<> IslandAnswerActions::streamRewrite(IslandRewriteQueue::Token token, Answer answer, QString toneKey,
                                                 PolishStyleSource styleSource, std::optional<QString> lang)
{
    QPointer<IslandAnswerActions> self(this);
    const QString sourceName = PolishStyleSources::rawValue(styleSource);
    const std::optional<QString> detected = m_peers.appState.lastDetectedLanguage();
    const std::optional<QString> requested = m_peers.appState.currentLanguageOverride();
    m_log.log(EventKind::polish,
              u"Answer chip retone polish.stream.start tone=%1 source=%2 intensity=rewrite detected=%3 requested=%4 chars=%5"_s
                  .arg(toneKey, sourceName, detected.value_or(u"auto"_s), requested.value_or(u"none"_s))
                  .arg(answer.transcript.size()),
              answer.host,
              {{u"step"_s, u"answer_chip_retone_stream_start"_s},
               {u"tone_key"_s, toneKey},
               {u"style_source"_s, sourceName},
               {u"intensity"_s, u"rewrite"_s},
               {u"language_detected_transcript"_s, detected.value_or(QString())},
               {u"language_requested_override"_s, requested.value_or(QString())},
               {u"raw_chars"_s, qint64(answer.transcript.size())}});

    const PolishStyleWirePayload style = PolishStyleSources::wirePayload(
        styleSource, m_peers.store.editingPolishCustomPrompt(), m_peers.store.editingPolishSampleMessages());
    std::optional<PolishStyleSource> requestSource;
    if (style.polishStyleSource)
        requestSource = PolishStyleSources::fromRawValue(*style.polishStyleSource);
    // Starts from the transcript and not from the polished text, so that switching from one tone
    // to another and back does not stack one rewrite on another.
    const DictationTextPreprocessor::Prepared prepared =
        m_peers.preprocessor.prepare(answer.transcript, answer.host, true);
    PolishRequest polish = request(prepared.polishInputText, toneKey, answer.host, PolishIntensity::Rewrite,
                                   requestSource, style.customPrompt, style.sampleMessages);
    polish.dictionary = prepared.dictionary;
    polish.snippetExpansions = prepared.snippetExpansions;

    auto reading = std::make_shared<StreamReading>();
    {
        std::shared_ptr<PolishStream> stream = m_peers.ai.polishStreamed(polish);
        const std::weak_ptr<PolishStream> weak = stream;
        // The queue gets a weak pointer, so the abort callback does not keep the stream alive.
        // Once the stream is gone the callback does nothing.
        m_rewrites.setAbort([weak] {
            if (const std::shared_ptr<PolishStream> live = weak.lock())
                live->cancel();
        });
        QCoro::Task<> streaming = readPolishStream(stream, reading, &m_clock);
        co_await std::move(streaming);
    }
    if (!self || token.cancelled())
        co_return;

    std::optional<QString> chosen = reading->chosenText();
    // No chosen text covers both a stream that failed and one that ended without usable text; the
    // second has no error, hence the "no deltas" wording. The same request is then sent again as a
    // batch.
    if (!chosen) {
        const QString description = reading->error.value_or(u"no deltas"_s);
        m_log.log(EventKind::error, u"Answer chip retone stream failed, falling back to batch: "_s + description,
                  answer.host,
                  {{u"step"_s, u"answer_chip_retone_stream_failed"_s},
                   {u"tone_key"_s, toneKey},
                   {u"error"_s, reading->error.value_or(u"no_deltas"_s)}});
        QCoro::Task<BatchPolish> batch = batchPolish(polish);
        const BatchPolish polished = co_await std::move(batch);
        if (!self || token.cancelled())
            co_return;
        chosen = polished.text;
        if (!chosen) {
            const QString &reason = polished.failure;
            m_log.log(EventKind::error, u"Answer chip retone batch fallback failed: "_s + reason, answer.host,
                      {{u"step"_s, u"answer_chip_retone_fallback_failed"_s},
                       {u"tone_key"_s, toneKey},
                       {u"error"_s, reason}});
            // Both ways failed and the field was not touched, so the island returns to the text
            // fieldText knows to be there.
            showAnswer(answer.transcript, fieldText(answer));
            co_return;
        }
    }
    // Uses the expansions from the same prepare call that produced the request text. The finished
    // text goes to the field, the cache and the history, while the character counts logged below
    // measure the model's reply before this step.
    const QString final = m_peers.preprocessor.finalize(*chosen, prepared.snippetExpansions);
    QCoro::Task<Commit> committing = commit(token, answer, final, u"retone"_s);
    const Commit done = co_await std::move(committing);
    if (!self || !done.current || !done.replaced)
        co_return;
    if (styleSource == PolishStyleSource::Tone)
        m_peers.appState.setLastPolishToneKey(toneKey);
    showAnswer(answer.transcript, final);
    setChipHighlight(toneKey, styleSource);
    m_peers.store.cacheStyleVariant(final, styleSource, toneKey, lang);
    m_peers.store.appendPolishStep(PolishStep{styleSource, toneKey, final});
    m_log.log(EventKind::polish,
              u"Answer chip retone polish.stream.done tone=%1 source=%2 chars=%3 replaced=true"_s
                  .arg(toneKey, sourceName)
                  .arg(chosen->size()),
              answer.host,
              {{u"step"_s, u"answer_chip_retone_stream_complete"_s},
               {u"tone_key"_s, toneKey},
               {u"style_source"_s, sourceName},
               {u"intensity"_s, u"rewrite"_s},
               {u"polished_chars"_s, qint64(chosen->size())},
               {u"ax_replaced"_s, true},
               {u"source"_s, u"raw_transcript"_s},
               {u"transport"_s, u"sse_stream"_s},
               {u"delta_chars"_s, qint64(reading->deltas.size())},
               {u"used_done_full_text"_s, reading->doneText.has_value()}});
}

// ---- Revert and history

void IslandAnswerActions::revertCurrentAnswerToRaw()
{
    const std::optional<Answer> answer = currentAnswer(true);
    // The order matters: fieldWasEmptied closes the panel when it returns true, so it runs only
    // once there is an answer with a host.
    if (!answer || answer->host.isEmpty() || fieldWasEmptied(answer->host))
        return;
    m_rewrites.enqueue(
        [this, answer = *answer](IslandRewriteQueue::Token token) { return revertRewrite(token, answer); });
}

// Writes the transcript as it was recorded, without prepare or finalize. Afterwards transcript and
// polished text are equal, no tone is remembered, and the raw key stands in the history, so the
// user can step back to it.
QCoro::Task<> IslandAnswerActions::revertRewrite(IslandRewriteQueue::Token token, Answer answer)
{
    QPointer<IslandAnswerActions> self(this);
    QCoro::Task<Commit> committing = commit(token, answer, answer.transcript, u"revert"_s);
    const Commit done = co_await std::move(committing);
    if (!self || !done.current || !done.replaced)
        co_return;
    m_peers.appState.setLastPolishToneKey(std::nullopt);
    showAnswer(answer.transcript, answer.transcript);
    setChipHighlight(rawKey(), PolishStyleSource::Tone);
    m_peers.store.appendPolishStep(PolishStep{PolishStyleSource::Tone, rawKey(), answer.transcript});
    m_log.log(EventKind::perfStep, u"Answer reverted to raw transcript (replaced=true)"_s, answer.host,
              {{u"step"_s, u"answer_revert_to_raw"_s},
               {u"transcript_chars"_s, qint64(answer.transcript.size())},
               {u"ax_replaced"_s, true}});
}

void IslandAnswerActions::applyHistoryStep(const PolishStep &step)
{
    const std::optional<Answer> answer = currentAnswer(false);
    // A step whose text is already the shown answer is skipped before the field is read, which
    // avoids replacing a text with itself.
    if (!answer || answer->host.isEmpty() || step.text == answer->polished || fieldWasEmptied(answer->host))
        return;
    m_rewrites.enqueue(
        [this, answer = *answer, step](IslandRewriteQueue::Token token) { return historyRewrite(token, answer, step); });
}

// Puts an earlier step's text back. No step is appended, because this one came from the history
// and adding it again would duplicate it.
QCoro::Task<> IslandAnswerActions::historyRewrite(IslandRewriteQueue::Token token, Answer answer, PolishStep step)
{
    QPointer<IslandAnswerActions> self(this);
    QCoro::Task<Commit> committing = commit(token, answer, step.text, u"history"_s);
    const Commit done = co_await std::move(committing);
    if (!self || !done.current || !done.replaced)
        co_return;
    // Remembers a tone only if the step really names one. A Tone step with key "formal" sets
    // "formal"; a Samples step, an empty key or the raw key clears the remembered tone, unlike
    // cacheRewrite, which leaves it alone for other sources.
    const bool namesTone = step.styleSource == PolishStyleSource::Tone && !step.toneKey.isEmpty() && step.toneKey != rawKey();
    m_peers.appState.setLastPolishToneKey(namesTone ? std::optional<QString>(step.toneKey) : std::nullopt);
    showAnswer(answer.transcript, step.text);
    m_log.log(EventKind::perfStep, u"Polish history navigation (replaced=true)"_s, answer.host,
              {{u"step"_s, u"polish_history_navigate"_s},
               {u"style_source"_s, PolishStyleSources::rawValue(step.styleSource)},
               {u"tone_key"_s, step.toneKey},
               {u"polished_chars"_s, qint64(step.text.size())},
               {u"ax_replaced"_s, true}});
}

// ---- Polish editor

void IslandAnswerActions::beginPolishEditingFromAnswer()
{
    const std::optional<Answer> answer = currentAnswer(false);
    if (!answer || !m_peers.resolvePolish)
        return;
    // The lambda captures nothing and takes its values as parameters, because parameters are kept
    // in the coroutine's frame. The lambda object itself is gone after this statement, so captures
    // would dangle once the coroutine resumes.
    [](QPointer<IslandAnswerActions> self, Answer answer) -> QCoro::Task<> {
        QCoro::Task<EffectivePolishSettings> resolving = self->m_peers.resolvePolish(answer.host);
        const EffectivePolishSettings resolved = co_await std::move(resolving);
        if (!self)
            co_return;
        self->m_peers.store.beginPolishEditing(answer.polished, answer.transcript, answer.host, resolved.intensity,
                                               resolved.toneKey);
    }(QPointer<IslandAnswerActions>(this), *answer);
}

void IslandAnswerActions::applyPolishEditingDraft(const PolishEditDraft &draft)
{
    if (!draft.hostBundleID.isEmpty()) {
        if (const std::optional<QString> value = m_peers.emptyField.readFocusedFieldValue(draft.hostBundleID);
            value && value->isEmpty()) {
            m_log.log(EventKind::gateDrop, u"Polish editor apply aborted — focused field is empty"_s, draft.hostBundleID,
                      {{u"step"_s, u"polish_editor_apply_aborted_empty_field"_s},
                       {u"intensity"_s, PolishIntensities::rawValue(draft.intensity)},
                       {u"tone_key"_s, draft.toneKey},
                       {u"host"_s, draft.hostBundleID}});
            fieldWasEmptied(draft.hostBundleID);
            return;
        }
    }
    // Fast makes no request to the model, so there is no wait to show.
    if (draft.intensity != PolishIntensity::Fast)
        m_peers.appState.setDictationPhase(DictationPhase::processing());
    m_rewrites.enqueue([this, draft](IslandRewriteQueue::Token token) { return editorRewrite(token, draft); });
}

// Applies the editor's draft: optional polish, finalize, commit, then the application's settings,
// and last the island's own state. The draft is held by value, so the job does not depend on the
// editor staying open.
QCoro::Task<> IslandAnswerActions::editorRewrite(IslandRewriteQueue::Token token, PolishEditDraft draft)
{
    QPointer<IslandAnswerActions> self(this);
    const QString host = draft.hostBundleID;
    const QString intensityName = PolishIntensities::rawValue(draft.intensity);
    const bool toneSource = draft.polishStyleSource == PolishStyleSource::Tone;
    const DictationTextPreprocessor::Prepared prepared = m_peers.preprocessor.prepare(draft.rawTranscript, host, true);
    // For Fast this prepared transcript is already the text to finalize; the other intensities
    // overwrite it with the model's reply.
    QString text = prepared.polishInputText;
    if (draft.intensity != PolishIntensity::Fast) {
        std::optional<QString> prompt;
        std::optional<QStringList> samples;
        if (draft.polishStyleSource == PolishStyleSource::CustomPrompt)
            prompt = nonEmpty(draft.customPrompt.trimmed());
        if (draft.polishStyleSource == PolishStyleSource::Samples) {
            QStringList kept;
            for (const QString &sample : draft.sampleMessages) {
                // Blank samples are dropped and the rest trimmed: {" Hi ", "  "} becomes {"Hi"}.
                // If nothing is left, samples stay absent and no empty list is sent.
                if (!sample.trimmed().isEmpty())
                    kept.append(sample.trimmed());
            }
            if (!kept.isEmpty())
                samples = kept;
        }
        PolishRequest polish = request(prepared.polishInputText, draft.toneKey, host, draft.intensity,
                                       toneSource ? std::nullopt : std::optional(draft.polishStyleSource), prompt,
                                       samples);
        polish.dictionary = prepared.dictionary;
        polish.snippetExpansions = prepared.snippetExpansions;
        QCoro::Task<BatchPolish> batch = batchPolish(polish);
        const BatchPolish polished = co_await std::move(batch);
        if (!self || token.cancelled())
            co_return;
        if (!polished.text) {
            const QString &reason = polished.failure;
            m_log.log(EventKind::error, u"polish-editor apply failed: "_s + reason, host,
                      {{u"step"_s, u"polish_editor_apply_failed"_s},
                       {u"intensity"_s, intensityName},
                       {u"tone_key"_s, draft.toneKey},
                       {u"error"_s, reason}});
            // The tone of the answer shown again is the draft's only when the draft chose a tone.
            if (toneSource)
                m_peers.appState.setLastPolishToneKey(nonEmpty(draft.toneKey));
            showAnswer(draft.rawTranscript, draft.originalPolished);
            co_return;
        }
        text = *polished.text;
    }
    const QString final = m_peers.preprocessor.finalize(text, prepared.snippetExpansions);
    // Built from the draft and not from currentAnswer, which may find nothing while the phase is
    // processing. originalPolished is the text to search for unless m_field knows a newer one.
    const Answer answer{draft.rawTranscript, draft.originalPolished, host};
    QCoro::Task<Commit> committing = commit(token, answer, final, u"polish_editor"_s);
    const Commit done = co_await std::move(committing);
    if (!self)
        co_return;
    // The user chose these settings for the application whatever became of this one text.
    if (!host.isEmpty()) {
        // Loads the stored settings and changes only the edited ones, so the application's other
        // settings survive the save. A tone override is written only for a draft that chose a
        // tone. This comes before the check on `done`, so a replacement that failed still leaves
        // the settings saved.
        PerAppSettings settings = m_peers.perApp.settings(host);
        settings.polishIntensity = draft.intensity;
        settings.polishStyleSource = draft.polishStyleSource;
        if (toneSource)
            settings.tonePresetOverride = draft.toneKey;
        m_peers.perApp.save(settings);
    }
    if (!done.current || !done.replaced)
        co_return;
    // Clearing must come before caching, or the variant just made would be thrown out with the old
    // ones.
    m_peers.store.clearToneVariantCache();
    m_peers.store.cacheStyleVariant(final, draft.polishStyleSource, draft.toneKey, language());
    m_peers.store.appendPolishStep(PolishStep{draft.polishStyleSource, draft.toneKey, final});
    if (toneSource)
        m_peers.appState.setLastPolishToneKey(nonEmpty(draft.toneKey));
    showAnswer(draft.rawTranscript, final);
    setChipHighlight(toneSource ? draft.toneKey : QString(), draft.polishStyleSource);
    m_log.log(EventKind::perfStep, u"polish-editor apply complete (replaced=%1)"_s.arg(flag(true)), host,
              {{u"step"_s, u"polish_editor_apply_complete"_s},
               {u"intensity"_s, intensityName},
               {u"style_source"_s, PolishStyleSources::rawValue(draft.polishStyleSource)},
               {u"tone_key"_s, draft.toneKey},
               {u"polished_chars"_s, qint64(text.size())},
               {u"ax_replaced"_s, true}});
}

// ---- Language

void IslandAnswerActions::languagePicked(const std::optional<QString> &code)
{
    // No code means automatic detection. Spaces and tabs are cut from both ends, so " de\t" gives
    // "de", and a code of blanks alone clears the override just as a missing one does.
    QString trimmed = code.value_or(QString());
    while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t'))
        trimmed.chop(1);
    // Set before the re-tone, which reads the override for its request. It stays set even when
    // there is no answer to rewrite.
    m_peers.appState.setCurrentLanguageOverride(nonEmpty(trimmed));
    QString tone = m_peers.store.lastAppliedChipToneKey().value_or(QString());
    if (tone == rawKey())
        tone.clear();
    m_log.log(EventKind::perfStep, u"Language picker selection: "_s + (trimmed.isEmpty() ? u"auto"_s : trimmed), {},
              {{u"step"_s, u"island_language_picker_selection"_s},
               {u"language_override"_s, trimmed},
               {u"tone_for_retone"_s, tone}});
    // Keeps the tone last applied; with none, or after a revert to raw, the key is empty. The
    // refresh is forced so that picking a language asks the model again and does not reuse a
    // cached variant.
    retoneCurrentAnswer(tone, PolishStyleSource::Tone, true);
}

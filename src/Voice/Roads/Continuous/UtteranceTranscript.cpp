// The end of the always-on processing: the transcription's outcome, the guards against invented
// text, the session's language and the entry handed to the join window.
#include "Voice/Roads/Continuous/LiveUtteranceProcessing.h"

#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Networking/AIServiceError.h"
#include "Networking/BackendError.h"
#include "Voice/Roads/Cleanup/WhisperHallucinationFilter.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Continuous/UtteranceInProcessing.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <cmath>

using namespace Qt::StringLiterals;
using Drop = UtteranceReport::Drop;
using Reject = SessionTrustService::RejectReason;

namespace
{
// Characters as a reader counts them.
int characterCount(const QString &text)
{
    // Counts grapheme clusters, so a letter followed by a combining accent is one character. Each
    // boundary after the start adds one: "ab" stops at 1 and 2, then the finder returns -1 and the
    // count is 2. Testing for more than 0 also ends the loop at once on empty text.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

int wordCount(const QString &text)
{
    // Runs of whitespace act as one separator and empty parts are skipped, so text with leading or
    // doubled spaces isn't overcounted and empty text gives 0.
    return int(text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts).size());
}

// A quiet microphone sets both flags, an empty transcript only emptyOrQuiet, and other failures
// neither. transcriptionFailed shows an alert and keeps the audio only when emptyOrQuiet is false.
struct TranscribeFailure {
    QString description;
    bool emptyOrQuiet = false;
    bool quiet = false;
};

// Rethrows the stored exception to learn its type, so the pointer must not be null. The two
// service errors are caught ahead of std::exception to keep their own descriptions. Anything that
// isn't a std::exception falls out of the last handler and is described as an unavailable network.
TranscribeFailure describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AIServiceError &failure) {
        return {failure.errorDescription(),
                failure.kind() == AIServiceError::Kind::QuietMic || failure.kind() == AIServiceError::Kind::EmptyTranscript,
                failure.kind() == AIServiceError::Kind::QuietMic};
    } catch (const BackendError &failure) {
        return {failure.errorDescription()};
    } catch (const std::exception &failure) {
        return {QString::fromLocal8Bit(failure.what())};
    } catch (...) {
    }
    return {AIServiceError::networkUnavailable().errorDescription()};
}

double msSince(const QDateTime &start, const QDateTime &now)
{
    // A start that was never set gives 0.0, so a zero in the logged timings can mean that the step
    // was not timed.
    return start.isValid() ? double(start.msecsTo(now)) : 0.0;
}
}

// Needs u.transcription to be set, as it is dereferenced unchecked. A returned entry goes on to
// the join window; on none, the reason has been dealt with by transcriptionFailed, cancelled or
// guardedOut.
std::optional<PendingUtterance> LiveUtteranceProcessing::finish(Utterance &u)
{
    const Transcription &transcription = *u.transcription;
    // Failure is looked at before cancellation, so an utterance whose transcription failed is
    // reported as failed even when a newer one has arrived. Past this block the result may be
    // dereferenced.
    if (!transcription.result) {
        transcriptionFailed(u, transcription.error);
        return std::nullopt;
    }
    if (cancelled(u, u"Pipeline cancelled (next utterance arrived while this one was still processing)"_s))
        return std::nullopt;
    const VoiceTranscribeResult &result = *transcription.result;
    // Trimming comes first so that outer whitespace doesn't count as removed text. With 40
    // characters trimmed and 28 left after stripEdges, the event reports 12 removed and 28
    // remaining.
    const QString trimmed = result.text.trimmed();
    const QString cleaned = WhisperHallucinationFilter::stripEdges(trimmed, m_settings);
    const int characters = characterCount(cleaned);
    if (const int removed = characterCount(trimmed) - characters; removed > 0)
        log(EventKind::transcribe, u"Whisper hallucination suffix stripped (%1 chars removed)"_s.arg(removed), u,
            {{u"audio_seconds"_s, u.kept.durationSeconds}, {u"remaining_transcript_chars"_s, characters}});
    // The guards must run before trust is recorded and the language learned. Otherwise a
    // transcript that gets dropped would count as an accepted utterance and could change the
    // session's language hint.
    if (guardedOut(u, cleaned, result))
        return std::nullopt;

    // An utterance without a verification gets a default VerifyResult, so the log lines below can
    // read r freely. The entry still receives the optional itself, which keeps "not verified"
    // apart from a low reading.
    const VerifyResult r = u.verification.value_or(VerifyResult{});
    const OwnerVoiceGate::Outcome &g = u.gate;
    const QString mic = micUID(u);
    const QDateTime now = m_clock.now();
    // An utterance that bypassed the speaker gate only reads the session trust; it is not recorded
    // as accepted, since its voice was not what let it through.
    if (u.kept.bypassSpeakerGate)
        u.trust = m_peers.sessionTrust.snapshot(now);
    else
        u.trust = m_peers.sessionTrust.recordAcceptedUtterance(
            SessionTrustService::AcceptedUtterance{g.effectiveScore, g.combinedThreshold, u.kept.durationSeconds, mic,
                                                   g.graceApplied, g.replayDetected, u.stats.synthesizerMean,
                                                   u.stats.singingMean, r.hnr},
            now);
    if (g.effectiveScore >= confidentScore)
        m_peers.verifier.recordConfidentVerify();

    // Strong identity takes precedence over grace, and an unlisted grace kind falls back to the
    // plain wording. The suffix stays empty when the score passed by itself.
    QString suffix;
    if (u.verification && r.strongIdentityUsed)
        suffix = u" via strong identity"_s;
    else if (g.graceApplied)
        suffix = g.graceKind == u"cold_start"_s ? u" via cold-start grace"_s
            : g.graceKind == u"borderline"_s    ? u" via borderline grace"_s
                                                : u" via grace"_s;
    QVariantMap match{{u"cosine"_s, r.cosine},
                      {u"effective_score"_s, g.effectiveScore},
                      {u"combined_threshold"_s, g.combinedThreshold},
                      {u"decision_threshold"_s, g.decisionThreshold},
                      {u"speaker_grace_kind"_s, g.graceKind},
                      {u"audio_seconds"_s, u.kept.durationSeconds},
                      {u"transcript_chars"_s, characters},
                      {u"verify_ms"_s, u.verifyMs},
                      {u"used_ecapa"_s, g.usedEmbedding},
                      {u"session_prestarted_whisper"_s, u.prestarted}};
    if (u.trust)
        appendSessionTrustSnapshot(match, *u.trust);
    if (u.archived)
        match.insert(u"audio_archive_path"_s, *u.archived);
    // The threshold printed here is the decision threshold, while the trust record above received
    // the combined one; the payload carries both. With percentages of 82 and 75 and a borderline
    // grace, the line reads "combined 82% (≥ 75% via borderline grace)".
    log(EventKind::voiceMatch,
        u"Voice match: combined %1% (≥ %2%%3) — MFCC %4% × pitch %5% ✓ (%6 chars)"_s.arg(
            QString::number(OwnerVoiceGate::percent(g.effectiveScore)),
            QString::number(OwnerVoiceGate::percent(g.decisionThreshold)), suffix,
            QString::number(OwnerVoiceGate::percent(r.mfccCosine)), QString::number(OwnerVoiceGate::percent(r.pitchFactor)),
            QString::number(characters)),
        u, match);

    // The placeholders "?" and "auto" are for the status and log only. The entry below takes
    // result.language as it is, so a missing language stays missing.
    const QString language = result.language.value_or(u"?"_s);
    const QString hint = u.hint.value_or(u"auto"_s);
    u.report.status = u"Whisper [%1, hint=%2] completed"_s.arg(language, hint);
    // The cost is worked out per minute of audio: 30 seconds is 0.5 × 0.003 = 0.0015. A negative
    // duration is raised to 0 and so costs nothing.
    QVariantMap transcribed{{u"language"_s, language},
                            {u"hint"_s, hint},
                            {u"audio_seconds"_s, u.kept.durationSeconds},
                            {u"transcript_chars"_s, characters},
                            {u"cosine"_s, r.cosine},
                            {u"estimated_cost_usd"_s, std::max(u.kept.durationSeconds, 0.0) / 60.0 * 0.003},
                            {u"session_prestarted_whisper"_s, u.prestarted}};
    // Has to come before the event is logged, because it adds the detected script and the saved
    // language to the same payload.
    learnLanguage(cleaned, result, transcribed);
    // Waiting and total time have different starts. If the speculative start was at 0 ms, the wait
    // began at 900 and the clock now reads 1500, the wait is 600 ms and the total 1500 ms. The
    // total is logged under two keys.
    const double waitMs = msSince(u.waitStart, m_clock.now());
    const double totalMs = msSince(u.speculativeStart, m_clock.now());
    transcribed.insert(u"whisper_ms"_s, totalMs);
    transcribed.insert(u"whisper_wait_ms"_s, waitMs);
    transcribed.insert(u"whisper_total_ms"_s, totalMs);
    if (u.trust)
        appendSessionTrustSnapshot(transcribed, *u.trust);
    if (u.archived)
        transcribed.insert(u"audio_archive_path"_s, *u.archived);
    log(EventKind::transcribe,
        u"Whisper %1 ms [%2, hint=%3] (%4 chars)"_s.arg(QString::number(qRound64(totalMs)), language, hint,
                                                       QString::number(characters)),
        u, transcribed);

    PendingUtterance entry;
    entry.text = cleaned;
    entry.host = u.kept.host;
    entry.window = u.kept.window;
    entry.captureID = u.kept.captureID;
    // An unknown capture end becomes an invalid QDateTime, so a reader of endedAt has to check
    // isValid before calculating with it.
    entry.endedAt = u.captureEnd.value_or(QDateTime());
    entry.durationSeconds = u.kept.durationSeconds;
    entry.language = result.language;
    entry.verification = u.verification;
    entry.micUID = mic;
    entry.archivedAudioPath = u.archived;
    return entry;
}

// Tries three guards in turn, and the first that matches fills in the report, rejects the
// utterance, logs the drop and returns true. All three count as Drop::empty; the status line and
// the event tell them apart. False leaves the report untouched.
bool LiveUtteranceProcessing::guardedOut(Utterance &u, const QString &cleaned, const VoiceTranscribeResult &result)
{
    const double score = u.gate.effectiveScore;
    const int characters = characterCount(cleaned);
    if (cleaned.isEmpty()) {
        u.report.drop = Drop::empty;
        u.report.status = u"empty transcript"_s;
        // The rejection is made before u.trust is read for the payload. finish sets u.trust only
        // after the guards, so it may be unset here and has to be tested.
        reject(u, Reject::whisperEmpty, score);
        QVariantMap payload{{u"audio_seconds"_s, u.kept.durationSeconds},
                            {u"language_hint"_s, u.hint.value_or(u"auto"_s)},
                            {u"whisper_language"_s, result.language.value_or(u"?"_s)}};
        if (u.trust)
        appendSessionTrustSnapshot(payload, *u.trust);
        payload.insert(DeliveryDrop::endsDeliveryKey(), true);
        log(EventKind::gateDrop, u"Whisper returned EMPTY (likely silence or bad mic)"_s, u, payload);
        return true;
    }
    // Empty text has returned above, so the filter is asked only about text with something in it.
    if (WhisperHallucinationFilter::isLikely(cleaned, m_settings)) {
        u.report.drop = Drop::empty;
        u.report.status = u"hallucination filtered"_s;
        reject(u, Reject::hallucination, score);
        QVariantMap payload{{u"audio_seconds"_s, u.kept.durationSeconds}, {u"transcript_chars"_s, characters}};
        if (u.trust)
        appendSessionTrustSnapshot(payload, *u.trust);
        payload.insert(DeliveryDrop::endsDeliveryKey(), true);
        log(EventKind::gateDrop, u"Whisper hallucination filtered (%1 chars)"_s.arg(characters), u, payload);
        return true;
    }
    // A few words over a long stretch of noise is what the transcriber invents, not what was said.
    const int words = wordCount(cleaned);
    // The duration is raised to at least 0.1 seconds, which rules out a division by zero. Three
    // words over 12 seconds give 0.25 words per second.
    const double wordsPerSecond = double(words) / std::max(u.kept.durationSeconds, 0.1);
    const double hnr = u.verification ? u.verification->hnr : 0.0;
    // Without a verification there is no noise reading, and the audio is taken as noisy. The event
    // then shows 0.0 dB, which stands for "not measured".
    const bool noisy = !u.verification || hnr < densityNoiseHnrDb;
    // Sparse words, noise and sufficient length must all hold for a drop. A rate or HNR exactly at
    // its limit lets the text through, while a duration exactly at its limit is long enough to be
    // judged.
    if (!(wordsPerSecond < densityWordsPerSecond && noisy && u.kept.durationSeconds >= densityShortestSeconds))
        return false;
    u.report.drop = Drop::empty;
    u.report.status = u"low-density transcript on noise-level audio"_s;
    reject(u, Reject::hallucination, score);
    QVariantMap payload{{u"audio_seconds"_s, u.kept.durationSeconds},
                        {u"transcript_chars"_s, characters},
                        {u"transcript_word_count"_s, words},
                        {u"words_per_second"_s, wordsPerSecond},
                        {u"hnr_db"_s, hnr},
                        {u"step"_s, u"hallucination_density_guard"_s},
                        {DeliveryDrop::endsDeliveryKey(), true}};
    if (u.trust)
        appendSessionTrustSnapshot(payload, *u.trust);
    log(EventKind::gateDrop,
        u"Hallucination guard (density): %1 words in %2s = %3 wps on %4 dB HNR — likely Whisper hallucination on noise"_s
            .arg(QString::number(words), QString::number(u.kept.durationSeconds, 'f', 1),
                 QString::number(wordsPerSecond, 'f', 2), QString::number(hnr, 'f', 1)),
        u, payload);
    return true;
}

void LiveUtteranceProcessing::learnLanguage(const QString &cleaned, const VoiceTranscribeResult &result,
                                            QVariantMap &payload)
{
    const QString script = DictationLanguageHints::detectScript(cleaned);
    const std::optional<QString> code = DictationLanguageHints::sessionLanguageCode(result.language, cleaned);
    // Called even when no code was found, so the hint service is told of that outcome too.
    m_peers.languageHints.saveSessionLanguageHint(code);
    // Only reorders languages already in the user's list; a newly heard language is never added
    // here. The code is lowercased for both the lookup and the move, so the two agree.
    if (code && m_peers.spokenLanguages.contains(code->toLower()))
        m_peers.spokenLanguages.moveToFront(code->toLower());
    payload.insert(u"script_detected"_s, script);
    payload.insert(u"sticky_saved"_s, code.value_or(QString()));
}

// Handles two outcomes. A quiet microphone or an empty transcript is dropped without an alert or
// kept audio; other failures give the user an error and try to keep the recording for a retry.
// Both count as Drop::transcribeFail, though the rejection reason differs.
void LiveUtteranceProcessing::transcriptionFailed(Utterance &u, const std::exception_ptr &error)
{
    const TranscribeFailure failure = describe(error);
    u.report.drop = Drop::transcribeFail;
    u.report.status = u"transcribe: "_s + failure.description;
    std::optional<QString> kept;
    if (!failure.emptyOrQuiet) {
        u.report.error = ContinuousPipelineError{
            QCoreApplication::translate("ContinuousDictation", "Transcribe failed"),
            failure.description,
            {},
            ContinuousPipelineError::Kind::generic};
        // May come back empty when nothing was kept. The event offers the retry action and its
        // audio path only if there is a path, so it never promises a retry without a recording.
        kept = m_peers.retention.keepForRetry(QUrl::fromLocalFile(u.workingAudio), u.kept.host);
    }
    // One reading of the clock serves both durations, so wait and total end at the same instant.
    const QDateTime now = m_clock.now();
    const double totalMs = msSince(u.speculativeStart, now);
    reject(u, failure.emptyOrQuiet ? Reject::whisperEmpty : Reject::transcribeFailed, u.gate.effectiveScore);
    QVariantMap payload{{u"audio_seconds"_s, u.kept.durationSeconds},
                        {u"language_hint"_s, u.hint.value_or(u"auto"_s)},
                        {u"error"_s, failure.description},
                        {u"alert_shown"_s, !failure.emptyOrQuiet},
                        {u"retry_audio_kept"_s, kept.has_value()},
                        {u"duration_ms"_s, qint64(u.kept.durationSeconds * 1000.0)},
                        {u"whisper_ms"_s, totalMs},
                        {u"whisper_wait_ms"_s, msSince(u.waitStart, now)},
                        {u"whisper_total_ms"_s, totalMs}};
    if (u.trust)
        appendSessionTrustSnapshot(payload, *u.trust);
    if (kept) {
        payload.insert(u"retry_action"_s, u"transcribe"_s);
        payload.insert(u"audio_path"_s, *kept);
    }
    log(EventKind::error,
        failure.quiet ? u"Mic too quiet — transcribe skipped client-side: "_s + failure.description
                      : u"Whisper transcribe FAILED after %1 ms: %2"_s.arg(QString::number(qRound64(totalMs)),
                                                                           failure.description),
        u, payload);
}

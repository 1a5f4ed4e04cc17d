/*
 * Takes a kept utterance from its recording to text that is handed on, or to a report of why it
 * was dropped. process holds one Utterance in its coroutine frame, and the helpers fill it step by
 * step: working audio, languages, running transcription, verification, gate outcome and report.
 * The transcription is started before the speaker check and awaited only after the gate has
 * passed, so the two overlap. rejectEarly runs the sound screen alone and touches no files. In
 * process an ExitSteps object removes the files on every return, so whatever must outlive the call
 * has to be copied before then.
 */
#include "Voice/Roads/Continuous/LiveUtteranceProcessing.h"

#include "Core/AppIdentity.h"
#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "Models/AppContextService.h"
#include "Networking/AIService.h"
#include "Voice/Roads/Context/DictationLanguageHints.h"
#include "Voice/Roads/Continuous/UtteranceInProcessing.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Roads/Pipeline/AudioGainNormalizing.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Input/Recording/AudioSpeechMaskTrimmer.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Listening/Speaker/LiveVoiceMetricsService.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using Drop = UtteranceReport::Drop;
using Reject = SessionTrustService::RejectReason;

namespace
{
// Keeps the directory out of the logged event: a path ending in /a/take.wav is shown as take.wav.
QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The path and options are taken by value, so the coroutine frame owns them while the request runs
// and the caller's variables may go. The service is only pointed at and must outlive the task.
QCoro::Task<LiveUtteranceProcessing::Transcription> transcribeAhead(AIService *ai, QString audio,
                                                                    TranscriptionOptions options)
{
    LiveUtteranceProcessing::Transcription transcription;
    try {
        transcription.result = co_await ai->transcribe(QUrl::fromLocalFile(audio), std::move(options));
    } catch (...) {
        // A failure is stored, not thrown, because nobody may be awaiting yet. If the gate drops
        // the utterance the error goes unread; otherwise it surfaces as a value once awaitAccepted
        // has the transcription.
        transcription.error = std::current_exception();
    }
    co_return transcription;
}

// Every road out of one utterance's processing ends here: the copies it made and the recording
// itself are deleted, and a transcription nobody will read is let go.
struct ExitSteps {
    explicit ExitSteps(LiveUtteranceProcessing::Utterance &utterance)
        : u(utterance)
    {
    }
    LiveUtteranceProcessing::Utterance &u;
    // A copy would run the deletions a second time, and the first run could come while the
    // utterance still needs its files.
    ExitSteps(const ExitSteps &) = delete;
    ExitSteps &operator=(const ExitSteps &) = delete;
    ~ExitSteps()
    {
        if (u.trimmedCopy)
            QFile::remove(*u.trimmedCopy);
        // consumed is set by awaitAccepted once the answer is in. Every earlier return, such as a
        // gate drop or a cancel, leaves it false, and the task is released here.
        if (u.speculative && !u.consumed)
            u.speculative.reset();
        if (u.normalizedCopy)
            QFile::remove(*u.normalizedCopy);
        // Runs for accepted, dropped and cancelled utterances alike. After process returns, the
        // original path no longer leads to a recording, so a caller cannot retry from it.
        QFile::remove(u.kept.audioPath);
    }
};
}

LiveUtteranceProcessing::LiveUtteranceProcessing(Peers peers, SettingsStore &settings, Clock &clock,
                                                 EventLog &eventLog, FaultReporter &faultReporter)
    : m_peers(peers)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(eventLog)
    , m_faults(faultReporter)
{
}

void LiveUtteranceProcessing::log(EventKind kind, const QString &message, const Utterance &u,
                                  const QVariantMap &payload)
{
    m_log.log(kind, message, u.kept.host, payload);
}

// The report is copied as it stands at this moment, so fields of u.report have to be filled before
// the call. Without a second argument the result carries no utterance, which is how drops and
// cancels end.
ProcessedUtterance LiveUtteranceProcessing::ended(const Utterance &u, std::optional<PendingUtterance> utterance)
{
    return ProcessedUtterance{std::move(utterance), u.report};
}

// Before the verifier has answered, as in the sound screen or the enrolment check, the microphone
// in use now stands in for the one the verification would name.
QString LiveUtteranceProcessing::micUID(const Utterance &u) const
{
    return u.verification ? u.verification->micUID : m_peers.deviceQueries.effectiveCurrentUID();
}

// Keeps the snapshot that the rejection returns, so a later drop event can show the session as it
// is after this rejection was counted.
void LiveUtteranceProcessing::reject(Utterance &u, Reject reason, std::optional<double> score)
{
    u.trust = m_peers.sessionTrust.recordRejected(reason, score, micUID(u), m_clock.now());
}

std::optional<QStringList> LiveUtteranceProcessing::languageCandidates(const QString &host,
                                                                       double durationSeconds) const
{
    // This application's own windows are looked up under the empty key, other hosts under their
    // own id. Without an existing context the app languages are an empty list, and the spoken
    // languages are still passed on.
    const QString key = host == QLatin1StringView(AppIdentity::bundleIdentifier) ? QString() : host;
    const std::shared_ptr<AppContext> context = m_peers.appContexts.existingContext(key);
    const QStringList appLanguages = context ? context->languages() : QStringList();
    return m_peers.languageHints.currentSessionLanguageCandidates(durationSeconds, m_peers.spokenLanguages.languages(),
                                                                 appLanguages);
}

std::optional<UtteranceReport> LiveUtteranceProcessing::rejectEarly(const KeptUtterance &kept)
{
    // A bypassed utterance must not be screened, and one without a capture time has no span of
    // classifier readings to ask for.
    if (kept.bypassSpeakerGate || !kept.captureStartedAt.isValid())
        return std::nullopt;
    // Works on a copy and without ExitSteps, so the recording stays on disk whichever way this
    // ends.
    Utterance u(kept);
    // The fraction is kept as milliseconds: 2.5 s ends 2500 ms after the start.
    const QDateTime end = kept.captureStartedAt.addMSecs(qint64(kept.durationSeconds * 1000.0));
    if (!screenedOut(u, m_peers.classifier.aggregatedConfidenceStats(kept.captureStartedAt, end), true))
        return std::nullopt;
    return u.report;
}

bool LiveUtteranceProcessing::screenedOut(Utterance &u, const SoundConfidenceStats &stats, bool early)
{
    const std::optional<SyntheticSpeechScreen::Kind> kind = SyntheticSpeechScreen::screen(stats);
    if (!kind)
        return false;
    const bool synthesized = *kind == SyntheticSpeechScreen::Kind::synthesizedSpeech;
    // The mean that is reported follows the kind found, so a singing drop shows the singing mean
    // against the speech mean.
    const float mean = synthesized ? stats.synthesizerMean : stats.singingMean;
    const QString s = QString::number(OwnerVoiceGate::percent(mean));
    const QString p = QString::number(OwnerVoiceGate::percent(stats.speechMean));
    QString reason;
    QString message;
    // Both stages share the verdict and differ in wording: the early texts carry no percentages,
    // while the late ones quote both means.
    if (early) {
        reason = synthesized ? u"synthesized speech / TTS detected (early)"_s : u"singing / humming detected (early)"_s;
        message = synthesized ? u"Apple classified as synthesized speech (early — parallel with finalize)"_s
                              : u"Apple classified as singing/humming (early — parallel with finalize)"_s;
    } else {
        reason = synthesized ? u"synthesized speech / TTS detected (%1% synth vs %2% speech)"_s.arg(s, p)
                             : u"singing / humming detected (%1% singing vs %2% speech)"_s.arg(s, p);
        message = (synthesized ? u"Apple classified as synthesized speech (synth %1% > speech %2%×1.5)"_s
                               : u"Apple classified as singing/humming (singing %1% > speech %2%×1.5)"_s)
                      .arg(s, p)
            + u" — rejecting before ECAPA"_s;
    }
    u.report.drop = Drop::notOwner;
    u.report.status = reason;
    // No speaker score exists yet at either stage, so the session is told of the rejection without
    // one.
    reject(u, synthesized ? Reject::synthesizedSpeech : Reject::singing, std::nullopt);
    // early_reject is true at both stages, since both come before the speaker check. To tell them
    // apart, look for early_reject_stage, which only the early one adds.
    QVariantMap payload{{u"reason"_s, synthesized ? u"speech_synthesizer_detected"_s : u"singing_detected"_s},
                        {u"speech_confidence_mean"_s, double(stats.speechMean)},
                        {u"audio_seconds"_s, u.kept.durationSeconds},
                        {u"early_reject"_s, true}};
    if (early) {
        payload.insert(u"synthesizer_confidence"_s, double(stats.synthesizerMean));
        payload.insert(u"singing_confidence"_s, double(stats.singingMean));
        payload.insert(u"early_reject_stage"_s, u"pre_finalize"_s);
    } else {
        payload.insert(synthesized ? u"synthesizer_confidence"_s : u"singing_confidence"_s, double(mean));
    }
    payload.insert(DeliveryDrop::endsDeliveryKey(), true);
    log(EventKind::gateDrop, message, u, payload);
    return true;
}

void LiveUtteranceProcessing::dropNotEnrolled(Utterance &u)
{
    u.report.drop = Drop::notEnrolled;
    u.report.status = u"voiceprint not enrolled — go to Settings → Voice → Voice profile"_s;
    reject(u, Reject::notEnrolled, std::nullopt);
    // Besides the status, this drop fills the report's error with translated text, because the
    // user has to enrol again before an utterance can pass without the bypass.
    u.report.error = ContinuousPipelineError{
        QCoreApplication::translate("ContinuousDictation", "Voiceprint missing"),
        QCoreApplication::translate("ContinuousDictation", "Re-enroll in Settings → Voice → Voice profile"),
        {},
        ContinuousPipelineError::Kind::voiceprintMissing};
    log(EventKind::gateDrop, u"VOICEPRINT MISSING — re-enroll required (Settings → Voice → Voice profile)"_s, u,
        {{DeliveryDrop::endsDeliveryKey(), true},
         {u"audio_seconds"_s, u.kept.durationSeconds},
         {u"reason"_s, u"speakerVerifier.isEnrolled == false"_s}});
}

// A missing ticket means the utterance cannot be cancelled. When it is, the event is logged but
// the report's drop is left as it was, so a cancel is not reported as a gate decision.
bool LiveUtteranceProcessing::cancelled(const Utterance &u, const QString &message)
{
    if (!u.ticket || !u.ticket->isCancelled())
        return false;
    m_log.log(EventKind::gateDrop, message, u.kept.host, {{u"audio_seconds"_s, u.kept.durationSeconds}});
    return true;
}

void LiveUtteranceProcessing::startTranscription(Utterance &u, const QString &audio)
{
    u.speculativeStart = m_clock.now();
    const qint64 durationMs = qint64(u.kept.durationSeconds * 1000.0);
    // The task starts running as soon as it is created, not when it is awaited. hint and
    // candidates are read here, so chooseLanguages has to come first.
    u.speculative.emplace(transcribeAhead(&m_peers.ai, audio, TranscriptionOptions{durationMs, u.hint, u.candidates}));
}

void LiveUtteranceProcessing::chooseLanguages(Utterance &u)
{
    u.candidates = languageCandidates(u.kept.host, u.kept.durationSeconds);
    // A hint is given only when there is no choice left: one candidate becomes the hint, while two
    // or more go along as candidates and the hint stays empty, logged as auto.
    if (u.candidates && u.candidates->size() == 1)
        u.hint = u.candidates->constFirst();
}

QCoro::Task<ProcessedUtterance> LiveUtteranceProcessing::process(KeptUtterance kept,
                                                                 std::shared_ptr<const ProcessingTicket> ticket)
{
    Utterance u(std::move(kept));
    u.ticket = std::move(ticket);
    u.workingAudio = u.kept.audioPath;
    // Declared after u, so it is destroyed before u and can still read the paths and the task from
    // it.
    const ExitSteps exit(u);
    const bool bypass = u.kept.bypassSpeakerGate;
    const bool live = u.kept.captureStartedAt.isValid();

    // In a trusted session the echo-cancelled copy is sent at once, ahead of every check.
    if (u.kept.secondaryPath
        && m_peers.sessionTrust.shouldPrestartWhisper(true, bypass, m_clock.now())) {
        // The languages are chosen here and not again further down, because the request takes them
        // with it when it starts.
        chooseLanguages(u);
        const SessionTrustService::Snapshot snapshot = m_peers.sessionTrust.snapshot(m_clock.now());
        startTranscription(u, *u.kept.secondaryPath);
        u.prestarted = true;
        log(EventKind::perfStep, u"Session-trust prestarted Whisper on secondary stream"_s, u,
            {{u"step"_s, u"session_trust_whisper_prestart"_s},
             {u"session_state"_s, SessionTrustService::rawValue(snapshot.state)},
             {u"session_trust_score"_s, snapshot.trustScore},
             {u"language_hint"_s, u.hint.value_or(u"auto"_s)},
             {u"language_candidates"_s, u.candidates.value_or(QStringList()).join(u',')},
             {u"dual_stream_pending"_s, true}});
    }

    // This comes after the prestart, so a request may already be running when the drop happens;
    // ExitSteps then lets it go. A bypassed utterance needs no voiceprint.
    if (!bypass && !m_peers.verifier.isEnrolled()) {
        dropNotEnrolled(u);
        co_return ended(u);
    }
    // Archived ahead of the screen and the gate, so a dropped utterance can still be found;
    // dropNotOwner puts the path in its event.
    u.archived = m_peers.retention.archive(QUrl::fromLocalFile(u.kept.audioPath), u.kept.host, false);
    if (cancelled(u, u"Pipeline cancelled before audio gain normalisation"_s))
        co_return ended(u);
    // Set for live captures only. The later steps that dereference captureEnd are therefore
    // guarded by live as well.
    if (live)
        u.captureEnd = u.kept.captureStartedAt.addMSecs(qint64(u.kept.durationSeconds * 1000.0));
    if (!bypass && live
        && screenedOut(u, m_peers.classifier.aggregatedConfidenceStats(u.kept.captureStartedAt, *u.captureEnd), false))
        co_return ended(u);

    const std::optional<NormalizedAudio> gained =
        co_await m_peers.gain.normalizedCopyIfNeededOffMain(QUrl::fromLocalFile(u.kept.audioPath));
    // Without a usable copy, workingAudio goes on pointing at the original recording, so the steps
    // below need no case of their own.
    if (gained && !gained->url.isEmpty()) {
        u.normalizedCopy = gained->url.toLocalFile();
        u.workingAudio = *u.normalizedCopy;
    }
    if (cancelled(u, u"Pipeline cancelled after audio gain normalisation"_s))
        co_return ended(u);
    if (u.normalizedCopy) {
        // The gain is a linear factor, shown in decibels: a factor of 2 gives 20 × log10(2), about
        // +6.0 dB.
        log(EventKind::perfStep,
            u"Audio gain +%1 dB · speech RMS %2 dBFS"_s.arg(QString::number(20.0 * std::log10(gained->gain), 'f', 1),
                                                           QString::number(gained->inputSpeechRmsDb, 'f', 1)),
            u,
            {{u"step"_s, u"audio_gain_normalize"_s},
             {u"gain"_s, gained->gain},
             {u"input_speech_rms_db"_s, gained->inputSpeechRmsDb},
             {u"sample_rate"_s, gained->sampleRate}});
    }

    // Read again instead of reusing the prestart's snapshot, since time has passed while the gain
    // step was awaited.
    const SessionTrustService::Snapshot snapshot = m_peers.sessionTrust.snapshot(m_clock.now());
    // A prestarted request is left alone; a second one would send the same utterance twice.
    if (!u.speculative) {
        chooseLanguages(u);
        // With a dual stream the transcriber hears the echo-cancelled copy, the verifier the original.
        startTranscription(u, u.kept.secondaryPath.value_or(u.workingAudio));
    }
    log(EventKind::perfStep, u"Speculative Whisper kicked off (parallel with verify)"_s, u,
        {{u"step"_s, u"speculative_whisper_start"_s},
         {u"primary_url"_s, fileName(u.workingAudio)},
         {u"dual_stream_pending"_s, u.kept.secondaryPath.has_value()},
         {u"language_hint"_s, u.hint.value_or(u"auto"_s)},
         {u"session_state"_s, SessionTrustService::rawValue(snapshot.state)},
         {u"session_trust_score"_s, snapshot.trustScore},
         {u"session_prestarted_whisper"_s, u.prestarted}});

    QString verificationAudio = u.workingAudio;
    if (live) {
        // The readings start 1.8 s before the capture time, because the recording includes that
        // pre-roll. The trimmer gets the same constant, and the two must agree for readings and
        // audio to line up.
        const QList<SoundConfidenceTick> timeline = m_peers.classifier.confidenceTimeline(
            u.kept.captureStartedAt.addMSecs(-qint64(preRollSeconds * 1000.0)), *u.captureEnd);
        const std::optional<AudioSpeechMaskTrimmer::Result> trimmed =
            co_await AudioSpeechMaskTrimmer::trimmedCopyIfNeededOffMain(u.workingAudio, u.kept.captureStartedAt,
                                                                         preRollSeconds, timeline);
        if (trimmed) {
            // Only the verifier gets the trimmed copy. workingAudio stays whole for the replay
            // comparison and the retry copy, and the transcription is already under way.
            u.trimmedCopy = trimmed->url;
            u.trim = trimmed;
            verificationAudio = trimmed->url;
            log(EventKind::perfStep,
                u"Speech mask trimmed %1s of %2 non-speech chunk(s) · kept %3%"_s.arg(
                    QString::number(trimmed->droppedSeconds, 'f', 2), QString::number(trimmed->droppedChunkCount),
                    QString::number(OwnerVoiceGate::percent(trimmed->keptRatio))),
                u,
                {{u"step"_s, u"speech_mask_trim"_s},
                 {u"kept_seconds"_s, trimmed->keptSeconds},
                 {u"dropped_seconds"_s, trimmed->droppedSeconds},
                 {u"kept_ratio"_s, trimmed->keptRatio},
                 {u"min_raw_confidence"_s, double(trimmed->minRawConfidence)},
                 {u"dropped_chunk_count"_s, trimmed->droppedChunkCount},
                 {u"audio_seconds"_s, u.kept.durationSeconds}});
        }
    }

    u.verifyStart = m_clock.now();
    // Trimmed or whole, the audio verified is this capture's: a speculative embedding of it counts.
    u.verification = co_await m_peers.verifier.verify(verificationAudio, u.kept.captureSpan);
    // The gate has to run before awaitAccepted, which reads u.gate and u.stats and assumes an
    // accepted speaker.
    if (!decideOwner(u))
        co_return ended(u);
    // u is passed by reference into another coroutine; it stays valid because this frame is
    // suspended, not gone, until that one finishes.
    if (!co_await awaitAccepted(u))
        co_return ended(u);
    std::optional<PendingUtterance> finished = finish(u);
    co_return ended(u, std::move(finished));
}

#include "Voice/Listening/ArmedSpeculativeEcapaService.h"

#include "Core/EventLog.h"
#include "Core/MemoryDiagnostics.h"
#include "Core/SettingsStore.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/SpeakerLogging.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// A little more than the window at the capture rate, so that resampling still leaves 4 s.
constexpr int ringReadMs = 4100;

QString label(bool owner, bool impostor)
{
    return owner ? u"confirmedOwner"_s : impostor ? u"confirmedImpostor"_s : u"pending"_s;
}

// The last 4 s at 16 kHz of ambient audio at `rate`; fewer samples when the ring held less.
std::vector<float> speculativeWindow(const std::vector<float> &audio, double rate)
{
    std::vector<float> samples = rate == ArmedSpeculativeEcapaService::verificationRate
        ? audio
        : SpeakerFeatures::resamplePCM(audio, rate, ArmedSpeculativeEcapaService::verificationRate);
    if (samples.size() > ArmedSpeculativeEcapaService::windowSamples)
        samples.erase(samples.begin(), samples.end() - std::ptrdiff_t(ArmedSpeculativeEcapaService::windowSamples));
    return samples;
}
}

ArmedSpeculativeEcapaService::ArmedSpeculativeEcapaService(Peers peers, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
{
}

ArmedSpeculativeEcapaService::~ArmedSpeculativeEcapaService()
{
    cancelTimer(m_armTimer);
    cancelTimer(m_reverifyTimer);
}

double ArmedSpeculativeEcapaService::armDelaySeconds(const SettingsStore &settings)
{
    const double configured = settings.get(SpeculativeVerificationSettings::armDelaySeconds);
    return configured > 0.5 && configured < 20 ? configured : defaultArmDelaySeconds;
}

void ArmedSpeculativeEcapaService::start()
{
    if (m_subscription)
        return;
    m_subscription = connect(&m_peers.ambient, &AmbientListenerService::activity, this,
                             [this](AmbientListenerService::Activity activity) {
                                 if (activity == AmbientListenerService::Activity::voiced)
                                     handleVoiced();
                                 else
                                     handleSilent();
                             });
    qCInfo(lcSpeaker).noquote() << u"[Nolvar] ArmedSpeculativeEcapaService started"_s;
    logStep(u"Bundle I: speculative ECAPA service subscribed to ambient activity"_s,
            {{u"step"_s, u"speculative_ecapa_start"_s}});
}

void ArmedSpeculativeEcapaService::stop()
{
    disconnect(m_subscription);
    m_subscription = {};
    clearUtterance();
}

void ArmedSpeculativeEcapaService::resetForAudioRouteBoundary(const QString &reason)
{
    ++m_generation;
    clearUtterance();
    logStep(u"Bundle I: reset after audio route boundary"_s,
            {{u"step"_s, u"speculative_ecapa_route_boundary_reset"_s},
             {u"reason"_s, reason},
             {u"generation"_s, qint64(m_generation)}});
}

void ArmedSpeculativeEcapaService::clearUtterance()
{
    cancelTimer(m_armTimer);
    cancelTimer(m_reverifyTimer);
    setReverifyAt(std::nullopt);
    setInFlight(false);
    m_verdict = Verdict::pending;
    m_lastVoicedMs.reset();
    m_lastSilentMs.reset();
    m_peers.slot.reset();
}

void ArmedSpeculativeEcapaService::handleSilent()
{
    m_lastSilentMs = m_peers.clock.monotonicMs();
}

void ArmedSpeculativeEcapaService::handleVoiced()
{
    const qint64 nowMs = m_peers.clock.monotonicMs();
    const bool sameUtterance = m_lastVoicedMs && nowMs - *m_lastVoicedMs < sameUtteranceGapMs;
    m_lastVoicedMs = nowMs;
    if (!sameUtterance)
        armFreshUtterance(m_peers.clock.now());
}

void ArmedSpeculativeEcapaService::armFreshUtterance(const QDateTime &now)
{
    ++m_utterance;
    m_verdict = Verdict::pending;
    cancelTimer(m_reverifyTimer);
    setReverifyAt(std::nullopt);
    m_peers.slot.arm(now);
    if (m_peers.memory)
        m_peers.memory->bump(u"speculative_ecapa_arm"_s, 0);
    logStep(u"Bundle I: armed (fresh utterance — waiting 4s for speculative fire)"_s,
            {{u"step"_s, u"speculative_ecapa_armed"_s}});
    cancelTimer(m_armTimer);
    const auto delayMs = qint64(std::llround(armDelaySeconds(m_peers.settings) * 1000));
    m_armTimer = m_peers.clock.schedule(delayMs, this, [this, now] {
        m_armTimer.reset();
        triggerSpeculative(now);
    });
}

void ArmedSpeculativeEcapaService::abort(const QString &message, const QString &step, const QString &reason)
{
    m_peers.slot.reset();
    QVariantMap payload{{u"step"_s, step}};
    if (!reason.isEmpty())
        payload.insert(u"reason"_s, reason);
    logStep(message, payload);
}

void ArmedSpeculativeEcapaService::triggerSpeculative(const QDateTime &armedAt)
{
    if (m_peers.musicSuppressing && m_peers.musicSuppressing()) {
        abort(u"Bundle I: skipped (music)"_s, u"ecapa_skipped_music"_s);
        return;
    }
    const double rate = m_peers.ambient.sampleRate();
    if (!(rate > 0)) {
        abort(u"Bundle I: trigger aborted (ambient sampleRate = 0)"_s, u"speculative_ecapa_aborted"_s,
              u"no_sample_rate"_s);
        return;
    }
    std::vector<float> audio = m_peers.ambient.snapshotRecentMonoSamples(ringReadMs);
    if (audio.empty()) {
        abort(u"Bundle I: trigger aborted (empty ring buffer)"_s, u"speculative_ecapa_aborted"_s, u"empty_ring"_s);
        return;
    }
    std::vector<std::vector<float>> references;
    for (const VoiceTemplate &voice : m_peers.verifier.snapshotTemplatesForDiagnostics()) {
        if (voice.ecapaEmbedding)
            references.push_back(*voice.ecapaEmbedding);
    }
    if (references.empty()) {
        abort(u"Bundle I: trigger aborted (no enrolled ECAPA templates)"_s, u"speculative_ecapa_aborted"_s,
              u"no_templates"_s);
        return;
    }
    const auto bytes = qint64(audio.size() * sizeof(float));
    if (m_peers.memory)
        m_peers.memory->bump(u"speculative_ecapa_fire"_s, quint64(bytes));
    logStep(u"Bundle I: trigger fired — dispatching background ECAPA inference"_s,
            {{u"step"_s, u"speculative_ecapa_dispatch"_s},
             {u"ring_bytes"_s, bytes},
             {u"native_sample_rate"_s, rate},
             {u"template_count"_s, qint64(references.size())}});
    setInFlight(true);
    setReverifyAt(std::nullopt);
    // The audio embedded is the ring's last 4 s, which may reach back before the utterance: the
    // owner gate takes the embedding only when its own capture covers this span.
    const qint64 endMs = m_peers.clock.monotonicMs();
    const Fire fire{m_generation, m_utterance, ++m_dispatches, armedAt, CaptureSpan{endMs - windowMs, endMs}};
    [[maybe_unused]] auto running = verifyInBackground(fire, std::move(audio), rate, std::move(references));
}

QCoro::Task<> ArmedSpeculativeEcapaService::verifyInBackground(Fire fire, std::vector<float> audio, double rate,
                                                               std::vector<std::vector<float>> references)
{
    QPointer<ArmedSpeculativeEcapaService> self(this);
    QPointer<SpeakerVerifierService> verifier(&m_peers.verifier);
    QFuture<std::vector<float>> window =
        QtConcurrent::run([audio = std::move(audio), rate] { return speculativeWindow(audio, rate); });
    std::vector<float> samples = co_await window;
    std::optional<VerifyResult> result;
    if (samples.size() >= windowSamples && verifier) {
        result = co_await verifier->verifySpeculativeAsync(std::move(samples));
        if (!result)
            qCInfo(lcSpeaker).noquote() << u"[Nolvar] ArmedSpeculativeEcapaService: verifyAsync returned nil"_s;
    }
    if (!self || fire.generation != m_generation)
        co_return;
    if (!result) {
        if (fire.dispatch == m_dispatches)
            setInFlight(false);
        co_return;
    }
    complete(fire, *result, m_peers.clock.now(), references);
}

bool ArmedSpeculativeEcapaService::isCurrent(const Fire &fire) const
{
    return fire.generation == m_generation && fire.utterance == m_utterance;
}

void ArmedSpeculativeEcapaService::complete(const Fire &fire, const VerifyResult &result, const QDateTime &returnedAt,
                                            const std::vector<std::vector<float>> &references)
{
    const auto score = float(result.cosine);
    const auto mfcc = float(result.mfccCosine);
    const auto pitch = float(result.pitchFactor);
    const double armToCompleteSeconds = double(fire.armedAt.msecsTo(returnedAt)) / 1000.0;
    qCInfo(lcSpeaker).noquote()
        << u"[Nolvar] speculative full verify done · calibrated=%1 · raw_mfcc=%2 · pitch_factor=%3 · samples=%4 · arm-to-complete=%5s"_s
               .arg(score, 0, 'f', 3)
               .arg(mfcc, 0, 'f', 3)
               .arg(pitch, 0, 'f', 3)
               .arg(windowSamples)
               .arg(armToCompleteSeconds, 0, 'f', 3);
    if (!isCurrent(fire)) {
        // A newer utterance began meanwhile: this verdict and embedding describe another one.
        qCInfo(lcSpeaker).noquote() << u"[Nolvar] speculative verify dropped · its utterance is no longer current"_s;
        if (fire.dispatch == m_dispatches)
            setInFlight(false);
        return;
    }
    if (result.ecapaEmbedding) {
        float best = -1;
        for (const std::vector<float> &reference : references)
            best = std::max(best, SpeakerEmbedder::cosineSimilarity(*result.ecapaEmbedding, reference));
        SpeculativeEcapaState::Result stored;
        stored.embedding = *result.ecapaEmbedding;
        stored.bestCosine = best;
        stored.completedAt = returnedAt;
        stored.voicing = result.f0VoicingRatio > 0 ? float(result.f0VoicingRatio) : 0.85f;
        stored.audioSpan = fire.audioSpan;
        m_peers.slot.storeFor(fire.armedAt, std::move(stored));
    }

    const AlwaysListenMode mode = m_peers.frontmostMode ? m_peers.frontmostMode() : AlwaysListenMode::Keyboard;
    Verdict verdict = score >= ownerScore ? Verdict::confirmedOwner
        : score < impostorScore           ? Verdict::confirmedImpostor
                                          : Verdict::pending;
    if (mode == AlwaysListenMode::AlwaysOn && verdict == Verdict::confirmedImpostor) {
        // A live always-on capture is never aborted by a speculative score.
        logStep(u"Bundle I: speculative low score observed — leaving active Always On capture running"_s,
                {{u"step"_s, u"speculative_ecapa_low_score_no_live_abort"_s},
                 {u"calibrated_cosine"_s, double(score)},
                 {u"raw_mfcc_cosine"_s, double(mfcc)},
                 {u"pitch_factor"_s, double(pitch)},
                 {u"threshold"_s, double(impostorScore)}});
        verdict = Verdict::pending;
    }
    const QString verdictLabel =
        label(verdict == Verdict::confirmedOwner, verdict == Verdict::confirmedImpostor);
    logStep(u"Bundle I: full verify completed · calibrated=%1 · raw_mfcc=%2 · verdict=%3"_s.arg(score, 0, 'f', 3)
                .arg(mfcc, 0, 'f', 3)
                .arg(verdictLabel),
            {{u"step"_s, u"speculative_ecapa_completed"_s},
             {u"calibrated_cosine"_s, double(score)},
             {u"raw_mfcc_cosine"_s, double(mfcc)},
             {u"pitch_factor"_s, double(pitch)},
             {u"arm_to_complete_ms"_s, armToCompleteSeconds * 1000},
             {u"samples"_s, qint64(windowSamples)},
             {u"verdict"_s, verdictLabel},
             {u"abort_fired"_s, false}});
    m_latest = LatestVerifyResult{score, mfcc, pitch, verdictLabel, rawValue(mode), m_peers.clock.now(), false};
    Q_EMIT latestVerifyResultChanged();
    if (fire.dispatch == m_dispatches)
        setInFlight(false);
    applyVerdict(verdict);
}

void ArmedSpeculativeEcapaService::applyVerdict(Verdict verdict)
{
    m_verdict = verdict;
    if (verdict != Verdict::pending) {
        cancelTimer(m_reverifyTimer);
        setReverifyAt(std::nullopt);
    } else if (!m_reverifyTimer) {
        scheduleReverify();
    }
}

void ArmedSpeculativeEcapaService::scheduleReverify()
{
    cancelTimer(m_reverifyTimer);
    setReverifyAt(m_peers.clock.now().addMSecs(reverifyIntervalMs));
    m_reverifyTimer = m_peers.clock.schedule(reverifyIntervalMs, this, [this] {
        m_reverifyTimer.reset();
        onReverifyDue();
    });
}

void ArmedSpeculativeEcapaService::onReverifyDue()
{
    if (utteranceLikelyEnded() || m_verdict != Verdict::pending) {
        setReverifyAt(std::nullopt);
        return;
    }
    scheduleReverify();
    logStep(u"Bundle I: rolling re-verify (still active, grey-zone)"_s, {{u"step"_s, u"speculative_ecapa_reverify_armed"_s}});
    const QDateTime now = m_peers.clock.now();
    m_peers.slot.arm(now);
    triggerSpeculative(now);
}

bool ArmedSpeculativeEcapaService::utteranceLikelyEnded() const
{
    if (!m_lastVoicedMs)
        return true;
    if (!m_lastSilentMs || *m_lastSilentMs < *m_lastVoicedMs)
        return false;
    return m_peers.clock.monotonicMs() - *m_lastSilentMs >= utteranceEndedAfterMs;
}

void ArmedSpeculativeEcapaService::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    if (timer)
        m_peers.clock.cancel(*timer);
    timer.reset();
}

void ArmedSpeculativeEcapaService::setInFlight(bool inFlight)
{
    if (m_inFlight == inFlight)
        return;
    m_inFlight = inFlight;
    Q_EMIT inferenceInFlightChanged(inFlight);
}

void ArmedSpeculativeEcapaService::setReverifyAt(std::optional<QDateTime> at)
{
    if (m_reverifyAt == at)
        return;
    m_reverifyAt = std::move(at);
    Q_EMIT reverifyScheduledAtChanged();
}

void ArmedSpeculativeEcapaService::logStep(const QString &message, QVariantMap payload)
{
    m_peers.eventLog.log(EventKind::perfStep, message, {}, payload);
}

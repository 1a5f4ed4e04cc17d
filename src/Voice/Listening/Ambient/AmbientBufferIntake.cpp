// The per-buffer speech gate keeps its order: first-frame bookkeeping, level, the dead-stream watch
// of a headset captured straight from its source, the learned noise floor, the meter and the
// pre-roll ring; then the voiced-segment cap, the source evaluation, the health snapshot and the
// voiced and silent state machine.
#include "Voice/Listening/Ambient/AmbientBufferIntake.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/MemoryDiagnostics.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/Ambient/AmbientMonoSamples.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Listening/Ambient/PulseSourceCapture.h"
#include "Voice/Listening/Ambient/SpeechGateEvaluator.h"
#include "Voice/Listening/Ambient/SpeechGateStateMachine.h"
#include "Voice/Listening/Ambient/UtteranceCaptureRing.h"
#include "Voice/Shared/SoundClassifier.h"

#include <cmath>

using namespace Qt::StringLiterals;

AmbientBufferIntake::AmbientBufferIntake(Host host, Peers peers, QObject *context)
    : m_host(std::move(host))
    , m_peers(std::move(peers))
    , m_context(context)
{
}

// The part of the work done at once on the calling thread, shared by both entry points. The result
// owns its samples, so it can outlive the buffer on its way to another thread; none means no mono
// signal could be extracted.
std::optional<std::vector<float>> AmbientBufferIntake::intake(const AudioPcmBuffer &buffer)
{
    m_peers.noteBufferReceived();
    const AudioFormat &format = buffer.format();
    // An interleaved frame holds a sample for each channel: 480 frames of 16-bit stereo make 480 ×
    // 4 = 1920 bytes. Otherwise one channel's bytes are counted.
    const qint64 bytesPerFrame = qint64(format.bytesPerSample()) * (format.isInterleaved() ? format.channelCount() : 1);
    m_peers.memory.bump(u"ambient_tap_callback"_s, quint64(qint64(buffer.frameLength()) * bytesPerFrame));
    // Suspending the analysis only starves the classifier; the buffer still goes through
    // everything below.
    if (!m_suspendSoundAnalysis.load())
        m_peers.classifier.pushBuffer(buffer);
    m_sequence.fetch_add(1);
    // Comes before the mono extraction, so the host also gets buffers that yield no mono samples.
    m_host.bufferCaptured(buffer);
    auto mono = AmbientMonoSamples::extract(buffer);
    if (!mono)
        return std::nullopt;
    m_peers.ring.record(*mono);
    return mono;
}

void AmbientBufferIntake::takeTapBuffer(const AudioPcmBuffer &buffer, const std::shared_ptr<AudioTapGate> &gate,
                                        const AudioEngine *engine)
{
    // Nothing of an uncommitted or retired attempt's buffers is counted or published.
    if (!gate->isActive())
        return;
    auto mono = intake(buffer);
    // The gate runs on the listener's thread; the listening and engine checks are made there. One
    // hand-off a buffer: each is a wakeup of that thread.
    QMetaObject::invokeMethod(
        m_context,
        [this, engine, buffer, samples = std::move(mono)] {
            // Reported even when there are no samples or the engine is no longer listened to; only
            // the measuring depends on those.
            m_host.bufferArrived(buffer);
            if (!samples || !m_host.listensOnEngine(engine))
                return;
            measure(*samples);
        },
        Qt::QueuedConnection);
}

// Measures directly, without a gate, an engine check or a hand-off, so it has to be called on the
// thread that the queued path measures on.
void AmbientBufferIntake::take(const AudioPcmBuffer &buffer)
{
    if (auto mono = intake(buffer))
        measure(*mono);
    m_host.bufferArrived(buffer);
}

float AmbientBufferIntake::effectiveVoicedFloorDb() const
{
    return SpeechGateLevels::effectiveVoicedFloorDb(m_voicedFloorDb, m_noiseFloorDb, m_noiseSampleCount);
}

// Level and count go back together: learnedNoiseFloor() takes both, and an old count would present
// the resting level as something already learned.
void AmbientBufferIntake::resetNoiseFloor()
{
    m_noiseFloorDb = SpeechGateLevels::restingDbFS;
    m_noiseSampleCount = 0;
}

void AmbientBufferIntake::measure(std::span<const float> monoSamples)
{
    // An empty buffer must not count as the first frame of a run, nor reach the level measurement.
    if (monoSamples.empty())
        return;
    // One time serves the whole pass, so the meter, the segment cap and the state machine agree on
    // when this buffer came.
    const QDateTime now = m_peers.clock.now();
    const bool firstOfRun = m_host.noteFrame(now);

    const SpeechGateLevels::Measurement level = SpeechGateLevels::measure(monoSamples);
    m_peers.source.checkLevel(level.db);

    if (firstOfRun) {
        // The text cuts the level toward zero, so -42.7 reads as -42; the fields keep the full
        // value.
        m_peers.log.log(EventKind::gateDrop,
                        u"Ambient first frame delivered (rms %1, %2 dBFS)"_s.arg(double(level.rms), 0, 'f', 4)
                            .arg(qint64(std::trunc(level.db))),
                        {},
                        {{u"step"_s, u"ambient_first_frame"_s},
                         {u"using_hal_source"_s, m_peers.source.isActive()},
                         {u"hal_suppressed"_s, m_peers.source.isSuppressed()},
                         {u"rms"_s, double(level.rms)},
                         {u"db"_s, double(level.db)},
                         {u"frame_count"_s, qint64(monoSamples.size())},
                         {u"route_uses_bluetooth"_s, m_peers.devices.queries().effectiveCurrentRouteUsesBluetooth()}});
    }

    // The room is learned only from silence quieter than the configured floor.
    SpeechGateStateMachine &gateStates = m_peers.gateStates;
    // The last event stems from earlier buffers, as this one's verdict is only reached at the end.
    // The comparison uses the configured floor, not the effective one, so what was learned cannot
    // change what may be learned next.
    if (gateStates.lastEvent() == SpeechGateStateMachine::Activity::silent && level.db < m_voicedFloorDb) {
        m_noiseFloorDb = SpeechGateLevels::learnedNoiseFloor(m_noiseFloorDb, m_noiseSampleCount, level.db);
        // Raised after the update, which therefore sees the number of samples before this one; at
        // the maximum it stays there.
        m_noiseSampleCount = std::min(m_noiseSampleCount + 1, SpeechGateLevels::maxNoiseSamples);
    }
    // Worked out after the learning step, so this buffer is already judged by the floor it helped
    // to set.
    const float effectiveFloor = effectiveVoicedFloorDb();

    const float meter = SpeechGateLevels::meterLevel(level.db);
    // Before the first publication the elapsed time is infinite, so no minimum interval can hold
    // that one back.
    const double sincePublished = m_lastLevelPublishAt.isValid() ? double(m_lastLevelPublishAt.msecsTo(now)) / 1000.0
                                                                 : std::numeric_limits<double>::infinity();
    if (SpeechGateLevels::shouldPublishMeter(meter, m_host.publishedLevel(), sincePublished)) {
        m_host.publishMeter(meter, level.db, now);
        m_lastLevelPublishAt = now;
    }
    // Comes before the early returns below, so the ring also keeps audio that gets no verdict.
    m_peers.ring.append(monoSamples);

    // When the cap has acted, this buffer is not evaluated, so it cannot drive the state machine a
    // second time.
    if (gateStates.enforceVoicedSegmentCap(now))
        return;
    const float classifierConfidence = m_peers.classifier.speechConfidence();
    SpeechGateEvaluator &evaluator = m_peers.gateEvaluator;
    const std::optional<SpeechGateEvaluator::Verdict> verdict = evaluator.evaluate(monoSamples, level, effectiveFloor,
                                                                                   now);
    // Without a verdict the state machine is not run, neither as voiced nor as silent.
    if (!verdict)
        return;
    evaluator.logClassifierHealthSnapshotIfNeeded({verdict->source, verdict->confidence, verdict->onFreshClassifier,
                                                   verdict->resultAgeSeconds, level.db, verdict->analysisSuspended},
                                                  now);
    // The classifier's own confidence is passed on, read before the evaluation; the verdict's
    // confidence goes only to the health snapshot.
    gateStates.run(verdict->speech, verdict->localBluetooth, verdict->source, classifierConfidence, now);
}

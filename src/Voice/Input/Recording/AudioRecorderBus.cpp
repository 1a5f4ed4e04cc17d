// The fast hotkey start: riding the shared input bus's raw lane when it is enabled (no engine of our
// own, the ambient listener keeps running), else the recorder's own engine.
#include "Voice/Input/Recording/AudioRecorderService.h"

#include "Core/EventLog.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/Recording/RecorderSink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>

using namespace Qt::StringLiterals;

// An empty return means recording has started. A refusal by the bus is noted, not returned; the
// caller sees an error only if the recorder's own engine fails too.
std::optional<AudioRecorderError> AudioRecorderService::beginFastHotkey(bool forceLegacy)
{
    if (m_busLane.wanted(forceLegacy)) {
        const auto refusal = beginFastHotkeyRecordingViaBus();
        if (!refusal)
            return std::nullopt;
        m_busLane.noteFallback(*refusal);
    }
    return beginFastHotkeyRecording();
}

// Order matters here: subscribe, check the format, open the writer, commit, then enter the
// recording state. Once subscribed, each refusal must abandon the lane before returning, so that
// the fallback engine does not start beside a live subscription.
std::optional<RecorderBusLane::Refusal> AudioRecorderService::beginFastHotkeyRecordingViaBus()
{
    using Refusal = RecorderBusLane::Refusal;
    QElapsedTimer startup;
    startup.start();
    resetMeteringForStart();
    m_shouldResumeAmbientAfterStop = false;
    m_filePath.reset();
    m_startedAt.reset();

    // The handler is registered before the writer exists: it finds the writer through the sink,
    // and drops what arrives before the recording state.
    auto sink = std::make_shared<RecorderSink>();
    // Both callbacks compare this number with the current one, so a late call from an earlier
    // recording is dropped.
    const quint64 generation = m_generation;
    QPointer<AudioRecorderService> self(this);
    auto handler = [self, generation, sink](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &) {
        if (!self || self->m_generation != generation || self->m_state.kind() != State::Kind::recording
            || !sink->writer)
            return;
        auto mono = std::make_shared<std::vector<float>>(extractMonoSamples(buffer));
        if (mono->empty())
            return;
        // The level has to be computed before the samples are moved into the queue, as mono is
        // empty afterwards.
        const float powerDb = computeRMSdB(*mono);
        self->m_tapFeed.queueAppend(sink, std::move(mono), generation);
        self->processSample(powerDb);
    };
    const auto subscribed = m_busLane.subscribe(std::move(handler));
    if (!subscribed)
        return subscribed.error();
    const AudioFormat format = subscribed.value();
    if (const auto refused = m_inputSteps.validateTapFormat(format, u"bus hotkey tap"_s)) {
        m_busLane.abandon();
        return Refusal{Refusal::Kind::failed, refused->description()};
    }
    const auto url = makeRecordingURL();
    if (!url) {
        m_busLane.abandon();
        return Refusal{Refusal::Kind::failed, url.error().description()};
    }
    // A failed open may leave a file, a sink or a path behind; all are cleared so the fallback
    // starts without them.
    if (const auto refused = openWriter(url.value(), format)) {
        QFile::remove(url.value());
        m_busLane.abandon();
        m_sink.reset();
        m_filePath.reset();
        return Refusal{Refusal::Kind::failed, refused->description()};
    }
    // openWriter leaves its writer in m_sink, but the handler holds the local sink. Copying the
    // writer and path over and then sharing that object lets the handler and the recorder use the
    // same writer.
    sink->writer = m_sink->writer;
    sink->path = m_sink->path;
    m_sink = sink;
    m_classifierRun.leaveOut();

    m_busLane.commit([this, generation](const TapInvalidated &event) {
        // Outside the recording state there is nothing to finalize, so the event is ignored.
        if (m_generation != generation || m_state.kind() != State::Kind::recording)
            return;
        // The stop the capture service makes in answer keeps what was recorded.
        log(EventKind::gateDrop,
            u"Bus tap invalidated mid-recording — firing silenceAutoStop to finalize via pipeline"_s,
            {{u"step"_s, u"fast_hotkey_bus_invalidated_during_recording"_s},
             {u"reason"_s, event.reason.description()}});
        Q_EMIT silenceAutoStop();
    });
    m_startedAt = m_clock.now();
    // Opens the handler's gate. It comes after the writer and start time are set, so the first
    // accepted buffer finds both.
    setState(State::recording());
    scheduleMaxDuration();
    log(EventKind::perfStep, u"Fast hotkey recorder started (via bus)"_s,
        {{u"mode"_s, u"hotkey"_s},
         {u"step"_s, u"fast_hotkey_recorder_started_via_bus"_s},
         {u"startup_ms"_s, startup.elapsed()},
         {u"sample_rate"_s, m_sampleRate},
         {u"bus_format_channels"_s, int(format.channelCount())}});
    return std::nullopt;
}

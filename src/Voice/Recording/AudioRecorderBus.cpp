// The fast hotkey start: riding the shared input bus's raw lane when it is enabled (no engine of our
// own, the ambient listener keeps running), else the recorder's own engine; and the end of a bus
// recording.
#include "Voice/Recording/AudioRecorderService.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/InputBus/AudioInputBusService.h"
#include "Voice/InputBus/InputBusSettings.h"
#include "Voice/Recording/RecorderSink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

// Returns nothing on success. A refusal by the bus is not passed to the caller: the start goes on
// with the recorder's own engine, and the error returned, if there is one, comes from there.
std::optional<AudioRecorderError> AudioRecorderService::beginFastHotkey(bool forceLegacy)
{
    AudioInputBusService &bus = m_collaborators.bus;
    if (!bus.isSessionDisabled() && m_settings.get(InputBusSettings::singleBus) && !forceLegacy) {
        const auto refusal = beginFastHotkeyRecordingViaBus();
        if (!refusal)
            return std::nullopt;
        // The kinds are told apart for reporting. A sleeping bus is merely logged, a real failure
        // is also reported to the bus, and a missing format passes silently because it was logged
        // where it was found.
        if (refusal->kind == BusRefusal::Kind::pausedForSleep) {
            log(EventKind::perfStep, u"Recorder bus paused for sleep — falling back to legacy (transient)"_s,
                {{u"step"_s, u"recorder_bus_paused_for_sleep_fallback"_s}});
        } else if (refusal->kind == BusRefusal::Kind::failed) {
            bus.recordBusFallback(u"recorder_fast_hotkey_subscribe_failed: "_s + refusal->description);
            log(EventKind::gateDrop, u"Recorder bus subscribe failed — falling back to legacy: "_s + refusal->description,
                {{u"step"_s, u"recorder_bus_subscribe_failed_fallback"_s}, {u"error"_s, refusal->description}});
        }
    }
    return beginFastHotkeyRecording();
}

// Subscribes first, because the route's format is read from the bus afterwards, then checks the
// format, opens the file and enters the recording state. Once subscribed, a refusal has to cancel
// the subscription before returning, so that the own-engine start doesn't run beside a live tap.
std::optional<AudioRecorderService::BusRefusal> AudioRecorderService::beginFastHotkeyRecordingViaBus()
{
    QElapsedTimer startup;
    startup.start();
    resetMeteringForStart();
    // Nothing is suspended on this path, so the stop must not try to resume the ambient listener.
    m_shouldResumeAmbientAfterStop = false;
    m_filePath.reset();
    m_startedAt.reset();

    // The handler is registered before the writer exists: it finds the writer through the sink,
    // and drops what arrives before the recording state.
    auto sink = std::make_shared<RecorderSink>();
    const quint64 generation = m_generation;
    QPointer<AudioRecorderService> self(this);
    auto handler = [self, generation, sink](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &) {
        // Drops buffers for a destroyed recorder, an earlier recording, or one that is not yet or
        // no longer running. It reads recorder state directly, unlike the engine tap, and so
        // relies on being called on the recorder's own thread.
        if (!self || self->m_generation != generation || self->m_state.kind() != State::Kind::recording || !sink->writer)
            return;
        auto mono = std::make_shared<std::vector<float>>(extractMonoSamples(buffer));
        if (mono->empty())
            return;
        // Measured before the samples are moved into the write queue, after which `mono` is empty.
        const float powerDb = computeRMSdB(*mono);
        self->queueAppend(sink, std::move(mono), generation);
        self->processSample(powerDb);
    };
    auto subscribed = m_collaborators.bus.subscribe(TapID::ambientRaw, std::move(handler));
    if (!subscribed) {
        const BusFailure &failure = subscribed.failure();
        // The failure is a variant and only a `BusError` can say that the bus is asleep; whatever
        // else it holds counts as a real failure.
        const auto *busError = std::get_if<BusError>(&failure);
        const bool sleeping = busError && busError->kind() == BusError::Kind::busPausedForSleep;
        return BusRefusal{sleeping ? BusRefusal::Kind::pausedForSleep : BusRefusal::Kind::failed,
                          subscribed.errorDescription()};
    }
    // Held locally until the start can no longer be refused; `m_busSubscription` is not set for a
    // start that falls back.
    std::unique_ptr<TapSubscription> subscription = std::move(subscribed).value();

    const auto &context = m_collaborators.bus.currentRouteContext();
    if (!context) {
        subscription->cancel();
        log(EventKind::gateDrop, u"Bus has subscription but no format — falling back to legacy"_s,
            {{u"step"_s, u"fast_hotkey_bus_no_format_fallback"_s}});
        return BusRefusal{BusRefusal::Kind::noFormat, {}};
    }
    const AudioFormat format = context->format;
    if (const auto refused = validateTapFormat(format, u"bus hotkey tap"_s)) {
        subscription->cancel();
        return BusRefusal{BusRefusal::Kind::failed, refused->description()};
    }
    const auto url = makeRecordingURL();
    if (!url) {
        subscription->cancel();
        return BusRefusal{BusRefusal::Kind::failed, url.error().description()};
    }
    // `openWriter` may have left a file and set members before it failed. They are cleared here so
    // that the own-engine start begins without them.
    if (const auto refused = openWriter(url.value(), format)) {
        QFile::remove(url.value());
        subscription->cancel();
        m_sink.reset();
        m_filePath.reset();
        return BusRefusal{BusRefusal::Kind::failed, refused->description()};
    }
    // `openWriter` puts the writer in a sink of its own, but the handler captured the one made
    // above. Writer and path are copied over and `m_sink` is then switched, so that handler and
    // recorder share one sink.
    sink->writer = m_sink->writer;
    sink->path = m_sink->path;
    m_sink = sink;
    m_busSubscription = std::move(subscription);
    m_classifierRun.leaveOut();

    // Connected before the state changes, so there is no stretch of recording in which a lost tap
    // would go unnoticed.
    installBusInvalidationHandlerForRecorder(generation);
    m_usingBusPath = true;
    m_startedAt = m_clock.now();
    // From here the handler accepts buffers, which is why the writer must be in the sink by now.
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

// Watches for the loss of the raw tap during the recording numbered `sessionGen`. The old
// connection is cut first, otherwise repeated starts would add up handlers.
void AudioRecorderService::installBusInvalidationHandlerForRecorder(quint64 sessionGen)
{
    disconnect(m_busInvalidated);
    m_busInvalidated = connect(&m_collaborators.bus, &AudioInputBusService::tapInvalidated, this,
                               [this, sessionGen](const TapInvalidated &event) {
                                   // Ignores other taps, other recordings and a recorder that
                                   // isn't recording. The release of the secondary engine is also
                                   // let through without ending the capture.
                                   if (event.tap != TapID::ambientRaw || m_generation != sessionGen
                                       || m_state.kind() != State::Kind::recording
                                       || event.reason.kind == BusInvalidationReason::Kind::secondaryEngineReleased)
                                       return;
                                   // The stop the capture service makes in answer keeps what was recorded.
                                   log(EventKind::gateDrop,
                                       u"Bus tap invalidated mid-recording — firing silenceAutoStop to finalize via pipeline"_s,
                                       {{u"step"_s, u"fast_hotkey_bus_invalidated_during_recording"_s},
                                        {u"reason"_s, event.reason.description()}});
                                   Q_EMIT silenceAutoStop();
                               });
}

// Does nothing for an own-engine recording or on a second call, because `m_usingBusPath` is
// cleared at the end.
void AudioRecorderService::stopViaBusIfActive()
{
    if (!m_usingBusPath)
        return;
    // The member is emptied before `cancel` runs, so the same subscription can't be cancelled
    // twice.
    if (auto subscription = std::exchange(m_busSubscription, nullptr))
        subscription->cancel();
    // Without this, a late invalidation could still reach the handler after the recording has let
    // go of the bus.
    disconnect(m_busInvalidated);
    m_busInvalidated = {};
    m_usingBusPath = false;
    log(EventKind::perfStep, u"Fast hotkey recorder bus subscription released"_s,
        {{u"step"_s, u"fast_hotkey_bus_subscription_released"_s}});
}

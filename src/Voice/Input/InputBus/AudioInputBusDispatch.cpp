// The bus's audio path: the physical tap on the primary engine, the copy taken on the tap thread,
// and the fan-out to the lanes on the GUI thread with the 16 kHz conversion and classifier windows.
#include "Voice/Input/InputBus/AudioInputBusService.h"

#include "Core/EventLog.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Input/InputBus/BusBufferCopy.h"
#include "Voice/Input/InputBus/BusLifeline.h"
#include "Voice/Input/InputBus/InputBusLogging.h"
#include "Voice/Input/InputBus/PrimaryTapBufferPool.h"

using namespace Qt::StringLiterals;

namespace
{
// Linear peak, 60 dB below full scale; a buffer must exceed it to count as having sound.
constexpr float recentPeakThreshold = 0.001f;
}

BusResult<BusDone> AudioInputBusService::installTap(TapID tap)
{
    // Recorder lanes never get this far: their subscription is refused without a lease.
    return installPrimaryLaneTap(tap);
}

// Registers one logical lane on the single physical tap that the primary lanes share. The first
// lane to arrive installs that tap; later ones only record the format they will receive. On
// failure the lane is not recorded.
BusResult<BusDone> AudioInputBusService::installPrimaryLaneTap(TapID tap)
{
    if (TapIDs::engineLane(tap) != BusEngineLane::primary)
        return BusErrors::wrapped(10, u"installPrimaryLaneTap called with non-primary TapID "_s + TapIDs::description(tap));
    if (!m_primaryPhysicalTapInstalled) {
        auto installed = installPrimaryPhysicalTap();
        if (!installed)
            return installed.failure();
    }
    if (!m_primaryPhysicalTapFormat)
        return BusErrors::wrapped(4, u"Primary physical tap installed but format not captured — internal state inconsistency"_s);
    // With a 48000 Hz stereo microphone, ambientRaw is registered as 48000 Hz × 2 and the other
    // primary lanes as 16000 Hz × 1.
    const AudioFormat format =
        tap == TapID::ambientRaw ? *m_primaryPhysicalTapFormat : Ambient16kConverter::format16kMono();
    m_installedTaps.insert(tap, format);
    info(u"Registered %1 on primary lane — consumer format %2 Hz × %3ch"_s.arg(TapIDs::description(tap))
             .arg(format.sampleRate())
             .arg(format.channelCount()));
    return BusDone{};
}

BusResult<BusDone> AudioInputBusService::installPrimaryPhysicalTap()
{
    AudioInputNode &node = m_primaryEngine->inputNode();
    const auto format = m_binding.readInputFormat(node,
                                                  {EventKind::error, u"installPrimaryPhysicalTap"_s,
                                                   u"failing install"_s,
                                                   u"bus_primary_physical_tap_format_read_exception"_s});
    if (!format)
        return BusErrors::wrapped(4, u"Primary engine input format read raised on a torn-down route — cannot install tap"_s);
    if (format->isEmpty())
        return BusErrors::wrapped(4, u"Primary engine returned zero-rate/zero-channel input format — engine likely not started"_s);

    node.removeTap(0);
    std::shared_ptr<PrimaryTapBufferPool> pool = PrimaryTapBufferPool::make(*format);
    AudioLivenessWatchdogService &watchdog = m_neighbours.watchdog;
    std::shared_ptr<BusLifeline> lifeline = m_lifeline;
    // Counted up before the install, so buffers still queued by an earlier tap no longer match and
    // are dropped on arrival, even if this install then fails.
    const quint64 generation = ++m_physicalTapGeneration;
    // Runs on the tap thread, so it holds no pointer to the bus: the posted function is handed the
    // bus when it runs. The pool and lifeline are shared and live as long as the block does; the
    // watchdog is held by reference and must outlive the tap.
    auto tapBlock = [pool, lifeline, &watchdog, generation](const AudioPcmBuffer &buffer, qint64 sampleTime) {
        std::shared_ptr<const AudioPcmBuffer> copy = pool ? pool->write(buffer) : nullptr;
        if (copy) {
            lifeline->poolHits.fetch_add(1, std::memory_order_relaxed);
        } else {
            // Reached when there is no pool or the pool gave no buffer. If this copy fails too,
            // the buffer is dropped without reaching the counters or the watchdog.
            auto fresh = BusBufferCopy::makeRetainableCopy(buffer);
            if (!fresh)
                return;
            copy = std::make_shared<const AudioPcmBuffer>(std::move(*fresh));
            lifeline->poolFallbacks.fetch_add(1, std::memory_order_relaxed);
        }
        // Reported here rather than in the posted function, so a busy GUI thread does not delay
        // the watchdog's view of the microphone.
        watchdog.noteBufferReceived();
        if (BusBufferCopy::bufferHasSignal(buffer))
            watchdog.noteLiveBuffer();
        lifeline->post([copy = std::move(copy), sampleTime, generation](AudioInputBusService &bus) {
            // Buffers a replaced tap queued belong to the old route and format.
            if (generation == bus.m_physicalTapGeneration)
                bus.dispatchPrimaryBuffer(*copy, sampleTime);
        });
    };
    const auto installError = AudioEngineGuard::safeInstallTap(&m_log, [&] {
        node.installTap(0, tapBufferFrames, *format, tapBlock);
    });
    if (installError)
        return *installError;

    // The installed flag, format and pool are set only once the install has succeeded, so a failed
    // first install leaves the flag unset and the next lane tries again.
    m_primaryPhysicalTapInstalled = true;
    m_primaryPhysicalTapFormat = *format;
    m_primaryTapBufferPool = std::move(pool);
    // Silence is measured from this install, not from the last buffer of an earlier tap.
    m_liveness.restartBufferClock(now());
    m_currentRouteContext16k = BusInputBinding::makeRouteContext16k(m_currentRouteContext);
    info(u"Installed primary physical tap — native %1 Hz × %2ch"_s.arg(format->sampleRate()).arg(format->channelCount()));
    return BusDone{};
}

void AudioInputBusService::callHandlers(TapID tap, const AudioPcmBuffer &buffer, qint64 sampleTime,
                                        const BusRouteContext &context)
{
    // A copy: a handler may subscribe or cancel while the lane is being served.
    const QList<Subscription> subscribers = m_subscriptions.value(tap);
    for (const Subscription &subscription : subscribers)
        subscription.handler(buffer, sampleTime, context);
}

// Serves the lanes in a fixed order: raw, 16 kHz, then classifier windows cut from the same
// converted buffer. Handlers run directly inside this call, so a slow one holds up the lanes after
// it.
void AudioInputBusService::dispatchPrimaryBuffer(const AudioPcmBuffer &buffer, qint64 sampleTime)
{
    if (m_isRebuilding || !m_currentRouteContext)
        return;
    const auto peak = BusBufferCopy::channel0Peak(buffer);
    // Noted before any lane is served and whether or not there are subscribers. A peak that cannot
    // be read counts as quiet.
    m_liveness.noteBuffer(peak && *peak > recentPeakThreshold);

    // A copy, so every handler of this buffer sees the same route even if one of them causes the
    // bus to change it.
    const BusRouteContext context = *m_currentRouteContext;
    callHandlers(TapID::ambientRaw, buffer, sampleTime, context);

    // Conversion is skipped when neither converted lane has a subscriber; otherwise both share one
    // result.
    if (subscriberCount(TapID::ambient16k) == 0 && subscriberCount(TapID::classifier) == 0)
        return;
    const auto converted = resampleTo16k(buffer);
    if (!converted) {
        qCDebug(lcInputBus) << "dispatchPrimaryBuffer: resample to 16 kHz failed for one buffer — dropping";
        return;
    }
    // Zero frames is normal while the resampler's filter fills, so it is not logged as a failure.
    if (!m_currentRouteContext16k || converted->frameLength() == 0)
        return;
    const BusRouteContext context16k = *m_currentRouteContext16k;
    callHandlers(TapID::ambient16k, *converted, sampleTime, context16k);
    // Counted again because ambient16k alone may have brought us here, or a handler may just have
    // cancelled.
    if (subscriberCount(TapID::classifier) == 0)
        return;
    // Windows need not line up with tap buffers; each carries the sample time of the tap buffer
    // being served when it was cut.
    m_classifierCutter.feed(*converted, [&](const AudioPcmBuffer &window) {
        callHandlers(TapID::classifier, window, sampleTime, context16k);
    });
}

std::optional<AudioPcmBuffer> AudioInputBusService::resampleTo16k(const AudioPcmBuffer &buffer)
{
    if (buffer.format() == Ambient16kConverter::format16kMono())
        return Ambient16kConverter::copyIfAlready16k(buffer);
    // The converter is kept while the format stays the same, since a new one would lose the
    // filter's state and break the join between buffers. A move from 48000 to 44100 Hz replaces
    // it.
    if (!m_ambient16kConverter || !(m_ambient16kConverter->sourceFormat() == buffer.format())) {
        m_ambient16kConverter.emplace(buffer.format());
        if (!m_ambient16kConverter->isValid()) {
            // An unusable converter is not kept, so the next buffer tries to build one again.
            m_ambient16kConverter.reset();
            return std::nullopt;
        }
    }
    return m_ambient16kConverter->convert(buffer);
}

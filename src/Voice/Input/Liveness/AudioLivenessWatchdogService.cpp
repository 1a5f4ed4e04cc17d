/*
 * Decides whether the microphone input is dead from two kinds of evidence: when buffers last
 * arrived or were live, and recent level and speech samples. The input methods store this behind
 * locks; noteInputLivenessSample sends Bluetooth samples to the carrier window and wired ones to
 * the degraded window. classifyDeadInput reads the evidence in a fixed order, publishes a changed
 * kind and serves isInputDeadSilent and shouldAutomaticallyFallbackToBuiltIn. start() stamps fresh
 * times before it schedules the periodic checks; stop() cancels them and drops the carrier
 * evidence.
 */
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/LivenessSettings.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 pollPeriodMs = 30'000;
constexpr qint64 deadCheckPeriodMs = 4'000;
// A level must be strictly above this to count as live, so a sample at exactly -100 dBFS does not
// refresh the live time.
constexpr float deadInputFloorDbfs = -100.0f;
constexpr qint64 liveWindowMs = 12'000;
// Must stay longer than carrierMinSpanMs: older samples are dropped, so a shorter window could
// never hold the 12 s span the carrier verdict needs.
constexpr qint64 carrierWindowMs = 16'000;
constexpr int carrierMinSamples = 12;
constexpr qint64 carrierMinSpanMs = 12'000;
constexpr float carrierLowestDbfs = -108.0f;
constexpr float carrierHighestDbfs = -72.0f;
constexpr float carrierMaxRangeDb = 4.0f;
constexpr double carrierMaxDeviationDb = 1.25;
// Speech above this but below aliveSpeech is ambiguous: it empties the carrier window without
// marking the route alive.
constexpr float carrierMaxSpeech = 0.04f;
constexpr float aliveSpeech = 0.3f;
constexpr float aliveDbfs = -60.0f;
constexpr qint64 degradedWindowMs = 20'000;
constexpr int degradedMinSamples = 20;
constexpr qint64 degradedMinSpanMs = 18'000;
constexpr float degradedGapDb = 12.0f;
constexpr float degradedMaxSpeech = 0.3f;
constexpr float healthyPeakSpeech = 0.5f;
constexpr double healthyPeakWeight = 0.02;
constexpr double missingHealthyPeak = -100.0;

template <typename T>
void dropOlderThan(QList<T> &samples, qint64 cutoffMs)
{
    samples.removeIf([cutoffMs](const T &sample) { return sample.atMs < cutoffMs; });
}
}

std::optional<qint64> AudioLivenessWatchdogService::LockedTime::get() const
{
    std::lock_guard lock(m_lock);
    return m_value;
}

void AudioLivenessWatchdogService::LockedTime::set(std::optional<qint64> value)
{
    std::lock_guard lock(m_lock);
    m_value = value;
}

void AudioLivenessWatchdogService::LockedTime::setIfEmpty(qint64 value)
{
    std::lock_guard lock(m_lock);
    // Test and write share one lock, so when two threads race the first time stays; a separate
    // get() and set() could overwrite it.
    if (!m_value)
        m_value = value;
}

// Members initialise in declaration order, so m_neighbours must stay declared ahead of m_incident,
// which is built from it.
AudioLivenessWatchdogService::AudioLivenessWatchdogService(Neighbours neighbours, SettingsStore &settings, Clock &clock,
                                                           EventLog &log, FaultReporter &faults, QObject *parent)
    : QObject(parent)
    , m_neighbours(std::move(neighbours))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_incident({m_neighbours.ambient, m_neighbours.modes, m_neighbours.devices, log, faults})
{
}

AudioLivenessWatchdogService::~AudioLivenessWatchdogService()
{
    stop();
}

qint64 AudioLivenessWatchdogService::nowMs() const
{
    return m_clock.now().toMSecsSinceEpoch();
}

void AudioLivenessWatchdogService::noteBufferReceived()
{
    const qint64 now = nowMs();
    m_lastBuffer.set(now);
    // Until a live buffer has been seen, the first buffer received starts the silence clock and
    // later ones leave it alone, so the wait is measured from its beginning.
    if (!m_lastLiveBuffer.get())
        m_noLiveBufferStartedAt.setIfEmpty(now);
}

void AudioLivenessWatchdogService::noteLiveBuffer()
{
    m_lastLiveBuffer.set(nowMs());
    m_noLiveBufferStartedAt.set(std::nullopt);
}

void AudioLivenessWatchdogService::noteInputLivenessSample(float dbfs, float sileroProbability, quint64 routeEpoch,
                                                           const std::optional<QString> &routeUID,
                                                           bool isBluetoothInput)
{
    // A level of minus infinity or NaN is ignored completely: it refreshes no time and neither
    // fills nor empties a window.
    if (!std::isfinite(dbfs) || !std::isfinite(sileroProbability))
        return;
    if (dbfs > deadInputFloorDbfs)
        noteLiveBuffer();

    // Epoch 3 with UID "abc" on Bluetooth gives "3|abc|bt". bluetoothRouteLive tests the suffix
    // and classifyDegradedCapture reads the second field, so the layout must change in all three
    // places together.
    const QString routeKey = QString::number(routeEpoch) + u'|' + routeUID.value_or(u"default"_s) + u'|'
                             + (isBluetoothInput ? u"bt"_s : u"wired"_s);
    const qint64 now = nowMs();
    {
        // This scope must end before the Bluetooth branch below locks the same non-recursive mutex
        // again.
        std::lock_guard lock(m_carrierLock);
        if (m_carrier.routeKey != routeKey)
            m_carrier = CarrierWindow{routeKey, std::nullopt, {}};
        // A wired route keeps its key but no carrier evidence, so classifyBluetoothDeadCarrier
        // finds too few samples and returns false.
        if (!isBluetoothInput) {
            m_carrier.samples.clear();
            m_carrier.lastAliveAtMs.reset();
        }
    }

    if (!isBluetoothInput) {
        {
            std::lock_guard lock(m_degradedLock);
            if (m_degraded.routeKey != routeKey)
                m_degraded = DegradedWindow{routeKey, {}};
            m_degraded.samples.append({now, dbfs, sileroProbability});
            dropOlderThan(m_degraded.samples, now - degradedWindowMs);
        }
        if (sileroProbability >= healthyPeakSpeech)
            updateHealthyPeak(routeUID, dbfs);
        return;
    }

    std::lock_guard lock(m_carrierLock);
    // Only an unbroken run of faint, speechless samples may build up. A sample of -90 dBFS with
    // speech 0.01 is kept; -70 dBFS with the same speech is too loud for the carrier band and too
    // quiet to be alive, so it just empties the window.
    if (sileroProbability >= aliveSpeech || dbfs >= aliveDbfs) {
        m_carrier.lastAliveAtMs = now;
        m_carrier.samples.clear();
    } else if (sileroProbability > carrierMaxSpeech) {
        m_carrier.samples.clear();
    } else if (dbfs >= carrierLowestDbfs && dbfs <= carrierHighestDbfs) {
        m_carrier.samples.append({now, dbfs, sileroProbability});
        dropOlderThan(m_carrier.samples, now - carrierWindowMs);
    } else {
        m_carrier.samples.clear();
    }
}

void AudioLivenessWatchdogService::updateHealthyPeak(const std::optional<QString> &routeUID, float dbfs)
{
    const QString key = LivenessSettings::healthyPeakDbfs.key(routeUID.value_or(QString()));
    const double stored = healthyPeak(routeUID.value_or(QString())).value_or(missingHealthyPeak);
    // The level rises at once and sinks slowly. From -40, a sample of -30 stores -30, while one of
    // -50 gives 0.98 * -40 + 0.02 * -50 = -40.2. With nothing stored the start is -100, so a first
    // sample of -35 is taken as it is.
    const double candidate = (1.0 - healthyPeakWeight) * stored + healthyPeakWeight * double(dbfs);
    m_settings.setValue(key, std::max(double(dbfs), candidate));
}

std::optional<double> AudioLivenessWatchdogService::healthyPeak(const QString &routeUID) const
{
    const QVariant stored = m_settings.value(LivenessSettings::healthyPeakDbfs.key(routeUID));
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // An unset, non-numeric or non-finite setting counts as no baseline, which makes
    // updateHealthyPeak start afresh and classifyDegradedCapture give no verdict.
    if (!stored.isValid() || !ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void AudioLivenessWatchdogService::start()
{
    if (m_pollTimer)
        return;
    // Treating the start as a live buffer gives the input 12 s to deliver before missing live
    // audio can count as silence.
    noteBufferReceived();
    noteLiveBuffer();
    m_pollTimer = m_clock.scheduleRepeating(pollPeriodMs, this, [this] { tick(); });
    m_deadCheckTimer = m_clock.scheduleRepeating(deadCheckPeriodMs, this, [this] { deadSilenceTick(); });
}

void AudioLivenessWatchdogService::stop()
{
    if (m_pollTimer)
        m_clock.cancel(*m_pollTimer);
    if (m_deadCheckTimer)
        m_clock.cancel(*m_deadCheckTimer);
    m_pollTimer.reset();
    m_deadCheckTimer.reset();
    // Forgets the route key too, so bluetoothRouteLive relies on the device queries until another
    // sample arrives.
    clearCarrierWindow();
    m_manualRecoverySuppressedUntilMs.reset();
    m_incident.clear();
    m_requiresAudioFalseSinceMs.reset();
}

bool AudioLivenessWatchdogService::micIsCurrentlyLive() const
{
    const std::optional<qint64> live = m_lastLiveBuffer.get();
    return live && nowMs() - *live <= liveWindowMs;
}

bool AudioLivenessWatchdogService::isInputDeadSilent()
{
    return classifyDeadInput(nowMs()) != DeadInputKind::none;
}

bool AudioLivenessWatchdogService::shouldAutomaticallyFallbackToBuiltIn()
{
    // Classifying also publishes the kind, so asking this question can emit deadInputKindChanged.
    const DeadInputKind kind = classifyDeadInput(nowMs());
    if (kind == DeadInputKind::bluetoothDeadCarrier)
        return true;
    const bool bluetooth = bluetoothRouteLive();
    if (kind == DeadInputKind::digitalSilence && bluetooth)
        return true;
    const bool required = requiresAudio();
    if (required && bluetooth && !hasRecentInputBuffer())
        return true;
    // Past this point the kind is digital silence on a route that is not Bluetooth. Falling back
    // then also needs a built-in input and no live buffer within the last 12 s.
    if (!required || kind == DeadInputKind::none)
        return false;
    const AudioDeviceQueries &queries = m_neighbours.devices.queries();
    if (queries.effectiveCurrentRouteUsesBluetooth())
        return false;
    if (!queries.builtInInputDeviceID())
        return false;
    return !micIsCurrentlyLive();
}

bool AudioLivenessWatchdogService::requiresAudio() const
{
    // The callback is tested before it is called because calling an empty std::function throws.
    return m_neighbours.leases.expectsAmbientAudio() && m_neighbours.canStartAudioEngine
           && m_neighbours.canStartAudioEngine();
}

bool AudioLivenessWatchdogService::hasRecentInputBuffer() const
{
    const std::optional<qint64> last = m_lastBuffer.get();
    return last && nowMs() - *last <= wiredBufferAgeLimitMs;
}

bool AudioLivenessWatchdogService::bluetoothRouteLive() const
{
    {
        std::lock_guard lock(m_carrierLock);
        // The route of the latest samples answers first; the device queries decide only when it is
        // unknown or wired.
        if (m_carrier.routeKey && m_carrier.routeKey->endsWith(u"|bt"))
            return true;
    }
    return m_neighbours.devices.queries().effectiveCurrentRouteUsesBluetooth();
}

DeadInputKind AudioLivenessWatchdogService::classifyDeadInput(qint64 now)
{
    if (!requiresAudio())
        return DeadInputKind::none;
    const bool bluetooth = bluetoothRouteLive();
    // A buffer 20 s old already condemns a Bluetooth route, while a wired one stays under its 60 s
    // limit and goes on to the tests below.
    const qint64 limit = bluetooth ? liveWindowMs : wiredBufferAgeLimitMs;

    // The order matters. Stalled buffers come first, as no later evidence can be current. The
    // carrier test must precede the live test: a dead carrier at -90 dBFS is above the -100 floor,
    // so it keeps refreshing the live time and would otherwise pass as healthy.
    DeadInputKind kind = DeadInputKind::none;
    const std::optional<qint64> lastBuffer = m_lastBuffer.get();
    if (!lastBuffer || now - *lastBuffer > limit) {
        kind = bluetooth ? DeadInputKind::bluetoothDeadCarrier : DeadInputKind::digitalSilence;
    } else if (classifyBluetoothDeadCarrier(now)) {
        kind = DeadInputKind::bluetoothDeadCarrier;
    } else if (const std::optional<qint64> live = m_lastLiveBuffer.get(); !live) {
        const std::optional<qint64> since = m_noLiveBufferStartedAt.get();
        if (since && now - *since > liveWindowMs)
            kind = DeadInputKind::digitalSilence;
    } else if (now - *live > liveWindowMs) {
        kind = DeadInputKind::digitalSilence;
    }
    publishDeadInputKind(kind);
    return kind;
}

bool AudioLivenessWatchdogService::classifyBluetoothDeadCarrier(qint64 now)
{
    std::lock_guard lock(m_carrierLock);
    if (!m_carrier.routeKey)
        return false;
    // One sign of life rules out a dead carrier for 16 s, however flat the samples after it are.
    if (m_carrier.lastAliveAtMs && now - *m_carrier.lastAliveAtMs < carrierWindowMs)
        return false;
    dropOlderThan(m_carrier.samples, now - carrierWindowMs);
    const QList<CarrierSample> &samples = m_carrier.samples;
    // Both count and span must hold: 13 samples one second apart span 12 s and pass, 12 such
    // samples span 11 s and fail. The count test also guarantees that first() and last() have an
    // element.
    if (samples.size() < carrierMinSamples || samples.last().atMs - samples.first().atMs < carrierMinSpanMs)
        return false;

    float lowest = samples.first().dbfs;
    float highest = lowest;
    float speech = 0;
    double sum = 0;
    for (const CarrierSample &sample : samples) {
        lowest = std::min(lowest, sample.dbfs);
        highest = std::max(highest, sample.dbfs);
        speech = std::max(speech, sample.sileroProbability);
        sum += sample.dbfs;
    }
    const double mean = sum / samples.size();
    double squares = 0;
    for (const CarrierSample &sample : samples)
        squares += (sample.dbfs - mean) * (sample.dbfs - mean);
    // Deviation catches what the range misses: levels alternating between -90 and -86 keep within
    // the 4 dB range but deviate by 2 dB and fail, while -90 and -88 deviate by 1 dB and pass.
    const double deviation = std::sqrt(squares / samples.size());
    return lowest >= carrierLowestDbfs && highest <= carrierHighestDbfs && highest - lowest <= carrierMaxRangeDb
           && deviation <= carrierMaxDeviationDb && speech <= carrierMaxSpeech;
}

std::optional<AudioLivenessWatchdogService::DegradedCapture>
AudioLivenessWatchdogService::classifyDegradedCapture(qint64 now) const
{
    // Works on a copy so that audio threads adding samples are not held up by the settings lookup
    // and the loops.
    DegradedWindow window;
    {
        std::lock_guard lock(m_degradedLock);
        window = m_degraded;
    }
    if (window.samples.isEmpty() || now - window.samples.first().atMs < degradedMinSpanMs
        || window.samples.size() < degradedMinSamples)
        return std::nullopt;
    const QStringList fields = window.routeKey.split(u'|', Qt::SkipEmptyParts);
    // A route without a UID has "default" in its key, which leads to the same setting that
    // updateHealthyPeak writes for an empty UID.
    const std::optional<double> baseline = healthyPeak(fields.size() >= 2 ? fields.at(1) : u"default"_s);
    if (!baseline)
        return std::nullopt;

    float peak = window.samples.first().dbfs;
    float lowest = peak;
    float speech = 0;
    for (const CarrierSample &sample : std::as_const(window.samples)) {
        peak = std::max(peak, sample.dbfs);
        lowest = std::min(lowest, sample.dbfs);
        speech = std::max(speech, sample.sileroProbability);
    }
    const float dynamics = peak - lowest;
    // The loudest sample must lie more than 12 dB under the baseline: with a baseline of -30 dBFS,
    // a peak of -42 is still accepted and -43 is not.
    if (speech < degradedMaxSpeech && dynamics >= degradedGapDb && float(*baseline) - degradedGapDb > peak)
        return DegradedCapture{peak, dynamics, float(*baseline)};
    return std::nullopt;
}

void AudioLivenessWatchdogService::clearCarrierWindow()
{
    std::lock_guard lock(m_carrierLock);
    m_carrier = CarrierWindow{};
}

void AudioLivenessWatchdogService::publishDeadInputKind(DeadInputKind kind)
{
    if (m_deadInputKind == kind)
        return;
    // Stored before the signal, so a directly connected slot reads the new kind, and publishing
    // the same kind from inside it ends at the test above. setStuck and setAttempts keep the same
    // order.
    m_deadInputKind = kind;
    Q_EMIT deadInputKindChanged(kind);
}

void AudioLivenessWatchdogService::setStuck(bool stuck)
{
    if (m_isStuck == stuck)
        return;
    m_isStuck = stuck;
    Q_EMIT isStuckChanged(stuck);
}

void AudioLivenessWatchdogService::setAttempts(int attempts)
{
    if (m_consecutiveRecoveryAttempts == attempts)
        return;
    m_consecutiveRecoveryAttempts = attempts;
    Q_EMIT consecutiveRecoveryAttemptsChanged(attempts);
}

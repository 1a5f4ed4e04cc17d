/*
 * Answers questions about audio devices by asking the hardware layer afresh and combining the
 * replies with the stored input settings. Most answers build on a few basic ones: the list of
 * devices with input channels, the lookup from UID to device, and the Bluetooth test on transport,
 * UID and name. A failed hardware query becomes an empty value or a fallback, not an error. The
 * stream format probe is the exception to direct calls: it runs on a pool thread against a
 * time-out. Only the built-in input's ID and the last topology event are remembered between calls.
 */
#include "Voice/Input/Devices/AudioDeviceQueries.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioInputSettings.h"

#include <QCoroFuture>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QTextBoundaryFinder>
#include <QThreadPool>

using namespace Qt::StringLiterals;

AudioDeviceQueries::AudioDeviceQueries(AudioHardware &hardware, SettingsStore &settings, Clock &clock)
    : m_hardware(hardware)
    , m_settings(settings)
    , m_clock(clock)
{
}

QString AudioDeviceQueries::storedString(const Setting<QString> &setting) const
{
    return m_settings.get(setting);
}

QList<AudioDeviceID> AudioDeviceQueries::allAudioDeviceIDs() const
{
    // A failed query gives an empty list, so callers see it the same way as having no devices.
    return m_hardware.deviceIDs().value_or(QList<AudioDeviceID>{});
}

QList<AudioDeviceID> AudioDeviceQueries::allInputDeviceIDs() const
{
    QList<AudioDeviceID> inputs;
    for (const AudioDeviceID id : allAudioDeviceIDs()) {
        const auto layout = m_hardware.streamConfiguration(id, AudioScope::input);
        if (!layout)
            continue;
        // One buffer with a channel is enough to count as an input. Devices whose layout can't be
        // read are skipped above.
        if (std::any_of(layout->cbegin(), layout->cend(), [](const AudioStreamBuffer &buffer) { return buffer.channels > 0; }))
            inputs.append(id);
    }
    return inputs;
}

// An unknown transport rules a device out, while an unknown name does not. The name prefix is
// checked last, for devices whose transport passed.
bool AudioDeviceQueries::isUserSelectableInputDevice(AudioDeviceID id) const
{
    const auto transport = deviceTransportType(id);
    if (!transport)
        return false;
    switch (*transport) {
    case AudioTransport::continuityWired:
    case AudioTransport::continuityWireless:
    case AudioTransport::aggregate:
    case AudioTransport::virtualDevice:
        return false;
    default:
        break;
    }
    const auto name = deviceName(id);
    return !(name && name->startsWith(u"CADefaultDeviceAggregate"_s));
}

std::optional<QString> AudioDeviceQueries::deviceUID(AudioDeviceID id) const
{
    return m_hardware.deviceUID(id);
}

std::optional<QString> AudioDeviceQueries::deviceName(AudioDeviceID id) const
{
    return m_hardware.deviceName(id);
}

std::optional<quint32> AudioDeviceQueries::deviceTransportType(AudioDeviceID id) const
{
    return m_hardware.transportType(id);
}

bool AudioDeviceQueries::isBluetoothTransport(quint32 transport)
{
    return transport == AudioTransport::bluetooth || transport == AudioTransport::bluetoothLE;
}

std::optional<double> AudioDeviceQueries::deviceNominalSampleRate(AudioDeviceID id) const
{
    return m_hardware.nominalSampleRate(id);
}

bool AudioDeviceQueries::deviceHasOutputChannels(AudioDeviceID id) const
{
    const auto layout = m_hardware.streamConfiguration(id, AudioScope::output);
    if (!layout || layout->isEmpty())
        return false;
    // Channels are summed over all buffers, so a layout made up only of zero-channel buffers does
    // not count as an output.
    quint32 channels = 0;
    for (const auto &buffer : *layout)
        channels += buffer.channels;
    return channels > 0;
}

bool AudioDeviceQueries::stringLooksBluetooth(const QString &text)
{
    const QString lower = text.toLower();
    return lower.contains(u"bluetooth"_s) || lower.contains(u"airpods"_s) || lower.contains(u"beats"_s);
}

// Tries the transport first and falls back to wording in the UID and then the name, so a device
// that reports another transport can still be recognised.
bool AudioDeviceQueries::deviceLooksBluetooth(AudioDeviceID id) const
{
    if (const auto transport = deviceTransportType(id); transport && isBluetoothTransport(*transport))
        return true;
    if (const auto uid = deviceUID(id); uid && stringLooksBluetooth(*uid))
        return true;
    const auto name = deviceName(id);
    return name && stringLooksBluetooth(*name);
}

// Gives channels and byte size per buffer in layout order: buffers of 2 channels with 4096 bytes
// and 1 channel with 2048 bytes become "2:4096,1:2048". An unreadable layout and one without
// buffers both give an empty string.
QString AudioDeviceQueries::deviceStreamConfigurationSignature(AudioDeviceID id, AudioScope scope) const
{
    const auto layout = m_hardware.streamConfiguration(id, scope);
    if (!layout)
        return {};
    QStringList pieces;
    for (const auto &buffer : *layout)
        pieces.append(QString::number(buffer.channels) + u':' + QString::number(buffer.byteSize));
    return pieces.join(u',');
}

std::optional<AudioDeviceID> AudioDeviceQueries::systemDefaultInputDeviceID() const
{
    return m_hardware.defaultInputDevice();
}

std::optional<AudioDeviceID> AudioDeviceQueries::systemDefaultOutputDeviceID() const
{
    return m_hardware.defaultOutputDevice();
}

QString AudioDeviceQueries::effectiveCurrentUID() const
{
    const QString selected = storedString(AudioInputSettings::selectedUID);
    // The stored choice counts only while that device is present as an input; otherwise the system
    // default takes over without the setting being changed.
    if (!selected.isEmpty() && inputDeviceID(selected))
        return selected;
    if (const auto device = systemDefaultInputDeviceID()) {
        if (const auto uid = deviceUID(*device))
            return *uid;
    }
    // A placeholder for when no default device or no UID is available, so callers get a non-empty
    // text here.
    return u"default"_s;
}

bool AudioDeviceQueries::effectiveCurrentInputIsBluetooth() const
{
    const QString uid = effectiveCurrentUID();
    if (const auto device = inputDeviceID(uid))
        return deviceLooksBluetooth(*device);
    // Reached when no input has this UID, so only its text can be judged; the placeholder
    // "default" gives false.
    return stringLooksBluetooth(uid);
}

QString AudioDeviceQueries::effectiveCurrentOutputUID() const
{
    if (const auto device = systemDefaultOutputDeviceID()) {
        if (const auto uid = deviceUID(*device))
            return *uid;
    }
    return u"default-output"_s;
}

bool AudioDeviceQueries::effectiveCurrentOutputIsBluetooth() const
{
    if (const auto device = systemDefaultOutputDeviceID())
        return deviceLooksBluetooth(*device);
    return stringLooksBluetooth(effectiveCurrentOutputUID());
}

bool AudioDeviceQueries::effectiveCurrentRouteUsesBluetooth() const
{
    return effectiveCurrentInputIsBluetooth() || effectiveCurrentOutputIsBluetooth();
}

std::optional<quint32> AudioDeviceQueries::effectiveCurrentTransportType() const
{
    // Empty both when the current UID matches no input and when the device reports no transport.
    const auto device = inputDeviceID(effectiveCurrentUID());
    return device ? deviceTransportType(*device) : std::nullopt;
}

std::optional<quint32> AudioDeviceQueries::effectiveCurrentOutputTransportType() const
{
    const auto device = systemDefaultOutputDeviceID();
    return device ? deviceTransportType(*device) : std::nullopt;
}

std::optional<AudioDeviceID> AudioDeviceQueries::builtInInputDeviceID() const
{
    // 0 means nothing is cached. A cached ID is used only while its device still reports the
    // built-in transport; otherwise the inputs are scanned again and the cache is replaced or
    // cleared.
    const AudioDeviceID cached = m_cachedBuiltInInputDeviceID.load();
    if (cached != 0 && deviceTransportType(cached) == AudioTransport::builtIn)
        return cached;
    for (const AudioDeviceID id : allInputDeviceIDs()) {
        if (deviceTransportType(id) == AudioTransport::builtIn) {
            m_cachedBuiltInInputDeviceID.store(id);
            return id;
        }
    }
    m_cachedBuiltInInputDeviceID.store(0);
    return std::nullopt;
}

void AudioDeviceQueries::invalidateBuiltInInputDeviceCache()
{
    m_cachedBuiltInInputDeviceID.store(0);
}

std::optional<AudioDeviceID> AudioDeviceQueries::inputDeviceID(const QString &uid) const
{
    for (const AudioDeviceID id : allInputDeviceIDs()) {
        // A device whose UID can't be read never matches, not even an empty `uid`, because an
        // optional without a value differs from any string.
        if (deviceUID(id) == uid)
            return id;
    }
    return std::nullopt;
}

QString AudioDeviceQueries::pinKey(DeviceMode mode)
{
    return AudioInputSettings::pin(mode).name();
}

// Tries the ambient pin, then the global pin, then the selected input, and takes the first that is
// present and not Bluetooth. A Bluetooth ambient pin therefore gives way to a wired global one.
// The system default is not considered, so the result can be empty while a usable default exists.
std::optional<AudioDeviceID> AudioDeviceQueries::explicitNonBluetoothBackgroundAmbientInputDeviceID() const
{
    const Setting<QString> *candidates[] = {&AudioInputSettings::pin(DeviceMode::ambient),
                                             &AudioInputSettings::pin(DeviceMode::global),
                                             &AudioInputSettings::selectedUID};
    for (const auto *setting : candidates) {
        const QString uid = storedString(*setting);
        if (uid.isEmpty())
            continue;
        const auto device = inputDeviceID(uid);
        if (device && !deviceLooksBluetooth(*device))
            return device;
    }
    return std::nullopt;
}

bool AudioDeviceQueries::safeAmbientInputAvailableOnBluetoothRoute() const
{
    return explicitNonBluetoothBackgroundAmbientInputDeviceID().has_value();
}

InputRouteFingerprint AudioDeviceQueries::currentInputRouteFingerprint() const
{
    InputRouteFingerprint fingerprint;
    fingerprint.uid = effectiveCurrentUID();
    auto device = inputDeviceID(fingerprint.uid);
    // The UID may be the placeholder or name a device missing from the inputs; the rate then comes
    // from the system default. A rate of 0 in the fingerprint means unknown.
    if (!device)
        device = systemDefaultInputDeviceID();
    fingerprint.nominalSampleRate = device ? deviceNominalSampleRate(*device).value_or(0) : 0;
    fingerprint.isBluetooth = effectiveCurrentInputIsBluetooth();
    return fingerprint;
}

std::optional<AudioDeviceID> AudioDeviceQueries::defaultBluetoothOutputDeviceID() const
{
    const auto device = systemDefaultOutputDeviceID();
    return device && deviceLooksBluetooth(*device) ? device : std::nullopt;
}

bool AudioDeviceQueries::defaultBluetoothOutputIsWedged() const
{
    const auto device = defaultBluetoothOutputDeviceID();
    if (!device)
        return false;
    const auto rate = deviceNominalSampleRate(*device);
    // A Bluetooth output at 16000 Hz counts as wedged, one at 44100 or 48000 does not, and an
    // unreadable rate counts as not wedged.
    return rate && *rate < 44100;
}

std::optional<AudioDeviceID> AudioDeviceQueries::builtInOutputDeviceID() const
{
    for (const AudioDeviceID id : allAudioDeviceIDs()) {
        // The transport alone is not enough, since a built-in microphone reports the same one;
        // output channels tell them apart.
        if (deviceTransportType(id) == AudioTransport::builtIn && deviceHasOutputChannels(id))
            return id;
    }
    return std::nullopt;
}

std::optional<float> AudioDeviceQueries::currentInputVolumeScalar() const
{
    const auto device = systemDefaultInputDeviceID();
    if (!device || *device == 0)
        return std::nullopt;
    // Tries elements 0, 1 and 2 in turn and returns the first volume that can be read. An element
    // that has a volume but fails to read does not end the search.
    for (int element = 0; element <= 2; ++element) {
        if (!m_hardware.hasVolume(*device, AudioScope::input, element))
            continue;
        if (const auto volume = m_hardware.volumeScalar(*device, AudioScope::input, element))
            return volume;
    }
    return std::nullopt;
}

namespace
{
// The text cut into user-perceived characters.
QStringList graphemes(const QString &text)
{
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Each boundary ends one cluster and starts the next, so a letter with combining marks stays
    // in one piece.
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        clusters.append(text.mid(start, end - start));
        start = end;
    }
    return clusters;
}

QString removingSuffix(const QString &text, const QString &suffix)
{
    return text.endsWith(suffix) ? text.left(text.size() - suffix.size()) : text;
}
}

QString AudioDeviceQueries::compact(const QString &name)
{
    // Each suffix includes its leading space, so "Desk Microphone" becomes "Desk" while a device
    // named just "Microphone" keeps its name.
    QString result = removingSuffix(name, u" Microphone"_s);
    result = removingSuffix(result, u" Микрофон"_s);
    result = removingSuffix(result, u" (Microphone)"_s);
    const QStringList clusters = graphemes(result);
    // Names of up to 22 characters stay whole; one of 23 is cut to 20 plus the ellipsis, 21 in
    // all. Counting clusters keeps the cut from splitting a character.
    if (clusters.size() < 23)
        return result;
    return clusters.mid(0, 20).join(QString()) + u"…"_s;
}

namespace
{
// One probe: the reader and the time-out race to complete it; the first one wins.
struct ProbeBox {
    QMutex lock;
    bool didResume = false;
    QPromise<std::optional<AudioDeviceQueries::FormatTuple>> promise;

    void complete(std::optional<AudioDeviceQueries::FormatTuple> value)
    {
        QMutexLocker locker(&lock);
        // A promise may be finished only once, so the later of the two callers leaves without
        // touching it.
        if (didResume)
            return;
        didResume = true;
        promise.addResult(value);
        promise.finish();
    }
};
}

QCoro::Task<std::optional<AudioDeviceQueries::FormatTuple>>
AudioDeviceQueries::inputStreamFormatTupleForCapture(AudioDeviceID id, qint64 timeoutMs) const
{
    auto box = std::make_shared<ProbeBox>();
    box->promise.start();
    QFuture<std::optional<FormatTuple>> future = box->promise.future();
    AudioHardware *hardware = &m_hardware;
    const int boundMs = int(std::max<qint64>(timeoutMs, 0));
    // The worker captures the hardware pointer and not this service, so the hardware object must
    // outlive the job. If the time-out wins, the worker's late answer is dropped and the shared
    // box is freed with its last holder.
    QThreadPool::globalInstance()->start([box, hardware, id, boundMs] {
        const auto format = hardware->readStreamFormat(id, AudioScope::input, boundMs);
        if (format && format->sampleRate > 0)
            box->complete(FormatTuple{format->sampleRate, int(format->channelsPerFrame)});
        else
            box->complete(std::nullopt);
    });
    // The time-out ends with this probe: once it is answered, a pending timer would only keep
    // the box alive. The probe may resume after this service is gone, so nothing here reaches
    // back to it (the clock included) after the wait; the context's end drops the timer.
    QObject timeoutContext;
    m_clock.schedule(timeoutMs, &timeoutContext, [box] { box->complete(std::nullopt); });
    co_await future;
    const auto results = future.results();
    co_return results.isEmpty() ? std::nullopt : results.constFirst();
}

QCoro::Task<bool> AudioDeviceQueries::inputStreamFormatReadyForCapture(AudioDeviceID id, qint64 timeoutMs) const
{
    const auto tuple = co_await inputStreamFormatTupleForCapture(id, timeoutMs);
    // The probe checks only the rate, so a format with 0 channels does come back as a tuple and is
    // turned down here.
    co_return tuple && tuple->rate > 0 && tuple->channels > 0;
}

void AudioDeviceQueries::noteTopologyEvent()
{
    QMutexLocker locker(&m_topologyLock);
    // Both times are stored under one lock so that they describe the same event. The monotonic one
    // suits measuring elapsed time, as wall-clock changes do not affect it.
    m_lastTopologyEventAt = m_clock.now();
    m_lastTopologyEventMs = m_clock.monotonicMs();
}

std::optional<QDateTime> AudioDeviceQueries::lastTopologyEventAt() const
{
    QMutexLocker locker(&m_topologyLock);
    return m_lastTopologyEventAt;
}

std::optional<qint64> AudioDeviceQueries::lastTopologyEventMonotonicMs() const
{
    QMutexLocker locker(&m_topologyLock);
    return m_lastTopologyEventMs;
}

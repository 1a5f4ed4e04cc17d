#include "Platform/Audio/PulseAudioHardwarePrivate.h"

#include "Platform/Audio/PulseDeviceMapping.h"
#include "Platform/Audio/PulseVolumeWrites.h"

#include <QDeadlineTimer>
#include <QWaitCondition>

#include <algorithm>

using namespace PulseAudioState;

PulseAudioHardware::PulseAudioHardware(const QString &server, QObject *parent)
    : AudioHardware(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->server = server.toUtf8();
    d->loop = pa_threaded_mainloop_new();
    pa_threaded_mainloop_set_name(d->loop, "nolvar-pulse");
    pa_threaded_mainloop_start(d->loop);
    d->connect();
}

PulseAudioHardware::~PulseAudioHardware()
{
    pa_threaded_mainloop_lock(d->loop);
    d->dropContext();
    d->procs.clear();
    pa_threaded_mainloop_unlock(d->loop);
    pa_threaded_mainloop_stop(d->loop);
    pa_threaded_mainloop_free(d->loop);
}

std::optional<bool> PulseAudioHardware::hasRunningOutput() const
{
    QMutexLocker locker(&d->cacheLock);
    if (!d->ready)
        return std::nullopt;
    return d->cache.runningOutput();
}

bool PulseAudioHardware::isReady() const
{
    QMutexLocker locker(&d->cacheLock);
    return d->ready;
}

std::optional<QList<AudioDeviceID>> PulseAudioHardware::deviceIDs() const
{
    QMutexLocker locker(&d->cacheLock);
    if (!d->ready)
        return std::nullopt;
    return d->cache.devices.keys();
}

std::optional<AudioDeviceID> PulseAudioHardware::defaultInputDevice() const
{
    QMutexLocker locker(&d->cacheLock);
    const AudioDeviceID id = d->idOfName(d->cache.defaultSource, true);
    return id != 0 ? std::optional(id) : std::nullopt;
}

std::optional<AudioDeviceID> PulseAudioHardware::defaultOutputDevice() const
{
    QMutexLocker locker(&d->cacheLock);
    const AudioDeviceID id = d->idOfName(d->cache.defaultSink, false);
    return id != 0 ? std::optional(id) : std::nullopt;
}

std::optional<QString> PulseAudioHardware::deviceUID(AudioDeviceID id) const
{
    return d->readDevice(id, [](const CachedDevice &device) { return device.name; });
}

std::optional<QString> PulseAudioHardware::deviceName(AudioDeviceID id) const
{
    return d->readDevice(id, [](const CachedDevice &device) { return device.description; });
}

std::optional<quint32> PulseAudioHardware::transportType(AudioDeviceID id) const
{
    return d->readDevice(id, [](const CachedDevice &device) { return device.transport; });
}

InputProcessing PulseAudioHardware::inputProcessing(AudioDeviceID id) const
{
    return d->readDevice(id, [](const CachedDevice &device) { return device.processing; }).value_or(InputProcessing::none);
}

std::optional<double> PulseAudioHardware::nominalSampleRate(AudioDeviceID id) const
{
    return d->readDevice(id, [](const CachedDevice &device) { return device.rate; });
}

std::optional<QList<AudioStreamBuffer>> PulseAudioHardware::streamConfiguration(AudioDeviceID id, AudioScope scope) const
{
    return d->readDevice(id, [scope](const CachedDevice &device) { return layoutOf(device, scope); });
}

std::optional<quint32> PulseAudioHardware::dataSource(AudioDeviceID id, AudioScope) const
{
    return d->readDevice(id, [](const CachedDevice &device) { return device.activePort; }).value_or(std::nullopt);
}

bool PulseAudioHardware::hasVolume(AudioDeviceID id, AudioScope scope, int element) const
{
    QMutexLocker locker(&d->cacheLock);
    const auto *device = d->device(id);
    if (device == nullptr || !device->hasVolume || (scope == AudioScope::input) != device->isSource)
        return false;
    // Element 0 is the whole device, then one element per channel.
    return element >= 0 && element <= int(device->volume.channels);
}

std::optional<float> PulseAudioHardware::volumeScalar(AudioDeviceID id, AudioScope scope, int element) const
{
    if (!hasVolume(id, scope, element))
        return std::nullopt;
    QMutexLocker locker(&d->cacheLock);
    const auto *device = d->device(id);
    if (device == nullptr)
        return std::nullopt;
    const pa_volume_t volume = element == 0 ? pa_cvolume_avg(&device->volume) : device->volume.values[element - 1];
    return std::clamp(float(volume) / float(PA_VOLUME_NORM), 0.0f, 1.0f);
}

BluetoothProfile PulseAudioHardware::bluetoothProfile(AudioDeviceID id) const
{
    QMutexLocker locker(&d->cacheLock);
    const auto *device = d->device(id);
    if (device == nullptr || device->transport != AudioTransport::bluetooth || !d->cache.cards.contains(device->card))
        return BluetoothProfile::none;
    return PulseDeviceMapping::bluetoothProfile(d->cache.cards[device->card].activeProfile);
}

AudioServerState PulseAudioHardware::serverState() const
{
    QMutexLocker locker(&d->cacheLock);
    return d->state;
}

std::optional<bool> PulseAudioHardware::hasCaptureSource() const
{
    QMutexLocker locker(&d->cacheLock);
    if (!d->ready)
        return std::nullopt;
    return std::any_of(d->cache.devices.cbegin(), d->cache.devices.cend(),
                       [](const CachedDevice &device) { return device.isSource && !device.isMonitor; });
}

namespace
{
// One stream-format read the caller waits for with a time limit; the server's answer and the
// time-out race under the lock.
struct FormatRead {
    QMutex lock;
    QWaitCondition answered;
    bool done = false;
    std::optional<AudioStreamFormat> format;
};

template<typename Info>
void answerFormat(pa_context *, const Info *info, int eol, void *userdata)
{
    auto *holder = static_cast<std::shared_ptr<FormatRead> *>(userdata);
    if (eol == 0 && info != nullptr) {
        QMutexLocker locker(&(*holder)->lock);
        if (info->sample_spec.rate > 0)
            (*holder)->format = AudioStreamFormat{double(info->sample_spec.rate), info->sample_spec.channels, 32, true, true};
        return;
    }
    {
        QMutexLocker locker(&(*holder)->lock);
        (*holder)->done = true;
        (*holder)->answered.wakeAll();
    }
    delete holder;
}
}

std::optional<AudioStreamFormat> PulseAudioHardware::readStreamFormat(AudioDeviceID id, AudioScope scope, int timeoutMs)
{
    if (id == 0 || (scope == AudioScope::input) != PulseDeviceMapping::isSource(id))
        return std::nullopt;
    auto read = std::make_shared<FormatRead>();
    auto *holder = new std::shared_ptr<FormatRead>(read);
    pa_threaded_mainloop_lock(d->loop);
    pa_operation *operation = nullptr;
    if (d->context != nullptr && pa_context_get_state(d->context) == PA_CONTEXT_READY) {
        const quint32 index = (id - 1) / 2;
        operation = PulseDeviceMapping::isSource(id)
            ? pa_context_get_source_info_by_index(d->context, index, &answerFormat<pa_source_info>, holder)
            : pa_context_get_sink_info_by_index(d->context, index, &answerFormat<pa_sink_info>, holder);
    }
    pa_threaded_mainloop_unlock(d->loop);
    if (operation == nullptr) {
        delete holder;
        return std::nullopt;
    }
    {
        QMutexLocker locker(&read->lock);
        if (!read->done)
            read->answered.wait(&read->lock, QDeadlineTimer(timeoutMs));
    }
    pa_threaded_mainloop_lock(d->loop);
    // Still running after the time-out: cancel it so its callback (and the holder) never runs.
    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
        pa_operation_cancel(operation);
        delete holder;
    }
    pa_operation_unref(operation);
    pa_threaded_mainloop_unlock(d->loop);
    QMutexLocker locker(&read->lock);
    return read->done ? read->format : std::nullopt;
}

void PulseAudioHardware::resync()
{
    pa_threaded_mainloop_lock(d->loop);
    d->startResync();
    pa_threaded_mainloop_unlock(d->loop);
}

AudioStatus PulseAudioHardware::setDefaultOutputDevice(AudioDeviceID id)
{
    const auto name = deviceUID(id);
    if (!name || PulseDeviceMapping::isSource(id))
        return statusOf(PA_ERR_NOENTITY);
    pa_threaded_mainloop_lock(d->loop);
    const AudioStatus status = d->issued(
        d->context ? pa_context_set_default_sink(d->context, name->toUtf8().constData(), nullptr, nullptr) : nullptr);
    pa_threaded_mainloop_unlock(d->loop);
    return status;
}

AudioStatus PulseAudioHardware::setBluetoothProfile(AudioDeviceID id, BluetoothProfile profile)
{
    std::optional<QString> profileName;
    quint32 card = PA_INVALID_INDEX;
    {
        QMutexLocker locker(&d->cacheLock);
        const auto *device = d->device(id);
        if (device != nullptr && d->cache.cards.contains(device->card)) {
            card = device->card;
            profileName = PulseDeviceMapping::profileName(profile, d->cache.cards[card].profiles);
        }
    }
    if (!profileName)
        return statusOf(PA_ERR_NOENTITY);
    pa_threaded_mainloop_lock(d->loop);
    const AudioStatus status = d->issued(
        d->context ? pa_context_set_card_profile_by_index(d->context, card, profileName->toUtf8().constData(), nullptr, nullptr)
                   : nullptr);
    pa_threaded_mainloop_unlock(d->loop);
    return status;
}

AudioStatus PulseAudioHardware::setVolumeScalar(AudioDeviceID id, AudioScope scope, float scalar)
{
    PulseVolumeWrites::Target target;
    {
        QMutexLocker locker(&d->cacheLock);
        const auto found = d->cache.devices.find(id);
        if (found == d->cache.devices.end() || (scope == AudioScope::input) != found->isSource)
            return statusOf(PA_ERR_NOENTITY);
        found->volume = PulseVolumeWrites::uniform(found->volume.channels, scalar);
        target = {found->isSource, found->index, found->volume};
    }
    pa_threaded_mainloop_lock(d->loop);
    const AudioStatus status = d->issued(d->context ? PulseVolumeWrites::setVolume(d->context, target) : nullptr);
    pa_threaded_mainloop_unlock(d->loop);
    return status;
}

AudioStatus PulseAudioHardware::setMuted(AudioDeviceID id, AudioScope scope, bool muted)
{
    PulseVolumeWrites::Target target;
    {
        QMutexLocker locker(&d->cacheLock);
        const auto found = d->cache.devices.find(id);
        if (found == d->cache.devices.end() || (scope == AudioScope::input) != found->isSource)
            return statusOf(PA_ERR_NOENTITY);
        found->muted = muted;
        target = {found->isSource, found->index, found->volume};
    }
    pa_threaded_mainloop_lock(d->loop);
    const AudioStatus status = d->issued(d->context ? PulseVolumeWrites::setMute(d->context, target, muted) : nullptr);
    pa_threaded_mainloop_unlock(d->loop);
    return status;
}

std::optional<bool> PulseAudioHardware::isMuted(AudioDeviceID id, AudioScope scope) const
{
    QMutexLocker locker(&d->cacheLock);
    const auto *device = d->device(id);
    if (device == nullptr || (scope == AudioScope::input) != device->isSource)
        return std::nullopt;
    return device->muted;
}

AudioHardware::ListenerID PulseAudioHardware::addListener(AudioHardwareProperty property, QObject *context,
                                                          std::function<void()> listener)
{
    QMutexLocker locker(&d->listenerLock);
    const ListenerID id = d->nextListener++;
    d->listeners.emplace(id, Listener{property, context != nullptr, context, std::move(listener)});
    return id;
}

void PulseAudioHardware::removeListener(ListenerID id)
{
    QMutexLocker locker(&d->listenerLock);
    d->listeners.erase(id);
    d->deviceListeners.erase(id);
}

std::optional<AudioHardware::ListenerID> PulseAudioHardware::addDeviceListener(AudioDeviceID device,
                                                                               AudioDeviceProperty property,
                                                                               AudioScope scope, QObject *context,
                                                                               std::function<void()> listener)
{
    if (!d->readDevice(device, [](const CachedDevice &) { return true; }))
        return std::nullopt;
    QMutexLocker locker(&d->listenerLock);
    const ListenerID id = d->nextListener++;
    d->deviceListeners.emplace(id, DeviceListener{device, property, scope, context != nullptr, context, std::move(listener)});
    return id;
}

std::optional<AudioDeviceID> PulseAudioHardware::inputSideOfOutput(AudioDeviceID output) const
{
    QMutexLocker locker(&d->cacheLock);
    const CachedDevice *device = d->device(output);
    if (device == nullptr)
        return std::nullopt;
    const auto capturing = [](const CachedDevice &candidate) { return candidate.isSource && !candidate.isMonitor && candidate.channels > 0; };
    if (device->isSource)
        return capturing(*device) ? std::optional(output) : std::nullopt;
    // Sinks and sources of one sound card are the two sides of one piece of hardware; a sink
    // without a card (a null or filter sink) has no input beside it.
    if (device->card == PA_INVALID_INDEX)
        return std::nullopt;
    for (const CachedDevice &candidate : d->cache.devices) {
        if (candidate.card == device->card && capturing(candidate))
            return candidate.id;
    }
    return std::nullopt;
}

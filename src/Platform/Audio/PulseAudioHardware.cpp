#include "Platform/Audio/PulseAudioHardware.h"

#include "Platform/Audio/AudioLogging.h"
#include "Platform/Audio/PulseDeviceMapping.h"
#include "Platform/Audio/PulseInputProcessing.h"
#include "Platform/Audio/PulseVolumeWrites.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWaitCondition>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace
{
constexpr int reconnectDelayMs = 2000;
// A device cycle of 10 ms: the byte size of one buffer in the stream layout.
constexpr double cycleSeconds = 0.01;
// How long a capture start waits for the server to record before it counts as failed.
constexpr int captureReadyTimeoutMs = 5000;

struct CachedDevice {
    AudioDeviceID id = 0;
    quint32 index = 0;
    bool isSource = false;
    QString name;
    QString description;
    quint32 transport = AudioTransport::unknown;
    double rate = 0;
    quint32 channels = 0;
    bool isMonitor = false;
    quint32 card = PA_INVALID_INDEX;
    std::optional<quint32> activePort;
    pa_cvolume volume{};
    bool hasVolume = false;
    bool muted = false;
    InputProcessing processing = InputProcessing::none;

    // What a listener of the device list cares about; volume moves are not topology.
    [[nodiscard]] bool sameTopology(const CachedDevice &other) const
    {
        return name == other.name && description == other.description && transport == other.transport
            && rate == other.rate && channels == other.channels && activePort == other.activePort
            && card == other.card;
    }
};

struct CachedCard {
    QString activeProfile;
    QStringList profiles;
};

struct Cache {
    QMap<AudioDeviceID, CachedDevice> devices;
    QMap<quint32, CachedCard> cards;
    QString defaultSource;
    QString defaultSink;
};

struct Listener {
    AudioHardwareProperty property;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void()> callback;
};

// A listener on one property of one device.
struct DeviceListener {
    AudioDeviceID device = 0;
    AudioDeviceProperty property = AudioDeviceProperty::nominalSampleRate;
    AudioScope scope = AudioScope::global;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void()> callback;
};

struct CaptureProc {
    AudioDeviceID device = 0;
    QString sourceName;
    quint32 rate = 0;
    quint32 channels = 0;
    AudioHardware::CaptureBlock block;
    pa_stream *stream = nullptr;
};

// One stream-format read the caller waits for with a time limit; the server's answer and the
// time-out race under the lock.
struct FormatRead {
    QMutex lock;
    QWaitCondition answered;
    bool done = false;
    std::optional<AudioStreamFormat> format;
};

QString property(const pa_proplist *list, const char *key)
{
    const char *value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

AudioStatus statusOf(int code)
{
    if (code == 0)
        return AudioStatus::success();
    return AudioStatus{code, QString::fromUtf8(pa_strerror(code))};
}

// The buffers of a device's layout on one side: one interleaved buffer of one cycle.
QList<AudioStreamBuffer> layoutOf(const CachedDevice &device, AudioScope scope)
{
    const bool matches = scope == AudioScope::global || (scope == AudioScope::input) == device.isSource;
    if (!matches || device.channels == 0)
        return {};
    const auto frames = quint32(device.rate * cycleSeconds);
    return {{device.channels, quint32(frames * device.channels * sizeof(float))}};
}

// What one observable property of a device reads, in a form that compares.
QString observedValue(const CachedDevice &device, AudioDeviceProperty property, AudioScope scope)
{
    switch (property) {
    case AudioDeviceProperty::nominalSampleRate:
        return QString::number(device.rate);
    case AudioDeviceProperty::transportType:
        return QString::number(device.transport);
    case AudioDeviceProperty::dataSource:
        return device.activePort ? QString::number(*device.activePort) : QString();
    case AudioDeviceProperty::streamConfiguration:
    case AudioDeviceProperty::streamFormat: {
        QStringList parts;
        for (const AudioStreamBuffer &buffer : layoutOf(device, scope))
            parts.append(u"%1:%2"_s.arg(buffer.channels).arg(buffer.byteSize));
        return QString::number(device.rate) + u'/' + parts.join(u',');
    }
    }
    return {};
}

void dispatch(QObject *fallback, bool hasContext, const QPointer<QObject> &context, const std::function<void()> &callback)
{
    if (hasContext && context.isNull())
        return;
    QMetaObject::invokeMethod(hasContext ? context.data() : fallback, callback, Qt::QueuedConnection);
}

template<typename Info>
CachedDevice describe(const Info *info, bool isSource, bool isMonitor)
{
    CachedDevice device;
    device.index = info->index;
    device.isSource = isSource;
    device.id = isSource ? PulseDeviceMapping::sourceID(info->index) : PulseDeviceMapping::sinkID(info->index);
    device.name = QString::fromUtf8(info->name);
    device.description = QString::fromUtf8(info->description ? info->description : info->name);
    device.rate = info->sample_spec.rate;
    device.channels = info->sample_spec.channels;
    device.isMonitor = isMonitor;
    device.card = info->card;
    device.volume = info->volume;
    device.muted = info->mute != 0;
    device.hasVolume = (info->flags & (isSource ? int(PA_SOURCE_HW_VOLUME_CTRL) | int(PA_SOURCE_DECIBEL_VOLUME)
                                                : int(PA_SINK_HW_VOLUME_CTRL) | int(PA_SINK_DECIBEL_VOLUME)))
        != 0 || info->volume.channels > 0;
    for (quint32 i = 0; i < info->n_ports; ++i) {
        if (info->active_port != nullptr && info->ports[i] == info->active_port)
            device.activePort = i + 1;
    }
    PulseDeviceMapping::DeviceTraits traits;
    traits.bus = property(info->proplist, PA_PROP_DEVICE_BUS);
    traits.formFactor = property(info->proplist, PA_PROP_DEVICE_FORM_FACTOR);
    traits.deviceClass = property(info->proplist, PA_PROP_DEVICE_CLASS);
    traits.driver = QString::fromUtf8(info->driver ? info->driver : "");
    traits.isMonitor = isMonitor;
    device.transport = PulseDeviceMapping::transport(traits);
    if (isSource && !isMonitor)
        device.processing = PulseInputProcessing::classify({device.name, device.description, traits.driver});
    return device;
}
}

struct PulseAudioHardware::Private {
    PulseAudioHardware *q = nullptr;
    QByteArray server;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;

    mutable QMutex cacheLock;
    Cache cache;
    bool ready = false;
    AudioServerState state = AudioServerState::connecting;

    // Pulse thread only (callbacks hold the loop lock).
    Cache building;
    int outstanding = 0;
    bool resyncQueued = false;

    QMutex listenerLock;
    std::map<ListenerID, Listener> listeners;
    std::map<ListenerID, DeviceListener> deviceListeners;
    ListenerID nextListener = 1;

    // Under the loop lock.
    std::map<CaptureProcID, std::unique_ptr<CaptureProc>> procs;
    CaptureProcID nextProc = 1;

    void connect();
    void dropContext();
    void startResync();
    void finishOne();
    void publish(Cache fresh);
    void notify(AudioHardwareProperty property);
    void notifyDevices(const QList<ListenerID> &changed);
    [[nodiscard]] const CachedDevice *device(AudioDeviceID id) const
    {
        const auto found = cache.devices.constFind(id);
        return found == cache.devices.cend() ? nullptr : &*found;
    }
    [[nodiscard]] AudioDeviceID idOfName(const QString &name, bool isSource) const;
    // One field of a cached device, under the cache lock; none for an unknown device.
    template<typename Read>
    [[nodiscard]] auto readDevice(AudioDeviceID id, Read read) const
        -> std::optional<std::invoke_result_t<Read, const CachedDevice &>>
    {
        QMutexLocker locker(&cacheLock);
        const CachedDevice *cached = device(id);
        if (cached == nullptr)
            return std::nullopt;
        return read(*cached);
    }
    // Under the loop lock: the status of an operation just issued (and lets go of it).
    [[nodiscard]] AudioStatus issued(pa_operation *operation) const;

    static void onState(pa_context *context, void *userdata);
    static void onEvent(pa_context *context, pa_subscription_event_type_t type, uint32_t index, void *userdata);
    static void onServer(pa_context *context, const pa_server_info *info, void *userdata);
    static void onSource(pa_context *context, const pa_source_info *info, int eol, void *userdata);
    static void onSink(pa_context *context, const pa_sink_info *info, int eol, void *userdata);
    static void onCard(pa_context *context, const pa_card_info *info, int eol, void *userdata);
    static void onRead(pa_stream *stream, size_t bytes, void *userdata);
    static void onStreamState(pa_stream *stream, void *userdata);
    static void onCaptureReadyDeadline(pa_mainloop_api *api, pa_time_event *event, const timeval *due, void *userdata);
    // Under the loop lock, from any thread but the loop's: 0 once `stream` records, else the
    // error that stopped it (a time-out after captureReadyTimeoutMs).
    int waitUntilRecording(pa_stream *stream);
};

void PulseAudioHardware::Private::connect()
{
    pa_threaded_mainloop_lock(loop);
    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Nolvar");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "app.nolvar.Nolvar");
    context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Nolvar", props);
    pa_proplist_free(props);
    if (context != nullptr) {
        pa_context_set_state_callback(context, &Private::onState, this);
        pa_context_set_subscribe_callback(context, &Private::onEvent, this);
        // Never start a sound server of our own; wait for one to appear instead.
        if (pa_context_connect(context, server.isEmpty() ? nullptr : server.constData(),
                               pa_context_flags_t(PA_CONTEXT_NOAUTOSPAWN | PA_CONTEXT_NOFAIL), nullptr)
            < 0) {
            qCWarning(lcAudio) << "cannot connect to the sound server:" << pa_strerror(pa_context_errno(context));
        }
    }
    pa_threaded_mainloop_unlock(loop);
}

// Under the loop lock.
void PulseAudioHardware::Private::dropContext()
{
    if (context == nullptr)
        return;
    for (auto &[id, proc] : procs) {
        if (proc->stream != nullptr) {
            pa_stream_set_read_callback(proc->stream, nullptr, nullptr);
            pa_stream_disconnect(proc->stream);
            pa_stream_unref(proc->stream);
            proc->stream = nullptr;
        }
    }
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_set_subscribe_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
    outstanding = 0;
    resyncQueued = false;
}

// Pulse thread. One full re-read at a time; events during it queue one more.
void PulseAudioHardware::Private::startResync()
{
    if (context == nullptr || pa_context_get_state(context) != PA_CONTEXT_READY)
        return;
    if (outstanding > 0) {
        resyncQueued = true;
        return;
    }
    building = Cache{};
    pa_operation *operations[] = {
        pa_context_get_server_info(context, &Private::onServer, this),
        pa_context_get_source_info_list(context, &Private::onSource, this),
        pa_context_get_sink_info_list(context, &Private::onSink, this),
        pa_context_get_card_info_list(context, &Private::onCard, this),
    };
    for (pa_operation *operation : operations) {
        if (operation != nullptr) {
            ++outstanding;
            pa_operation_unref(operation);
        }
    }
}

void PulseAudioHardware::Private::finishOne()
{
    if (--outstanding > 0)
        return;
    publish(std::move(building));
    building = Cache{};
    if (resyncQueued) {
        resyncQueued = false;
        startResync();
    }
}

void PulseAudioHardware::Private::publish(Cache fresh)
{
    bool devicesChanged = false;
    bool inputChanged = false;
    bool outputChanged = false;
    bool becameReady = false;
    std::vector<std::pair<ListenerID, DeviceListener>> watches;
    {
        QMutexLocker locker(&listenerLock);
        for (const auto &[id, listener] : deviceListeners)
            watches.emplace_back(id, DeviceListener{listener.device, listener.property, listener.scope, false, {}, {}});
    }
    QList<ListenerID> changedProperties;
    {
        QMutexLocker locker(&cacheLock);
        const Cache &old = cache;
        for (const auto &[id, watch] : watches) {
            const auto before = old.devices.constFind(watch.device);
            const auto after = fresh.devices.constFind(watch.device);
            if (ready && before != old.devices.cend() && after != fresh.devices.cend()
                && observedValue(*before, watch.property, watch.scope) != observedValue(*after, watch.property, watch.scope))
                changedProperties.append(id);
        }
        devicesChanged = !ready || old.devices.keys() != fresh.devices.keys();
        for (auto it = fresh.devices.cbegin(); !devicesChanged && it != fresh.devices.cend(); ++it)
            devicesChanged = !it->sameTopology(old.devices[it.key()]);
        for (auto it = fresh.cards.cbegin(); !devicesChanged && it != fresh.cards.cend(); ++it)
            devicesChanged = !old.cards.contains(it.key()) || old.cards[it.key()].activeProfile != it->activeProfile;
        inputChanged = !ready || old.defaultSource != fresh.defaultSource;
        outputChanged = !ready || old.defaultSink != fresh.defaultSink;
        becameReady = !ready;
        cache = std::move(fresh);
        ready = true;
        state = AudioServerState::ready;
    }
    if (devicesChanged)
        notify(AudioHardwareProperty::devices);
    if (inputChanged)
        notify(AudioHardwareProperty::defaultInputDevice);
    if (outputChanged)
        notify(AudioHardwareProperty::defaultOutputDevice);
    notifyDevices(changedProperties);
    QMetaObject::invokeMethod(
        q,
        [q = q, becameReady] {
            if (becameReady)
                Q_EMIT q->readyChanged(true);
            Q_EMIT q->cacheUpdated();
        },
        Qt::QueuedConnection);
}

void PulseAudioHardware::Private::notify(AudioHardwareProperty changed)
{
    QMutexLocker locker(&listenerLock);
    for (const auto &[id, listener] : listeners) {
        if (listener.property == changed)
            dispatch(q, listener.hasContext, listener.context, listener.callback);
    }
}

void PulseAudioHardware::Private::notifyDevices(const QList<ListenerID> &changed)
{
    QMutexLocker locker(&listenerLock);
    for (const ListenerID id : changed) {
        // Removed since the comparison: its owner no longer wants to hear.
        const auto found = deviceListeners.find(id);
        if (found != deviceListeners.end())
            dispatch(q, found->second.hasContext, found->second.context, found->second.callback);
    }
}

AudioDeviceID PulseAudioHardware::Private::idOfName(const QString &name, bool isSource) const
{
    for (const auto &device : cache.devices) {
        if (device.isSource == isSource && device.name == name)
            return device.id;
    }
    return 0;
}

AudioStatus PulseAudioHardware::Private::issued(pa_operation *operation) const
{
    if (operation == nullptr)
        return statusOf(context ? pa_context_errno(context) : int(PA_ERR_CONNECTIONREFUSED));
    pa_operation_unref(operation);
    return AudioStatus::success();
}

void PulseAudioHardware::Private::onState(pa_context *context, void *userdata)
{
    auto *self = static_cast<Private *>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SINK
                                                 | PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_CARD);
        if (pa_operation *operation = pa_context_subscribe(context, mask, nullptr, nullptr))
            pa_operation_unref(operation);
        self->startResync();
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: {
        qCWarning(lcAudio) << "sound server connection lost:" << pa_strerror(pa_context_errno(context));
        bool wasReady = false;
        {
            QMutexLocker locker(&self->cacheLock);
            wasReady = self->ready;
            self->cache = Cache{};
            self->ready = false;
            self->state = pa_context_errno(context) == PA_ERR_ACCESS ? AudioServerState::accessDenied : AudioServerState::unreachable;
        }
        if (wasReady) {
            self->notify(AudioHardwareProperty::devices);
            self->notify(AudioHardwareProperty::defaultInputDevice);
            self->notify(AudioHardwareProperty::defaultOutputDevice);
        }
        // The context cannot be reused: make a new one from the GUI thread after a pause.
        QMetaObject::invokeMethod(
            self->q,
            [q = self->q, wasReady] {
                if (wasReady)
                    Q_EMIT q->readyChanged(false);
                QTimer::singleShot(reconnectDelayMs, q, [q] {
                    pa_threaded_mainloop_lock(q->d->loop);
                    q->d->dropContext();
                    pa_threaded_mainloop_unlock(q->d->loop);
                    q->d->connect();
                });
            },
            Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
}

void PulseAudioHardware::Private::onEvent(pa_context *, pa_subscription_event_type_t, uint32_t, void *userdata)
{
    static_cast<Private *>(userdata)->startResync();
}

void PulseAudioHardware::Private::onServer(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *self = static_cast<Private *>(userdata);
    if (info != nullptr) {
        self->building.defaultSource = QString::fromUtf8(info->default_source_name ? info->default_source_name : "");
        self->building.defaultSink = QString::fromUtf8(info->default_sink_name ? info->default_sink_name : "");
    }
    self->finishOne();
}

void PulseAudioHardware::Private::onSource(pa_context *, const pa_source_info *info, int eol, void *userdata)
{
    auto *self = static_cast<Private *>(userdata);
    if (eol != 0) {
        self->finishOne();
        return;
    }
    const CachedDevice device = describe(info, true, info->monitor_of_sink != PA_INVALID_INDEX);
    self->building.devices.insert(device.id, device);
}

void PulseAudioHardware::Private::onSink(pa_context *, const pa_sink_info *info, int eol, void *userdata)
{
    auto *self = static_cast<Private *>(userdata);
    if (eol != 0) {
        self->finishOne();
        return;
    }
    const CachedDevice device = describe(info, false, false);
    self->building.devices.insert(device.id, device);
}

void PulseAudioHardware::Private::onCard(pa_context *, const pa_card_info *info, int eol, void *userdata)
{
    auto *self = static_cast<Private *>(userdata);
    if (eol != 0) {
        self->finishOne();
        return;
    }
    CachedCard card;
    if (info->active_profile2 != nullptr)
        card.activeProfile = QString::fromUtf8(info->active_profile2->name);
    for (quint32 i = 0; i < info->n_profiles; ++i)
        card.profiles.append(QString::fromUtf8(info->profiles2[i]->name));
    self->building.cards.insert(info->index, card);
}

void PulseAudioHardware::Private::onStreamState(pa_stream *, void *userdata)
{
    pa_threaded_mainloop_signal(static_cast<Private *>(userdata)->loop, 0);
}

void PulseAudioHardware::Private::onCaptureReadyDeadline(pa_mainloop_api *, pa_time_event *, const timeval *, void *userdata)
{
    pa_threaded_mainloop_signal(static_cast<Private *>(userdata)->loop, 0);
}

void PulseAudioHardware::Private::onRead(pa_stream *stream, size_t, void *userdata)
{
    auto *proc = static_cast<CaptureProc *>(userdata);
    const void *data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0) {
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
            return;
        // A hole (no data for a stretch) is skipped; the next cycle carries on.
        if (data != nullptr && proc->channels > 0) {
            AudioInputCycle cycle;
            cycle.samples = static_cast<const float *>(data);
            cycle.channels = proc->channels;
            cycle.frames = quint32(bytes / (sizeof(float) * proc->channels));
            proc->block(cycle);
        }
        pa_stream_drop(stream);
    }
}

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

std::optional<AudioHardware::CaptureProcID> PulseAudioHardware::createCaptureProc(AudioDeviceID device, CaptureBlock block)
{
    auto proc = std::make_unique<CaptureProc>();
    {
        QMutexLocker locker(&d->cacheLock);
        const auto *cached = d->device(device);
        if (cached == nullptr || !cached->isSource || cached->channels == 0)
            return std::nullopt;
        proc->device = device;
        proc->sourceName = cached->name;
        proc->rate = quint32(cached->rate);
        proc->channels = cached->channels;
    }
    proc->block = std::move(block);
    pa_threaded_mainloop_lock(d->loop);
    const CaptureProcID id = d->nextProc++;
    d->procs.emplace(id, std::move(proc));
    pa_threaded_mainloop_unlock(d->loop);
    return id;
}

AudioStatus PulseAudioHardware::startCapture(CaptureProcID id)
{
    pa_threaded_mainloop_lock(d->loop);
    int error = 0;
    const auto found = d->procs.find(id);
    if (found == d->procs.end()) {
        error = PA_ERR_NOENTITY;
    } else if (found->second->stream == nullptr) {
        CaptureProc &proc = *found->second;
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, proc.rate, quint8(proc.channels)};
        pa_stream *stream = d->context ? pa_stream_new(d->context, "Nolvar capture", &spec, nullptr) : nullptr;
        if (stream == nullptr) {
            error = d->context ? pa_context_errno(d->context) : int(PA_ERR_CONNECTIONREFUSED);
        } else {
            pa_stream_set_read_callback(stream, &Private::onRead, &proc);
            pa_buffer_attr attributes{};
            attributes.maxlength = quint32(-1);
            attributes.fragsize = pa_usec_to_bytes(20'000, &spec);
            const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
            if (pa_stream_connect_record(stream, proc.sourceName.toUtf8().constData(), &attributes, flags) < 0)
                error = pa_context_errno(d->context);
            else
                error = d->waitUntilRecording(stream);
            if (error != 0) {
                pa_stream_set_read_callback(stream, nullptr, nullptr);
                if (pa_stream_get_state(stream) == PA_STREAM_CREATING || pa_stream_get_state(stream) == PA_STREAM_READY)
                    pa_stream_disconnect(stream);
                pa_stream_unref(stream);
            } else {
                proc.stream = stream;
            }
        }
    }
    pa_threaded_mainloop_unlock(d->loop);
    return statusOf(error);
}

int PulseAudioHardware::Private::waitUntilRecording(pa_stream *stream)
{
    // A capture counts as started only once the server records: a source that is gone or refuses
    // the stream fails it here, instead of leaving a listener that never hears anything.
    pa_stream_set_state_callback(stream, &Private::onStreamState, this);
    QDeadlineTimer deadline(captureReadyTimeoutMs);
    // A server that never answers changes no state: this event wakes the wait at the deadline.
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop);
    timeval due{};
    pa_timeval_add(pa_gettimeofday(&due), pa_usec_t(captureReadyTimeoutMs) * PA_USEC_PER_MSEC);
    pa_time_event *wake = api->time_new(api, &due, &Private::onCaptureReadyDeadline, this);
    int error = 0;
    while (true) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            break;
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
            error = context ? pa_context_errno(context) : int(PA_ERR_CONNECTIONREFUSED);
            if (error == 0)
                error = PA_ERR_CONNECTIONREFUSED;
            break;
        }
        if (deadline.hasExpired()) {
            error = PA_ERR_TIMEOUT;
            break;
        }
        // Woken by the stream's state change, or by the deadline: the wait never outlasts it.
        pa_threaded_mainloop_wait(loop);
    }
    api->time_free(wake);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    return error;
}

AudioStatus PulseAudioHardware::stopCapture(CaptureProcID id)
{
    pa_threaded_mainloop_lock(d->loop);
    int error = 0;
    const auto found = d->procs.find(id);
    if (found == d->procs.end()) {
        error = PA_ERR_NOENTITY;
    } else if (pa_stream *stream = found->second->stream) {
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY || pa_stream_get_state(stream) == PA_STREAM_CREATING)
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        found->second->stream = nullptr;
    }
    pa_threaded_mainloop_unlock(d->loop);
    return statusOf(error);
}

void PulseAudioHardware::destroyCaptureProc(CaptureProcID id)
{
    stopCapture(id);
    pa_threaded_mainloop_lock(d->loop);
    d->procs.erase(id);
    pa_threaded_mainloop_unlock(d->loop);
}

/*
 * Keeps a local copy of the sound server's devices, cards, default names and playback streams, and
 * tells listeners what changed in it. Once the context is ready, onState subscribes to events and
 * starts a re-read; each event starts another through the same startResync. The replies fill
 * `building` on the Pulse thread, finishOne counts them down, and the last one makes publish
 * compare the result with `cache` and swap it in under cacheLock. Listeners and signals are then
 * reached through queued calls. When the connection is lost, the cache is emptied and a timer
 * builds a new context.
 */
#include "Platform/Audio/PulseAudioHardwarePrivate.h"

#include "Platform/Audio/AudioLogging.h"
#include "Platform/Audio/PulseDeviceMapping.h"
#include "Platform/Audio/PulseInputProcessing.h"

#include <QTimer>

using namespace Qt::StringLiterals;
using namespace PulseAudioState;

// The device cache: one connection to the sound server, its subscription, and the full re-read
// that every event triggers.
namespace
{
// What one observable property of a device reads, in a form that compares.
QString observedValue(const CachedDevice &device, AudioDeviceProperty property, AudioScope scope)
{
    // Rate and layout are joined for the last two properties: a 48000 Hz stereo device has 480
    // frames a cycle, 480 * 2 * 4 = 3840 bytes, and reads "48000/2:3840". On the side the device
    // does not have, the layout is empty and it reads "48000/".
    switch (property) {
    case AudioDeviceProperty::nominalSampleRate:
        return QString::number(device.rate);
    case AudioDeviceProperty::transportType:
        return QString::number(device.transport);
    case AudioDeviceProperty::dataSource:
        // Ports count from 1, so the empty string for "no active port" never equals a real one.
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

// Queues a listener's callback on its context's thread, or on the fallback's when it was
// registered without one. hasContext tells "none given" from "destroyed since", as the QPointer is
// null in both cases. The call is queued even on the same thread because notify and notifyDevices
// hold listenerLock here, and the callback must not run inside their loops.
void dispatch(QObject *fallback, bool hasContext, const QPointer<QObject> &context, const std::function<void()> &callback)
{
    if (hasContext && context.isNull())
        return;
    QMetaObject::invokeMethod(hasContext ? context.data() : fallback, callback, Qt::QueuedConnection);
}

// A missing list or key reads as an empty string.
QString property(const pa_proplist *list, const char *key)
{
    const char *value = list ? pa_proplist_gets(list, key) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

// Serves both pa_source_info and pa_sink_info, whose fields used here have the same names. The
// strings are copied, since the server's structure is valid only during the callback.
template<typename Info>
CachedDevice describe(const Info *info, bool isSource, bool isMonitor)
{
    CachedDevice device;
    device.index = info->index;
    device.isSource = isSource;
    // The server numbers sources and sinks separately, so one index can occur on both sides; the
    // id depends on the side because both go into the same map.
    device.id = isSource ? PulseDeviceMapping::sourceID(info->index) : PulseDeviceMapping::sinkID(info->index);
    device.name = QString::fromUtf8(info->name);
    device.description = QString::fromUtf8(info->description ? info->description : info->name);
    device.rate = info->sample_spec.rate;
    device.channels = info->sample_spec.channels;
    device.isMonitor = isMonitor;
    device.card = info->card;
    device.volume = info->volume;
    device.muted = info->mute != 0;
    // Either volume flag is enough, and so is a volume with at least one channel: a stereo device
    // without the flags still counts as having a volume.
    device.hasVolume = (info->flags & (isSource ? int(PA_SOURCE_HW_VOLUME_CTRL) | int(PA_SOURCE_DECIBEL_VOLUME)
                                                : int(PA_SINK_HW_VOLUME_CTRL) | int(PA_SINK_DECIBEL_VOLUME)))
        != 0 || info->volume.channels > 0;
    // The active port is kept as its position counted from 1: the second of three ports gives 2.
    // With no active port, the optional stays empty.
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
    // Sinks and monitors keep the default, InputProcessing::none.
    if (isSource && !isMonitor)
        device.processing = PulseInputProcessing::classify({device.name, device.description, traits.driver});
    return device;
}
}

// Overwrites `context`, so an earlier one must have gone through dropContext first. Takes the loop
// lock itself.
void PulseAudioHardware::Private::connect()
{
    pa_threaded_mainloop_lock(loop);
    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Nolvar");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "app.nolvar.Nolvar");
    context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Nolvar", props);
    pa_proplist_free(props);
    if (context != nullptr) {
        // Both callbacks are in place before the connection starts, so no state change is missed.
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
    // Streams belong to the context and go with it. The procs stay in the map with a null stream,
    // so a later startCapture can open a new one on the next context.
    for (auto &[id, proc] : procs) {
        if (proc->stream != nullptr) {
            pa_stream_set_read_callback(proc->stream, nullptr, nullptr);
            pa_stream_disconnect(proc->stream);
            pa_stream_unref(proc->stream);
            proc->stream = nullptr;
        }
    }
    // Cleared before the disconnect, which ends the context: onState would otherwise take that for
    // a lost connection and schedule another reconnect.
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_set_subscribe_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
    // Replies still due from this context will not come. A count left above zero would make
    // startResync queue forever and never read again.
    outstanding = 0;
    resyncQueued = false;
}

// Pulse thread. One full re-read at a time; events during it queue one more.
void PulseAudioHardware::Private::startResync()
{
    if (context == nullptr || pa_context_get_state(context) != PA_CONTEXT_READY)
        return;
    // Three events during one re-read set the same flag three times and cost one further re-read,
    // which starts after them and so sees their changes.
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
        pa_context_get_sink_input_info_list(context, &Private::onSinkInput, this),
    };
    // Counting after issuing works because replies are delivered by the loop, which cannot run
    // until the current callback returns. A request that could not be issued gets no reply and is
    // not counted. Letting go of the operation does not cancel it.
    for (pa_operation *operation : operations) {
        if (operation != nullptr) {
            ++outstanding;
            pa_operation_unref(operation);
        }
    }
}

// Must run exactly once for each counted request, whether it succeeded or failed. With five
// requests out, the first four calls return here and the fifth publishes.
void PulseAudioHardware::Private::finishOne()
{
    if (--outstanding > 0)
        return;
    publish(std::move(building));
    building = Cache{};
    // The count is zero by now, so startResync passes its check and begins a new read instead of
    // queueing again.
    if (resyncQueued) {
        resyncQueued = false;
        startResync();
    }
}

// Works in three steps: copy the device watches, compare and swap the cache, then notify.
// listenerLock and cacheLock are taken in turn and never together here, so this function imposes
// no lock order on other code.
void PulseAudioHardware::Private::publish(Cache fresh)
{
    bool devicesChanged = false;
    bool inputChanged = false;
    bool outputChanged = false;
    bool runningOutputChanged = false;
    bool becameReady = false;
    std::vector<std::pair<ListenerID, DeviceListener>> watches;
    {
        QMutexLocker locker(&listenerLock);
        // Context and callback are left out of the copy; notifyDevices looks them up again by id.
        for (const auto &[id, listener] : deviceListeners)
            watches.emplace_back(id, DeviceListener{listener.device, listener.property, listener.scope, false, {}, {}});
    }
    QList<ListenerID> changedProperties;
    {
        QMutexLocker locker(&cacheLock);
        const Cache &old = cache;
        for (const auto &[id, watch] : watches) {
            // A device listener hears of a change only when the device is present both before and
            // after, such as a rate going from 44100 to 48000. A device that comes or goes is
            // reported as a change of the device list.
            const auto before = old.devices.constFind(watch.device);
            const auto after = fresh.devices.constFind(watch.device);
            if (ready && before != old.devices.cend() && after != fresh.devices.cend()
                && observedValue(*before, watch.property, watch.scope) != observedValue(*after, watch.property, watch.scope))
                changedProperties.append(id);
        }
        // QMap keys are sorted, so equal sets of devices compare equal whatever order the server
        // listed them in. The first fill after connecting counts as a change of everything.
        devicesChanged = !ready || old.devices.keys() != fresh.devices.keys();
        // Reached with equal key sets, so every key looked up in the old cache exists there.
        for (auto it = fresh.devices.cbegin(); !devicesChanged && it != fresh.devices.cend(); ++it)
            devicesChanged = !it->sameTopology(old.devices[it.key()]);
        // A profile switch counts as a device change even if the devices themselves look the same.
        for (auto it = fresh.cards.cbegin(); !devicesChanged && it != fresh.cards.cend(); ++it)
            devicesChanged = !old.cards.contains(it.key()) || old.cards[it.key()].activeProfile != it->activeProfile;
        inputChanged = !ready || old.defaultSource != fresh.defaultSource;
        outputChanged = !ready || old.defaultSink != fresh.defaultSink;
        // Compares optionals, so going from unknown to "nothing playing" is a change too.
        runningOutputChanged = !ready || old.runningOutput() != fresh.runningOutput();
        becameReady = !ready;
        // `old` refers to this same object, so all comparisons have to come before the move.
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
    if (runningOutputChanged)
        notify(AudioHardwareProperty::runningOutput);
    notifyDevices(changedProperties);
    // Publishing happens on the Pulse thread; the signals are emitted from q's own. cacheUpdated
    // follows every publish, including one that found no difference, and comes after readyChanged
    // on the first.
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

// Reads the cache without locking, so the caller must hold cacheLock. The side is part of the
// match because sources and sinks share the map. Returns 0 when nothing matches.
AudioDeviceID PulseAudioHardware::Private::idOfName(const QString &name, bool isSource) const
{
    for (const auto &device : cache.devices) {
        if (device.isSource == isSource && device.name == name)
            return device.id;
    }
    return 0;
}

// Success means the request was sent, not that the server carried it out.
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
                                                 | PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_CARD
                                                 | PA_SUBSCRIPTION_MASK_SINK_INPUT);
        // Subscribing comes before the first read, so a change made while that read is under way
        // still arrives as an event and queues another.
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
            // Failed attempts in a row find `ready` already false, so listeners hear of the loss
            // once.
            wasReady = self->ready;
            self->cache = Cache{};
            self->ready = false;
            self->state = pa_context_errno(context) == PA_ERR_ACCESS ? AudioServerState::accessDenied : AudioServerState::unreachable;
        }
        if (wasReady) {
            self->notify(AudioHardwareProperty::devices);
            self->notify(AudioHardwareProperty::defaultInputDevice);
            self->notify(AudioHardwareProperty::defaultOutputDevice);
            self->notify(AudioHardwareProperty::runningOutput);
        }
        // The context cannot be reused: make a new one from the GUI thread after a pause.
        QMetaObject::invokeMethod(
            self->q,
            [q = self->q, wasReady] {
                if (wasReady)
                    Q_EMIT q->readyChanged(false);
                // The lock is released before connect, which takes it again. If the new context
                // fails as well, onState leads back here, so attempts repeat with this pause
                // between them. With q as the timer's context, nothing fires after q is gone.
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

// The event's kind and index are ignored: whatever changed, everything is read again.
void PulseAudioHardware::Private::onEvent(pa_context *, pa_subscription_event_type_t, uint32_t, void *userdata)
{
    static_cast<Private *>(userdata)->startResync();
}

void PulseAudioHardware::Private::onServer(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *self = static_cast<Private *>(userdata);
    // A failed request has no info and leaves both names empty, but it must still be counted as
    // finished.
    if (info != nullptr) {
        self->building.defaultSource = QString::fromUtf8(info->default_source_name ? info->default_source_name : "");
        self->building.defaultSink = QString::fromUtf8(info->default_sink_name ? info->default_sink_name : "");
    }
    self->finishOne();
}

// Called once per source, then a last time with a non-zero eol, positive at the end of the list
// and negative on failure. That last call carries no source, so it returns before `info` is read.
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
    // A card without an active profile keeps an empty name.
    if (info->active_profile2 != nullptr)
        card.activeProfile = QString::fromUtf8(info->active_profile2->name);
    for (quint32 i = 0; i < info->n_profiles; ++i)
        card.profiles.append(QString::fromUtf8(info->profiles2[i]->name));
    self->building.cards.insert(info->index, card);
}

void PulseAudioHardware::Private::onSinkInput(pa_context *, const pa_sink_input_info *info, int eol, void *userdata)
{
    auto *self = static_cast<Private *>(userdata);
    if (eol != 0) {
        // A negative end is a failed read: the streams stay unknown rather than none.
        self->building.playbackKnown = eol > 0;
        self->finishOne();
        return;
    }
    // Stored per stream, so with one paused and one playing, runningOutput finds the second and
    // gives true.
    self->building.playbackCorked.insert(info->index, info->corked != 0);
}

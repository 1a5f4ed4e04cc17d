/*
 * Plays an audio server from in-memory tables: setters fill them, the overridden reads answer from
 * them, and the fire calls and pushCycle carry events and samples back out. m_lock is not
 * recursive, so a method that needs another locking method calls it before taking the lock or
 * after letting go. Changing a device or a default announces nothing, so a test follows it with a
 * fire call; profile switches and setPlaybackStreams announce themselves. Listener callbacks are
 * queued and need an event loop, while capture blocks run inside pushCycle.
 */
#include "support/ScriptedAudioHardware.h"

#include <QDeadlineTimer>

#include <algorithm>


using namespace Qt::StringLiterals;

ScriptedAudioHardware::ScriptedAudioHardware(QObject *parent)
    : AudioHardware(parent)
{
}

AudioDeviceID ScriptedAudioHardware::addDevice(const Device &device)
{
    QMutexLocker locker(&m_lock);
    // The first device gets 100, the next 101; an id is not reused after removal, so a stale one
    // stays unknown.
    const AudioDeviceID id = m_nextID++;
    m_order.append(id);
    m_devices.insert(id, device);
    return id;
}

void ScriptedAudioHardware::removeDevice(AudioDeviceID id)
{
    QMutexLocker locker(&m_lock);
    // Defaults, stream formats, listeners and captures that name this id stay behind; the default
    // reads then fail because find no longer sees the device.
    m_order.removeAll(id);
    m_devices.remove(id);
}

void ScriptedAudioHardware::updateDevice(AudioDeviceID id, const std::function<void(Device &)> &change)
{
    QMutexLocker locker(&m_lock);
    // The check keeps operator[] from inserting a default device for an unknown id. `change` runs
    // with m_lock held, so calling back into this object from it would deadlock.
    if (m_devices.contains(id))
        change(m_devices[id]);
}

ScriptedAudioHardware::Device ScriptedAudioHardware::device(AudioDeviceID id) const
{
    QMutexLocker locker(&m_lock);
    // An unknown id yields a default-built Device (built-in, 48000, one input channel), not an
    // error.
    return m_devices.value(id);
}

void ScriptedAudioHardware::setDefaultInput(AudioDeviceID id)
{
    QMutexLocker locker(&m_lock);
    m_defaultInput = id;
}

void ScriptedAudioHardware::setDefaultOutput(AudioDeviceID id)
{
    QMutexLocker locker(&m_lock);
    m_defaultOutput = id;
}

void ScriptedAudioHardware::setDeviceListUnreadable(bool unreadable)
{
    QMutexLocker locker(&m_lock);
    m_listUnreadable = unreadable;
}

void ScriptedAudioHardware::setServerState(std::optional<AudioServerState> state)
{
    QMutexLocker locker(&m_lock);
    m_serverState = state;
}

void ScriptedAudioHardware::fire(AudioHardwareProperty property)
{
    // Device listeners carry `devices` as a filler property, so without the test for an empty
    // device a hot-plug would call them too.
    fireWhere([property](const Listener &listener) { return !listener.device && listener.property == property; });
}

void ScriptedAudioHardware::fireDeviceProperty(AudioDeviceID device, AudioDeviceProperty property, AudioScope scope)
{
    // The scope must match exactly: a listener registered for the global scope does not hear an
    // event fired for the input scope.
    fireWhere([=](const Listener &listener) {
        return listener.device == device && listener.deviceProperty == property && listener.scope == scope;
    });
}

void ScriptedAudioHardware::fireDevice(AudioDeviceID device)
{
    fireWhere([device](const Listener &listener) { return listener.device == device; });
}

int ScriptedAudioHardware::deviceListeners(AudioDeviceID device) const
{
    QMutexLocker locker(&m_lock);
    return int(std::count_if(m_listeners.cbegin(), m_listeners.cend(),
                             [device](const auto &entry) { return entry.second.device == device; }));
}

void ScriptedAudioHardware::fireWhere(const std::function<bool(const Listener &)> &matches)
{
    // Matches are copied under the lock and queued after it is released. A listener removed after
    // the copy can therefore still be called once.
    QList<Listener> due;
    {
        QMutexLocker locker(&m_lock);
        for (const auto &[id, listener] : m_listeners) {
            if (matches(listener))
                due.append(listener);
        }
    }
    for (const Listener &listener : due) {
        // hasContext tells a listener registered without a context, which runs on this object's
        // thread, from one whose context has since been destroyed, which is dropped.
        if (listener.hasContext && listener.context.isNull())
            continue;
        QMetaObject::invokeMethod(listener.hasContext ? listener.context.data() : this, listener.callback,
                                  Qt::QueuedConnection);
    }
}

void ScriptedAudioHardware::fireTopology()
{
    fire(AudioHardwareProperty::devices);
    fire(AudioHardwareProperty::defaultInputDevice);
    fire(AudioHardwareProperty::defaultOutputDevice);
}

void ScriptedAudioHardware::setStreamFormat(AudioDeviceID id, std::optional<AudioStreamFormat> format)
{
    QMutexLocker locker(&m_lock);
    m_formats.insert(id, format);
}

void ScriptedAudioHardware::setStreamFormatHangs(bool hangs)
{
    QMutexLocker locker(&m_lock);
    m_formatHangs = hangs;
    // Wakes every blocked readStreamFormat; each then answers with the format stored at that
    // moment.
    if (!hangs)
        m_released.wakeAll();
}

int ScriptedAudioHardware::streamFormatReads() const
{
    QMutexLocker locker(&m_lock);
    return m_formatReads;
}

void ScriptedAudioHardware::pushCycle(AudioDeviceID device, const QList<float> &interleaved, quint32 channels)
{
    // Taken before m_lock, the same order as in destroyCaptureProc; reversing it in one of them
    // could deadlock the two.
    QMutexLocker delivering(&m_delivering);
    // The blocks are copied so that they run without m_lock and may start or stop captures
    // themselves. A capture started by a block joins from the next cycle.
    QList<CaptureBlock> blocks;
    {
        QMutexLocker locker(&m_lock);
        for (const auto &[id, proc] : m_procs) {
            if (proc.device == device && proc.started)
                blocks.append(proc.block);
        }
    }
    // The middle value is samples per channel: 960 samples in 2 channels give 480, and a remainder
    // is cut off. `channels` must not be 0. The cycle points into the caller's list, so a block
    // that keeps samples has to copy them.
    const AudioInputCycle cycle{interleaved.constData(), quint32(interleaved.size() / qsizetype(channels)), channels};
    for (const auto &block : blocks)
        block(cycle);
}

int ScriptedAudioHardware::startedCaptures(AudioDeviceID device) const
{
    QMutexLocker locker(&m_lock);
    int count = 0;
    for (const auto &[id, proc] : m_procs)
        count += proc.device == device && proc.started ? 1 : 0;
    return count;
}

// Call with m_lock held, and use the pointer only until the lock is released or the device table
// changes.
const ScriptedAudioHardware::Device *ScriptedAudioHardware::find(AudioDeviceID id) const
{
    const auto found = m_devices.constFind(id);
    return found == m_devices.cend() ? nullptr : &*found;
}

std::optional<QList<AudioDeviceID>> ScriptedAudioHardware::deviceIDs() const
{
    QMutexLocker locker(&m_lock);
    if (m_listUnreadable)
        return std::nullopt;
    return m_order;
}

std::optional<AudioDeviceID> ScriptedAudioHardware::defaultInputDevice() const
{
    QMutexLocker locker(&m_lock);
    // A default that names no present device reads as none, which covers both 0 and a device
    // removed since.
    return find(m_defaultInput) ? std::optional(m_defaultInput) : std::nullopt;
}

std::optional<AudioDeviceID> ScriptedAudioHardware::defaultOutputDevice() const
{
    QMutexLocker locker(&m_lock);
    return find(m_defaultOutput) ? std::optional(m_defaultOutput) : std::nullopt;
}

std::optional<QString> ScriptedAudioHardware::deviceUID(AudioDeviceID id) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    return device && !device->uidUnreadable ? std::optional(device->uid) : std::nullopt;
}

std::optional<QString> ScriptedAudioHardware::deviceName(AudioDeviceID id) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    return device && !device->nameUnreadable ? std::optional(device->name) : std::nullopt;
}

std::optional<quint32> ScriptedAudioHardware::transportType(AudioDeviceID id) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    return device && !device->transportUnreadable ? std::optional(device->transport) : std::nullopt;
}

InputProcessing ScriptedAudioHardware::inputProcessing(AudioDeviceID id) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    return device ? device->processing : InputProcessing::none;
}

std::optional<double> ScriptedAudioHardware::nominalSampleRate(AudioDeviceID id) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    return device && !device->rateUnreadable ? std::optional(device->rate) : std::nullopt;
}

std::optional<QList<AudioStreamBuffer>> ScriptedAudioHardware::streamConfiguration(AudioDeviceID id, AudioScope scope) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    // A missing device fails the read, while a present one without channels in this scope answers
    // with an empty list.
    if (!device)
        return std::nullopt;
    // Every scope but output reads the input channels, the global one included.
    const quint32 channels = scope == AudioScope::output ? device->outputChannels : device->inputChannels;
    if (channels == 0)
        return QList<AudioStreamBuffer>{};
    // All channels share a single buffer: 2 channels give one entry of 2 channels and 4096 bytes.
    return QList<AudioStreamBuffer>{{channels, quint32(channels * 4 * 512)}};
}

std::optional<quint32> ScriptedAudioHardware::dataSource(AudioDeviceID id, AudioScope) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    return device ? device->dataSource : std::nullopt;
}

bool ScriptedAudioHardware::hasVolume(AudioDeviceID id, AudioScope scope, int element) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    // The input scope passes whatever the input channel count is, the output scope needs at least
    // one output channel, and the global scope has no volume.
    const bool side = scope == AudioScope::input || (scope == AudioScope::output && device && device->outputChannels > 0);
    return device && side && device->volume.has_value() && element == 0;
}

std::optional<float> ScriptedAudioHardware::volumeScalar(AudioDeviceID id, AudioScope scope, int element) const
{
    // Asked before locking, since hasVolume takes m_lock itself.
    if (!hasVolume(id, scope, element))
        return std::nullopt;
    QMutexLocker locker(&m_lock);
    return find(id)->volume;
}

BluetoothProfile ScriptedAudioHardware::bluetoothProfile(AudioDeviceID id) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    return device ? device->profile : BluetoothProfile::none;
}

std::optional<bool> ScriptedAudioHardware::hasCaptureSource() const
{
    QMutexLocker locker(&m_lock);
    // An unreadable list gives no answer even when the state was set to ready. No answer means
    // unknown; false means the devices were read and none can capture.
    if (m_listUnreadable || (m_serverState && *m_serverState != AudioServerState::ready))
        return std::nullopt;
    for (const Device &device : m_devices) {
        // Virtual devices do not count, so a setup with only a virtual input answers false.
        if (device.inputChannels > 0 && device.transport != AudioTransport::virtualDevice)
            return true;
    }
    return false;
}

AudioServerState ScriptedAudioHardware::serverState() const
{
    QMutexLocker locker(&m_lock);
    // A state set by the test wins over the one implied by the device list.
    if (m_serverState)
        return *m_serverState;
    return m_listUnreadable ? AudioServerState::connecting : AudioServerState::ready;
}

std::optional<AudioStreamFormat> ScriptedAudioHardware::readStreamFormat(AudioDeviceID id, AudioScope, int timeoutMs)
{
    QMutexLocker locker(&m_lock);
    // Counted before the wait, so a test can see through streamFormatReads that a read has begun
    // and is hanging.
    ++m_formatReads;
    // Waiting gives up m_lock, which lets setStreamFormatHangs(false) in. The deadline keeps a
    // forgotten release from blocking forever: a timeout of 200 waits up to 200 * 20 + 5000 = 9000
    // ms, a negative one 5000 ms. When it passes, the stored format is still returned.
    if (m_formatHangs)
        m_released.wait(&m_lock, QDeadlineTimer(qMax(timeoutMs, 0) * 20 + 5000));
    return m_formats.value(id, std::nullopt);
}

AudioStatus ScriptedAudioHardware::setDefaultOutputDevice(AudioDeviceID id)
{
    QMutexLocker locker(&m_lock);
    if (!find(id))
        return AudioStatus{5, u"No such entity"_s};
    // Only accepted writes are recorded; neither a write to an unknown device nor the test's own
    // setDefaultOutput appears in the list.
    m_defaultOutputWrites.append(id);
    m_defaultOutput = id;
    return AudioStatus::success();
}

AudioStatus ScriptedAudioHardware::setBluetoothProfile(AudioDeviceID id, BluetoothProfile profile)
{
    QMutexLocker locker(&m_lock);
    // Counted before any check, so refused and failed switches are included.
    ++m_profileSwitches;
    if (m_profileRefusal)
        return *m_profileRefusal;
    // find comes first because operator[] would insert a device for an unknown id.
    if (!find(id) || m_devices[id].transport != AudioTransport::bluetooth)
        return AudioStatus{5, u"No such entity"_s};
    m_devices[id].profile = profile;
    // The rate follows the profile: headset drops it to 16000, every other profile, none included,
    // sets 48000.
    m_devices[id].rate = profile == BluetoothProfile::headset ? 16000 : 48000;
    // fireDeviceProperty locks m_lock again, so holding it here would deadlock.
    locker.unlock();
    // The server announces the new rate, as it would after a real profile switch.
    fireDeviceProperty(id, AudioDeviceProperty::nominalSampleRate, AudioScope::global);
    return AudioStatus::success();
}

AudioHardware::ListenerID ScriptedAudioHardware::addListener(AudioHardwareProperty property, QObject *context,
                                                             std::function<void()> listener)
{
    QMutexLocker locker(&m_lock);
    // Device listeners draw from the same counter, so removeListener serves both kinds with one
    // id.
    const ListenerID id = m_nextListener++;
    m_listeners.emplace(id, Listener{property, context != nullptr, context, std::move(listener), std::nullopt, {}, {}});
    return id;
}

void ScriptedAudioHardware::removeListener(ListenerID id)
{
    QMutexLocker locker(&m_lock);
    m_listeners.erase(id);
}

std::optional<AudioHardware::CaptureProcID> ScriptedAudioHardware::createCaptureProc(AudioDeviceID device, CaptureBlock block)
{
    QMutexLocker locker(&m_lock);
    // A device without input channels is refused like an unknown one. An accepted capture begins
    // stopped and gets no cycles until startCapture.
    if (!find(device) || m_devices[device].inputChannels == 0)
        return std::nullopt;
    const CaptureProcID id = m_nextProc++;
    m_procs.emplace(id, Proc{device, std::move(block)});
    return id;
}

AudioStatus ScriptedAudioHardware::setStarted(CaptureProcID proc, bool started)
{
    QMutexLocker locker(&m_lock);
    const auto found = m_procs.find(proc);
    // Starting or stopping a destroyed capture ends here with an error; repeating a start or stop
    // on a live one succeeds.
    if (found == m_procs.end())
        return AudioStatus{5, u"No such entity"_s};
    found->second.started = started;
    return AudioStatus::success();
}

void ScriptedAudioHardware::refuseCaptureStarts(std::optional<AudioStatus> status)
{
    QMutexLocker locker(&m_lock);
    m_captureRefusal = std::move(status);
}

int ScriptedAudioHardware::captureProcs() const
{
    QMutexLocker locker(&m_lock);
    return int(m_procs.size());
}

AudioStatus ScriptedAudioHardware::startCapture(CaptureProcID proc)
{
    {
        QMutexLocker locker(&m_lock);
        // The general refusal is tested before the one for a single device and before the id is
        // looked up. Captures already running are not stopped by either.
        if (m_captureRefusal)
            return *m_captureRefusal;
        const auto found = m_procs.find(proc);
        if (found != m_procs.end() && m_deviceCaptureRefusals.contains(found->second.device))
            return m_deviceCaptureRefusals.value(found->second.device);
    }
    // Outside the block above because setStarted takes m_lock itself.
    return setStarted(proc, true);
}

void ScriptedAudioHardware::refuseCaptureStartsOn(AudioDeviceID device, std::optional<AudioStatus> status)
{
    QMutexLocker locker(&m_lock);
    if (status)
        m_deviceCaptureRefusals.insert(device, *status);
    else
        m_deviceCaptureRefusals.remove(device);
}

AudioStatus ScriptedAudioHardware::stopCapture(CaptureProcID proc)
{
    return setStarted(proc, false);
}

void ScriptedAudioHardware::destroyCaptureProc(CaptureProcID proc)
{
    // Waits for a cycle being delivered on another thread to finish. The lock is recursive, so a
    // block may also destroy its own capture during delivery.
    QMutexLocker delivering(&m_delivering);
    QMutexLocker locker(&m_lock);
    m_procs.erase(proc);
}

std::optional<AudioHardware::ListenerID> ScriptedAudioHardware::addDeviceListener(AudioDeviceID device,
                                                                                  AudioDeviceProperty property,
                                                                                  AudioScope scope, QObject *context,
                                                                                  std::function<void()> listener)
{
    QMutexLocker locker(&m_lock);
    if (!find(device))
        return std::nullopt;
    const ListenerID id = m_nextListener++;
    // `devices` only fills the field: matching goes by the device, its property and the scope.
    m_listeners.emplace(id, Listener{AudioHardwareProperty::devices, context != nullptr, context, std::move(listener),
                                     device, property, scope});
    return id;
}

AudioStatus ScriptedAudioHardware::setVolumeScalar(AudioDeviceID id, AudioScope, float scalar)
{
    QMutexLocker locker(&m_lock);
    Device *device = m_devices.contains(id) ? &m_devices[id] : nullptr;
    if (device == nullptr)
        return AudioStatus{5, u"No such entity"_s};
    // Out-of-range values are clamped, so 1.5 is stored as 1.0. Writing also gives a volume to a
    // device that had none, after which hasVolume can answer true for it.
    device->volume = std::clamp(scalar, 0.0f, 1.0f);
    return AudioStatus::success();
}

AudioStatus ScriptedAudioHardware::setMuted(AudioDeviceID id, AudioScope, bool muted)
{
    QMutexLocker locker(&m_lock);
    Device *device = m_devices.contains(id) ? &m_devices[id] : nullptr;
    if (device == nullptr)
        return AudioStatus{5, u"No such entity"_s};
    device->muted = muted;
    return AudioStatus::success();
}

std::optional<bool> ScriptedAudioHardware::isMuted(AudioDeviceID id, AudioScope) const
{
    QMutexLocker locker(&m_lock);
    const Device *device = find(id);
    return device ? std::optional(device->muted) : std::nullopt;
}

void ScriptedAudioHardware::setPlaybackStreams(std::optional<QList<bool>> paused)
{
    {
        QMutexLocker locker(&m_lock);
        m_playbackPaused = std::move(paused);
    }
    // The server announces every change of its streams.
    fire(AudioHardwareProperty::runningOutput);
}

std::optional<bool> ScriptedAudioHardware::hasRunningOutput() const
{
    QMutexLocker locker(&m_lock);
    // A state set to ready makes the server reachable even with an unreadable list, unlike in
    // hasCaptureSource.
    const bool reachable = m_serverState ? *m_serverState == AudioServerState::ready : !m_listUnreadable;
    if (!m_playbackPaused || !reachable)
        return std::nullopt;
    // One unpaused stream is enough: {true, false} answers true, while {true, true} and an empty
    // list answer false.
    return m_playbackPaused->contains(false);
}

#include "Voice/Input/Devices/AudioInputDeviceService.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioInputSettings.h"
#include "Voice/Input/Devices/AudioRouteReporter.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

std::atomic<bool> AudioInputDeviceService::s_cachedEffectiveInputIsBluetooth{false};

namespace
{
constexpr qint64 topologyLogIntervalMs = 1000;

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

QString prefix(const std::optional<QString> &uid)
{
    return uid ? uid->left(8) : u"none"_s;
}

bool isPresentAndNonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}
}

AudioInputDeviceService::AudioInputDeviceService(AudioDeviceQueries &queries, SettingsStore &settings, Clock &clock,
                                                 EventLog &log, FaultReporter &faults, AudioRouteReporter *routeReporter,
                                                 QObject *parent)
    : QObject(parent)
    , m_queries(queries)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
    , m_routeReporter(routeReporter)
{
    if (m_settings.isSet(AudioInputSettings::selectedUID))
        m_selectedUID = m_settings.get(AudioInputSettings::selectedUID);
    reread();
    registerForDeviceChangeNotifications();
}

AudioInputDeviceService::~AudioInputDeviceService()
{
    for (const auto id : std::as_const(m_listeners))
        m_queries.hardware().removeListener(id);
    stopObservingOutput();
}

bool AudioInputDeviceService::refresh()
{
    m_queries.hardware().resync();
    return reread();
}

bool AudioInputDeviceService::reread()
{
    m_sawDeviceList = m_sawDeviceList || m_queries.hardware().deviceIDs().has_value();
    // 1–3: the input devices and the default input.
    const auto inputIDs = m_queries.allInputDeviceIDs();
    const auto defaultInput = m_queries.systemDefaultInputDeviceID();
    QHash<QString, AudioDeviceID> idByUID;
    QHash<QString, quint32> transportByUID;
    QList<AudioInputDevice> list;
    std::optional<QString> defaultInputUID;
    bool defaultInputIsBluetooth = false;
    for (const AudioDeviceID id : inputIDs) {
        const auto uid = m_queries.deviceUID(id);
        if (!uid)
            continue;
        const QString name = m_queries.deviceName(id).value_or(*uid);
        idByUID.insert(*uid, id);
        const bool isDefault = defaultInput && *defaultInput == id;
        if (m_queries.isUserSelectableInputDevice(id))
            list.append(AudioInputDevice{*uid, name, isDefault});
        if (const auto transport = m_queries.deviceTransportType(id))
            transportByUID.insert(*uid, *transport);
        if (isDefault) {
            defaultInputUID = uid;
            defaultInputIsBluetooth = m_queries.deviceLooksBluetooth(id);
        }
    }

    // 4: the system default first, then by name, ignoring case, in the user's locale.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(), [&collator](const AudioInputDevice &a, const AudioInputDevice &b) {
        if (a.isSystemDefault != b.isSystemDefault)
            return a.isSystemDefault;
        return collator.compare(a.name, b.name) < 0;
    });

    // 5: the output route.
    const auto defaultOutput = m_queries.systemDefaultOutputDeviceID();
    const QString outputSignature = outputRouteSignature(defaultOutput);
    const bool outputChanged = outputSignature != m_lastPublishedOutputRouteSignature;

    // 6: the effective input.
    const std::optional<QString> candidate = m_runtimeOverrideUID ? m_runtimeOverrideUID : m_selectedUID;
    std::optional<QString> effectiveUID = defaultInputUID;
    bool effectiveIsBluetooth = defaultInputIsBluetooth;
    if (candidate && idByUID.contains(*candidate)) {
        effectiveUID = candidate;
        const auto transport = transportByUID.constFind(*candidate);
        effectiveIsBluetooth = transport != transportByUID.cend() ? AudioDeviceQueries::isBluetoothTransport(*transport)
                                                                   : AudioDeviceQueries::stringLooksBluetooth(*candidate);
    }
    s_cachedEffectiveInputIsBluetooth.store(effectiveIsBluetooth, std::memory_order_relaxed);

    // 7: the input route signature.
    std::optional<AudioDeviceID> effectiveDevice;
    if (effectiveUID && idByUID.contains(*effectiveUID))
        effectiveDevice = idByUID.value(*effectiveUID);
    else if (defaultInput)
        effectiveDevice = defaultInput;
    const QString layout = effectiveDevice ? m_queries.deviceStreamConfigurationSignature(*effectiveDevice, AudioScope::input)
                                           : u"input:no-device"_s;
    const QString inputSignature = QStringList{effectiveUID.value_or(QString()),
                                               effectiveIsBluetooth ? u"BT"_s : u"wired"_s, layout}
                                       .join(u'|');

    // 8: the epoch.
    const std::optional<QString> previousUID = m_snapshot.effectiveInputUID;
    const bool inputChanged = inputSignature != m_lastPublishedRouteSignature;
    if (inputChanged) {
        ++m_routeEpoch;
        m_lastPublishedRouteSignature = inputSignature;
    }
    if (outputChanged)
        m_lastPublishedOutputRouteSignature = outputSignature;

    // 9: publish, changed or not.
    m_devices = list;
    Q_EMIT devicesChanged();
    DeviceSnapshot snapshot;
    snapshot.epoch = m_routeEpoch;
    snapshot.timestamp = m_clock.now();
    snapshot.devices = list;
    snapshot.defaultInputUID = defaultInputUID;
    snapshot.defaultOutputUID = defaultOutput ? m_queries.deviceUID(*defaultOutput) : std::nullopt;
    snapshot.defaultInputIsBluetooth = defaultInputIsBluetooth;
    snapshot.effectiveInputUID = effectiveUID;
    snapshot.effectiveInputIsBluetooth = effectiveIsBluetooth;
    snapshot.preferredInputUID = m_selectedUID;
    snapshot.runtimeOverrideInputUID = m_runtimeOverrideUID;
    m_snapshot = snapshot;
    Q_EMIT snapshotChanged();
    if (inputChanged)
        Q_EMIT routeEpochChanged(m_routeEpoch);

    // 10–11: events, the log and the crash reporter's context.
    if (inputChanged)
        Q_EMIT routeChanged(RouteChange{m_routeEpoch, previousUID, effectiveUID});
    if (outputChanged)
        Q_EMIT outputRouteChanged(snapshot.defaultOutputUID);
    if (inputChanged || outputChanged)
        logRouteTransition(inputChanged, outputChanged, previousUID, effectiveIsBluetooth);
    return inputChanged;
}

QString AudioInputDeviceService::outputRouteSignature(std::optional<AudioDeviceID> output) const
{
    if (!output)
        return QStringList{QString(), u"outWired"_s, QString(), QString(), QString(), QString()}.join(u'|');
    const auto transport = m_queries.deviceTransportType(*output);
    const auto rate = m_queries.deviceNominalSampleRate(*output);
    const auto source = m_queries.hardware().dataSource(*output, AudioScope::output);
    return QStringList{
        m_queries.deviceUID(*output).value_or(QString()),
        m_queries.deviceLooksBluetooth(*output) ? u"outBT"_s : u"outWired"_s,
        transport ? QString::number(*transport) : QString(),
        rate ? QString::asprintf("%.0f", *rate) : QString(),
        m_queries.deviceStreamConfigurationSignature(*output, AudioScope::output),
        source ? QString::number(*source) : QString(),
    }
        .join(u'|');
}

void AudioInputDeviceService::logRouteTransition(bool inputChanged, bool outputChanged,
                                                 const std::optional<QString> &previousUID, bool effectiveIsBluetooth)
{
    const bool outputIsBluetooth = m_queries.effectiveCurrentOutputIsBluetooth();
    const int deviceCount = int(m_devices.size());
    const bool pinActive = isPresentAndNonEmpty(m_selectedUID);
    const bool overrideActive = isPresentAndNonEmpty(m_runtimeOverrideUID);
    m_log.log(EventKind::gateDrop, u"Audio route transition (epoch %1)"_s.arg(m_routeEpoch), QString(),
              QVariantMap{
                  {u"step"_s, u"audio_route_transition"_s},
                  {u"epoch"_s, QVariant::fromValue(m_routeEpoch)},
                  {u"signature_changed"_s, inputChanged},
                  {u"output_changed"_s, outputChanged},
                  {u"from_uid_prefix"_s, prefix(previousUID)},
                  {u"to_uid_prefix"_s, prefix(m_snapshot.effectiveInputUID)},
                  {u"to_input_bt"_s, effectiveIsBluetooth},
                  {u"output_bt"_s, outputIsBluetooth},
                  {u"device_count"_s, deviceCount},
                  {u"pin_active"_s, pinActive},
                  {u"override_active"_s, overrideActive},
              });
    if (m_routeReporter == nullptr)
        return;
    const QString transport = !m_snapshot.effectiveInputUID ? u"none"_s
        : effectiveIsBluetooth                              ? u"bluetooth"_s
                                                            : u"wired_or_builtin"_s;
    m_routeReporter->updateAudioRouteContext(m_routeEpoch, transport, outputIsBluetooth, deviceCount, pinActive,
                                             overrideActive);
}

void AudioInputDeviceService::select(const std::optional<QString> &uid, bool persist)
{
    if (uid == m_selectedUID && !m_runtimeOverrideUID)
        return;
    const bool overrideCleared = m_runtimeOverrideUID.has_value();
    m_runtimeOverrideUID.reset();
    const bool selectionChanged = uid != m_selectedUID;
    m_selectedUID = uid;
    if (persist) {
        if (uid)
            m_settings.set(AudioInputSettings::selectedUID, *uid);
        else
            m_settings.reset(AudioInputSettings::selectedUID);
    }
    if (overrideCleared)
        Q_EMIT runtimeOverrideUIDChanged();
    if (selectionChanged)
        Q_EMIT selectedUIDChanged();
    refresh();
    Q_EMIT didChange(uid);
}

QString AudioInputDeviceService::storedPin(DeviceMode mode) const
{
    return m_settings.get(AudioInputSettings::pin(mode));
}

void AudioInputDeviceService::setPin(const std::optional<QString> &uid, DeviceMode mode)
{
    const QString stored = storedPin(mode);
    const std::optional<QString> previous = m_settings.isSet(AudioInputSettings::pin(mode)) ? std::optional(stored) : std::nullopt;
    const std::optional<QString> next = uid ? nonEmpty(*uid) : std::nullopt;
    if (nonEmpty(stored) == next)
        return;
    if (next)
        m_settings.set(AudioInputSettings::pin(mode), *next);
    else
        m_settings.reset(AudioInputSettings::pin(mode));
    if (mode == DeviceMode::global)
        select(uid, true);
    Q_EMIT pinChanged(PinChange{mode, previous, uid});
    const QString raw = DeviceModes::rawValue(mode);
    m_log.log(EventKind::perfStep, u"Device pin set: mode="_s + raw + u" uid="_s + uid.value_or(u"nil"_s), QString(),
              QVariantMap{
                  {u"step"_s, u"device_pin_changed"_s},
                  {u"mode"_s, raw},
                  {u"previous_uid"_s, previous.value_or(u"nil"_s)},
                  {u"current_uid"_s, uid.value_or(u"nil"_s)},
              });
}

void AudioInputDeviceService::setRuntimeOverride(const std::optional<QString> &uid)
{
    if (uid == m_runtimeOverrideUID)
        return;
    m_runtimeOverrideUID = uid;
    Q_EMIT runtimeOverrideUIDChanged();
    refresh();
    Q_EMIT didChange(uid);
}

void AudioInputDeviceService::clearRuntimeOverride()
{
    if (!m_runtimeOverrideUID)
        return;
    m_runtimeOverrideUID.reset();
    Q_EMIT runtimeOverrideUIDChanged();
    refresh();
    Q_EMIT didChange(m_selectedUID);
}

std::optional<double> AudioInputDeviceService::timeSinceDeviceArrival(const QString &uid) const
{
    const auto found = m_deviceArrivalAtMs.constFind(uid);
    if (found == m_deviceArrivalAtMs.cend())
        return std::nullopt;
    return double(m_clock.monotonicMs() - *found) / 1000.0;
}

void AudioInputDeviceService::registerForDeviceChangeNotifications()
{
    for (const auto property : {AudioHardwareProperty::devices, AudioHardwareProperty::defaultInputDevice,
                                AudioHardwareProperty::defaultOutputDevice}) {
        m_listeners.append(m_queries.hardware().addListener(property, this, [this] {
            m_queries.noteTopologyEvent();
            // Handled as its own task: a service destroyed meanwhile drops it.
            QMetaObject::invokeMethod(this, &AudioInputDeviceService::handleTopologyChange, Qt::QueuedConnection);
        }));
    }
    updateObservedOutputDevice();
}

void AudioInputDeviceService::handleTopologyChange()
{
    const qint64 nowMs = m_clock.monotonicMs();
    if (!m_lastTopologyLogAtMs || nowMs - *m_lastTopologyLogAtMs >= topologyLogIntervalMs) {
        m_log.log(EventKind::gateDrop, u"Sound server topology event (device list / default change)"_s, QString(),
                  QVariantMap{{u"step"_s, u"coreaudio_topology_event"_s},
                              {u"coalesced_since_last"_s, m_suppressedTopologyEvents}});
        m_lastTopologyLogAtMs = nowMs;
        m_suppressedTopologyEvents = 0;
    } else {
        ++m_suppressedTopologyEvents;
    }
    m_queries.invalidateBuiltInInputDeviceCache();

    QSet<QString> before;
    for (const auto &device : std::as_const(m_devices))
        before.insert(device.id);
    const bool listedBefore = m_sawDeviceList;
    const bool inputChanged = reread();
    QSet<QString> after;
    for (const auto &device : std::as_const(m_devices))
        after.insert(device.id);
    if (!listedBefore)
        before = after;

    for (const QString &uid : before - after) {
        m_deviceArrivalAtMs.remove(uid);
        Q_EMIT deviceDisappeared(uid);
    }
    for (const QString &uid : after - before) {
        m_deviceArrivalAtMs.insert(uid, m_clock.monotonicMs());
        Q_EMIT deviceReappeared(uid);
    }
    if (inputChanged)
        Q_EMIT didChange(m_selectedUID);
    updateObservedOutputDevice();
    emitObservedOutputInputStreamReadyIfNeeded();
}

void AudioInputDeviceService::updateObservedOutputDevice()
{
    const auto output = m_queries.systemDefaultOutputDeviceID();
    if (!output && !m_observedOutputDeviceID)
        return;
    if (output && output == m_observedOutputDeviceID)
        return;
    stopObservingOutput();
    if (!output)
        return;

    // A profile switch changes the output's rate, transport, layout or port; the headset's
    // microphone beside it gains or loses its stream. Each is handled as a topology change.
    struct Watch {
        AudioDeviceID device;
        AudioDeviceProperty property;
        AudioScope scope;
    };
    QList<Watch> watches{
        {*output, AudioDeviceProperty::nominalSampleRate, AudioScope::global},
        {*output, AudioDeviceProperty::transportType, AudioScope::global},
        {*output, AudioDeviceProperty::streamConfiguration, AudioScope::output},
        {*output, AudioDeviceProperty::dataSource, AudioScope::output},
    };
    if (const auto input = m_queries.hardware().inputSideOfOutput(*output)) {
        watches.append({*input, AudioDeviceProperty::streamConfiguration, AudioScope::input});
        watches.append({*input, AudioDeviceProperty::streamFormat, AudioScope::input});
    }
    for (const Watch &watch : std::as_const(watches)) {
        const auto id = m_queries.hardware().addDeviceListener(watch.device, watch.property, watch.scope, this, [this] {
            QMetaObject::invokeMethod(this, &AudioInputDeviceService::handleTopologyChange, Qt::QueuedConnection);
        });
        if (id)
            m_outputListeners.append(*id);
    }
    // Nothing could be observed: the next topology change tries again.
    if (m_outputListeners.isEmpty())
        return;
    m_observedOutputDeviceID = output;
    emitObservedOutputInputStreamReadyIfNeeded();
}

void AudioInputDeviceService::stopObservingOutput()
{
    for (const auto id : std::as_const(m_outputListeners))
        m_queries.hardware().removeListener(id);
    m_outputListeners.clear();
    m_observedOutputDeviceID.reset();
}

bool AudioInputDeviceService::listsDevice(const QString &uid) const
{
    return std::any_of(m_devices.cbegin(), m_devices.cend(), [&uid](const AudioInputDevice &device) { return device.id == uid; });
}

void AudioInputDeviceService::emitObservedOutputInputStreamReadyIfNeeded()
{
    if (!m_observedOutputDeviceID)
        return;
    const auto input = m_queries.hardware().inputSideOfOutput(*m_observedOutputDeviceID);
    const auto uid = input ? m_queries.deviceUID(*input) : std::nullopt;
    if (!uid || !listsDevice(*uid))
        return;
    probeInputStream(this, m_queries, *m_observedOutputDeviceID, *input, *uid);
}

QCoro::Task<> AudioInputDeviceService::probeInputStream(QPointer<AudioInputDeviceService> service,
                                                        AudioDeviceQueries &queries, AudioDeviceID output,
                                                        AudioDeviceID input, QString uid)
{
    const bool ready = co_await queries.inputStreamFormatReadyForCapture(input, inputStreamProbeTimeoutMs);
    // Sent only while the same output is observed and its input is still listed.
    if (ready && service && service->m_observedOutputDeviceID == output && service->listsDevice(uid))
        Q_EMIT service->inputStreamReady(uid);
}

QString AudioInputDeviceService::currentDisplayName() const
{
    if (m_selectedUID) {
        for (const auto &device : m_devices) {
            if (device.id == *m_selectedUID)
                return AudioDeviceQueries::compact(device.name);
        }
    }
    return tr("Default");
}

QString AudioInputDeviceService::subtitleForGeneralPane() const
{
    QString base;
    if (m_selectedUID) {
        for (const auto &device : m_devices) {
            if (device.id == *m_selectedUID) {
                base = device.name;
                break;
            }
        }
    }
    if (base.isEmpty()) {
        for (const auto &device : m_devices) {
            if (device.isSystemDefault) {
                base = tr("%1 (system default)").arg(device.name);
                break;
            }
        }
    }
    if (base.isEmpty())
        base = tr("System default");
    return tr("%1 · 16 kHz mono").arg(base);
}

#include "Voice/Input/InputBus/BusInputBinding.h"

#include "Core/EventLog.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/Ambient16kConverter.h"
#include "Voice/Input/InputBus/InputBusLogging.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

BusInputBinding::BusInputBinding(AudioInputDeviceService &devices, EventLog &log)
    : m_devices(devices)
    , m_log(log)
{
}

BusResult<std::optional<AudioDeviceID>> BusInputBinding::applySelectedInputDevice(AudioInputNode &node, DeviceMode mode)
{
    const auto device = m_devices.resolvedDeviceID(mode);
    if (!device)
        return std::optional<AudioDeviceID>();
    if (!node.hasAudioUnit())
        return BusErrors::wrapped(2, QCoreApplication::translate("BusError", "Input node has no audio unit"));
    const AudioStatus status = node.setCurrentDevice(*device);
    const QString rawMode = DeviceModes::rawValue(mode);
    if (status.ok()) {
        m_log.log(EventKind::perfStep, u"Pin bind: mode=%1 device_id=%2"_s.arg(rawMode).arg(*device), QString(),
                  {{u"step"_s, u"pin_bind"_s}, {u"mode"_s, rawMode}, {u"device_id"_s, qint64(*device)}});
        return std::optional<AudioDeviceID>(*device);
    }
    if (mode != DeviceMode::primary)
        return BusErrors::wrapped(status.code,
                                  u"Input device override failed for %1 (status %2)"_s.arg(rawMode).arg(status.code));

    const auto refusal = [&](const QString &step) {
        return QVariantMap{{u"step"_s, step},
                           {u"mode"_s, u"primary"_s},
                           {u"device_id"_s, qint64(*device)},
                           {u"status"_s, status.code}};
    };
    const AudioDeviceQueries &queries = m_devices.queries();
    if (queries.inputDeviceIDIsBluetooth(*device) || !queries.effectiveCurrentInputIsBluetooth()) {
        m_log.log(EventKind::perfStep,
                  u"Pin bind skipped for primary — the sound server rejected the override, using system default"_s,
                  QString(), refusal(u"pin_bind_skipped_primary"_s));
        qCCritical(lcInputBus) << "Primary input device override failed (status" << status.code
                               << ") — using system default";
        return std::optional<AudioDeviceID>();
    }
    // A safe wired pin that cannot be bound must not quietly become a Bluetooth default input.
    m_log.log(EventKind::error, u"Pin bind failed for primary safe input — refusing to continue on Bluetooth default"_s,
              QString(), refusal(u"pin_bind_failed_primary_refuse_bluetooth_default"_s));
    return BusErrors::wrapped(status.code,
                              QCoreApplication::translate("BusError",
                                                          "Input device override failed for primary safe "
                                                          "input (status %1); refusing Bluetooth default")
                                  .arg(status.code));
}

BusRouteContext BusInputBinding::makeRouteContext(AudioEngine &engine, std::optional<AudioDeviceID> boundDeviceID)
{
    const AudioDeviceQueries &queries = m_devices.queries();
    BusRouteContext context;
    std::optional<QString> uid = boundDeviceID ? queries.inputDeviceUID(*boundDeviceID) : std::nullopt;
    if (!uid) {
        const auto defaultInput = queries.systemDefaultInputDeviceID();
        uid = defaultInput ? queries.inputDeviceUID(*defaultInput) : std::nullopt;
    }
    context.inputUID = uid.value_or(u"unknown"_s);
    if (boundDeviceID) {
        context.isInputBluetooth = queries.inputDeviceIDIsBluetooth(*boundDeviceID);
    } else if (const auto defaultInput = queries.systemDefaultInputDeviceID()) {
        context.isInputBluetooth = queries.inputDeviceIDIsBluetooth(*defaultInput);
    } else {
        context.isInputBluetooth = queries.effectiveCurrentInputIsBluetooth();
    }
    context.followsSystemDefault = !boundDeviceID.has_value();
    const auto format = readInputFormat(engine.inputNode(),
                                        {EventKind::gateDrop, u"makeRouteContext"_s,
                                         u"storing empty format (forces rebuild on next check)"_s,
                                         u"bus_make_route_context_format_read_exception"_s});
    context.format = format.value_or(AudioFormat());
    context.epoch = m_devices.routeEpoch();
    return context;
}

std::optional<BusRouteContext> BusInputBinding::makeRouteContext16k(const std::optional<BusRouteContext> &current)
{
    if (!current)
        return std::nullopt;
    BusRouteContext context = *current;
    context.format = Ambient16kConverter::format16kMono();
    return context;
}

bool BusInputBinding::routeStillMatchesCurrentInput(const BusRouteContext &context, AudioInputNode &node,
                                                    const std::optional<AudioFormat> &tapFormat)
{
    const AudioDeviceQueries &queries = m_devices.queries();
    QString currentUID;
    bool currentIsBluetooth = false;
    if (context.followsSystemDefault) {
        currentUID = m_devices.snapshot().effectiveInputUID.value_or(queries.effectiveCurrentUID());
        currentIsBluetooth = queries.effectiveCurrentInputIsBluetooth();
    } else {
        const auto device = context.inputUID == u"unknown"_s ? std::nullopt : queries.inputDeviceID(context.inputUID);
        if (!device)
            return false;
        // The device the primary use resolves to may have moved (the user chose a new default
        // input): a bound engine would otherwise stay on the old one for good.
        if (const auto wanted = m_devices.resolvedDeviceID(DeviceMode::primary); wanted && *wanted != *device)
            return false;
        currentUID = context.inputUID;
        currentIsBluetooth = queries.deviceLooksBluetooth(*device);
    }
    if (currentUID != context.inputUID || currentIsBluetooth != context.isInputBluetooth)
        return false;
    const auto format = readInputFormat(node,
                                        {EventKind::gateDrop, u"primaryRouteStillMatchesCurrentInput"_s,
                                         u"treating route as changed"_s,
                                         u"bus_primary_route_match_format_read_exception"_s});
    if (!format)
        return false;
    return formatsEquivalent(tapFormat.value_or(context.format), *format);
}

std::optional<AudioFormat> BusInputBinding::readInputFormat(AudioInputNode &node, const FormatReadSite &site)
{
    return AudioEngineGuard::safeOutputFormat(
        &m_log, [&node] { return node.outputFormat(0); },
        [this, &site](const EngineFault &fault) {
            m_log.log(site.kind, site.operation + u" — format read raised "_s + fault.name + u"; "_s + site.consequence,
                      QString(), {{u"step"_s, site.step}, {u"exception"_s, fault.name}, {u"reason"_s, fault.reason}});
        });
}

AudioEngineError BusInputBinding::micPermissionDeferredError(const QString &site)
{
    m_log.log(EventKind::perfStep, u"engine.start deferred — mic permission not granted yet"_s, QString(),
              {{u"step"_s, u"engine_start_deferred_no_mic_permission"_s}, {u"site"_s, site}});
    return AudioEngineError{QString::fromLatin1(BusErrors::permissionDomain), -1,
                            QCoreApplication::translate("BusError", "Microphone permission not granted")};
}

bool BusInputBinding::formatsEquivalent(const AudioFormat &a, const AudioFormat &b)
{
    return std::abs(a.sampleRate() - b.sampleRate()) < 1.0 && a.channelCount() == b.channelCount()
        && a.sampleType() == b.sampleType() && a.isInterleaved() == b.isInterleaved();
}

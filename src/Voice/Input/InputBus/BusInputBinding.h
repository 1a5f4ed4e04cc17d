// The primary engine's input binding: which device it records from, the route context each buffer
// is handed over with, and whether that route still matches the system's current input.
#pragma once

#include "Core/EventKind.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Input/Devices/DeviceMode.h"
#include "Voice/Input/InputBus/BusResult.h"
#include "Voice/Input/InputBus/BusRouteContext.h"

#include <optional>

class AudioInputDeviceService;
class EventLog;

class BusInputBinding
{
public:
    // Where an input format is read, for the event written when the read raises.
    struct FormatReadSite {
        EventKind kind;
        QString operation;
        QString consequence;
        QString step;
    };

    BusInputBinding(AudioInputDeviceService &devices, EventLog &log);

    // Binds `node` to the device `mode` resolves to; none when it follows the system default.
    [[nodiscard]] BusResult<std::optional<AudioDeviceID>> applySelectedInputDevice(AudioInputNode &node,
                                                                                   DeviceMode mode);
    [[nodiscard]] BusRouteContext makeRouteContext(AudioEngine &engine, std::optional<AudioDeviceID> boundDeviceID);
    // The same route with the 16 kHz mono format the converted lanes carry.
    [[nodiscard]] static std::optional<BusRouteContext> makeRouteContext16k(
        const std::optional<BusRouteContext> &context);
    // Whether `context` still names the input the system would record from now, in the same format
    // (`tapFormat` when the tap's own is known).
    [[nodiscard]] bool routeStillMatchesCurrentInput(const BusRouteContext &context, AudioInputNode &node,
                                                     const std::optional<AudioFormat> &tapFormat);
    [[nodiscard]] std::optional<AudioFormat> readInputFormat(AudioInputNode &node, const FormatReadSite &site);
    [[nodiscard]] AudioEngineError micPermissionDeferredError(const QString &site);

    // Rates within 1 Hz, and the same channel count, sample type and interleaving.
    [[nodiscard]] static bool formatsEquivalent(const AudioFormat &a, const AudioFormat &b);

private:
    AudioInputDeviceService &m_devices;
    EventLog &m_log;
};

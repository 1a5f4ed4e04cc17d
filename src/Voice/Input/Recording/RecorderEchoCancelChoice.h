// Whether an echo-cancelling start asks for echo cancellation: never under a pre-roll, a raw second
// stream, the user's wish or a headset, only when the speakers played lately, and only when the
// input takes it.
#pragma once

#include "Voice/Input/Recording/RecorderInputSteps.h"

class AudioDeviceQueries;
class AudioInputNode;
class Clock;
class EventLog;
class SettingsStore;
class SystemAudioOutputMonitorService;

class RecorderEchoCancelChoice
{
public:
    struct Peers {
        const SettingsStore &settings;
        const AudioDeviceQueries &devices;
        const SystemAudioOutputMonitorService &outputMonitor;
        Clock &clock;
        EventLog &log;
    };

    explicit RecorderEchoCancelChoice(Peers peers);

    // Switches echo cancellation on for `input` when it is wanted and can help; true when it is on.
    [[nodiscard]] bool apply(AudioInputNode &input, int preRollMs, const RecorderInputSteps::DeviceBinding &binding,
                             bool inputIsBluetooth);

private:
    Peers m_peers;
};

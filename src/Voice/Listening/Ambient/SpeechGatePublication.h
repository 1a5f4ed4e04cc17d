// The speech gate as the ambient listener publishes it: its source, confidence (held to 0…1) and
// strongest non-speech class, changed only when one of them differs; the local Bluetooth gate
// starting afresh whenever it is switched in or out, the route it is calibrated for, and its reset
// after a route change, which also ends a voiced run it had reported.
#pragma once

#include "Voice/Listening/Ambient/SpeechGateSource.h"
#include "Voice/Shared/AmbientListenerService.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class AudioInputDeviceService;
class Clock;
class EventLog;
class SpeechGateEvaluator;
class SpeechGateStateMachine;

class SpeechGatePublication final
{
public:
    using Activity = AmbientListenerService::Activity;

    // What the publication asks of the listener that owns it.
    struct Host {
        // The published source, confidence or class changed.
        std::function<void()> changed;
        // Every subscriber sees a voiced run end.
        std::function<void(Activity activity, const QDateTime &at)> publishActivity;
        // The published rate and channels, part of the route the Bluetooth gate is calibrated for.
        std::function<double()> sampleRate;
        std::function<int()> channelCount;
    };

    // What the publication drives and reads besides the listener. Each outlives it.
    struct Peers {
        SpeechGateEvaluator &evaluator;
        SpeechGateStateMachine &gateStates;
        AudioInputDeviceService &devices;
        Clock &clock;
        EventLog &log;
    };

    SpeechGatePublication(Host host, Peers peers);

    SpeechGatePublication(const SpeechGatePublication &) = delete;
    SpeechGatePublication &operator=(const SpeechGatePublication &) = delete;

    void publish(SpeechGateSource source, float confidence, const std::optional<QString> &topNonSpeech);
    [[nodiscard]] SpeechGateSource source() const { return m_source; }
    [[nodiscard]] float confidence() const { return m_confidence; }
    [[nodiscard]] std::optional<QString> topNonSpeech() const { return m_topNonSpeech; }

    // The route the local Bluetooth gate is calibrated for.
    [[nodiscard]] QString localBluetoothRouteSignature() const;
    // After an audio route change: forgets the Bluetooth gate and ends a voiced run it reported;
    // whether there was anything to reset.
    bool resetLocalBluetoothGateForRouteChange(const QString &trigger);

private:
    Host m_host;
    Peers m_peers;

    SpeechGateSource m_source = SpeechGateSource::off;
    float m_confidence = 0;
    std::optional<QString> m_topNonSpeech;
};

// Utterance capture from the ambient stream: the wait until the listener delivers audio in a known
// format, and the recording from the capture ring with what the gate, the headset probe and the
// route changes held back meanwhile do around it.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class AmbientReadings;
class Clock;
class PulseSourceCapture;
class QObject;
class RouteChangeHandler;
class SpeechGateStateMachine;
class UtteranceCaptureRing;

class AmbientUtteranceCapture final
{
public:
    // What the capture asks of the listener that owns it.
    struct Host {
        std::function<void()> start;
        std::function<void()> stop;
    };

    // What the capture reads and drives besides the listener. Each outlives it.
    struct Peers {
        UtteranceCaptureRing &ring;
        SpeechGateStateMachine &gateStates;
        PulseSourceCapture &source;
        RouteChangeHandler &routes;
        const AmbientReadings &readings;
        Clock &clock;
        std::function<bool()> canStartAudioEngine;
        std::function<bool()> isAuthorized;
    };

    // A wait still running when `context` goes ends as timed out.
    AmbientUtteranceCapture(Host host, Peers peers, QObject *context);

    AmbientUtteranceCapture(const AmbientUtteranceCapture &) = delete;
    AmbientUtteranceCapture &operator=(const AmbientUtteranceCapture &) = delete;

    // Starts the listener when it is not listening; the reason it is not ready in time, if any.
    QCoro::Task<std::optional<QString>> ensureReady(double timeoutSeconds);
    // The error when the recording cannot begin.
    std::optional<QString> begin(const QString &filePath, int preRollMs, bool preserveActivityState);
    QCoro::Task<> end();

private:
    Host m_host;
    Peers m_peers;
    QObject *m_context;
};

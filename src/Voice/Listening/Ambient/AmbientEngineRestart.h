// The ambient capture's teardown and fresh start: the restart on a new engine a route change asks
// for, the teardown after a start that timed out, and the recovery after a start that wedged.
#pragma once

#include <QString>
#include <QUuid>
#include <QVariantMap>

#include <functional>

class AmbientBufferIntake;
class AmbientMicReport;
class AmbientOwnEngine;
class AmbientReadings;
class AmbientStreamReset;
class AmbientUtteranceCapture;
class Clock;
class EngineStartAttempts;
class EventLog;
class RouteChangeHandler;
class SoundClassifier;
class SpeechGateEvaluator;
class SpeechGatePublication;
class SpeechGateStateMachine;
class TapLivenessWatchdog;
class UtteranceCaptureRing;

class AmbientEngineRestart final
{
public:
    // A route change's restart starts again this long after the teardown: 0.2 s.
    static constexpr quint64 routeRestartStartDelayNs = 200000000;

    // The parts a restart tears down and resets. Each outlives it.
    struct Peers {
        // The engine and its start attempts.
        AmbientOwnEngine &engine;
        EngineStartAttempts &attempts;
        // The timers a restart cancels, and the route change a capture deferred.
        RouteChangeHandler &routes;
        TapLivenessWatchdog &liveness;
        // The stream's published readings, ring and recording, and the microphone's report.
        AmbientReadings &readings;
        UtteranceCaptureRing &ring;
        AmbientUtteranceCapture &utterance;
        AmbientMicReport &micReport;
        // The speech gate and what it forgets.
        SpeechGateStateMachine &gateStates;
        SpeechGateEvaluator &gateEvaluator;
        SpeechGatePublication &gatePublication;
        AmbientBufferIntake &intake;
        AmbientStreamReset &streamReset;
        // The classifier that stops with the engine, and the app-wide "the microphone is open".
        SoundClassifier &classifier;
        std::function<void(bool)> setAmbientListening;
        Clock &clock;
        EventLog &log;
    };

    // `start` is the listener's start request.
    AmbientEngineRestart(Peers peers, std::function<void(quint64 startDelayNanoseconds, bool forceLegacy)> start);

    // Tears the capture down and starts it again 0.2 s later on a fresh engine; `formats` holds the
    // previous and current input, rate and channels for its log.
    void restartOnFreshEngine(const QString &trigger, bool forceRestart, const QVariantMap &formats);
    // A start ran out of time: its engine and what the stream published are let go.
    void abandonAfterStartTimeout();
    // A start wedged: let go as after a timeout, then started again within the recovery budget.
    void recoverFromWedgedStart(const QUuid &startID);

private:
    void cancelRouteAndLivenessTimers();

    Peers m_peers;
    std::function<void(quint64 startDelayNanoseconds, bool forceLegacy)> m_start;
};

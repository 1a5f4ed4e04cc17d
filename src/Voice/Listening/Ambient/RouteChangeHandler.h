// Whether a route, pin or configuration change restarts the ambient capture: the change handled
// while another one is, the change held back until the utterance being written ends, the same-route
// restarts spaced against restart storms, and the restarts that follow each other too closely.
#pragma once

#include "Core/Clock.h"

#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>

class AudioInputDeviceService;
class EventLog;

class RouteChangeHandler final
{
public:
    // A change is dropped inside the settle window, probed when the route stayed the same and the
    // tap is live, delayed against restart storms, or coalesced within 0.5 s.
    static constexpr qint64 routeSettleWindowMs = 1500;
    static constexpr qint64 liveTapAgeMs = 2000;
    static constexpr qint64 sameRouteProbeLogSpacingMs = 5000;
    static constexpr qint64 sameRouteRestartIntervalMs = 10000;
    static constexpr qint64 minimumDelayedRestartMs = 100;
    static constexpr qint64 restartCoalescingMs = 500;

    // One route-change request; merged requests join their triggers with "+".
    struct Request {
        QString trigger;
        bool forceRestart = false;
    };

    // The input format the listener's engine reads now.
    struct EngineFormat {
        double sampleRate = 0;
        int channels = 0;
    };

    // What the handler asks of the listener that owns it.
    struct Host {
        std::function<bool()> isListening;
        std::function<bool()> isInError;
        // The listener left in error starts afresh.
        std::function<void(const QString &trigger)> restartFromError;
        // The source capture takes the change while it captures.
        std::function<bool()> sourceActive;
        std::function<void(const QString &trigger, bool forceRestart)> sourceRouteChange;
        std::function<std::optional<QDateTime>()> listeningStartedAt;
        std::function<std::optional<QString>()> activeInputUID;
        // The published rate and channels.
        std::function<EngineFormat()> publishedFormat;
        // A format the engine failed to read is reported and counts as none.
        std::function<EngineFormat(const QString &trigger)> readEngineFormat;
        std::function<QDateTime()> lastTapFrameAt;
        // The liveness watchdog checks that the tap of an unchanged route still delivers.
        std::function<void(const QString &trigger, const QString &inputUID, double rate, int channels)> probeSameRoute;
        std::function<void(const QString &trigger)> resetBluetoothGate;
        std::function<bool()> isRecordingUtterance;
        // Tears the capture down and starts it again on a fresh engine.
        std::function<void(const QString &trigger, bool forceRestart, const QVariantMap &formats)> restart;
    };

    // What the handler reads besides the listener. Each outlives it.
    struct Peers {
        AudioInputDeviceService &devices;
        Clock &clock;
        EventLog &log;
        // A lease wants the microphone open now; unset answers no.
        std::function<bool()> expectsAmbientAudio;
    };

    // `context` ends the handler's timer and its replays when it goes.
    RouteChangeHandler(Host host, Peers peers, QObject *context);
    ~RouteChangeHandler();

    RouteChangeHandler(const RouteChangeHandler &) = delete;
    RouteChangeHandler &operator=(const RouteChangeHandler &) = delete;

    [[nodiscard]] std::optional<Request> deferredAfterCapture() const { return m_deferredAfterCapture; }

    void handle(const QString &trigger, bool forceRestart);
    // Runs the change now, or merges it behind the one being handled and replays it next turn.
    void schedule(const QString &trigger, bool forceRestart);
    // Replays, next turn, the change deferred while an utterance was written.
    void flushDeferredAfterCapture(const QString &reason);
    // A restart covers whatever the capture had deferred.
    void forgetDeferred() { m_deferredAfterCapture.reset(); }
    void cancelDelayedRestart();

private:
    Host m_host;
    Peers m_peers;
    QPointer<QObject> m_context;

    bool m_inFlight = false;
    std::optional<Request> m_pending;
    std::optional<Request> m_deferredAfterCapture;
    QDateTime m_lastRestartAt;
    QDateTime m_lastSameRouteForcedRestartAt;
    QDateTime m_lastSameRouteProbeLogAt;
    std::optional<Clock::TimerId> m_delayedRestartTimer;
};

// What the source capture waits for before it starts or moves: a headset that just connected, a
// headset's microphone format (polled for up to 20 s, and whether the listener's start waits on it),
// the retries of a failed built-in start, and what follows when a wait runs out.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "Platform/Audio/AudioTypes.h"
#include "Voice/Listening/Ambient/CancellableWork.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>

class AudioInputDeviceService;
class HeadsetProfiles;
class MicRecoveryLadder;

class SourceCaptureWaits final
{
public:
    static constexpr qint64 waitMs = 20000;
    static constexpr qint64 pollMs = 500;
    static constexpr qint64 builtInStartRetryDelayMs = 600;
    static constexpr int builtInStartRetries = 10;

    // What the wait reads and drives. Each outlives it.
    struct Peers {
        AudioInputDeviceService &devices;
        HeadsetProfiles &headsets;
        MicRecoveryLadder &recoveryLadder;
        Clock &clock;
        std::function<quint64()> session;
        std::function<bool()> isListening;
        // The source capture delivers.
        std::function<bool()> isActive;
        std::function<bool()> wantsAudio;
        // The device the capture would take now.
        std::function<std::optional<AudioDeviceID>()> resolvedDevice;
        // The format came: the capture starts, or moves to `device`.
        std::function<void()> start;
        std::function<void(AudioDeviceID device, const QString &reason)> rebind;
        // A start that cannot succeed: the source is barred and the listener's other paths take over.
        std::function<void()> suppress;
        std::function<void()> startListener;
        std::function<void(const std::optional<QString> &uid)> scheduleReclaim;
        std::function<void(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload)> log;
    };

    // `context` ends the waits when it goes.
    SourceCaptureWaits(Peers peers, QObject *context);

    // A start waits on the headset: the listener's lease reconcile leaves it be.
    [[nodiscard]] bool awaitsLease() const { return m_awaitingLease; }
    void stopAwaitingLease() { m_awaitingLease = false; }
    // A headset just connected: the listener starts again in `remainingMs`, unless it listens by then.
    void deferStart(qint64 remainingMs);
    // The built-in start failed: it is tried again in 600 ms, ten times, then given up.
    void retryBuiltInStart(const QString &reason);
    void startSucceeded();
    // The connect deferral, the built-in retries and a format wait.
    void cancelPending();

    // Waits for the format, then starts the capture; past the deadline the listener's other paths
    // take over.
    void formatBeforeStart(const QString &reason);
    // Waits for the format, then moves the capture; past the deadline the built-in microphone is the
    // emergency fallback.
    void formatBeforeRebind(const QString &reason);
    void cancelFormatWait() { CancellableWork::cancelTask(m_task); }
    // A move began: the format wait under way ends at its next check.
    void abandonFormatWait()
    {
        if (m_task)
            *m_task = true;
    }

private:
    using TaskToken = CancellableWork::TaskToken;
    void cancelTimer(std::optional<Clock::TimerId> &timer) { CancellableWork::cancelTimer(m_peers.clock, timer); }
    QCoro::Task<> runBeforeStart(TaskToken token, QString reason, quint64 session, QDateTime beganAt);
    QCoro::Task<> runBeforeRebind(TaskToken token, QString reason, quint64 session);

    Peers m_peers;
    QPointer<QObject> m_context;
    TaskToken m_task;
    bool m_awaitingLease = false;
    std::optional<Clock::TimerId> m_connectQuarantineStartTimer;
    std::optional<Clock::TimerId> m_builtInStartRetryTimer;
    int m_builtInStartRetryCount = 0;
};

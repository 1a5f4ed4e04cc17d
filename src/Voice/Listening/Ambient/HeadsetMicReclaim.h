// The headset's way back after its microphone died under the ambient listener: the timed re-claims
// with their attempt count and the one repair of a wedged output, the check that the path that
// replaced the source capture delivers, and the restore when the headset's output returns.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "Platform/Audio/AudioTypes.h"
#include "Voice/Listening/Ambient/CancellableWork.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AudioInputDeviceService;
class EventLog;
class MicRecoveryLadder;
class PulseSourceCapture;

class HeadsetMicReclaim final
{
public:
    // Timed re-claims 10, 30 and 90 s after a dead stream, held off 3 s at a time during an
    // utterance; a check 5 s after the source was given up; the return of the headset's output
    // tried three times, 0.75 s apart, each given 1.5 s to deliver.
    static constexpr std::array<qint64, 3> deadHeadsetReclaimDelaysMs{10000, 30000, 90000};
    static constexpr qint64 reclaimCaptureDeferMs = 3000;
    static constexpr qint64 fallbackVerifyDelayMs = 5000;
    static constexpr int outputReturnAttempts = 3;
    static constexpr qint64 outputReturnLiveCheckMs = 1500;
    static constexpr qint64 outputReturnRetryMs = 750;

    // What the reclaim asks of the listener that owns it.
    struct Host {
        std::function<bool()> isListening;
        std::function<bool()> isRecordingUtterance;
        std::function<QDateTime()> lastTapFrameAt;
        // The listener routes again, restarting its capture.
        std::function<void(const QString &trigger)> refreshRoute;
        // The listener shows `message` as its error and no longer listens.
        std::function<void(const QString &message)> publishError;
    };

    // What the reclaim reads and drives besides the listener. Each outlives it.
    struct Peers {
        AudioInputDeviceService &devices;
        PulseSourceCapture &source;
        MicRecoveryLadder &recoveryLadder;
        Clock &clock;
        EventLog &log;
        std::function<bool()> expectsAmbientAudio;
        // Switches a headset output left in its two-way profile back to stereo: none when nothing
        // was attempted, else whether it plays stereo again.
        std::function<QCoro::Task<std::optional<bool>>(const QString &reason)> repairWedgedBluetoothOutput;
        std::function<void(const QString &reason)> forceLivenessUnrecoverable;
    };

    // `context` ends the reclaim's timers and waits when it goes.
    HeadsetMicReclaim(Host host, Peers peers, QObject *context);
    ~HeadsetMicReclaim();

    HeadsetMicReclaim(const HeadsetMicReclaim &) = delete;
    HeadsetMicReclaim &operator=(const HeadsetMicReclaim &) = delete;

    [[nodiscard]] int attempt() const { return m_attempt; }
    [[nodiscard]] bool hasOutputReturnRestore() const { return m_outputReturnTask != nullptr; }

    // The next timed re-claim of `deadUID`, until the schedule runs out.
    void schedule(const std::optional<QString> &deadUID);
    // The schedule starts over.
    void reset(const QString &reason);
    // The source capture was given up: unless the path that replaced it delivers within 5 s, the
    // microphone is reported stopped.
    void verifyFallback(const QString &reason);
    void cancelFallbackVerify();
    // The source capture stopped: the schedule, the check and the repair's memory end.
    void sourceStopped();
    // The listener stopped.
    void stop();
    // The system output moved, to `outputUID`: a headset output the fallback replaced gets its
    // microphone back.
    void outputRouteReturned(const std::optional<QString> &outputUID);
    void cancelOutputReturnRestore();

private:
    using TaskToken = CancellableWork::TaskToken;
    void cancelTimer(std::optional<Clock::TimerId> &timer) { CancellableWork::cancelTimer(m_peers.clock, timer); }
    void log(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload = {});

    void defer(const QString &deadUID, qint64 delayMs);
    void attemptReclaim(const QString &deadUID);
    QCoro::Task<> repairThenReclaim(TaskToken token, QString deadUID);
    QCoro::Task<> restoreAfterOutputReturn(TaskToken token, AudioDeviceID outputID, QString outputUID);
    void logOutputReturnRestoreAborted(const QString &step, const QString &outputUID, int attempt);

    Host m_host;
    Peers m_peers;
    QPointer<QObject> m_context;

    std::optional<Clock::TimerId> m_reclaimTimer;
    TaskToken m_repairTask;
    int m_attempt = 0;
    std::optional<QString> m_outputRepairAttemptedForUID;
    std::optional<Clock::TimerId> m_fallbackVerifyTimer;
    TaskToken m_outputReturnTask;
};

// What the keyboard-mode capture asks of the always-open ambient microphone: its state and
// readiness, the keyboard lease that keeps it open, an utterance written from its ring buffer on,
// its speech gate's transitions and silence hold, and its live level and rate.
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

class PendingWork;

class SharedMicrophone : public QObject
{
    Q_OBJECT

public:
    enum class State { idle, listening, error };
    enum class Activity { voiced, silent };

    using QObject::QObject;

    [[nodiscard]] virtual State state() const = 0;
    // A start of the listener is running, or a headset-profile start waits for its lease.
    [[nodiscard]] virtual bool isStartInFlight() const = 0;

    // Holds the foreground keyboard lease, which starts the listener when it is not running.
    virtual void acquireKeyboardLease(const QString &reason, const QString &host) = 0;
    virtual void releaseKeyboardLease(const QString &reason, const QString &host) = 0;

    // Returns once the listener delivers audio in a known format; throws CaptureFailure when the
    // permission is missing, the listener fails or `timeoutSeconds` pass first.
    virtual QCoro::Task<> ensureReadyForCapture(double timeoutSeconds) = 0;
    // Writes the last `preRollMs` of the ring buffer, then every live buffer, into a mono WAV at
    // `path`. Throws CaptureFailure when a capture is attached already or no format is known yet.
    // Without `preserveActivityState` the gate forgets its runs and reports the next voiced stretch anew.
    virtual void beginUtteranceCapture(const QString &path, int preRollMs, bool preserveActivityState) = 0;
    // Detaches the writer at once; the work finishes once the file is finalised and closed.
    virtual std::shared_ptr<PendingWork> endUtteranceCaptureAsync() = 0;
    [[nodiscard]] virtual bool hasActiveUtteranceCapture() const = 0;

    // Above 0 the gate reports silence only after that many milliseconds of it; 0 is its own setting.
    [[nodiscard]] virtual int silenceHysteresisOverrideMs() const = 0;
    virtual void setSilenceHysteresisOverrideMs(int milliseconds) = 0;

    // 0…1.
    [[nodiscard]] virtual float audioLevel() const = 0;
    [[nodiscard]] virtual double sampleRate() const = 0;

Q_SIGNALS:
    // Each transition of the speech gate.
    void activity(SharedMicrophone::Activity activity);
};

// The always-open ambient microphone as the rest of the voice road sees it: its state, level and
// captured format, the ring of its last moments of audio, the utterance capture that records from
// it with pre-roll, its speech gate's activity, and the route facts and rebuilds the liveness
// watchdog asks for. The ambient listener implements it.
#pragma once

#include "Platform/Audio/AudioFormat.h"
#include "Voice/Shared/AmbientAudioSourceDiscontinuity.h"
#include "Voice/Shared/AmbientListenerState.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class AudioPcmBuffer;

// The input route the ambient capture really uses, as the liveness watchdog keys its windows by it.
struct LivenessRouteContext {
    quint64 routeEpoch = 0;
    // Absent when there is no input or it is the system default.
    std::optional<QString> inputUID;
    bool isBluetoothInput = false;
};

class AmbientListenerService : public QObject
{
    Q_OBJECT

public:
    // How a rebuild decides on falling back to the built-in microphone: automatic rebuilds ask the
    // watchdog's fallback rule, manual ones whether the input is dead.
    enum class MicRebuildFallbackMode { manualRestart, automaticDeadCarrier };
    // The speech gate's verdict on the live input.
    enum class Activity { voiced, silent };
    Q_ENUM(Activity)
    // Where a start attempt stands, for diagnostics.
    struct StartDebugSnapshot {
        bool isInFlight = false;
        QString startID;
        QString stage;
        qint64 ageMs = 0;
    };

    ~AmbientListenerService() override = default;

    // Liveness.
    [[nodiscard]] virtual LivenessRouteContext currentLivenessRouteContext() const = 0;
    // Ambient capture runs straight from a sound-server source, not through the listener's engine.
    [[nodiscard]] virtual bool isUsingSourceCapture() const = 0;
    // Starts an asynchronous rebuild with a bounded cold-restart fallback; the outcome shows only as
    // audio returning.
    virtual void performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode) = 0;
    // Queues an input route change, coalesced behind one already in flight.
    virtual void requestRouteRefresh(const QString &trigger, bool forceRestart) = 0;
    // Re-evaluates the source capture's device for the current route; nothing on the other
    // sources.
    virtual void requestSourceCaptureRebind(const QString &reason) = 0;
    // False only while listening on another source than the route calls for (the source capture on
    // a Bluetooth route, the own engine otherwise).
    [[nodiscard]] virtual bool activeCaptureSourceMatchesPolicy() const = 0;

    // Opens the microphone unless refused (stand-down, no session, already listening, no
    // permission); the own-engine road completes later. `forceLegacy` skips the bus and supersedes
    // an engine start in flight.
    virtual void start(quint64 startDelayNanoseconds, bool forceLegacy) = 0;
    // Closes it on every road, cancels every start, retry and recovery, and publishes the resting
    // values.
    virtual void stop() = 0;

    // State (published through the signals below).
    [[nodiscard]] virtual AmbientListenerState state() const = 0;
    // A start of the listener is running.
    [[nodiscard]] virtual bool hasInflightStartTask() const = 0;
    // A start on a Bluetooth headset's call profile waits for a microphone lease.
    [[nodiscard]] virtual bool hfpStartAwaitingLease() const = 0;
    [[nodiscard]] bool isStartInFlight() const { return hasInflightStartTask() || hfpStartAwaitingLease(); }
    [[nodiscard]] virtual StartDebugSnapshot startDebugSnapshot() const = 0;
    // The input format of the running capture; none while nothing is captured.
    [[nodiscard]] virtual std::optional<AudioFormat> capturedInputFormat() const = 0;
    // The captured format's rate; 0 without one.
    [[nodiscard]] double nativeSampleRate() const
    {
        const auto format = capturedInputFormat();
        return format ? format->sampleRate() : 0.0;
    }
    // The capture rate in Hz as last published.
    [[nodiscard]] virtual double sampleRate() const = 0;
    // Buffers captured since launch; a standing value while listening means no audio arrives.
    [[nodiscard]] virtual quint64 audioBufferSequence() const { return 0; }
    // 0…1.
    [[nodiscard]] virtual float audioLevel() const = 0;
    // dBFS of the latest buffer, never below -120; -70 once the listener stops.
    [[nodiscard]] virtual float currentDbFS() const = 0;

    // The last `ms` milliseconds of the ring as mono float samples at the captured rate (fewer when
    // the ring holds fewer); empty for a non-positive `ms` or without a captured format.
    [[nodiscard]] virtual std::vector<float> snapshotRecentMonoSamples(int ms) const = 0;

    // Brings the listener to a capture-ready state: permission and sign-in checked, an errored
    // listener stopped, a stopped one started, then waits (at most `timeoutSeconds`) until it
    // delivers audio in a known format. Nothing when ready, else why not ("microphone permission is
    // not granted", "no signed-in user", "timed out waiting for shared mic engine", or the
    // listener's error).
    virtual QCoro::Task<std::optional<QString>> ensureReadyForCapture(double timeoutSeconds) = 0;

    // Records the live input into a mono WAV at `filePath`, opening with the last `preRollMs` of the
    // ring. Refused (with the reason) while a capture is attached or before any format is known.
    // Without `preserveActivityState` the gate forgets its current run, so the next voiced stretch
    // is reported anew.
    virtual std::optional<QString> beginUtteranceCapture(const QString &filePath, int preRollMs,
                                                         bool preserveActivityState) = 0;
    // Detaches the writer at once; the task ends when the file is finalised and closed.
    virtual QCoro::Task<> endUtteranceCaptureAsync() = 0;
    [[nodiscard]] virtual bool hasActiveUtteranceCapture() const = 0;

    // Milliseconds of continuous silence before the gate reports silent; 0 keeps its own setting.
    [[nodiscard]] virtual int silenceHysteresisOverrideMs() const = 0;
    virtual void setSilenceHysteresisOverrideMs(int ms) = 0;

    // Fuses the neural voice-activity detector into the gate, once.
    virtual void enableSileroIfNeeded() = 0;

    // The revision of the last source discontinuity sent (0 before any): the baseline of a
    // consumer built later.
    [[nodiscard]] virtual quint64 audioSourceDiscontinuityRevision() const { return 0; }

Q_SIGNALS:
    void stateChanged(const AmbientListenerState &state);
    void audioLevelChanged(float level);
    void currentDbFSChanged(float dbfs);
    void sampleRateChanged(double rate);
    // Each transition of the speech gate.
    void activity(AmbientListenerService::Activity activity);
    // Capture started, or its format changed.
    void audioFormatChanged(const AudioFormat &format);
    // Every captured buffer, emitted on the capture thread: connect with Qt::DirectConnection and
    // copy what you keep.
    void audioBufferCaptured(const AudioPcmBuffer &buffer);
    // Every captured buffer again, emitted on the listener's thread in capture order, riding the
    // hand-off that brings its samples to the speech gate: for consumers that work on that thread.
    void audioBufferArrived(const AudioPcmBuffer &buffer);
    // The capture source changed under the stream (a rebind), sent at that moment; never replayed.
    void audioSourceDiscontinuity(const AmbientAudioSourceDiscontinuity &record);

protected:
    explicit AmbientListenerService(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

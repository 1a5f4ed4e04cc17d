// The recorder of a dictation as the session drives it: start with pre-roll, stop or cancel, the
// silence and length settings, the forced-stop signal, and the statistics of the last recording.
#pragma once

#include "Voice/Input/Capture/CapturedRecording.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>

#include <optional>

class UtteranceRecorder;

class HotkeyCaptureService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Returns once the recording runs; throws CaptureFailure when it cannot begin.
    virtual QCoro::Task<> start(std::optional<qint64> preRollMsOverride, std::optional<QDateTime> preRollStartAtOverride) = 0;
    // Ends the recording; the file may still be closing (awaitFileClosed). Throws CaptureFailure
    // when no recording is active.
    virtual CapturedRecording stop() = 0;
    // Abandons the recording and its file.
    virtual void cancel() = 0;
    virtual QCoro::Task<> awaitFileClosed() = 0;
    // The statistics below are final only after this returns.
    virtual QCoro::Task<> awaitPendingFinalization() = 0;

    // Readable form of the recorder's state, for event payloads.
    [[nodiscard]] virtual QString stateDescription() const = 0;
    [[nodiscard]] virtual double elapsedSeconds() const = 0;
    [[nodiscard]] virtual float audioLevel() const = 0;
    [[nodiscard]] virtual int sampleRate() const = 0;

    // Bounded by the recorder to 0.2..8 s.
    [[nodiscard]] virtual double silenceAutoStopSeconds() const = 0;
    virtual void setSilenceAutoStopSeconds(double seconds) = 0;
    [[nodiscard]] virtual bool silenceAutoStopEnabled() const = 0;
    virtual void setSilenceAutoStopEnabled(bool enabled) = 0;
    [[nodiscard]] virtual std::optional<double> maxDurationOverrideSec() const = 0;
    virtual void setMaxDurationOverrideSec(std::optional<double> seconds) = 0;
    [[nodiscard]] virtual UtteranceRecorder &fallback() = 0;
    // The length cap of a running capture from the ambient stream, if one is armed.
    [[nodiscard]] virtual bool hasAmbientMaxDurationTimer() const = 0;
    virtual void invalidateAmbientMaxDurationTimer() = 0;
    virtual void scheduleAmbientMaxDuration() = 0;

    // Statistics of the last recording.
    [[nodiscard]] virtual bool containsNonTrivialSpeech() const = 0;
    [[nodiscard]] virtual bool containsLikelySpeech() const = 0;
    [[nodiscard]] virtual int speechClassifierTickCount() const = 0;
    [[nodiscard]] virtual float speechConfidenceMean() const = 0;
    // Whether the classifier was fed this recording from start to stop: only then does a tick
    // count of 0 mean it heard nothing, rather than that nobody asked it.
    [[nodiscard]] virtual bool speechClassifierListened() const = 0;
    [[nodiscard]] bool hasSpeechClassifierEvidence() const { return speechClassifierTickCount() > 0; }
    [[nodiscard]] bool classifierDetectedSpeech(float threshold) const
    {
        return hasSpeechClassifierEvidence() && speechConfidenceMean() >= threshold;
    }

Q_SIGNALS:
    // The maximum duration was reached (or the recorder's own silence stop, when enabled).
    void silenceAutoStop();
    // The published state, level and elapsed time, for the overlays.
    void stateChanged();
    void audioLevelChanged(float level);
    void elapsedSecondsChanged(double seconds);
};

// A recorder double on the test's clock: starts and stops that the test can hold or fail, an empty
// file per recording, statistics the test sets, and a count of what the session asked of it.
#pragma once

#include "Voice/Input/Capture/CaptureFailure.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Input/Recording/UtteranceRecorder.h"

#include <QDir>

// Plays a recorder through three groups of members: public fields that script holds, failures and
// speech statistics, counters that show what was asked, and private state that follows the current
// recording. Holds are set before the call they should delay and released with the matching
// complete method. Time comes from the injected clock, so a recording's length is however far the
// test moves that clock between start and stop.
class Clock;

class ScriptedHotkeyCapture final : public HotkeyCaptureService
{
    Q_OBJECT

public:
    // Keeps a duration limit of its own, separate from the one set on the capture itself.
    struct Fallback final : UtteranceRecorder {
        std::optional<double> maxDuration;
        [[nodiscard]] std::optional<double> maxDurationOverrideSec() const override { return maxDuration; }
        void setMaxDurationOverrideSec(std::optional<double> seconds) override { maxDuration = seconds; }
    };

    // Recordings are written into `folder`.
    ScriptedHotkeyCapture(Clock &clock, const QString &folder, QObject *parent = nullptr);

    // Script.
    bool holdStart = false;
    // Thrown after any hold has been released, and before a file is written or recording begins.
    std::optional<CaptureFailure> startFailure;
    std::optional<CaptureFailure> stopFailure;
    // Makes awaitFileClosed() wait; completeFileClose() clears it again.
    bool holdFileClose = false;
    // Holds the statistics' finalisation, which the checks wait for after the file is closed.
    bool holdFinalization = false;
    // The speech answers are independent: turning this off leaves `likelySpeech`, the tick count
    // and the mean as they were, so a test must set a consistent combination itself.
    bool nonTrivialSpeech = true;
    bool likelySpeech = true;
    int classifierTicks = 5;
    bool classifierListened = true;
    float confidenceMean = 0.8f;
    // Both script and state: scheduleAmbientMaxDuration() sets it and
    // invalidateAmbientMaxDurationTimer() clears it, but no timer runs behind it.
    bool ambientTimerArmed = false;

    // What was asked.
    int starts = 0;
    int stops = 0;
    int cancels = 0;
    int ambientReschedules = 0;
    // What the latest start() passed, noted even when that start then fails; none means no
    // override was given.
    std::optional<qint64> lastPreRollMs;
    std::optional<QDateTime> lastPreRollAnchor;
    Fallback fallbackRecorder;

    void completeStart();
    // Meant for a start that is already held. With none waiting, the failure is kept and thrown by
    // the next start that gets past its hold.
    void failHeldStart(const CaptureFailure &failure);
    void completeFileClose();
    void completeFinalization();
    [[nodiscard]] bool isRecording() const { return m_recording; }
    // The file of the last recording.
    [[nodiscard]] QString lastFile() const { return m_lastFile; }

    QCoro::Task<> start(std::optional<qint64> preRollMsOverride, std::optional<QDateTime> preRollStartAtOverride) override;
    CapturedRecording stop() override;
    void cancel() override;
    QCoro::Task<> awaitFileClosed() override;
    QCoro::Task<> awaitPendingFinalization() override;

    [[nodiscard]] QString stateDescription() const override;
    [[nodiscard]] double elapsedSeconds() const override;
    // A fixed level while recording and silence otherwise, so it shows the state and not any
    // sound.
    [[nodiscard]] float audioLevel() const override { return m_recording ? 0.4f : 0.0f; }
    [[nodiscard]] int sampleRate() const override { return 16000; }
    [[nodiscard]] double silenceAutoStopSeconds() const override { return m_silenceSeconds; }
    void setSilenceAutoStopSeconds(double seconds) override;
    [[nodiscard]] bool silenceAutoStopEnabled() const override { return m_silenceEnabled; }
    void setSilenceAutoStopEnabled(bool enabled) override { m_silenceEnabled = enabled; }
    [[nodiscard]] std::optional<double> maxDurationOverrideSec() const override { return m_maxDuration; }
    void setMaxDurationOverrideSec(std::optional<double> seconds) override { m_maxDuration = seconds; }
    [[nodiscard]] UtteranceRecorder &fallback() override { return fallbackRecorder; }
    [[nodiscard]] bool hasAmbientMaxDurationTimer() const override { return ambientTimerArmed; }
    void invalidateAmbientMaxDurationTimer() override { ambientTimerArmed = false; }
    void scheduleAmbientMaxDuration() override;

    [[nodiscard]] bool containsNonTrivialSpeech() const override { return nonTrivialSpeech; }
    [[nodiscard]] bool containsLikelySpeech() const override { return likelySpeech; }
    [[nodiscard]] int speechClassifierTickCount() const override { return classifierTicks; }
    [[nodiscard]] float speechConfidenceMean() const override { return confidenceMean; }
    [[nodiscard]] bool speechClassifierListened() const override { return classifierListened; }

Q_SIGNALS:
    void startReleased();
    void fileClosed();
    void finalized();

private:
    void beginRecording();

    // Held by reference, so the clock must outlive this object.
    Clock &m_clock;
    QDir m_folder;
    bool m_recording = false;
    // Clock reading when the current recording began; meaningful only while `m_recording` is true.
    qint64 m_startedMs = 0;
    int m_fileNumber = 0;
    QString m_lastFile;
    std::optional<CaptureFailure> m_heldFailure;
    // Starts within the 0.2 to 8.0 seconds that the setter enforces.
    double m_silenceSeconds = 2.0;
    bool m_silenceEnabled = true;
    std::optional<double> m_maxDuration;
};

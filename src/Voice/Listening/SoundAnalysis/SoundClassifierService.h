// The system's sound classifier as one long-running managed service. Buffers pushed from any
// thread are gathered into tenths of a second of audio and analysed on one worker thread, at most
// two at a time; every result of the current run becomes a tick in the ring, a call of the
// owner's raw-result handler and, on this object's thread, the published confidence, strongest
// non-speech class and music advisory.
#pragma once

#include "Core/Clock.h"
#include "Health/ManagedService.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Onnx/SoundAnalyzer.h"
#include "Voice/Shared/SoundClassifierPresence.h"
#include "Voice/Listening/SoundAnalysis/ClassificationSnapshot.h"
#include "Voice/Listening/SoundAnalysis/MusicAdvisory.h"
#include "Voice/Listening/SoundAnalysis/TickRing.h"
#include "Voice/Shared/SoundClassifier.h"

#include <functional>
#include <memory>
#include <optional>

class EventLog;
class SettingsStore;
struct SoundAnalysisPushState;

class SoundClassifierService final : public ManagedService,
                                     public SoundClassifier,
                                     public SoundClassifierPresence,
                                     private SoundAnalyzerObserver
{
    Q_OBJECT

public:
    struct Peers {
        // The ambient listener's smoothed confidence, which already includes every raw result
        // handed to it; published as this service's confidence. Unset: the raw confidence.
        std::function<float()> smoothedConfidence;
        // Rebuilds the ambient capture (behind the sign-in gate), which starts this service again.
        std::function<void()> restartCapture;
    };
    // The four values the warm-up watchdog reads under one acquisition of the push-state lock.
    struct WarmupSnapshot {
        quint64 generation = 0;
        bool producedFirstResult = false;
        double pushedAudioSeconds = 0;
        int pendingAnalyzeCount = 0;
    };

    static constexpr double overlapFactor = 0.9;
    static constexpr qint64 warmupWatchdogMs = 12000;
    static constexpr qint64 restartDeadlineMs = 10000;
    static constexpr qint64 restartPollMs = 250;

    SoundClassifierService(std::unique_ptr<SoundAnalyzerFactory> analyzers, Peers peers, SettingsStore &settings,
                           Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~SoundClassifierService() override;

    // "nolvar.vad.appleThreshold" read now: above 0 held to 0.1…0.9, anything else 0.30.
    [[nodiscard]] static float speechConfidenceThreshold(const SettingsStore &settings);
    // Equal rates, channel counts and sample types.
    [[nodiscard]] static bool formatsMatch(const AudioFormat &a, const AudioFormat &b);
    // The user-facing reason while analysis is down and a recovery is expected.
    [[nodiscard]] static QString recoveryPendingReason();

    // SoundClassifier. start() keeps a run of the same format unless it timed out without results.
    bool start(const AudioFormat &inputFormat) override;
    void stop() override;
    void pushBuffer(const AudioPcmBuffer &buffer) override;
    [[nodiscard]] SoundConfidenceStats aggregatedConfidenceStats(const QDateTime &from, const QDateTime &to) const override;
    [[nodiscard]] QList<SoundConfidenceTick> confidenceTimeline(const QDateTime &from, const QDateTime &to) const override;
    void setRawResultHandler(RawResultHandler handler) override;
    [[nodiscard]] bool isRunning() const override { return m_isRunning; }
    [[nodiscard]] bool hasFirstResult() const override { return m_hasFirstResult; }
    [[nodiscard]] float speechConfidence() const override { return m_speechConfidence; }
    [[nodiscard]] std::optional<QString> topNonSpeechClass() const override { return m_topNonSpeechClass; }
    [[nodiscard]] double pushedAudioSeconds() const override;
    [[nodiscard]] bool hasProducedFirstResult() const override;
    [[nodiscard]] std::optional<QDateTime> lastProducedResultUpdatedAt() const override;
    [[nodiscard]] int pendingAnalyzeCountSnapshot() const override;

    void stopForRecovery(const QString &reason) override;
    [[nodiscard]] WarmupSnapshot warmupWatchdogSnapshot() const;
    [[nodiscard]] bool warmupTimedOut() const { return m_warmupTimedOut; }
    [[nodiscard]] std::optional<QString> stoppedRecoveryReason() const { return m_stoppedRecoveryReason; }
    [[nodiscard]] bool isMusicSuppressing() const { return m_advisory.isOn(); }
    [[nodiscard]] std::optional<ClassificationSnapshot> lastResult() const { return m_lastResult; }

    // ManagedService
    [[nodiscard]] QString serviceID() const override;
    // Rebuilds the capture, then waits up to 10 s for a live run.
    QCoro::Task<> restart() override;

    // SoundClassifierPresence: whether analysers can be made here at all.
    [[nodiscard]] bool isSpeechClassifierAvailable() const override;

Q_SIGNALS:
    void resultPublished();
    void musicSuppressingChanged(bool suppressing);

private:
    // SoundAnalyzerObserver, on the analyser's thread.
    void analyzerDidProduce(quint64 request, const SoundClassificationResult &result) override;
    void analyzerDidFail(quint64 request, const QString &description) override;
    void analyzerDidComplete(quint64 request) override;

    void failStart(const SoundAnalysisError &error, const AudioFormat &format);
    // After a runtime failure or completion: the run ends, its timeline and results stay.
    void deactivateAnalyzerPreservingTimeline();
    // Ends the analyser's run under the lock, then detaches it.
    void retireAnalyzer();
    void scheduleWarmupWatchdog();
    void cancelWarmupWatchdog();
    [[nodiscard]] bool isCurrentRequest(quint64 request) const;
    void handleResult(const ClassificationSnapshot &snapshot, quint64 request);
    void handleEnd(quint64 request, const std::optional<QString> &failure);
    void updateMusicSuppressionGate(float speechConf, const std::optional<QString> &nonSpeechClass, float nonSpeechConf,
                                    const QDateTime &now);
    [[nodiscard]] ServiceHealth computeHealth() const;
    void refreshHealth();

    std::unique_ptr<SoundAnalyzerFactory> m_analyzers;
    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    std::shared_ptr<SoundAnalysisPushState> m_push;
    TickRing m_ticks;
    MusicAdvisory m_advisory;

    // Published.
    float m_speechConfidence = 0;
    std::optional<QString> m_topNonSpeechClass;
    bool m_isRunning = false;
    bool m_hasFirstResult = false;
    bool m_warmupTimedOut = false;
    std::optional<QString> m_stoppedRecoveryReason;

    std::optional<Clock::TimerId> m_warmupWatchdog;
    std::optional<quint64> m_request;
    quint64 m_lastRequestID = 0;
    std::optional<AudioFormat> m_currentFormat;
    bool m_firstResultLoggedForCurrentRun = false;
    std::optional<ClassificationSnapshot> m_lastResult;
};

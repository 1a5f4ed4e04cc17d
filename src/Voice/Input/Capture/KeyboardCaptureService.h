// The recorder of every dictation session: records one utterance into a mono WAV from the shared
// microphone (hot, or cold-started on Bluetooth routes) or from the push-to-talk recorder, ends it
// on silence or at its length cap, publishes its level and elapsed time, and describes the speech
// it holds once its file is closed.
#pragma once

#include "Core/Clock.h"
#include "Voice/Input/Capture/CaptureSource.h"
#include "Voice/Input/Capture/HotkeyCaptureState.h"
#include "Voice/Input/Capture/RecorderLengthCap.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Input/Recording/RecordingLengthLimit.h"

#include <QUuid>

#include <memory>

class AudioDeviceQueries;
class AudioRecorderService;
class AudioRecorderError;
class EventLog;
class FaultReporter;
class FocusedAppService;
class PendingWork;
class SettingsStore;
class SharedMicrophone;
class SoundClassifier;
enum class EventKind;
struct CaptureAudioAnalysis;

struct KeyboardCapturePeers {
    SharedMicrophone &ambient;
    AudioRecorderService &recorder;
    SoundClassifier &classifier;
    // Only asked whether the current input or output is Bluetooth.
    AudioDeviceQueries &routes;
    FocusedAppService &focus;
    // Where shared-microphone recordings go; empty means the private runtime folder's "nolvar-recordings".
    QString recordingsFolder;
};

class KeyboardCaptureService final : public HotkeyCaptureService
{
    Q_OBJECT

public:
    static constexpr int hotPreRollMs = 150;
    static constexpr int coldPreRollMs = 1800;
    static constexpr double readyTimeoutSeconds = 3.0;
    static constexpr double readyTimeoutWhileStartingSeconds = 11.0;
    static constexpr qint64 meterIntervalMs = 50;

    KeyboardCaptureService(KeyboardCapturePeers peers, SettingsStore &settings, Clock &clock, EventLog &log,
                           FaultReporter &faults, QObject *parent = nullptr);
    ~KeyboardCaptureService() override;

    QCoro::Task<> start(std::optional<qint64> preRollMsOverride, std::optional<QDateTime> preRollStartAtOverride) override;
    CapturedRecording stop() override;
    void cancel() override;
    QCoro::Task<> awaitFileClosed() override;
    QCoro::Task<> awaitPendingFinalization() override;

    [[nodiscard]] const HotkeyCaptureState &state() const { return m_state; }
    [[nodiscard]] std::optional<CaptureSource> activeSource() const { return m_activeSource; }
    [[nodiscard]] QString stateDescription() const override { return m_state.textForm(); }
    [[nodiscard]] double elapsedSeconds() const override { return m_elapsedSeconds; }
    [[nodiscard]] float audioLevel() const override { return m_audioLevel; }
    [[nodiscard]] int sampleRate() const override { return m_sampleRate; }

    [[nodiscard]] double silenceAutoStopSeconds() const override { return m_silenceAutoStopSeconds; }
    void setSilenceAutoStopSeconds(double seconds) override;
    [[nodiscard]] bool silenceAutoStopEnabled() const override { return m_silenceAutoStopEnabled; }
    void setSilenceAutoStopEnabled(bool enabled) override;
    [[nodiscard]] std::optional<double> maxDurationOverrideSec() const override { return m_lengthLimit.overrideSec(); }
    void setMaxDurationOverrideSec(std::optional<double> seconds) override;
    [[nodiscard]] UtteranceRecorder &fallback() override { return m_lengthCap; }
    // Seconds: a positive override, else "nolvar.voice.maxDictationSec" (60…600, 600 when unset).
    [[nodiscard]] double maxManualCaptureDuration() const;
    [[nodiscard]] bool hasAmbientMaxDurationTimer() const override { return m_lengthLimit.isScheduled(); }
    void invalidateAmbientMaxDurationTimer() override;
    void scheduleAmbientMaxDuration() override;

    // Statistics of the last recording, final after awaitPendingFinalization().
    [[nodiscard]] bool containsNonTrivialSpeech() const override { return m_containsNonTrivialSpeech; }
    [[nodiscard]] bool containsLikelySpeech() const override { return m_containsLikelySpeech; }
    [[nodiscard]] int speechClassifierTickCount() const override { return m_speechClassifierTickCount; }
    [[nodiscard]] float speechConfidenceMean() const override { return m_speechConfidenceMean; }
    [[nodiscard]] bool speechClassifierListened() const override { return m_speechClassifierListened; }
    [[nodiscard]] float speechConfidenceMin() const { return m_speechConfidenceMin; }
    [[nodiscard]] float peakLevel() const { return m_peakLevel; }
    [[nodiscard]] qint64 voicedSampleCount() const { return m_voicedSampleCount; }
    [[nodiscard]] qint64 meterSampleCount() const { return m_meterSampleCount; }

    // Where a shared-microphone recording is written: a new UUID ".wav" in the folder, made private
    // when missing. Empty when the folder cannot be made.
    [[nodiscard]] static QString makeRecordingURL(const QString &folder);

private:
    // Start (KeyboardCaptureStart.cpp).
    void checkStartStillCurrent(const QUuid &startID) const;
    [[nodiscard]] QString sessionHost() const;
    QCoro::Task<> startSharedMicrophone(QUuid startID, bool hot, std::optional<qint64> preRollMsOverride,
                                        std::optional<QDateTime> preRollStartAtOverride);
    QCoro::Task<> startFallbackRecorder(QUuid startID, bool preferFastHotkey, std::optional<qint64> preRollMsOverride,
                                        std::optional<QDateTime> preRollStartAtOverride);
    void connectRecorder();
    [[noreturn]] void failRecorderStart(const QUuid &startID, const QString &typeName, const QString &description);
    void finishStart(const QUuid &startID);
    void logCaptureSource(const QString &message, const QVariantMap &payload);

    // Stop and cancel (KeyboardCaptureStop.cpp).
    CapturedRecording stopSharedMicrophone();
    CapturedRecording stopRecorder();
    void finalizeSharedRecording(const QString &path, const QDateTime &from, const QDateTime &to);
    static QCoro::Task<> runFinalization(QPointer<KeyboardCaptureService> self, quint64 generation, QString path,
                                         float voicedFloorDb, std::shared_ptr<PendingWork> fileClose,
                                         std::shared_ptr<PendingWork> done, int ticks, float mean, float min,
                                         bool classifierListened);
    static QCoro::Task<> deleteWhenClosed(QString path, std::shared_ptr<PendingWork> fileClose,
                                          std::shared_ptr<PendingWork> done);
    void apply(const CaptureAudioAnalysis &analysis);
    void mirrorFallbackStats();
    void resetSessionStats();
    void acquireForegroundLeaseForAmbientCapture(const QString &host, const QString &reason);
    void releaseForegroundLeaseForAmbientCapture(const QString &reason);

    // Silence, length and meters (KeyboardCaptureMeters.cpp).
    void applyAmbientSilenceOverrideForCapture();
    void restoreAmbientSilenceOverrideIfNeeded();
    void startAmbientMeter();
    void startAmbientSilenceBridge();
    void stopMeters();

    void setState(const HotkeyCaptureState &state);
    void setAudioLevel(float level);
    void setElapsedSeconds(double seconds);
    void log(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload);

    KeyboardCapturePeers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;
    RecorderLengthCap m_lengthCap;
    // The shared microphone's recording ends at the same length as the push-to-talk recorder's.
    RecordingLengthLimit m_lengthLimit;

    HotkeyCaptureState m_state;
    float m_audioLevel = 0;
    double m_elapsedSeconds = 0;
    double m_silenceAutoStopSeconds = 2.0;
    bool m_silenceAutoStopEnabled = true;
    int m_sampleRate = 48000;

    bool m_containsLikelySpeech = false;
    bool m_containsNonTrivialSpeech = false;
    float m_peakLevel = 0;
    qint64 m_voicedSampleCount = 0;
    qint64 m_meterSampleCount = 0;
    float m_speechConfidenceMean = 0;
    float m_speechConfidenceMin = 0;
    int m_speechClassifierTickCount = 0;
    bool m_speechClassifierListened = false;
    // The shared stream feeds the classifier only while it runs; one that starts halfway has
    // missed the recording's beginning.
    bool m_classifierRanAtStart = false;

    std::shared_ptr<PendingWork> m_pendingFinalization;
    std::shared_ptr<PendingWork> m_pendingFileClose;
    std::optional<QString> m_activeAmbientURL;
    std::optional<CaptureSource> m_activeSource;
    std::optional<QDateTime> m_startedAt;
    std::optional<Clock::TimerId> m_meterTimer;
    QMetaObject::Connection m_fallbackLevel;
    QMetaObject::Connection m_fallbackElapsed;
    QMetaObject::Connection m_fallbackSilence;
    QMetaObject::Connection m_ambientSilence;
    std::optional<QString> m_activeAmbientLeaseHost;
    std::optional<int> m_previousAmbientSilenceHysteresisOverrideMs;
    QUuid m_activeStartID = QUuid::createUuid();
    bool m_startInFlight = false;
    bool m_cancelRequested = false;
    // Moved on by every start and cancel: an analysis that lands after one is dropped.
    quint64 m_statsGeneration = 0;
};

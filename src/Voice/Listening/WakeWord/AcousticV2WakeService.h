// The acoustic keyword lane: a recognition-free spotter of the product name beside the detector's
// text lanes. It keeps the last seconds of the ambient stream as 16 kHz mono samples and, every
// 200 ms while there was recent sound, scores the newest two seconds through the acoustic keyword
// models off the GUI thread. A score at or above the threshold setting goes to its one subscriber,
// the wake-word detector, which decides whether it wakes; the lane never wakes anything itself.
// Without the models it is unavailable and the detector listens with its text lanes alone.
#pragma once

#include "Core/Clock.h"
#include "Core/SerialQueue.h"
#include "Platform/Onnx/AcousticKeywordModels.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AmbientListenerService;
class AudioPcmBuffer;
class EventLog;
class SettingsStore;

class AcousticV2WakeService final : public QObject
{
    Q_OBJECT

public:
    enum class State { idle, listening, unavailable };

    // −55 dBFS: quieter buffers do not count as recent sound.
    static constexpr float scoreSilenceFloorLinear = 0.0017782794f;
    static constexpr qint64 hopMs = 200;
    // No scoring once the stream has been below the floor this long.
    static constexpr qint64 silenceSkipMs = 1600;
    // No report this soon after the last one.
    static constexpr qint64 refractoryMs = 2500;
    // Scorings in a row without a score that park the lane.
    static constexpr int parkAfterFailures = 5;
    // The ring is trimmed back to one window once it holds two.
    static constexpr qsizetype ringCapacity = 2 * AcousticKeywordModels::windowSamples;

    // `modelsFolder` holds the three model files; nothing is loaded before the first start.
    AcousticV2WakeService(AmbientListenerService &listener, SettingsStore &settings, Clock &clock, EventLog &log,
                          QString modelsFolder, QObject *parent = nullptr);
    ~AcousticV2WakeService() override;

    // The lane's switch; off keeps a running lane ticking without scoring.
    [[nodiscard]] static bool isEnabled(const SettingsStore &settings);
    // The score that reports a match.
    [[nodiscard]] static double currentThreshold(const SettingsStore &settings);
    // "idle", "listening", "unavailable".
    [[nodiscard]] static QString label(State state);

    // Loads the models on first use and listens; without them the lane becomes unavailable. A start
    // while listening changes nothing; one after parking succeeds at once.
    void start();
    // Drops the ambient subscription, the hop loop, the ring and the match handler; a scoring in
    // flight is discarded when it returns. Models, the converter and the refractory time are kept.
    void stop();

    [[nodiscard]] State state() const { return m_state; }
    // A scoring is running on the model thread.
    [[nodiscard]] bool isScoring() const { return m_inferenceBusy; }
    // Ambient buffers that could not be brought to 16 kHz mono.
    [[nodiscard]] quint64 convertFailureCount() const;

    // Called on the GUI thread with the score of each reported match; set before start(), cleared
    // by stop().
    std::function<void(float score)> onMatch;

Q_SIGNALS:
    void stateChanged();

private:
    struct Intake;

    void setState(State state);
    [[nodiscard]] bool loadModelsIfNeeded();
    void scheduleHop();
    void hop();
    void finishScoring(quint64 generation, const AcousticKeywordModels::Scoring &scoring);
    void noteScoredHop(float score);

    AmbientListenerService &m_listener;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    QString m_modelsFolder;

    State m_state = State::idle;
    std::shared_ptr<AcousticKeywordModels> m_models;
    // Shared with the capture thread, so a buffer in delivery outlives a stop.
    std::shared_ptr<Intake> m_intake;
    QMetaObject::Connection m_bufferSubscription;
    std::optional<Clock::TimerId> m_hopTimer;
    bool m_inferenceBusy = false;
    // Bumped by every start and stop: a scoring of an older generation is dropped.
    quint64 m_sessionGeneration = 0;
    int m_consecutiveFailures = 0;
    quint64 m_lastReportedConvertFailures = 0;
    QString m_lastChainError;
    std::optional<qint64> m_lastEmissionMs;
    std::optional<qint64> m_lastStatsLogMs;
    float m_statsMaxScore = 0;
    int m_statsScoredHops = 0;
    // Last: destroyed first, finishing a scoring in flight while the rest still stands.
    SerialQueue m_modelQueue;
};

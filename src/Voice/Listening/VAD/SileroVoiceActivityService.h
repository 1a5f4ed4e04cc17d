// The Silero voice-activity service: once enabled it takes the input bus's 16 kHz lane, evens out
// its level, cuts it into 4096-sample chunks and runs them through the detector; it publishes the
// latest speech probability, whether speech is in progress, whether the model is loaded and every
// speech start and end, and hands each chunk's level and probability to the liveness watchdog.
#pragma once

#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/InputBus/BusRouteContext.h"
#include "Voice/Listening/VAD/SileroVADService.h"
#include "Voice/Listening/VAD/VADLevelNormalizer.h"
#include "Voice/Listening/VAD/VoiceActivityDetector.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class AudioLivenessWatchdogService;
class SettingsStore;

class SileroVoiceActivityService final : public QObject, public SileroVADService
{
    Q_OBJECT
    Q_PROPERTY(float probability READ probability NOTIFY probabilityChanged)
    Q_PROPERTY(bool isSpeechActive READ isSpeechActive NOTIFY isSpeechActiveChanged)
    Q_PROPERTY(bool isModelReady READ isModelReady NOTIFY isModelReadyChanged)

public:
    // Creates the detector with a default threshold (0…1); runs on a worker thread.
    using DetectorLoader = std::function<Outcome<std::shared_ptr<VoiceActivityDetector>, QString>(float threshold)>;
    static constexpr qsizetype maxQueuedChunks = 4;
    static constexpr float probabilityStep = 0.005f;

    // Joins the ambient stream's 16 kHz lane with `handler`.
    using AudioSubscriber = std::function<BusResult<std::unique_ptr<TapSubscription>>(AudioInputBusService::TapHandler handler)>;
    // One level (dBFS before gain) and speech probability per chunk, under the route it came from.
    using LivenessSink = std::function<void(float dbfs, float probability, const BusRouteContext &route)>;

    struct Neighbours {
        AudioSubscriber subscribeToAudio;
        LivenessSink noteLiveness;
        DetectorLoader loadDetector;
    };

    // The detector over the Silero model at `modelPath`.
    [[nodiscard]] static DetectorLoader sileroLoader(const QString &modelPath);
    // The bus's 16 kHz lane in, the liveness watchdog fed. Both are asked for only when first
    // needed, so a service that is never enabled does not bring up the microphone's machinery.
    [[nodiscard]] static Neighbours onBus(std::function<AudioInputBusService &()> bus,
                                          std::function<AudioLivenessWatchdogService &()> watchdog, DetectorLoader loader);

    SileroVoiceActivityService(Neighbours neighbours, SettingsStore &settings, QObject *parent = nullptr);
    ~SileroVoiceActivityService() override;

    // Loads the detector unless it is loaded, then streams the bus's 16 kHz lane; while the
    // microphone is closed it only remembers that it was asked. A failed load leaves everything as
    // it was, so a later call tries again.
    QCoro::Task<> enable();
    // The ambient microphone opened or closed. The detector is held only while it is open: closed,
    // the service leaves the lane and lets the detector go, so that the network it shares is
    // released once nobody else holds it (a load still running is dropped when it lands), and
    // keeps what it last published; open again, it loads the detector again if enable() asked for
    // it and hears a new stream.
    void setMicrophoneOpen(bool open);

    [[nodiscard]] float probability() const override { return m_probability; }
    [[nodiscard]] bool isSpeechActive() const override { return m_isSpeechActive; }
    [[nodiscard]] bool isModelReady() const override { return m_detector != nullptr; }
    [[nodiscard]] const VADLevelNormalizer &levelNormalizer() const { return m_normalizer; }

    // 16 kHz mono samples as the bus lane delivers them, under the route they were captured on.
    void ingestSamples(std::span<const float> samples, const BusRouteContext &route);

    // The detector's threshold from the setting (percent, 20…80, 50 when unset).
    [[nodiscard]] static float currentThreshold(const SettingsStore &settings);

Q_SIGNALS:
    void probabilityChanged(float probability);
    void isSpeechActiveChanged(bool active);
    void isModelReadyChanged(bool ready);
    void activity(const VoiceActivityEvent &event);

private:
    void release();
    void subscribeToBus();
    void enqueueChunk(std::vector<float> chunk);
    void startInferenceLoop();
    void runInferenceLoop(quint64 generation);
    void publish(const VoiceChunkResult &result);

    Neighbours m_neighbours;
    SettingsStore &m_settings;

    float m_probability = 0;
    bool m_isSpeechActive = false;
    std::shared_ptr<VoiceActivityDetector> m_detector;
    std::optional<VoiceStreamState> m_streamState;
    std::unique_ptr<TapSubscription> m_busSubscription;
    std::vector<float> m_sampleBuffer;
    std::deque<std::vector<float>> m_queuedChunks;
    bool m_inferenceLoopScheduled = false;
    bool m_loadInFlight = false;
    // enable() was called: the detector is wanted whenever the microphone is open.
    bool m_requested = false;
    bool m_microphoneOpen = true;
    quint64 m_streamGeneration = 0;
    VADLevelNormalizer m_normalizer;
    BusRouteContext m_route;
};

// One start attempt of the ambient listener's own engine, from its delay to its commit: the input
// resolution, the permission check, the bring-up under time limits to a running engine with an
// inert tap, the check that the route held, and the commit or what a failure leaves behind.
#pragma once

#include "Voice/Listening/Ambient/AmbientError.h"
#include "Voice/Listening/Ambient/EngineStartAttempts.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class AmbientOwnEngine;
class AudioEngine;
class AudioFormat;
class AudioInputDeviceService;
class AudioPcmBuffer;
class AudioTapGate;
class EngineBringUp;
class EngineCallPool;
class EventLog;
class SettingsStore;
class SoundClassifierSupervisor;
class SystemAudioOutputMonitorService;
struct AttemptEngine;
struct StartAttemptDiagnostics;

class OwnEngineStart final
{
public:
    static constexpr quint32 tapBufferFrames = 8192;

    using Attempt = EngineStartAttempts::Attempt;

    // What the attempt asks of the listener that owns it.
    struct Host {
        // The tap goes on a fresh stream: the classifier stopped, the stream's gate state and the
        // level at rest.
        std::function<void()> prepareTap;
        // The input format read: published and adopted by the ring.
        std::function<void(const AudioFormat &format)> formatReady;
        // Every buffer of the installed tap, on the tap's thread.
        std::function<void(const AudioPcmBuffer &buffer, const std::shared_ptr<AudioTapGate> &gate,
                           const AudioEngine *engine)>
            tapBuffer;
        std::function<void()> abandonAudioGraph;
        // The listener shows the message as its error.
        std::function<void(const QString &message)> publishError;
        // The committed engine delivers: the listener listens.
        std::function<void()> listeningBegan;
        // The published rate and channels, for the commit's log.
        std::function<double()> sampleRate;
        std::function<int()> channelCount;
    };

    // What the attempt reads and drives besides the listener. Each outlives it.
    struct Peers {
        AmbientOwnEngine &engine;
        EngineStartAttempts &attempts;
        SoundClassifierSupervisor &classifierSupervisor;
        AudioInputDeviceService &devices;
        EngineCallPool &calls;
        SettingsStore &settings;
        Clock &clock;
        EventLog &log;
        std::function<bool()> canStartAudioEngine;
        std::function<void(bool)> setAmbientListening;
        // What the computer plays; unset: nothing audible.
        const SystemAudioOutputMonitorService *outputMonitor = nullptr;
    };

    // A body still running when `context` goes ends at its next step.
    OwnEngineStart(Host host, Peers peers, QObject *context);
    ~OwnEngineStart();

    OwnEngineStart(const OwnEngineStart &) = delete;
    OwnEngineStart &operator=(const OwnEngineStart &) = delete;

    QCoro::Task<> run(std::shared_ptr<Attempt> attempt, QDateTime beganAt, quint64 delayNanoseconds);

    // Whether the system output carried sound in the last `lookbackSeconds`.
    [[nodiscard]] static bool hasAudibleSystemOutput(const SystemAudioOutputMonitorService *monitor,
                                                     double lookbackSeconds, const QDateTime &now);

private:
    // The engine brought up to running with an inert tap; the error that stopped it, if any.
    QCoro::Task<std::optional<AmbientError>> installTap(std::shared_ptr<AttemptEngine> engine, QUuid startID,
                                                        int attempt, quint64 engineGeneration,
                                                        std::shared_ptr<AudioTapGate> tapGate,
                                                        StartAttemptDiagnostics diagnostics);
    [[nodiscard]] bool isCurrent(const Attempt &attempt, quint64 generation) const;
    [[nodiscard]] bool routeUsesBluetooth() const;
    void fail(const Attempt &attempt, quint64 generation, const AmbientError &error, const QDateTime &beganAt);
    void commit(const Attempt &attempt, std::shared_ptr<AttemptEngine> engine, std::shared_ptr<AudioTapGate> gate,
                const QString &inputUID, const QDateTime &beganAt);

    Host m_host;
    Peers m_peers;
    QObject *m_context;
    std::unique_ptr<EngineBringUp> m_bringUp;
};

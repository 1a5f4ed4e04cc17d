// The ambient listener's own audio engine: the one it runs or keeps ready, its generation (the
// callbacks of an older one are ignored), the gate of its tap, its configuration-change
// subscription, the inputs it was started and stopped on, and an engine's retirement.
#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AudioEngine;
class AudioEngineFactory;
class AudioEngineTeardown;
class AudioInputDeviceService;
class AudioTapGate;
class EventLog;
class QObject;
struct AttemptEngine;

class AmbientOwnEngine final
{
public:
    // What the engine reads and hands its retired engines to. Each outlives it.
    struct Peers {
        AudioInputDeviceService &devices;
        AudioEngineTeardown &teardown;
        EventLog &log;
    };

    // `configurationChanged` runs on the thread of `context` for each configuration change of the
    // engine in use while subscribed.
    AmbientOwnEngine(std::unique_ptr<AudioEngineFactory> engines, Peers peers, QObject *context,
                     std::function<void()> configurationChanged);
    ~AmbientOwnEngine();

    AmbientOwnEngine(const AmbientOwnEngine &) = delete;
    AmbientOwnEngine &operator=(const AmbientOwnEngine &) = delete;

    [[nodiscard]] AudioEngine &engine() const { return *m_engine; }
    [[nodiscard]] bool isEngine(const AudioEngine *engine) const { return m_engine.get() == engine; }
    // A fresh engine for a start attempt.
    [[nodiscard]] std::unique_ptr<AudioEngine> createEngine() const;

    quint64 advanceGeneration() { return ++m_generation; }
    [[nodiscard]] quint64 generation() const { return m_generation; }
    [[nodiscard]] bool isCurrentGeneration(quint64 generation) const { return generation == m_generation; }

    void subscribeToConfigChange();
    void unsubscribeFromConfigChange();

    // Closes the tap gate for good; late buffers of this engine do nothing from here on.
    void closeTapGate();
    void removeTap();
    // The engine is disposed of on the teardown queue, never stopped here; a fresh one replaces it.
    void retire();
    // The idle engine was set up for another device than the one in force now: a fresh one
    // replaces it.
    void rebuildIfInputChangedWhileStopped();
    // A committed attempt's engine takes over with its gate open.
    void adopt(AttemptEngine &engine, std::shared_ptr<AudioTapGate> gate);
    // The adopted engine captures `inputUID`.
    void startedOn(const QString &inputUID);
    // Cleans up an attempt's engine that started but is not taken over.
    void discardStarted(AttemptEngine &engine);
    // Echo cancellation would turn the passive microphone into a call: never on this engine.
    void noteNoVoiceProcessing() { m_hadVoiceProcessing = false; }

    [[nodiscard]] std::optional<QString> activeInputUID() const { return m_activeInputUID; }
    void forgetActiveInput() { m_activeInputUID.reset(); }
    void forgetStoppedInput() { m_stoppedInputUID.reset(); }
    // The input in force when the listener stopped, to compare with at the next start.
    void noteStoppedInput();

private:
    std::unique_ptr<AudioEngineFactory> m_engines;
    Peers m_peers;
    QObject *m_context;
    std::function<void()> m_configurationChanged;

    std::unique_ptr<AudioEngine> m_engine;
    quint64 m_generation = 0;
    std::shared_ptr<AudioTapGate> m_tapGate;
    bool m_hadVoiceProcessing = false;
    QMetaObject::Connection m_configChangeConnection;
    std::optional<QString> m_stoppedInputUID;
    std::optional<QString> m_activeInputUID;
};

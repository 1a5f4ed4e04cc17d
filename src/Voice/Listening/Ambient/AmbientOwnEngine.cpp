#include "Voice/Listening/Ambient/AmbientOwnEngine.h"

#include "Core/EventLog.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/Ambient/AttemptEngine.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Listening/Ambient/EngineBringUp.h"

using namespace Qt::StringLiterals;

AmbientOwnEngine::AmbientOwnEngine(std::unique_ptr<AudioEngineFactory> engines, Peers peers, QObject *context,
                                   std::function<void()> configurationChanged)
    : m_engines(std::move(engines))
    , m_peers(peers)
    , m_context(context)
    , m_configurationChanged(std::move(configurationChanged))
    , m_engine(m_engines->createEngine())
{
}

AmbientOwnEngine::~AmbientOwnEngine() = default;

std::unique_ptr<AudioEngine> AmbientOwnEngine::createEngine() const
{
    return m_engines->createEngine();
}

void AmbientOwnEngine::subscribeToConfigChange()
{
    unsubscribeFromConfigChange();
    // The engine reports from its own thread; the change is handled on the context's.
    m_configChangeConnection = QObject::connect(
        m_engine.get(), &AudioEngine::configurationChanged, m_context, [this] { m_configurationChanged(); },
        Qt::QueuedConnection);
}

void AmbientOwnEngine::unsubscribeFromConfigChange()
{
    if (m_configChangeConnection)
        QObject::disconnect(m_configChangeConnection);
    m_configChangeConnection = {};
}

void AmbientOwnEngine::closeTapGate()
{
    if (m_tapGate)
        std::exchange(m_tapGate, nullptr)->close();
}

void AmbientOwnEngine::removeTap()
{
    if (m_engine)
        m_engine->inputNode().removeTap(0);
}

void AmbientOwnEngine::retire()
{
    m_engine->inputNode().removeTap(0);
    std::unique_ptr<AudioEngine> old = std::exchange(m_engine, m_engines->createEngine());
    const bool hadVoiceProcessing = std::exchange(m_hadVoiceProcessing, false);
    m_peers.teardown.deferred(std::move(old), hadVoiceProcessing);
}

void AmbientOwnEngine::rebuildIfInputChangedWhileStopped()
{
    if (!m_stoppedInputUID)
        return;
    const QString current = m_peers.devices.resolvedAmbientInputUID();
    if (current == *m_stoppedInputUID)
        return;
    // The old engine is released off this thread.
    unsubscribeFromConfigChange();
    std::exchange(m_engine, m_engines->createEngine()).release()->deleteLater();
    advanceGeneration();
    subscribeToConfigChange();
    const QString previous = *m_stoppedInputUID;
    m_activeInputUID.reset();
    m_stoppedInputUID.reset();
    m_peers.log.log(EventKind::perfStep, u"Ambient listener rebuilt engine after cold input-device change"_s, {},
                    {{u"step"_s, u"ambient_cold_device_rebuild"_s},
                     {u"previous_input_uid"_s, previous},
                     {u"current_input_uid"_s, current}});
}

void AmbientOwnEngine::adopt(AttemptEngine &engine, std::shared_ptr<AudioTapGate> gate)
{
    // The previous engine never ran (a stop or an abandoned attempt replaced it with a fresh one).
    m_engine = std::move(engine.engine);
    m_tapGate = std::move(gate);
    m_tapGate->activate();
}

void AmbientOwnEngine::startedOn(const QString &inputUID)
{
    m_activeInputUID = inputUID;
    m_stoppedInputUID.reset();
}

void AmbientOwnEngine::discardStarted(AttemptEngine &engine)
{
    const bool hadVoiceProcessing = std::exchange(m_hadVoiceProcessing, false);
    EngineBringUp::cleanupStartedEngine(*engine.engine, hadVoiceProcessing, m_peers.log);
}

void AmbientOwnEngine::noteStoppedInput()
{
    m_stoppedInputUID = m_peers.devices.resolvedAmbientInputUID();
}

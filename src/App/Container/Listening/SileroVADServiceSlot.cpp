/*
 * Builds the voice activity service on the bus defaults, redirects its audio to the ambient 16 kHz
 * stream and ties its microphone state to the application state. The narrower SileroVADService
 * accessor returns the same instance.
 */
#include "App/Container/ListeningSlots.h"

#include "AppState/AppState.h"
#include "Platform/Onnx/SileroModel.h"
#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "Voice/Listening/VAD/SileroVoiceActivityService.h"

SileroVoiceActivityService &ListeningSlots::sileroVoiceActivityService()
{
    return m_slots.slot<SileroVoiceActivityService>("sileroVADService", [this] {
        // The bus and the watchdog are passed as accessors, so they are looked up when called. The
        // subscription is replaced after this call fills in the defaults and before the neighbours
        // are moved into the service.
        auto neighbours = SileroVoiceActivityService::onBus(
            [this]() -> AudioInputBusService & { return audioInputBusService(); },
            [this]() -> AudioLivenessWatchdogService & { return audioLivenessWatchdog(); },
            SileroVoiceActivityService::sileroLoader(SileroModel::defaultModelPath()));
        // It listens along with the ambient listener's own capture, not a second one on the bus.
        neighbours.subscribeToAudio = [this](AudioInputBusService::TapHandler handler)
            -> BusResult<std::unique_ptr<TapSubscription>> { return ambientStream16kFeed().subscribe(std::move(handler)); };
        auto service = std::make_unique<SileroVoiceActivityService>(std::move(neighbours), settings());
        // Its network is held only while the ambient microphone is open.
        AppState &state = appState();
        // The service is the connection's context object, so Qt drops the connection when it is
        // destroyed and the raw pointer is not used afterwards.
        QObject::connect(&state, &AppState::isAmbientListeningChanged, service.get(),
                         [&state, vad = service.get()] { vad->setMicrophoneOpen(state.isAmbientListening()); });
        return service;
    });
}

SileroVADService &ListeningSlots::sileroVADService()
{
    return sileroVoiceActivityService();
}

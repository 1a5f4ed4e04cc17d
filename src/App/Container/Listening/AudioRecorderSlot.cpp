#include "App/Container/ListeningSlots.h"

#include "Auth/UserSession.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/Shared/EnvironmentAdaptationService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/Recording/AudioRecorderService.h"

namespace
{
// The recorder's engines record through the sound server's capture procedures.
AudioEngineFactory &recorderEngineFactory(SlotRegistry &registry, AudioHardware &hardware, EchoCanceller &echo)
{
    return registry.slot<CaptureAudioEngineFactory>("recorderEngineFactory", [&hardware, &echo] {
        return std::make_unique<CaptureAudioEngineFactory>(hardware, &echo);
    });
}
}

AudioRecorderService &ListeningSlots::audioRecorder()
{
    return m_slots.slot<AudioRecorderService>("audioRecorder", [this] {
        RecorderCollaborators collaborators{recorderEngineFactory(m_slots, audioHardware(), echoCanceller()),
                                            audioEngineTeardown(),
                                            audioInputDeviceService(),
                                            ambientMicLeaseController(),
                                            soundClassifier(),
                                            permissionWatcherService(),
                                            userSession(),
                                            ambientListenerService(),
                                            audioInputBusService(),
                                            systemAudioOutputMonitor(),
                                            environmentAdaptationService(),
                                            {},
                                            [this] { permissionWatcherService().forceRefresh(); }};
        auto recorder = std::make_unique<AudioRecorderService>(std::move(collaborators), settings(), clock(),
                                                               eventLog(), faultReporter());
        serviceHealthCoordinator().registerService(*recorder);
        return recorder;
    });
}

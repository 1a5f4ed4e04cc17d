/*
 * Builds the push-to-talk recorder and the collaborators made only for it here: the engine
 * factory, the echo canceller and the sound classifier. Reading audioRecorder() first reads the
 * slots of its collaborators, then constructs the recorder and registers it for health
 * supervision. The file-local helpers take the registry as a parameter because they are not
 * members of Container.
 */
#include "App/Container/Container.h"

#include "Auth/UserSession.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/PulseEchoCanceller.h"
#include "Voice/AbsentSoundClassifier.h"
#include "Voice/Environment/EnvironmentAdaptationService.h"
#include "Voice/InputBus/AudioInputBusService.h"
#include "Voice/Recording/AudioRecorderService.h"

namespace
{
// Echo cancellation of the session's sound server, for the recorder's echo-cancelling path.
EchoCanceller &echoCanceller(SlotRegistry &registry)
{
    return registry.slot<PulseEchoCanceller>("echoCanceller", [] { return std::make_unique<PulseEchoCanceller>(); });
}

// The recorder's engines record through the sound server's capture procedures.
AudioEngineFactory &recorderEngineFactory(SlotRegistry &registry, AudioHardware &hardware)
{
    // The echo canceller's slot is read inside this builder, so the factory's construction is what
    // brings the canceller into being.
    return registry.slot<CaptureAudioEngineFactory>("recorderEngineFactory", [&registry, &hardware] {
        return std::make_unique<CaptureAudioEngineFactory>(hardware, &echoCanceller(registry));
    });
}
}

SoundClassifier &Container::soundClassifier()
{
    // The registry key differs from the method's name, so look for this string when searching the
    // registry for the classifier.
    return m_slots.slot<AbsentSoundClassifier>("appleSoundClassifierService",
                                               [] { return std::make_unique<AbsentSoundClassifier>(); });
}

AudioRecorderService &Container::audioRecorder()
{
    return m_slots.slot<AudioRecorderService>("audioRecorder", [this] {
        // Values are matched by position and evaluated from top to bottom, so a reordering must
        // follow the struct and also changes the order in which slots are first built. The ambient
        // lease controller and the ambient listener service are one object seen through two
        // interfaces. The last entry looks the permission watcher up again whenever it is called.
        RecorderCollaborators collaborators{recorderEngineFactory(m_slots, audioHardware()),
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
        // Registration needs the finished object; returning the unique_ptr moves only the pointer,
        // so the registered reference still names the same recorder.
        serviceHealthCoordinator().registerService(*recorder);
        return recorder;
    });
}

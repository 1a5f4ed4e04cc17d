#include "App/Container/Container.h"

#include "Auth/UserSession.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/AbsentSoundClassifier.h"
#include "Voice/Recording/AudioRecorderService.h"

namespace
{
// The recorder's engines record through the sound server's capture procedures.
AudioEngineFactory &recorderEngineFactory(SlotRegistry &registry, AudioHardware &hardware)
{
    return registry.slot<CaptureAudioEngineFactory>("recorderEngineFactory", [&hardware] {
        return std::make_unique<CaptureAudioEngineFactory>(hardware);
    });
}
}

SoundClassifier &Container::soundClassifier()
{
    return m_slots.slot<AbsentSoundClassifier>("appleSoundClassifierService",
                                               [] { return std::make_unique<AbsentSoundClassifier>(); });
}

AudioRecorderService &Container::audioRecorder()
{
    return m_slots.slot<AudioRecorderService>("audioRecorder", [this] {
        RecorderCollaborators collaborators{recorderEngineFactory(m_slots, audioHardware()),
                                            audioEngineTeardown(),
                                            audioInputDeviceService(),
                                            ambientMicLeaseController(),
                                            soundClassifier(),
                                            permissionWatcherService(),
                                            userSession(),
                                            {}};
        auto recorder = std::make_unique<AudioRecorderService>(std::move(collaborators), settings(), clock(),
                                                               eventLog(), faultReporter());
        serviceHealthCoordinator().registerService(*recorder);
        return recorder;
    });
}

// The services the push-to-talk recorder works with, handed over once by the container.
#pragma once

#include <QString>

#include <functional>

class AmbientListenerService;
class AmbientMicLeaseController;
class AudioEngineFactory;
class AudioEngineTeardown;
class AudioInputBusService;
class AudioInputDeviceService;
class BackendSessionState;
class EnvironmentAdaptationService;
class PermissionStatusReader;
class SoundClassifier;
class SystemAudioOutputMonitorService;

struct RecorderCollaborators {
    AudioEngineFactory &engines;
    AudioEngineTeardown &engineTeardown;
    AudioInputDeviceService &devices;
    AmbientMicLeaseController &ambientLease;
    SoundClassifier &soundClassifier;
    PermissionStatusReader &permissions;
    // Only asked whether someone is signed in.
    BackendSessionState &session;
    // Its state, its captured rate and its ring, for the pre-roll.
    AmbientListenerService &ambient;
    // The shared input bus a fast recording may ride on.
    AudioInputBusService &bus;
    // Whether the speakers played lately, before echo cancellation is asked for.
    SystemAudioOutputMonitorService &outputMonitor;
    // The last calibration of the surroundings, for the floors in away mode.
    EnvironmentAdaptationService &environment;
    // Where recordings go; empty means the private runtime folder's "nolvar-recordings".
    QString recordingsFolder;
    // Re-reads the permission snapshot before an own-engine start; none leaves it as it is.
    std::function<void()> refreshPermissions;
};

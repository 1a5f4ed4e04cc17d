// The services the push-to-talk recorder works with, handed over once by the container.
#pragma once

#include <QString>

class AmbientMicLeaseController;
class AudioEngineFactory;
class AudioEngineTeardown;
class AudioInputDeviceService;
class BackendSessionState;
class PermissionStatusReader;
class SoundClassifier;

struct RecorderCollaborators {
    AudioEngineFactory &engines;
    AudioEngineTeardown &engineTeardown;
    AudioInputDeviceService &devices;
    AmbientMicLeaseController &ambientLease;
    SoundClassifier &soundClassifier;
    PermissionStatusReader &permissions;
    // Only asked whether someone is signed in.
    BackendSessionState &session;
    // Where recordings go; empty means the private runtime folder's "nolvar-recordings".
    QString recordingsFolder;
};

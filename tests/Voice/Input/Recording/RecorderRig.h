// The push-to-talk recorder with everything it works with, over any hardware layer: real capture
// engines (its own, counted, and the shared bus's), the device model, the engine teardown and the
// environment profiles in a temporary store; ambient listener, classifier, output monitor,
// permissions, session and sleep are doubles.
#pragma once

#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Shared/EnvironmentAdaptationService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/InputBus/BusFallbackBudget.h"
#include "support/KeyboardDictationMode.h"
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedEchoCanceller.h"
#include "support/ScriptedOutputMonitor.h"
#include "support/ScriptedPermissions.h"
#include "support/ScriptedSession.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/ScriptedSoundClassifier.h"
#include "support/TemporaryStore.h"

#include <QSignalSpy>

// Real capture engines, counted as they are made.
struct CountingEngineFactory final : AudioEngineFactory {
    CountingEngineFactory(AudioHardware &hardware, EchoCanceller *echoCanceller)
        : inner(hardware, echoCanceller)
    {
    }
    std::unique_ptr<AudioEngine> createEngine() override
    {
        ++created;
        auto engine = inner.createEngine();
        last = engine.get();
        return engine;
    }

    CaptureAudioEngineFactory inner;
    int created = 0;
    // The engine made last: the recorder's own while it idles.
    AudioEngine *last = nullptr;
};

struct RecorderRig {
    // The recorder's engines cancel echo through `echoCanceller`, else through the scripted `echo`.
    RecorderRig(AudioHardware &hardware, AudioDeviceQueries &queries, SettingsStore &settings, Clock &clock,
                RecordingEventLog &log, RecordingFaultReporter &faults, const QString &folder,
                EchoCanceller *echoCanceller = nullptr)
        : devices(queries, settings, clock, log, faults)
        , teardown(queries, clock, log)
        , engines(hardware, echoCanceller ? echoCanceller : &echo)
        , watchdog({ambient, ambient, modes, devices, [this] { return permissionGranted(); }}, settings, clock, log,
                   faults)
        , fallbacks(clock, log)
        , bus({devices, teardown, watchdog, power, fallbacks, [this] { return busMayStart && permissionGranted(); }},
              std::make_unique<CaptureAudioEngineFactory>(hardware), settings, clock, log, faults)
        , recorder(RecorderCollaborators{engines, teardown, devices, ambient, classifier, permissions, session, ambient,
                                         bus, outputMonitor, environment, folder, [this] { refreshPermissions(); }},
                   settings, clock, log, faults)
    {
        session.signIn(QStringLiteral("user-1"));
    }
    RecorderRig(const RecorderRig &) = delete;
    RecorderRig &operator=(const RecorderRig &) = delete;

    [[nodiscard]] bool permissionGranted() const
    {
        return permissions.runtimeStatus(Permission::Microphone) == PermissionStatus::Granted;
    }

    // A refresh reads the system's answer afresh: `liveMicrophone`, when set, is what it finds.
    void refreshPermissions()
    {
        ++permissionRefreshes;
        if (liveMicrophone)
            permissions.microphone = *liveMicrophone;
    }

    // False keeps the bus's engine from starting (the recorder's own may).
    bool busMayStart = true;
    ScriptedEchoCanceller echo;
    AudioInputDeviceService devices;
    AudioEngineTeardown teardown;
    CountingEngineFactory engines;
    ScriptedAmbientListener ambient;
    ScriptedSoundClassifier classifier;
    ScriptedPermissions permissions;
    ScriptedSession session;
    ScriptedOutputMonitor outputMonitor;
    TemporaryStore store;
    EnvironmentAdaptationService environment{store.container()};
    KeyboardDictationMode modes;
    AudioLivenessWatchdogService watchdog;
    ScriptedSleepWakeMonitor power;
    BusFallbackBudget fallbacks;
    AudioInputBusService bus;
    int permissionRefreshes = 0;
    std::optional<MicrophonePermissionState> liveMicrophone;
    AudioRecorderService recorder;
    QSignalSpy silenceAutoStops{&recorder, &AudioRecorderService::silenceAutoStop};
};

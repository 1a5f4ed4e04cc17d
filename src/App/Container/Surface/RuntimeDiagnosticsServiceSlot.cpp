#include "App/Container/SurfaceSlots.h"

#include "AppState/AppState.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Platform/Workspace/Workspace.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Diagnostics/RuntimeDiagnosticsService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

RuntimeDiagnosticsService &SurfaceSlots::runtimeDiagnosticsService()
{
    return m_slots.slot<RuntimeDiagnosticsService>("runtimeDiagnosticsService", [this] {
        SettingsStore &store = settings();
        RuntimeDiagnosticsService::Sources sources{
            [&store] { return GlobalListenMode::current(store); },
            [this](const QString &host) { return alwaysListenModeResolver().perAppOverride(host); },
            [this](const QString &host) { return alwaysListenModeResolver().resolve(host); },
            // Read at each snapshot: the services it describes exist by then.
            [this] {
                RuntimeSnapshotReadings r;
                AudioInputBusService &bus = audioInputBusService();
                r.busFlagEnabled = bus.isEnabled();
                r.busRouteEpoch = bus.routeEpoch();
                if (const auto format = bus.currentBusFormat())
                    r.busFormatSampleRate = format->sampleRate();
                const LiveAmbientListener &ambient = liveAmbientListener();
                r.ambientState = ambient.state();
                r.ambientAudioLevel = ambient.audioLevel();
                r.ambientCurrentDbFS = ambient.currentDbFS();
                r.ambientSpeechGateConfidence = ambient.speechGateConfidence();
                r.ambientSpeechGateSource = ambient.speechGateSource();
                r.ambientSampleRate = ambient.sampleRate();
                r.ambientChannels = ambient.inputChannelCount();
                r.ambientBufferSequence = ambient.audioBufferSequence();
                r.readWakeDetector(wakeWordDetectorService());
                r.systemOutputActivity = systemAudioOutputMonitor().systemOutputActivity();
                const ContinuousDictationCoordinator &continuous = continuousDictationCoordinator();
                r.continuousEngaged = continuous.isEngaged();
                r.continuousCapturing = continuous.isCapturing();
                r.continuousWarming = continuous.isWarming();
                r.continuousPausedForSelfWindow = continuous.isPausedForSelfWindow();
                r.continuousMasterEnabled = continuous.masterEnabled();
                const AudioDeviceQueries &queries = audioDeviceQueries();
                if (const QString uid = queries.effectiveCurrentUID(); !uid.isEmpty())
                    r.inputUID = uid;
                r.inputIsBluetooth = queries.effectiveCurrentInputIsBluetooth();
                r.dictationPhase = appState().dictationPhase();
                return r;
            },
        };
        return std::make_unique<RuntimeDiagnosticsService>(eventLog(), workspace(), clock(), std::move(sources));
    });
}

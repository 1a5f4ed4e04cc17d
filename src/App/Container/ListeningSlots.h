// The container's floor of the always-open microphone and everything wired with it: the ambient
// listener, its bus and watchdog, the recorder, the classifiers, the dictation session, both
// hands-free roads, voice commands and the resource monitors. They reach one another (many only
// once built, from a callback), so they cannot stand on floors of their own.
#pragma once

#include "App/Container/VoicePartSlots.h"

#include <atomic>

class AmbientListenerService;
class AmbientMicLeaseController;
class AmbientStream16kFeed;
class ArmedSpeculativeEcapaService;
class AudioInputBusService;
class AudioLivenessWatchdogService;
class AudioRecorderService;
class CaptureLatencyDemand;
class CPUSpikeMonitorService;
class ContinuousDictationCoordinator;
class DictationModeController;
class DictationRemoteFlow;
class EndWordWatcherService;
class EnvironmentAdaptationService;
class EnvironmentMonitorService;
class HotkeyCaptureService;
class LiveAmbientListener;
class LiveAmbientMicLeaseController;
class MainThreadStallMonitor;
class ManagedService;
class MemoryMonitorService;
class MemoryWatchdogService;
class ProcessMetricsProbe;
class SignInGate;
class SileroVADService;
class SileroVoiceActivityService;
class SoundClassifier;
class SoundClassifierPresence;
class SoundClassifierService;
class VoiceCommandRouter;
class VoicePipeline;
class VoiceRuntimeContext;
class WakeWordCoordinator;
class WakeWordDetectorService;

class ListeningSlots : public VoicePartSlots
{
public:
    // Whether the always-open microphone really delivers audio, and its recovery.
    AudioLivenessWatchdogService &audioLivenessWatchdog();
    // The shared input bus and its session switch.
    AudioInputBusService &audioInputBusService();
    // The ambient microphone as the audio layer sees it, and the frontmost listening mode.
    AmbientMicLeaseController &ambientMicLeaseController();
    // The same controller with the routing's hold on background capture, once the routing exists.
    LiveAmbientMicLeaseController &liveAmbientMicLeaseController();
    AmbientListenerService &ambientListenerService();
    // The same listener with its start and stop, its health, and its stream at 16 kHz for the
    // services that listen along.
    LiveAmbientListener &liveAmbientListener();
    ManagedService &ambientListenerHealth();
    AmbientStream16kFeed &ambientStream16kFeed();
    // How long a capture cycle the always-open microphone may ask of the sound server.
    CaptureLatencyDemand &ambientCaptureLatencyDemand();
    // The liveness watchdog the listener tells of each buffer, once there is one: the watchdog
    // watches the listener, so neither can demand the other while it is built.
    std::atomic<AudioLivenessWatchdogService *> &ambientLivenessTarget();
    DictationModeController &dictationModeController();
    // The push-to-talk recorder, and the sound classifier it and the ambient listener feed; the
    // same classifier as a managed service.
    AudioRecorderService &audioRecorder();
    SoundClassifier &soundClassifier();
    SoundClassifierService &soundClassifierService();

    // One dictation session with the services it asks.
    VoicePipeline &voicePipeline();
    // The session's transcription, clean-up, routing and polish, stage by stage.
    DictationRemoteFlow &dictationRemoteFlow();
    HotkeyCaptureService &hotkeyCaptureService();
    EndWordWatcherService &endWordWatcherService();
    SignInGate &dictationSignInGate();
    SileroVADService &sileroVADService();
    // The same detector with its published probability, model readiness and speech events.
    SileroVoiceActivityService &sileroVoiceActivityService();
    SoundClassifierPresence &soundClassifierPresence();
    // The wake-phrase detector: its phrase lists and published counters.
    WakeWordDetectorService &wakeWordDetectorService();
    // Voice commands offered by the dictation session.
    VoiceCommandRouter &voiceCommandRouter();
    // Home or away: the last calibration of the surroundings, and the monitor that would suggest
    // a switch.
    EnvironmentAdaptationService &environmentAdaptationService();
    EnvironmentMonitorService &environmentMonitorService();
    // Verification of the ambient audio while the owner speaks.
    ArmedSpeculativeEcapaService &armedSpeculativeEcapaService();
    // The wake-word road and the always-on road that the listening-mode routing engages.
    WakeWordCoordinator &wakeWordCoordinator();
    ContinuousDictationCoordinator &continuousDictationCoordinator();
    // The kernel's figures of this process and the machine, the voice machinery's state written
    // beside them, and the monitors of processor load, memory and the GUI thread's stalls.
    ProcessMetricsProbe &processMetricsProbe();
    VoiceRuntimeContext &voiceRuntimeContext();
    CPUSpikeMonitorService &cpuSpikeMonitorService();
    MemoryMonitorService &memoryMonitorService();
    MemoryWatchdogService &memoryWatchdogService();
    MainThreadStallMonitor &mainThreadStallMonitor();

protected:
    ListeningSlots() = default;
};

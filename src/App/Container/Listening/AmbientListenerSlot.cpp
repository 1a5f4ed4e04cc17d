#include "App/Container/ListeningSlots.h"

#include "AppState/AppState.h"
#include "Auth/AuthGate.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/CaptureLatencyDemand.h"
#include "Platform/Power/LinuxPowerProfile.h"
#include "Platform/Power/ThermalPressure.h"
#include "Voice/Listening/Ambient/AmbientListenerHealth.h"
#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "Voice/Listening/Ambient/EngineCallPool.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Listening/Ambient/LiveAmbientMicLeaseController.h"
#include "Voice/Listening/ArmedSpeculativeEcapaService.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Input/Devices/BluetoothOutputRepair.h"
#include "Voice/Shared/DictationModeController.h"
#include "Health/GlobalListenMode.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Monitors/MemoryMonitorService.h"
#include "Voice/Monitors/MemoryWatchdogService.h"
#include "Voice/Listening/VAD/SileroVoiceActivityService.h"

AmbientMicLeaseController &ListeningSlots::ambientMicLeaseController()
{
    return liveAmbientMicLeaseController();
}

LiveAmbientMicLeaseController &ListeningSlots::liveAmbientMicLeaseController()
{
    return m_slots.slot<LiveAmbientMicLeaseController>("ambientMicLeaseController", [this] {
        AuthGate &gate = authGate();
        SettingsStore &store = settings();
        LiveAmbientMicLeaseController::Neighbours neighbours{
            ambientListenerService(),
            audioInputDeviceService(),
            [&gate] { return gate.isAuthorized(); },
            [this]() -> DualStreamSecondaryService & { return dualStreamSecondaryService(); },
            [&store] { return GlobalListenMode::current(store); },
        };
        return std::make_unique<LiveAmbientMicLeaseController>(std::move(neighbours), clock(), eventLog());
    });
}

AmbientListenerService &ListeningSlots::ambientListenerService()
{
    return liveAmbientListener();
}

LiveAmbientListener &ListeningSlots::liveAmbientListener()
{
    return m_slots.slot<LiveAmbientListener>("ambientListener", [this] {
        EngineCallPool &calls =
            m_slots.slot<EngineCallPool>("ambientEngineCalls", [] { return std::make_unique<EngineCallPool>(); });
        PermissionWatcherService &permissions = permissionWatcherService();
        std::atomic<AudioLivenessWatchdogService *> &watchdog = ambientLivenessTarget();
        AppState &state = appState();
        AuthGate &gate = authGate();
        const MemoryMonitorService &memoryMonitor = memoryMonitorService();
        LiveAmbientListener::Neighbours neighbours{
            audioInputDeviceService(),
            audioEngineTeardown(),
            soundClassifier(),
            memoryDiagnostics(),
            sleepWakeMonitor(),
            [&gate] { return gate.isAuthorized(); },
            [&gate](const QString &source) { return gate.allowOrDeny(source); },
            [&permissions] { return permissions.canStartAudioEngine(); },
            [&state](bool listening) { state.setAmbientListening(listening); },
            [&watchdog] {
                if (AudioLivenessWatchdogService *target = watchdog.load())
                    target->noteBufferReceived();
            },
            [this]() -> AudioInputBusService & { return audioInputBusService(); },
            [&state] { return state.dictationPhase().is(DictationPhase::Kind::idle); },
            // Asked for only once capture is up, long after this listener exists.
            [this](QObject *context, std::function<void(const VoiceActivityEvent &)> onEvent) -> SileroVADService & {
                SileroVoiceActivityService &silero = sileroVoiceActivityService();
                QObject::connect(&silero, &SileroVoiceActivityService::activity, context,
                                 [onEvent = std::move(onEvent)](const VoiceActivityEvent &event) { onEvent(event); },
                                 Qt::QueuedConnection);
                QCoro::Task<> loading = silero.enable();
                Q_UNUSED(loading);
                return silero;
            },
            // The ladder's partners each watch or drive this listener: asked for only when it recovers.
            [this] { return ambientMicLeaseController().expectsAmbientAudio(); },
            [this](const QString &reason) { ambientMicLeaseController().reconcile(reason, QString()); },
            [this] {
                const DictationModeController &modes = dictationModeController();
                return requiresAmbientCapture(modes.effectiveMode()) && !modes.isPaused()
                    && !modes.isBackgroundAmbientSafetySuspended();
            },
            [this](const QString &reason) { dictationModeController().reevaluate(reason); },
            [this] { audioLivenessWatchdog().noteManualRestart(); },
            [this](AmbientListenerService::MicRebuildFallbackMode mode) {
                AudioLivenessWatchdogService &watchdog = audioLivenessWatchdog();
                return mode == AmbientListenerService::MicRebuildFallbackMode::automaticDeadCarrier
                    ? watchdog.shouldAutomaticallyFallbackToBuiltIn()
                    : watchdog.isInputDeadSilent();
            },
        };
        neighbours.memorySnapshot = [&memoryMonitor] { return memoryMonitor.snapshot(); };
        ThermalPressure &thermal = thermalPressure();
        neighbours.thermalState = [&thermal] { return ThermalPressure::label(thermal.level()); };
        LinuxPowerProfile &power = powerProfile();
        neighbours.lowPowerMode = [&power] { return power.isPowerSaver(); };
        neighbours.sourceCapture = &builtInMicCaptureService();
        neighbours.makeProbeCapture = [this] {
            return std::make_unique<BuiltInMicCaptureService>(audioDeviceQueries(), clock(), eventLog());
        };
        neighbours.repairWedgedBluetoothOutput = [this](const QString &reason) {
            return bluetoothOutputRepair().repairWedgedBluetoothOutput(reason);
        };
        neighbours.resetSpeculativeVerifier = [this](const QString &reason) {
            armedSpeculativeEcapaService().resetForAudioRouteBoundary(reason);
        };
        neighbours.forceLivenessUnrecoverable = [this](const QString &reason) {
            audioLivenessWatchdog().forceUnrecoverable(reason);
        };
        neighbours.outputMonitor = &systemAudioOutputMonitor();
        auto listener = std::make_unique<LiveAmbientListener>(
            std::move(neighbours),
            std::make_unique<CaptureAudioEngineFactory>(audioHardware(), nullptr, &ambientCaptureLatencyDemand()),
            calls, settings(), clock(), eventLog());
        // Owned by the listener, as its child.
        new AmbientListenerHealth(*listener);
        // The memory watchdog only asks; the listener decides whether its capture restarts.
        QObject::connect(&memoryWatchdogService(), &MemoryWatchdogService::softRestartRequested, listener.get(),
                         &LiveAmbientListener::onMemorySoftRestartRequested);
        return listener;
    });
}

std::atomic<AudioLivenessWatchdogService *> &ListeningSlots::ambientLivenessTarget()
{
    return m_slots.slot<std::atomic<AudioLivenessWatchdogService *>>(
        "ambientLivenessTarget", [] { return std::make_unique<std::atomic<AudioLivenessWatchdogService *>>(nullptr); });
}

ManagedService &ListeningSlots::ambientListenerHealth()
{
    return *liveAmbientListener().findChild<AmbientListenerHealth *>(QString(), Qt::FindDirectChildrenOnly);
}

AmbientStream16kFeed &ListeningSlots::ambientStream16kFeed()
{
    return m_slots.slot<AmbientStream16kFeed>("ambientStream16kFeed", [this] {
        return std::make_unique<AmbientStream16kFeed>(ambientListenerService(), audioInputDeviceService());
    });
}

CaptureLatencyDemand &ListeningSlots::ambientCaptureLatencyDemand()
{
    return m_slots.slot<CaptureLatencyDemand>("ambientCaptureLatencyDemand",
                                              [] { return std::make_unique<CaptureLatencyDemand>(); });
}

/*
 * Supplies the process metrics probe, the voice runtime context and the monitors for processor
 * load, memory and main-thread stalls. The processor and memory monitors both take the probe and
 * the context, while the watchdog takes the probe alone. The context holds callbacks into the
 * listening services instead of copied values, so each reading reflects the state at the moment it
 * is asked for.
 */
#include "App/Container/ListeningSlots.h"

#include "AppState/AppState.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Platform/Onnx/ECAPASpeakerEmbedder.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "Platform/ProcessMetrics/LinuxProcessMetricsProbe.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Listening/ArmedSpeculativeEcapaService.h"
#include "Voice/Monitors/CPUSpikeMonitorService.h"
#include "Voice/Monitors/MainThreadStallMonitor.h"
#include "Voice/Monitors/MemoryMonitorService.h"
#include "Voice/Monitors/MemoryWatchdogService.h"
#include "Voice/Monitors/VoiceRuntimeContext.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Listening/SpeakerVerifierService.h"

ProcessMetricsProbe &ListeningSlots::processMetricsProbe()
{
    // The slot is typed by the interface, so callers and monitors stay independent of the Linux
    // implementation that fills it.
    return m_slots.slot<ProcessMetricsProbe>("processMetricsProbe",
                                             [] { return std::make_unique<LinuxProcessMetricsProbe>(); });
}

VoiceRuntimeContext &ListeningSlots::voiceRuntimeContext()
{
    return m_slots.slot<VoiceRuntimeContext>("voiceRuntimeContext", [this] {
        // Each value is read when an event is written: the services it comes from are built by then.
        SettingsStore &store = settings();
        // The callbacks are matched to Sources by position. Several have the same shape, such as
        // the engaged and capturing queries, so a swapped pair could compile and report one state
        // under the other's name.
        VoiceRuntimeContext::Sources sources{
            [this] { return appState().dictationPhase(); },
            [&store] { return GlobalListenMode::current(store); },
            [this] { return continuousDictationCoordinator().isEngaged(); },
            [this] { return continuousDictationCoordinator().isCapturing(); },
            [this] { return continuousDictationCoordinator().inflightTaskCount(); },
            [this] { return liveAmbientListener().state(); },
            [this] { return liveAmbientListener().ringBufferBytes(); },
            [this] { return soundClassifier().isRunning(); },
            [this] { return ecapaSpeakerEmbedder().isModelLoaded(); },
            [this] { return speakerVerifierService().isEnrolled(); },
            [this] { return speakerVerifierService().templateCount(); },
            [this] { return armedSpeculativeEcapaService().isArmed(); },
        };
        return std::make_unique<VoiceRuntimeContext>(std::move(sources));
    });
}

CPUSpikeMonitorService &ListeningSlots::cpuSpikeMonitorService()
{
    return m_slots.slot<CPUSpikeMonitorService>("cpuSpikeMonitorService", [this] {
        return std::make_unique<CPUSpikeMonitorService>(processMetricsProbe(), voiceRuntimeContext(), settings(),
                                                        clock(), eventLog());
    });
}

MemoryMonitorService &ListeningSlots::memoryMonitorService()
{
    return m_slots.slot<MemoryMonitorService>("memoryMonitorService", [this] {
        // Unlike the callbacks of the runtime context, both speaker embedders are requested here,
        // while the monitor is being built. They are passed as pointers, so the monitor does not
        // own them.
        return std::make_unique<MemoryMonitorService>(
            processMetricsProbe(), MemoryMonitorService::IdleModels{&ecapaSpeakerEmbedder(), &weSpeakerEmbedder()},
            memoryDiagnostics(), voiceRuntimeContext(), settings(), clock(), eventLog());
    });
}

MemoryWatchdogService &ListeningSlots::memoryWatchdogService()
{
    return m_slots.slot<MemoryWatchdogService>("memoryWatchdogService", [this] {
        // Takes neither settings nor the runtime context, so requesting the watchdog does not
        // itself request those two.
        return std::make_unique<MemoryWatchdogService>(processMetricsProbe(), clock(), eventLog());
    });
}

MainThreadStallMonitor &ListeningSlots::mainThreadStallMonitor()
{
    return m_slots.slot<MainThreadStallMonitor>("mainThreadStallMonitor", [this] {
        return std::make_unique<MainThreadStallMonitor>(settings(), clock(), eventLog());
    });
}

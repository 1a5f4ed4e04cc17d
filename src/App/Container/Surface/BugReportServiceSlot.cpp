/*
 * Builds the bug report service around a function that gathers the current state of the voice
 * features. Each call fills a new BugReportReadings from the ambient listener, the input devices,
 * continuous dictation, the kept debug audio and the settings, and returns it by value. The
 * backend client, debug log and clock are bound at construction, while the other services are
 * looked up when the function runs.
 */
#include "App/Container/SurfaceSlots.h"

#include "AppState/EnvironmentMode.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Diagnostics/BugReportService.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"

BugReportService &SurfaceSlots::bugReportService()
{
    return m_slots.slot<BugReportService>("bugReportService", [this] {
        // Read when a report is assembled: every service it describes exists by then.
        auto readings = [this] {
            BugReportReadings r;
            LiveAmbientListener &ambient = liveAmbientListener();
            r.ambientState = ambient.state();
            r.mic = ambient.micDiagnosticsSnapshot();
            AudioInputDeviceService &devices = audioInputDeviceService();
            // Refreshed before the two reads below, so the selected UID and the device list both
            // come from after the same refresh.
            devices.refresh();
            r.selectedInputUID = devices.selectedUID();
            r.inputDevices = devices.devices();
            // Held as const, so gathering a report can call only the coordinator's const methods.
            const ContinuousDictationCoordinator &continuous = continuousDictationCoordinator();
            r.continuousMasterEnabled = continuous.masterEnabled();
            r.continuousEngaged = continuous.isEngaged();
            r.continuousWarming = continuous.isWarming();
            r.continuousPausedForSelfWindow = continuous.isPausedForSelfWindow();
            r.counters = continuous.counters();
            r.lastDropReason = continuous.lastDropReason();
            r.lastError = continuous.lastError();
            r.inflightTaskCount = continuous.inflightTaskCount();
            r.lastVoiceConfidence = continuous.lastVoiceConfidence();
            r.lastVoicePassed = continuous.lastVoicePassed();
            // The setting and the bytes on disk are read separately; neither is derived from the
            // other.
            r.keepRawAudioEnabled = settings().get(PipelineSettings::keepDebugAudio);
            r.debugAudioBytes = debugAudioRetentionService().currentDiskBytes();
            r.environmentMode = EnvironmentModes::current(settings());
            return r;
        };
        // The function captures the container's pointer, so the container must outlive any report
        // the service assembles.
        return std::make_unique<BugReportService>(backendClient(), debugLogService(), clock(), std::move(readings));
    });
}

#include "App/TerminationSequence.h"

#include "App/Container/Container.h"
#include "Autocomplete/Coordinator/AutocompleteCoordinator.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "Health/PermissionWatcherService.h"
#include "Suggestions/DictionarySuggestionService.h"
#include "TextDelivery/NolvarClipboardHotkeyService.h"
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "Voice/Diagnostics/RuntimeDiagnosticsService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Input/Secondary/DualStreamSecondaryService.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Listening/ArmedSpeculativeEcapaService.h"
#include "Voice/Listening/EndWord/EndWordWatcherService.h"
#include "Voice/Listening/Environment/EnvironmentMonitorService.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Monitors/CPUSpikeMonitorService.h"
#include "Voice/Monitors/MemoryMonitorService.h"
#include "Voice/Monitors/MemoryWatchdogService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Shared/DictationModeController.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

TerminationSequence::TerminationSequence(Container &container)
    : m_container(container)
{
}

void TerminationSequence::step(const char *name)
{
    m_container.eventLog().log(EventKind::perfStep, u"Termination step: "_s + QLatin1StringView(name), {},
                               {{u"step"_s, u"app_termination_step"_s}, {u"name"_s, QString::fromLatin1(name)}});
}

void TerminationSequence::keepWhatWasLogged()
{
    m_container.debugLogService().flushPendingSaveNow();
    // The container is never torn down, so the journal's writer is never drained on its own:
    // the lines of the stopping order itself would be lost.
    m_container.debugLogService().finishJournalWrites();
}

void TerminationSequence::runForCopyThatGaveWay()
{
    keepWhatWasLogged();
}

void TerminationSequence::run(bool launched)
{
    Container &c = m_container;
    EventLog &log = c.eventLog();
    log.log(EventKind::perfStep, u"App termination audio cleanup begin"_s, {},
            {{u"step"_s, u"app_termination_audio_cleanup_begin"_s}});
    if (launched) {
        step("autocomplete");
        c.autocompleteCoordinator().disable();
        step("dictation_coordinator");
        c.dictationCoordinator().stop();
        step("listening_mode_routing");
        c.dictationModeController().shutdownForAppTermination();
        c.armedSpeculativeEcapaService().stop();
        c.systemAudioOutputMonitor().stop(u"app terminating"_s);
        step("secondary_stream");
        c.dualStreamSecondaryService().stop(u"app terminating"_s);
        // The detector's shutdown is started, not awaited: nothing of it outlives the stop here.
        c.wakeWordDetectorService().stop();
        c.wakeWordDetectorService().prepareForShutdown();
        step("end_word_watcher");
        c.endWordWatcherService().stop();
        step("clipboard_hotkeys");
        c.nolvarClipboardHotkeyService().stop();
        step("island");
        c.islandPanelController().stop();
        step("ambient_listener");
        c.liveAmbientListener().stop();
        // Its snapshots read the listening machinery: stopped once that is quiet, before the
        // input bus it also reads goes down.
        step("runtime_diagnostics");
        c.runtimeDiagnosticsService().stop();
        step("input_bus");
        c.audioInputBusService().shutdown(true);
        // Neither the archive's sweep nor the daily suggestion scan may tick while the process
        // winds down.
        c.debugAudioRetentionService().stop();
        c.dictionarySuggestionService().stopPeriodicScan();
        step("environment_monitor");
        c.environmentMonitorService().stop();
        // The stall monitor has no stop: it watches until the process exits.
        step("liveness_watchdog");
        c.cpuSpikeMonitorService().stop();
        c.memoryMonitorService().stop();
        c.memoryWatchdogService().stop();
        c.audioLivenessWatchdog().stop();
        // A debounced template write still waiting would be lost with the process.
        c.speakerVerifierService().persistVoiceTemplatesNow();
        // A dictation that finished just before the quit is still being saved off the main
        // thread: the process must not end before its history record is on disk.
        c.dictationRecordWriter().waitUntilIdle();
    }
    c.permissionWatcherService().stop();
    log.log(EventKind::perfStep, u"App termination audio cleanup end"_s, {},
            {{u"step"_s, u"app_termination_audio_cleanup_end"_s}});
    keepWhatWasLogged();
    c.settings().sync();
}

void TerminationSequence::keepWithoutTheDisplay()
{
    Container &c = m_container;
    c.eventLog().log(EventKind::error, u"App ending without its display — keeping what the quit keeps"_s, {},
                     {{u"step"_s, u"app_termination_without_display"_s}});
    c.dictationRecordWriter().waitUntilIdle();
    // The event log hands its events to the store on a later turn of the event loop, which the
    // toolkit's exit does not let come: they are handed over here.
    QCoreApplication::sendPostedEvents(&c.debugLogService(), QEvent::MetaCall);
    keepWhatWasLogged();
    c.settings().sync();
}

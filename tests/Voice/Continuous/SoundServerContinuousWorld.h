// The always-on coordinator on the real ambient listener and the local sound classifier, on a
// private sound server's hardware and the system clock; everything else is a double or a real
// in-memory service. Always-on is the global mode, the owner is enrolled and the editor is in front.
#pragma once

#include "AppState/AppState.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/AppIdentity.h"
#include "Core/MemoryDiagnostics.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/Onnx/SileroModel.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "Voice/Ambient/EngineCallPool.h"
#include "Voice/Ambient/LiveAmbientListener.h"
#include "Voice/AudioEngineTeardown.h"
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/Routing/AlwaysListenModeResolver.h"
#include "Voice/SoundAnalysis/AppleSoundClassifierService.h"
#include "Voice/SoundAnalysis/LocalSoundAnalyzer.h"
#include "Voice/Speaker/SessionTrustService.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedCommandRouter.h"
#include "support/ScriptedFlushDelivery.h"
#include "support/ScriptedOutputMonitor.h"
#include "support/ScriptedSecondaryStream.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/ScriptedSpeakerVerifier.h"
#include "support/ScriptedUtteranceProcessing.h"
#include "support/ScriptedWorkspace.h"

#include <QTemporaryDir>

#include <cstdlib>

// Wires a continuous dictation coordinator to a listener that captures through the sound hardware
// it is given, with scripted doubles around them. The members are built in declaration order, so
// settings, logs and device services exist before the listener, and the coordinator comes last
// because it is handed nearly all of them. The constructor body then sets the starting scene. It
// does not enable the coordinator, which is left to the test.
struct SoundServerContinuousWorld {
    static inline const QString editorID = QStringLiteral("org.gnome.TextEditor");

    // The three predicates handed to the listener answer true and the two notifications do
    // nothing. The input bus getter aborts the process, so a test that reaches it dies at once
    // instead of running on with a made-up bus.
    explicit SoundServerContinuousWorld(PulseAudioHardware &hardware)
        : queries(hardware, settings, Clock::system())
        , listener({devices, teardown, classifier, memory, power, [] { return true; },
                    [](const QString &) { return true; }, [] { return true; }, [](bool) {}, [] {},
                    []() -> AudioInputBusService & { std::abort(); }},
                   std::make_unique<CaptureAudioEngineFactory>(hardware), calls, settings, Clock::system(), log)
    {
        // Runs after the coordinator is built, so the mode, the front application and the
        // enrolment reach it as changes to live services, not as construction input.
        GlobalListenMode::setCurrent(settings, AlwaysListenMode::AlwaysOn);
        workspace.addApplication({editorID, QStringLiteral("Text Editor"), 100, 1});
        workspace.bringToFront(editorID);
        verifier.setEnrolled(true);
    }
    // The coordinator is disabled before the listener stops, while every member is still alive.
    // Leaving this to member destruction would skip the explicit shutdown.
    ~SoundServerContinuousWorld()
    {
        coordinator.disable();
        listener.stop();
    }
    // The classifier's callback captures this world's address, so a copy would read the listener
    // of the original.
    SoundServerContinuousWorld(const SoundServerContinuousWorld &) = delete;
    SoundServerContinuousWorld &operator=(const SoundServerContinuousWorld &) = delete;

    PrivateRuntimeFolder runtime;
    // Must stay above the settings, whose initializer asks it for a file path.
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("nolvar.conf"))};
    RecordingEventLog log;
    RecordingFaultReporter faults;
    AudioDeviceQueries queries;
    AudioInputDeviceService devices{queries, settings, Clock::system(), log, faults};
    AudioEngineTeardown teardown{queries, Clock::system(), log};
    MemoryDiagnostics memory;
    ScriptedSleepWakeMonitor power;
    EngineCallPool calls;
    // The callback names the listener, which is declared further down. That holds only as long as
    // nothing calls it before the listener has been constructed.
    AppleSoundClassifierService classifier{
        std::make_unique<LocalSoundAnalyzerFactory>(SileroModel::defaultModelPath()),
        {[this] { return listener.offMainClassifierSmoothedConfidence(); }, [] {}},
        settings, Clock::system(), log};
    LiveAmbientListener listener;
    ScriptedWorkspace workspace;
    FocusedAppService focused{workspace, QString::fromLatin1(AppIdentity::bundleIdentifier), log, faults};
    PerAppSettingsService perApp{settings, log};
    AlwaysListenModeResolver resolver{settings, perApp};
    ScriptedAmbientListener leases;
    ScriptedSpeakerVerifier verifier;
    SessionTrustService trust{settings};
    ScriptedSecondaryStream secondary;
    ScriptedOutputMonitor output;
    AppState appState;
    NolvarClipboardService history{settings, Clock::system(), log, faults};
    ScriptedUtteranceProcessing processing;
    ScriptedCommandRouter router;
    ScriptedFlushDelivery delivery;
    // Declared last, so it is destroyed first, before the services it was given.
    LiveContinuousDictationCoordinator coordinator{
        {appState, listener, leases, focused, resolver, perApp, verifier, trust, secondary, output, history, queries,
         processing, router, delivery},
        settings, Clock::system(), log, faults};
};

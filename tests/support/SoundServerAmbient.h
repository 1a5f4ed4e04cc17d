// The real ambient listener on a private sound server's hardware and the system clock, with the
// local sound classifier as its speech gate; power and the input bus are doubles. Stop the
// listener before this goes.
#pragma once

#include "Core/MemoryDiagnostics.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/Onnx/SileroModel.h"
#include "Voice/Listening/Ambient/EngineCallPool.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"
#include "Voice/Listening/SoundAnalysis/LocalSoundAnalyzer.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedSleepWakeMonitor.h"

#include <QTemporaryDir>

#include <cstdlib>

// Wires the listener to its collaborators, all held as members that are built in declaration order
// and destroyed in reverse. Each part therefore stands before the ones constructed from it, with
// the listener last. The hardware belongs to the caller and has to outlive this.
struct SoundServerAmbient {
    // The yes-or-no callbacks all answer yes and the notifications do nothing. The input bus
    // callback must return a reference and has none to give, so reaching it aborts the test
    // process.
    explicit SoundServerAmbient(PulseAudioHardware &hardware)
        : queries(hardware, settings, Clock::system())
        , listener({devices, teardown, classifier, memory, power, [] { return true; },
                    [](const QString &) { return true; }, [] { return true; }, [](bool) {}, [] {},
                    []() -> AudioInputBusService & { std::abort(); }},
                   std::make_unique<CaptureAudioEngineFactory>(hardware), calls, settings, Clock::system(), log)
    {
    }
    // The parts are built on references to one another and the classifier's callback captures
    // this, so a copy would still point into the source object.
    SoundServerAmbient(const SoundServerAmbient &) = delete;
    SoundServerAmbient &operator=(const SoundServerAmbient &) = delete;

    PrivateRuntimeFolder runtime;
    // Declared before the settings, whose file path comes from it, and removed after they are
    // gone.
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
    // Its callback reads the listener, which is declared later, so it may run only once
    // construction is complete and while the listener lives.
    SoundClassifierService classifier{
        std::make_unique<LocalSoundAnalyzerFactory>(SileroModel::defaultModelPath()),
        {[this] { return listener.classifierSilence().smoothedConfidence(); }, [] {}},
        settings,
        Clock::system(),
        log};
    LiveAmbientListener listener;
};

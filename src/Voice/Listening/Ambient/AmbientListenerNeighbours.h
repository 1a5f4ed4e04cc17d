// What the ambient listener reads and drives besides its engines: the device, teardown, classifier,
// memory and power services, the answers of the app around it, and the partners of its recovery and
// its source capture. Each outlives the listener.
#pragma once

#include "Platform/ProcessMetrics/MemorySnapshot.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/VAD/VoiceActivityEvent.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AudioEngineTeardown;
class AudioInputBusService;
class AudioInputDeviceService;
class BuiltInMicCaptureService;
class MemoryDiagnostics;
class SileroVADService;
class SleepWakeMonitor;
class SoundClassifier;
class SystemAudioOutputMonitorService;

struct AmbientListenerNeighbours {
    AudioInputDeviceService &devices;
    AudioEngineTeardown &teardown;
    SoundClassifier &classifier;
    MemoryDiagnostics &memory;
    SleepWakeMonitor &sleepWake;
    // A usable backend session exists.
    std::function<bool()> isAuthorized;
    // The sign-in gate of a user-driven restart: refuses (and asks for sign-in) without a session.
    std::function<bool(const QString &activationSource)> allowOrDeny;
    // Refreshes the permission snapshot; whether the microphone may be opened now.
    std::function<bool()> canStartAudioEngine;
    // The app-wide "the ambient microphone is open".
    std::function<void(bool)> setAmbientListening;
    // The liveness watchdog's note of a buffer; any thread.
    std::function<void()> noteBufferReceived;
    // The shared input bus, asked for only when its path is taken.
    std::function<AudioInputBusService &()> bus;
    // The dictation phase is idle; unset counts as idle.
    std::function<bool()> dictationIsIdle = {};
    // Loads the neural voice-activity detector, sends its speech events to `onEvent` on the
    // thread of `context` for as long as `context` lives, and returns it. Unset: no detector.
    std::function<SileroVADService &(QObject *context, std::function<void(const VoiceActivityEvent &)> onEvent)>
        enableSilero = {};
    // The recovery ladder's partners; each unset one answers no and does nothing.
    // A lease wants the microphone open now.
    std::function<bool()> expectsAmbientAudio = {};
    // The lease controller brings the listener in line again.
    std::function<void(const QString &reason)> reconcileLeases = {};
    // The routing wants ambient capture: a hands-free mode routed, not paused, background
    // capture not held off for the route.
    std::function<bool()> routingWantsAmbientCapture = {};
    // The routing routes again.
    std::function<void(const QString &reason)> reevaluateRouting = {};
    // The liveness watchdog hears of a restart the listener made on purpose.
    std::function<void()> noteManualRestart = {};
    // The liveness watchdog's verdict after a rebuild: the input still needs the built-in
    // microphone (automatic: its fallback rule; manual: the input is dead).
    std::function<bool(AmbientListenerService::MicRebuildFallbackMode mode)> inputStillNeedsBuiltInFallback = {};
    // The capture of one sound-server source at 16 kHz mono; unset bars the source capture.
    BuiltInMicCaptureService *sourceCapture = nullptr;
    // A second capture of that kind, for the headset probe during an utterance; unset: no probe.
    std::function<std::unique_ptr<BuiltInMicCaptureService>()> makeProbeCapture = {};
    // Switches a headset output left in its two-way profile back to stereo: none when nothing
    // was attempted, else whether it plays stereo again.
    std::function<QCoro::Task<std::optional<bool>>(const QString &reason)> repairWedgedBluetoothOutput = {};
    // The speculative speaker verifier forgets what it heard on the old source.
    std::function<void(const QString &reason)> resetSpeculativeVerifier = {};
    // The liveness watchdog gives the input up and offers the reload.
    std::function<void(const QString &reason)> forceLivenessUnrecoverable = {};
    // What the computer plays; unset: nothing audible.
    SystemAudioOutputMonitorService *outputMonitor = nullptr;
    // The memory figures a failed classifier start is logged with; unset or none leaves them out.
    std::function<std::optional<MemorySnapshot>()> memorySnapshot = {};
    // The machine's heat ("nominal", "fair", "serious", "critical") and whether it saves power
    // now, logged with the same failure; unset: "unknown" and no.
    std::function<QString()> thermalState = {};
    std::function<bool()> lowPowerMode = {};
};

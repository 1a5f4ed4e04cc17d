// A recorder on the scripted audio world: its engines record from the scripted hardware, whose
// capture cycles the test pushes; ambient listener, classifier, permissions and session are doubles.
#pragma once

#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/AudioEngineTeardown.h"
#include "Voice/AudioInputDeviceService.h"
#include "Voice/Recording/AudioRecorderService.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedPermissions.h"
#include "support/ScriptedSession.h"
#include "support/ScriptedSoundClassifier.h"

#include "../AudioWorld.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QSignalSpy>

#include <cmath>

// Real capture engines, counted as they are made.
struct CountingEngineFactory final : AudioEngineFactory {
    explicit CountingEngineFactory(AudioHardware &hardware)
        : inner(hardware)
    {
    }
    std::unique_ptr<AudioEngine> createEngine() override
    {
        ++created;
        return inner.createEngine();
    }

    CaptureAudioEngineFactory inner;
    int created = 0;
};

struct RecorderWorld : AudioWorld {
    static constexpr double rate = 48000;
    static constexpr quint32 cycleFrames = 4800; // 0.1 s

    QString folder = dir.path() + QStringLiteral("/nolvar-recordings");
    AudioInputDeviceService devices{queries, settings, clock, log, faults};
    AudioEngineTeardown teardown{queries, clock, log};
    CountingEngineFactory engines{hardware};
    ScriptedAmbientListener ambient;
    ScriptedSoundClassifier classifier;
    ScriptedPermissions permissions;
    ScriptedSession session;
    AudioRecorderService recorder{
        RecorderCollaborators{engines, teardown, devices, ambient, classifier, permissions, session, folder}, settings,
        clock, log, faults};
    QSignalSpy silenceAutoStops{&recorder, &AudioRecorderService::silenceAutoStop};
    // Every sample pushed into the built-in microphone's loud (right) channel, in order.
    std::vector<float> pushed;

    RecorderWorld() { session.signIn(QStringLiteral("user-1")); }

    std::optional<AudioRecorderError> startFast() { return QCoro::waitFor(recorder.startFastHotkey(false)); }
    std::optional<AudioRecorderError> awaitFileClosed() { return QCoro::waitFor(recorder.awaitFileClosed()); }
    void awaitFinalization() { QCoro::waitFor(recorder.awaitPendingFinalization()); }

    // One 0.1 s cycle of the stereo built-in microphone: a tone at `amplitude` on the right channel,
    // near-silence on the left. Then the clock moves on by the cycle and, unless `meter` is off
    // (the main thread is busy elsewhere), the metering runs.
    void pushCycle(float amplitude, bool meter = true)
    {
        QList<float> interleaved;
        interleaved.reserve(cycleFrames * 2);
        for (quint32 frame = 0; frame < cycleFrames; ++frame) {
            const auto right = float(amplitude * std::sin(2 * M_PI * 440.0 * double(pushed.size()) / rate));
            pushed.push_back(right);
            interleaved.append(0.0001f);
            interleaved.append(right);
        }
        hardware.pushCycle(builtInMic, interleaved, 2);
        clock.advance(100);
        if (meter)
            pump();
    }

    static void pump()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

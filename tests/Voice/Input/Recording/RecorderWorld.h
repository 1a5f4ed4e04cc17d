// A recorder on the scripted audio world: its engines (and the shared bus's) record from the
// scripted hardware, whose capture cycles the test pushes.
#pragma once

#include "RecorderRig.h"

#include "support/AudioWorld.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <cmath>

struct RecorderWorld : AudioWorld, RecorderRig {
    static constexpr double rate = 48000;
    static constexpr quint32 cycleFrames = 4800; // 0.1 s

    RecorderWorld()
        : RecorderRig(hardware, queries, settings, clock, log, faults, dir.path() + QStringLiteral("/nolvar-recordings"))
    {
    }

    QString folder = dir.path() + QStringLiteral("/nolvar-recordings");
    // Every sample pushed into the built-in microphone's loud (right) channel, in order.
    std::vector<float> pushed;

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

// The secondary stream over any hardware layer: real capture engines (the last one made kept in
// view), the device model and the engine teardown; the echo canceller and the microphone
// permission are whatever the test gives.
#pragma once

#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/AudioEngineTeardown.h"
#include "Voice/AudioInputDeviceService.h"
#include "Voice/Secondary/DualStreamSecondaryEngine.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"

#include <QCoreApplication>

// Real capture engines; the newest is the one the stream works on.
struct WatchedEngineFactory final : AudioEngineFactory {
    WatchedEngineFactory(AudioHardware &hardware, EchoCanceller &echo)
        : inner(hardware, &echo)
    {
    }
    std::unique_ptr<AudioEngine> createEngine() override
    {
        ++created;
        auto engine = inner.createEngine();
        last = engine.get();
        return engine;
    }

    CaptureAudioEngineFactory inner;
    int created = 0;
    AudioEngine *last = nullptr;
};

struct SecondaryRig {
    SecondaryRig(AudioHardware &hardware, AudioDeviceQueries &queries, EchoCanceller &echo, SettingsStore &settings,
                 Clock &clock, RecordingEventLog &log, RecordingFaultReporter &faults)
        : log(log)
        , devices(queries, settings, clock, log, faults)
        , teardown(queries, clock, log)
        , engines(new WatchedEngineFactory(hardware, echo))
        , secondary({teardown, devices, [this] { return microphoneGranted; }},
                    std::unique_ptr<AudioEngineFactory>(engines), clock, log, faults)
    {
    }
    SecondaryRig(const SecondaryRig &) = delete;
    SecondaryRig &operator=(const SecondaryRig &) = delete;

    // Lets queued handlers (device events, configuration changes) run.
    static void pump()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    [[nodiscard]] int count(const QString &step) const { return int(log.steps().count(step)); }
    [[nodiscard]] QVariantMap payload(const QString &step) const
    {
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(QStringLiteral("step")) == step)
                return entry.payload;
        }
        return {};
    }

    RecordingEventLog &log;
    bool microphoneGranted = true;
    AudioInputDeviceService devices;
    AudioEngineTeardown teardown;
    WatchedEngineFactory *engines;
    DualStreamSecondaryEngine secondary;
};

// The secondary stream over any hardware layer: real capture engines (counted), the device model
// and the engine teardown; the echo canceller and the microphone permission are the test's.
#pragma once

#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Secondary/DualStreamSecondaryEngine.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"

#include <QCoreApplication>

// Real capture engines, counted: a retired engine is always replaced by a new one.
struct CountedEngines final : AudioEngineFactory {
    CountedEngines(AudioHardware &hardware, EchoCanceller &echo)
        : inner(hardware, &echo)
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

struct SecondaryRig {
    SecondaryRig(AudioHardware &hardware, AudioDeviceQueries &queries, EchoCanceller &echo, SettingsStore &settings,
                 Clock &clock, RecordingEventLog &log, RecordingFaultReporter &faults)
        : log(log)
        , devices(queries, settings, clock, log, faults)
        , teardown(queries, clock, log)
        , engines(new CountedEngines(hardware, echo))
        , secondary({teardown, devices, [this] { return microphoneGranted(); }},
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
    // Asked before the setup and again just before the engine starts.
    std::function<bool()> microphoneGranted = [] { return true; };
    AudioInputDeviceService devices;
    AudioEngineTeardown teardown;
    CountedEngines *engines;
    DualStreamSecondaryEngine secondary;
};

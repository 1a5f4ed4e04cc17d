// The input bus on the scripted hardware: a real capture engine per rebuild over scripted devices,
// the device model, the liveness watchdog, scripted sleep and wake, and the manual clock.
#pragma once

#include "support/AudioWorld.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/InputBus/BusFallbackBudget.h"
#include "support/KeyboardDictationMode.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedSleepWakeMonitor.h"

#include <QCoreApplication>

#include <functional>

// Real capture engines over the scripted hardware, the newest one kept at hand so a test can
// play the sound server reporting a configuration change.
class RecordingEngineFactory final : public AudioEngineFactory
{
public:
    explicit RecordingEngineFactory(AudioHardware &hardware)
        : m_hardware(hardware)
    {
    }
    [[nodiscard]] std::unique_ptr<AudioEngine> createEngine() override
    {
        auto engine = std::make_unique<CaptureAudioEngine>(m_hardware);
        newest = engine.get();
        return engine;
    }

    AudioEngine *newest = nullptr;

private:
    AudioHardware &m_hardware;
};

struct BusRig {
    AudioWorld world;
    AudioInputDeviceService devices{world.queries, world.settings, world.clock, world.log, world.faults};
    ScriptedAmbientListener ambient;
    KeyboardDictationMode modes;
    bool permissionGranted = true;
    AudioLivenessWatchdogService watchdog{{ambient, ambient, modes, devices, [this] { return permissionGranted; }},
                                          world.settings, world.clock, world.log, world.faults};
    AudioEngineTeardown teardown{world.queries, world.clock, world.log};
    ScriptedSleepWakeMonitor power;
    BusFallbackBudget fallbacks{world.clock, world.log};
    RecordingEngineFactory *engines = new RecordingEngineFactory(world.hardware);
    AudioInputBusService bus{{devices, teardown, watchdog, power, fallbacks, [this] { return permissionGranted; }},
                             std::unique_ptr<AudioEngineFactory>(engines),
                             world.settings,
                             world.clock,
                             world.log,
                             world.faults};
    QList<TapInvalidated> invalidated;
    QList<TapRestored> restored;
    // Both kinds of event in the order they came: "-ambient.raw", "+ambient.16k".
    QStringList events;

    BusRig()
    {
        QObject::connect(&bus, &AudioInputBusService::tapInvalidated, [this](const TapInvalidated &event) {
            invalidated.append(event);
            events.append(QStringLiteral("-") + TapIDs::description(event.tap));
        });
        QObject::connect(&bus, &AudioInputBusService::tapRestored, [this](const TapRestored &event) {
            restored.append(event);
            events.append(QStringLiteral("+") + TapIDs::description(event.tap));
        });
        deliver();
        world.log.clear();
    }

    // Runs what the hardware, the engines and the tap threads queued for the GUI thread.
    static void deliver()
    {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void advance(qint64 ms)
    {
        world.clock.advance(ms);
        deliver();
    }

    // One capture cycle of `frames` frames on `device`, every sample `value(frame, channel)`; not yet
    // dispatched (the tap only queues it).
    void push(AudioDeviceID device, quint32 frames, const std::function<float(quint32, quint32)> &value)
    {
        const quint32 channels = world.hardware.device(device).inputChannels;
        QList<float> samples;
        samples.reserve(qsizetype(frames * channels));
        for (quint32 frame = 0; frame < frames; ++frame) {
            for (quint32 channel = 0; channel < channels; ++channel)
                samples.append(value(frame, channel));
        }
        world.hardware.pushCycle(device, samples, channels);
    }

    void pushConstant(AudioDeviceID device, quint32 frames, float value)
    {
        push(device, frames, [value](quint32, quint32) { return value; });
    }

    // A handler that counts its buffers.
    static AudioInputBusService::TapHandler counter(int &count)
    {
        return [&count](const AudioPcmBuffer &, qint64, const BusRouteContext &) { ++count; };
    }

    [[nodiscard]] std::unique_ptr<TapSubscription> subscribe(TapID tap, AudioInputBusService::TapHandler handler = {})
    {
        if (!handler)
            handler = [](const AudioPcmBuffer &, qint64, const BusRouteContext &) {};
        auto result = bus.subscribe(tap, std::move(handler));
        if (!result)
            qWarning() << "subscription failed:" << result.errorDescription();
        return result ? std::move(result).value() : nullptr;
    }

    [[nodiscard]] int count(const QString &step) const { return int(world.log.steps().count(step)); }

    [[nodiscard]] QVariantMap lastPayload(const QString &step) const
    {
        const auto entries = world.log.entries();
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
            if (it->payload.value(QStringLiteral("step")).toString() == step)
                return it->payload;
        }
        return {};
    }
};

// The ambient listener over scripted engines on the manual clock: the scripted device world, the
// real device service and engine teardown, a two-worker call pool, a scripted classifier and
// Silero detector, and the sign-in, permission and app-state answers the test sets; on request a
// hardware-layer capture on the scripted hardware.
#pragma once

#include "Core/MemoryDiagnostics.h"
#include "Voice/Listening/Ambient/EngineCallPool.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "support/ScriptedAudioEngine.h"
#include "support/ScriptedSileroVAD.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/ScriptedSoundClassifier.h"

#include "support/AudioWorld.h"

#include <QCoro/QCoroTask>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QTest>
#include <QThread>

#include <cstdlib>

// Scripted engines, named "e0", "e1"… in the order they are made; each is set up by `configure`.
struct ScriptedEngines final : AudioEngineFactory {
    std::unique_ptr<AudioEngine> createEngine() override
    {
        auto engine = std::make_unique<ScriptedAudioEngine>(journal, QStringLiteral("e%1").arg(made.size()));
        engine->setRunning(false);
        engine->setOutputFormats(formats);
        if (configure)
            configure(*engine, int(made.size()));
        made.append(engine.get());
        return engine;
    }

    std::shared_ptr<ScriptedAudioEngine::Journal> journal = std::make_shared<ScriptedAudioEngine::Journal>();
    QList<AudioFormat> formats{*AudioFormat::float32(48000, 1, true)};
    std::function<void(ScriptedAudioEngine &, int index)> configure;
    // Valid while the engine lives: the test reads them only before the teardown disposes of one.
    QList<ScriptedAudioEngine *> made;
};

// `frames` frames of one value in every channel of `format`.
inline AudioPcmBuffer steadyBuffer(const AudioFormat &format, quint32 frames, float value)
{
    auto buffer = *AudioPcmBuffer::make(format, frames);
    buffer.setFrameLength(frames);
    for (quint32 frame = 0; frame < frames; ++frame) {
        for (quint32 channel = 0; channel < format.channelCount(); ++channel)
            buffer.setSampleAt(frame, channel, value);
    }
    return buffer;
}

struct AmbientRig : AudioWorld {
    // `withHardwareLayerCapture`: the listener has a hardware-layer capture (and probes) on the scripted hardware.
    explicit AmbientRig(bool withHardwareLayerCapture = false)
        : listener(neighbours(withHardwareLayerCapture), std::unique_ptr<AudioEngineFactory>(engines), calls, settings,
                   clock, log)
    {
    }
    LiveAmbientListener::Neighbours neighbours(bool withHardwareLayerCapture)
    {
        LiveAmbientListener::Neighbours made{
            devices, teardown, classifier, memory, power, [this] { return authorized; },
            [this](const QString &) { return authorized; }, [this] { return micGranted; },
            [this](bool listening) { listeningWrites.append(listening); }, [this] { ++livenessNotes; },
            []() -> AudioInputBusService & { std::abort(); }, [this] { return dictationIdle; },
            [this](QObject *, std::function<void(const VoiceActivityEvent &)> onEvent) -> SileroVADService & {
                ++silero.enables;
                silero.onEvent = std::move(onEvent);
                return silero;
            },
            [this] { return leasesWantAudio; },
            [this](const QString &reason) { ladderCalls.append(QStringLiteral("reconcile:") + reason); },
            [this] { return routingWantsCapture; },
            [this](const QString &reason) { ladderCalls.append(QStringLiteral("reevaluate:") + reason); },
            [this] { ladderCalls.append(QStringLiteral("manual_restart_noted")); },
            [this](AmbientListenerService::MicRebuildFallbackMode) { return inputStillDead; }};
        made.thermalState = [this] { return thermalState; };
        made.lowPowerMode = [this] { return powerSaver; };
        if (!withHardwareLayerCapture)
            return made;
        made.sourceCapture = &sourceCapture;
        made.makeProbeCapture = [this] {
            ++probesMade;
            return std::make_unique<BuiltInMicCaptureService>(queries, clock, log);
        };
        made.repairWedgedBluetoothOutput = [this](const QString &reason) -> QCoro::Task<std::optional<bool>> {
            ladderCalls.append(QStringLiteral("repair:") + reason);
            co_return repairResult;
        };
        made.resetSpeculativeVerifier = [this](const QString &reason) {
            ladderCalls.append(QStringLiteral("verifier_reset:") + reason);
        };
        made.forceLivenessUnrecoverable = [this](const QString &reason) {
            ladderCalls.append(QStringLiteral("unrecoverable:") + reason);
        };
        return made;
    }
    ~AmbientRig()
    {
        for (const auto &hang : std::as_const(hangs))
            hang->release();
        (void)QTest::qWaitFor([this] { return calls.busyWorkers() == 0; }, 5000);
    }

    // Every engine made from now on starts only when its own hang is released.
    void hangEveryStart()
    {
        engines->configure = [this](ScriptedAudioEngine &engine, int index) {
            auto hang = std::make_shared<ScriptedAudioEngine::Hang>();
            hangs.insert(index, hang);
            engine.setStartHang(hang);
        };
    }
    // The index (above `after`) of the engine whose start waits now; -1 when none does within 5 s.
    int waitForHungStart(int after = 0)
    {
        int found = -1;
        (void)QTest::qWaitFor([&] {
            for (auto it = hangs.cbegin(); it != hangs.cend(); ++it) {
                if (it.key() > after && it.value()->waiting() == 1) {
                    found = it.key();
                    return true;
                }
            }
            return false;
        }, 5000);
        return found;
    }
    // Lets the start hung on engine `index` return, long after its caller gave up on it, and waits
    // until its worker is free again. The event loop does not run meanwhile: the listener's next
    // engine call must not find the pool full only because the released thread has not been
    // scheduled yet.
    void releaseAbandonedStart(int index)
    {
        hangs.value(index)->release();
        QDeadlineTimer deadline(5000);
        while (calls.busyWorkers() > 0 && !deadline.hasExpired())
            QThread::yieldCurrentThread();
    }
    [[nodiscard]] int startCalls() const
    {
        int calls = 0;
        for (const QString &call : engines->journal->snapshot())
            calls += call.endsWith(QStringLiteral(":start")) ? 1 : 0;
        return calls;
    }
    bool waitForState(AmbientListenerState::Kind kind)
    {
        return QTest::qWaitFor([&] { return listener.state().kind() == kind && !listener.hasInflightStartTask(); }, 5000);
    }
    static void pump()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    [[nodiscard]] QStringList startStages() const
    {
        QStringList stages;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(QStringLiteral("step")) == QStringLiteral("ambient_start"))
                stages.append(entry.payload.value(QStringLiteral("stage")).toString());
        }
        return stages;
    }
    [[nodiscard]] int count(const QString &step) const { return int(log.steps().count(step)); }
    [[nodiscard]] QList<RecordingEventLog::Entry> withStep(const QString &step) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(QStringLiteral("step")) == step)
                found.append(entry);
        }
        return found;
    }
    // The engine the listener runs on: the one its last start made.
    [[nodiscard]] ScriptedAudioEngine *live() const { return engines->made.last(); }
    bool listen()
    {
        listener.start();
        return waitForState(AmbientListenerState::Kind::listening);
    }
    // One short buffer through the running tap.
    bool feedOnce()
    {
        const bool delivered = live()->deliver(steadyBuffer(*AudioFormat::float32(48000, 1, true), 480, 0.1f));
        pump();
        return delivered;
    }
    // A restart opens its fresh engine 0.2 s later; true once it listens again.
    bool restartCompletes()
    {
        clock.advance(qint64(LiveAmbientListener::routeRestartStartDelayNs / 1000000));
        return waitForState(AmbientListenerState::Kind::listening);
    }
    // The engine restarts, by the trigger each was logged with.
    [[nodiscard]] QStringList restartTriggers() const
    {
        QStringList triggers;
        for (const auto &entry : log.entries()) {
            if (entry.message.contains(QStringLiteral(" — engine restarted (was capturing: ")))
                triggers.append(entry.payload.value(QStringLiteral("trigger")).toString());
        }
        return triggers;
    }
    [[nodiscard]] QList<RecordingEventLog::Entry> withStage(const QString &stage) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(QStringLiteral("stage")) == stage)
                found.append(entry);
        }
        return found;
    }

    AudioInputDeviceService devices{queries, settings, clock, log, faults};
    AudioEngineTeardown teardown{queries, clock, log};
    ScriptedSoundClassifier classifier;
    ScriptedSileroVAD silero;
    MemoryDiagnostics memory;
    ScriptedSleepWakeMonitor power;
    EngineCallPool calls{2};
    ScriptedEngines *engines = new ScriptedEngines;
    QMap<int, std::shared_ptr<ScriptedAudioEngine::Hang>> hangs;
    bool authorized = true;
    bool micGranted = true;
    bool dictationIdle = true;
    // The recovery ladder's partners: a lease wants audio, the routing wants ambient capture, the
    // liveness watchdog still finds the input dead; and what the listener asked of them, in order
    // ("reconcile:<reason>", "reevaluate:<reason>", "manual_restart_noted").
    bool leasesWantAudio = true;
    bool routingWantsCapture = true;
    bool inputStillDead = false;
    QStringList ladderCalls;
    QList<bool> listeningWrites;
    std::atomic<int> livenessNotes{0};
    // The hardware-layer capture, the probes it made and what a wedged-output repair answers.
    BuiltInMicCaptureService sourceCapture{queries, clock, log};
    int probesMade = 0;
    std::optional<bool> repairResult = false;
    // The machine's heat and power saving, as the app reads them when a classifier start fails.
    QString thermalState = QStringLiteral("nominal");
    bool powerSaver = false;
    LiveAmbientListener listener;
};

// Asks `listener` to be ready for a capture; `answer` holds its reply once it comes.
inline QCoro::Task<> awaitReady(LiveAmbientListener *listener, double timeoutSeconds,
                                std::optional<std::optional<QString>> *answer)
{
    *answer = co_await listener->ensureReadyForCapture(timeoutSeconds);
}

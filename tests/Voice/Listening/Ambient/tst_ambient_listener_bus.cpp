// The ambient listener on the shared input bus over the scripted hardware: it attaches to the raw
// lane, starts the classifier, takes the bus's buffers into its gate and ring, and forgets the
// ring when the bus restores the lane at another rate.
#include "Voice/Listening/Ambient/AmbientRig.h"
#include "Voice/Input/InputBus/BusRig.h"
#include "Voice/Shared/InputBusSettings.h"

using namespace Qt::StringLiterals;

namespace
{
// Puts the ambient listener on the shared input bus with scripted parts, so a test moves sound,
// time and failures by hand. The bus, its hardware, the clock and the log come from the base,
// while the listener gets engines of its own to fall back on. Tests push buffers, then call
// deliver() or advance() before they check state or count log steps. The listener is declared
// last, so it is destroyed before the classifier, memory and call pool it was handed.
struct ListenerOnBus : BusRig {
    // The body runs after the members are built, so the setting is on only from here; the tests
    // start the listener later.
    ListenerOnBus() { world.settings.set(InputBusSettings::singleBus, true); }

    ScriptedSoundClassifier classifier;
    MemoryDiagnostics memory;
    EngineCallPool calls{2};
    LiveAmbientListener listener{{devices, teardown, classifier, memory, power, [] { return true; },
                                  [](const QString &) { return true; }, [] { return true; }, [](bool) {}, [] {},
                                  [this]() -> AudioInputBusService & { return bus; }},
                                 std::make_unique<ScriptedEngines>(), calls, world.settings, world.clock, world.log};

    // Starts of the listener's own engine that began.
    [[nodiscard]] int engineStarts() const
    {
        int began = 0;
        for (const auto &entry : world.log.entries())
            began += entry.payload.value(QStringLiteral("stage")) == QStringLiteral("created") ? 1 : 0;
        return began;
    }
};
}

class AmbientListenerBusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBusRoadRunsTheGateAndKeepsOneRateInTheRing()
    {
        ListenerOnBus rig;
        // State is checked only after deliver(), not straight after start().
        rig.listener.start();
        rig.deliver();
        QCOMPARE(rig.listener.state(), AmbientListenerState::listening());
        QCOMPARE(rig.count(u"ambient_bus_attached"_s), 1);
        QCOMPARE(rig.listener.nativeSampleRate(), 48000.0);
        // The classifier starts after a delay; advancing by exactly that delay must give one start
        // and move the gate over to it.
        rig.advance(SoundClassifierSupervisor::startDelayMs);
        QCOMPARE(rig.classifier.starts, 1);
        QCOMPARE(rig.listener.speechGateSource(), SpeechGateSource::soundClassifier);

        rig.advance(2000);
        // Five pushes of 4800 frames make 0.5 s at 48 kHz, more than the 100 ms asked for below:
        // 48000 × 0.1 = 4800 samples.
        for (int cycle = 0; cycle < 5; ++cycle)
            rig.pushConstant(rig.world.builtInMic, 4800, 0.1f);
        rig.deliver();
        QVERIFY(rig.listener.audioBufferSequence() > 0);
        QVERIFY(rig.classifier.pushedBuffers.load() > 0);
        QCOMPARE(rig.listener.snapshotRecentMonoSamples(100).size(), size_t(4800));

        // The device moves to 44.1 kHz: the lane comes back at that rate and the 48 kHz samples go.
        rig.world.hardware.updateDevice(rig.world.builtInMic, [](auto &device) { device.rate = 44100; });
        Q_EMIT rig.engines->newest->configurationChanged();
        rig.advance(3000);
        // The newest engine is looked up again, as it need not be the one that got the first
        // signal.
        Q_EMIT rig.engines->newest->configurationChanged();
        rig.advance(1000);
        QCOMPARE(rig.listener.nativeSampleRate(), 44100.0);
        QVERIFY(rig.listener.snapshotRecentMonoSamples(1000).empty());
        rig.pushConstant(rig.world.builtInMic, 4410, 0.2f);
        rig.deliver();
        const std::vector<float> ring = rig.listener.snapshotRecentMonoSamples(100000);
        // all_of is true for an empty range, so without this check a ring that took nothing would
        // pass.
        QVERIFY(!ring.empty());
        // One 0.1 sample left from the 48 kHz run would fail this.
        QVERIFY(std::all_of(ring.begin(), ring.end(), [](float s) { return s == 0.2f; }));

        rig.listener.stop();
        QCOMPARE(rig.count(u"ambient_bus_detached"_s), 1);
    }

    void aRefusedSubscriptionFallsBackToTheOwnEngine_data()
    {
        QTest::addColumn<bool>("asleep");
        QTest::newRow("the bus is paused for sleep: not counted") << true;
        QTest::newRow("the bus's engine will not start: counted") << false;
    }
    void aRefusedSubscriptionFallsBackToTheOwnEngine()
    {
        QFETCH(bool, asleep);
        ListenerOnBus rig;
        if (asleep)
            rig.power.sleep();
        else
            rig.world.hardware.refuseCaptureStarts(AudioStatus{16, u"Device or resource busy"_s});
        // The bus gets its turn before the listener asks for a subscription.
        rig.deliver();

        rig.listener.start(0, false);
        rig.deliver();
        QCOMPARE(rig.count(u"ambient_bus_subscribe_failed_fallback"_s), 1);
        QCOMPARE(rig.engineStarts(), 1);
        // Collects the reasons of the fallbacks that were counted: none for sleep, one for an
        // engine that would not start.
        QStringList counted;
        for (const auto &entry : rig.world.log.entries()) {
            if (entry.payload.value(u"step"_s) == u"bus_fallback_cold_boot_grace"_s)
                counted.append(entry.payload.value(u"reason"_s).toString());
        }
        QCOMPARE(counted.size(), asleep ? 0 : 1);
        if (!asleep)
            QVERIFY(counted.first().startsWith(u"ambient_subscribe_failed: "_s));

        // A second refusal 2 s later falls back again without a second failure line.
        rig.listener.stop();
        rig.advance(2000);
        rig.listener.start(0, false);
        rig.deliver();
        // Both counts run over the whole log: the failure line stays at 1 while engine starts go
        // from 1 to 2.
        QCOMPARE(rig.count(u"ambient_bus_subscribe_failed_fallback"_s), 1);
        QCOMPARE(rig.engineStarts(), 2);
        rig.listener.stop();
    }

    void aShutDownBusHandsTheListenerToItsOwnEngine()
    {
        ListenerOnBus rig;
        rig.listener.start(0, false);
        rig.deliver();
        QCOMPARE(rig.count(u"ambient_bus_attached"_s), 1);
        rig.bus.shutdown(false);
        rig.deliver();
        QCOMPARE(rig.count(u"ambient_bus_tap_terminal_invalidation_failover"_s), 1);
        QCOMPARE(rig.count(u"ambient_bus_detached"_s), 1);
        // The log also covers the time on the bus, so 1 means the listener's own engine began only
        // after the shutdown.
        QCOMPARE(rig.engineStarts(), 1);
        rig.listener.stop();
    }
};

QTEST_GUILESS_MAIN(AmbientListenerBusTest)
#include "tst_ambient_listener_bus.moc"

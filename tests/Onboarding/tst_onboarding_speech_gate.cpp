// The onboarding's speech gate over the real microphone leases and a scripted ambient listener:
// one call per arming on the first voiced activity, the lease it takes only when the listener is
// closed, and that giving it back leaves every lease of the listening modes in place.
#include "Onboarding/OnboardingAmbientSpeechGate.h"
#include "Voice/Listening/Ambient/LiveAmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "support/AudioWorld.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedSecondaryStream.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Activity = AmbientListenerService::Activity;
constexpr auto gateLease = AmbientLease::onboardingSpeechGate;
constexpr auto alwaysOn = AmbientLease::backgroundAlwaysOn;

struct GateRig : AudioWorld {
    GateRig()
        : leases({ambient, devices, [] { return true; },
                  [this]() -> DualStreamSecondaryService & { return secondary; },
                  [] { return AlwaysListenMode::Keyboard; }},
                 clock, log)
    {
    }

    void engage()
    {
        gate->engage([this] { ++onsets; });
    }
    [[nodiscard]] bool listening() const { return ambient.state().kind() == AmbientListenerState::Kind::listening; }

    AudioInputDeviceService devices{queries, settings, clock, log, faults};
    ScriptedAmbientListener ambient;
    ScriptedSecondaryStream secondary;
    LiveAmbientMicLeaseController leases;
    std::unique_ptr<OnboardingAmbientSpeechGate> gate = std::make_unique<OnboardingAmbientSpeechGate>(ambient, leases);
    int onsets = 0;
};
}

class TestOnboardingSpeechGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firesOncePerArming()
    {
        GateRig rig;
        rig.engage();
        QVERIFY(rig.listening());
        rig.ambient.publishActivity(Activity::silent);
        QCOMPARE(rig.onsets, 0);
        rig.ambient.publishActivity(Activity::voiced);
        rig.ambient.publishActivity(Activity::silent);
        rig.ambient.publishActivity(Activity::voiced);
        QCOMPARE(rig.onsets, 1);
        rig.gate->rearm();
        rig.ambient.publishActivity(Activity::voiced);
        QCOMPARE(rig.onsets, 2);

        // A second engagement replaces the callback and arms again, with one lease still.
        int replaced = 0;
        rig.gate->engage([&replaced] { ++replaced; });
        rig.ambient.publishActivity(Activity::voiced);
        QCOMPARE(rig.onsets, 2);
        QCOMPARE(replaced, 1);
        QCOMPARE(rig.ambient.listenerCalls.count(u"start"_s), 1);

        rig.gate->disengage();
        rig.gate->rearm();
        rig.ambient.publishActivity(Activity::voiced);
        QCOMPARE(replaced, 1);
    }

    void aLeaseOnlyWhenTheListenerIsClosed_data()
    {
        QTest::addColumn<bool>("alreadyListening");
        QTest::newRow("closed") << false;
        QTest::newRow("already listening") << true;
    }
    void aLeaseOnlyWhenTheListenerIsClosed()
    {
        QFETCH(bool, alreadyListening);
        GateRig rig;
        if (alreadyListening)
            rig.leases.acquire(alwaysOn, u"routing"_s, {});
        rig.engage();
        QCOMPARE(rig.gate->holdsLease(), !alreadyListening);
        QCOMPARE(rig.leases.activeLeases(), QList<AmbientLease>{alreadyListening ? alwaysOn : gateLease});

        rig.gate->disengage();
        rig.gate->disengage();
        QCOMPARE(rig.leases.activeLeases(), alreadyListening ? QList<AmbientLease>{alwaysOn} : QList<AmbientLease>{});
        QCOMPARE(rig.listening(), alreadyListening);
        QCOMPARE(rig.ambient.listenerCalls.count(u"stop"_s), alreadyListening ? 0 : 1);
    }

    // The always-on routing taking its lease while the gate waits keeps the microphone open
    // after the gate lets go.
    void anAlwaysOnLeaseTakenMeanwhileStays()
    {
        GateRig rig;
        rig.engage();
        rig.leases.acquire(alwaysOn, u"routing"_s, {});
        rig.gate->disengage();
        QCOMPARE(rig.leases.activeLeases(), QList<AmbientLease>{alwaysOn});
        QVERIFY(rig.listening());
        QCOMPARE(rig.ambient.listenerCalls.count(u"stop"_s), 0);
    }

    // The listening-mode routing turning everything off drops its background leases; the step
    // still waiting for the user to speak keeps the microphone.
    void theRoutingTurningOffKeepsTheGatesMicrophone()
    {
        GateRig rig;
        rig.engage();
        rig.leases.releaseBackgroundLeases(u"routing_disabled"_s, {});
        QCOMPARE(rig.leases.activeLeases(), QList<AmbientLease>{gateLease});
        QVERIFY(rig.listening());
        rig.ambient.publishActivity(Activity::voiced);
        QCOMPARE(rig.onsets, 1);
    }

    void aGateLetGoGivesItsLeaseBack()
    {
        GateRig rig;
        rig.engage();
        rig.gate.reset();
        QVERIFY(rig.leases.activeLeases().isEmpty());
        QVERIFY(!rig.listening());
        rig.ambient.publishActivity(Activity::voiced);
        QCOMPARE(rig.onsets, 0);
    }
};

QTEST_MAIN(TestOnboardingSpeechGate)
#include "tst_onboarding_speech_gate.moc"

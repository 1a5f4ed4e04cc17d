// The coordinator between the manual triggers and a real dictation session: the hotkey service,
// the presets and the pointer gesture over scripted raw input, the pipeline with its doubles.
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "Health/GlobalListenMode.h"
#include "Triggers/Hotkey/HotkeyService.h"
#include "Triggers/Pointer/PointerActivationService.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "support/KeyboardDictationMode.h"
#include "support/PipelineFixture.h"
#include "support/ScriptedRawInput.h"
#include "support/ScriptedSleepWakeMonitor.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr quint32 altKey = 0xffe9; // Alt_L
constexpr quint32 controlKey = 0xffe3; // Control_L
constexpr quint32 spaceKey = 0x20;

HotkeyPreset presetNamed(const QString &id)
{
    for (const HotkeyPreset &preset : HotkeyPreferenceService::presets()) {
        if (preset.id == id)
            return preset;
    }
    return {};
}

// The triggers and the coordinator over one pipeline fixture, sharing one raw-input double as
// the real observer is shared.
struct CoordinatorWorld {
    CoordinatorWorld()
    {
        if (!f.start())
            return;
        hotkey = std::make_unique<HotkeyService>(input, power, f.events);
        preference = std::make_unique<HotkeyPreferenceService>(f.settings);
        preference->set(presetNamed(u"option-space"_s));
        pointer = std::make_unique<PointerActivationService>(input, f.settings, f.ai.clock, f.events, f.faults);
        coordinator = std::make_unique<DictationCoordinator>(
            DictationCoordinator::Peers{f.appState, *hotkey, *pointer, *preference, *f.pipeline, *f.focused, modes,
                                        *f.permissions},
            f.settings, f.events, f.faults);
    }

    [[nodiscard]] bool ready() const { return coordinator != nullptr; }

    // Alt+Space down and up, each handled by the coordinator on its next turn.
    void pressHotkey()
    {
        input.press(altKey);
        input.press(spaceKey);
        settle();
    }
    void releaseHotkey()
    {
        input.release(spaceKey);
        input.release(altKey);
        settle();
    }

    // The pointer gesture in steps: a quick click, then the second press held, dragged, let go.
    void doublePress()
    {
        input.pressButton(1, origin);
        input.releaseButton(1, origin);
        f.ai.clock.advance(50);
        input.pressButton(1, origin);
        settle();
    }
    void hold(qint64 ms)
    {
        for (qint64 held = 0; held < ms; held += 50) {
            f.ai.clock.advance(std::min<qint64>(50, ms - held));
            settle();
        }
    }
    void drag(QPoint to)
    {
        pointerAt = to;
        input.move(to);
        settle();
    }
    void letGo()
    {
        input.releaseButton(1, pointerAt);
        settle();
    }

    // Handlers run a turn after their trigger; the recorder start they cause needs another.
    void settle()
    {
        f.settle();
        f.settle();
    }

    // Lets the capture reach transcription and its delivery.
    [[nodiscard]] bool deliverOne()
    {
        f.ai.clock.advance(VoicePipeline::manualHandoffMs);
        return f.waitForDeliveries(1);
    }

    // Input monitoring granted or revoked, as the desktop's next answer says.
    void setInputMonitoring(bool granted)
    {
        f.probe.listenPreflight = granted;
        f.probe.listenCheck = granted ? PermissionProbe::ListenEventAccess::Granted
                                      : PermissionProbe::ListenEventAccess::Denied;
        f.permissions->forceRefresh();
    }

    [[nodiscard]] int registrations() const { return int(f.withStep(u"hotkey_registered"_s).size()); }

    PipelineFixture f;
    ScriptedRawInput input;
    ScriptedSleepWakeMonitor power;
    KeyboardDictationMode modes;
    std::unique_ptr<HotkeyService> hotkey;
    std::unique_ptr<HotkeyPreferenceService> preference;
    std::unique_ptr<PointerActivationService> pointer;
    std::unique_ptr<DictationCoordinator> coordinator;
    QPoint origin{300, 200};
    QPoint pointerAt = origin;
};

// What is live when the hotkey is pressed.
enum class Before { Idle, WakeWordListening, Processing, ResultShown, ErrorShown, StartBlocked };
}
Q_DECLARE_METATYPE(Before)

class DictationCoordinatorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<CoordinatorWorld> w;

private Q_SLOTS:
    void init()
    {
        w = std::make_unique<CoordinatorWorld>();
        QVERIFY(w->ready());
        w->coordinator->start();
    }
    void cleanup() { w.reset(); }

    // Press to release is one push-to-talk session, processed and delivered as a hotkey session,
    // with both routing events carrying the host, the phase and the listening modes.
    void hotkeyHoldIsOneSession()
    {
        w->f.settings.set(GlobalListenMode::setting, u"wake_word"_s);
        w->pressHotkey();
        QVERIFY(w->f.phase().is(DictationPhase::Kind::listening));
        QCOMPARE(w->f.pipeline->sessionActivationSource(), u"hotkey"_s);
        QVERIFY(!w->f.appState.dictationPanelSuppressed());
        QVERIFY(w->f.recorder.isRecording());

        w->f.ai.clock.advance(1000);
        w->releaseHotkey();
        QCOMPARE(w->f.phase(), DictationPhase::processing());
        QVERIFY(w->deliverOne());
        QCOMPARE(w->f.delivery.delivered.first().dictation.activationSource, u"hotkey"_s);

        const auto pressed = w->f.withStep(u"hotkey_press_routed"_s);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().kind, EventKind::perfStep);
        QCOMPARE(pressed.first().host, QString::fromLatin1(PipelineFixture::kHost));
        QCOMPARE(pressed.first().payload,
                 (QVariantMap{{u"step"_s, u"hotkey_press_routed"_s},
                              {u"phase"_s, u"idle"_s},
                              {u"global_mode"_s, u"wake_word"_s},
                              {u"effective_mode"_s, u"keyboard"_s},
                              {u"pipeline_started"_s, true}}));
        const auto released = w->f.withStep(u"hotkey_release_routed"_s);
        QCOMPARE(released.size(), 1);
        QVERIFY(released.first().payload.value(u"phase"_s).toString().startsWith(u"listening"_s));
        QVERIFY(w->f.withStep(u"hotkey_press_ignored_active_phase"_s).isEmpty());
    }

    void globalModeReadsTheSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("mode");
        QTest::newRow("nothing stored") << QVariant() << u"keyboard"_s;
        QTest::newRow("always on") << QVariant(u"always_on"_s) << u"always_on"_s;
        QTest::newRow("the older continuous") << QVariant(u"continuous"_s) << u"always_on"_s;
        QTest::newRow("unknown text") << QVariant(u"loud"_s) << u"keyboard"_s;
    }
    void globalModeReadsTheSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, mode);
        if (stored.isValid())
            w->f.settings.setValue(GlobalListenMode::setting.name(), stored);
        QCOMPARE(rawValue(GlobalListenMode::current(w->f.settings)), mode);
    }

    // A press while a session listens or processes is dropped, and its release still stops what
    // listens; a result or an error on show does not hold a new session back; a start the
    // pipeline refuses is logged twice and its release changes nothing.
    void pressWhileSomethingIsLive_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<DictationPhase::Kind>("afterRelease");

        const QStringList ignored{u"hotkey_press_ignored_active_phase"_s, u"hotkey_release_routed"_s};
        const QStringList started{u"hotkey_press_routed"_s, u"hotkey_release_routed"_s};
        QTest::newRow("a wake-word session listens") << Before::WakeWordListening << ignored
                                                     << DictationPhase::Kind::processing;
        QTest::newRow("a session processes") << Before::Processing << ignored << DictationPhase::Kind::processing;
        QTest::newRow("a result on show") << Before::ResultShown << started << DictationPhase::Kind::processing;
        QTest::newRow("an error on show") << Before::ErrorShown << started << DictationPhase::Kind::processing;
        QTest::newRow("the pipeline refuses")
            << Before::StartBlocked
            << QStringList{u"hotkey_press_routed"_s, u"hotkey_press_start_refused"_s, u"hotkey_release_routed"_s}
            << DictationPhase::Kind::idle;
    }
    void pressWhileSomethingIsLive()
    {
        QFETCH(Before, before);
        QFETCH(QStringList, steps);
        QFETCH(DictationPhase::Kind, afterRelease);

        PipelineFixture &f = w->f;
        VoicePipeline::StartRequest wakeWord;
        wakeWord.activationSource = u"wake_word"_s;
        switch (before) {
        case Before::Idle:
            break;
        case Before::WakeWordListening:
            QVERIFY(f.startSession(wakeWord));
            w->settle();
            break;
        case Before::Processing: {
            // The backend keeps the transcription back, so the session is still processing when
            // the next press comes, however fast the upload.
            LoopbackBackend::Reply held = LoopbackBackend::Reply::json(200, {});
            held.hold = true;
            f.answerTranscriptionsWith(held);
            QVERIFY(f.startSession());
            w->settle();
            f.ai.clock.advance(1000);
            f.pipeline->stop(VoicePipeline::StopTrigger::manual);
            break;
        }
        case Before::ResultShown:
            f.appState.setDictationPhase(DictationPhase::result(u"earlier"_s, u"Earlier."_s));
            break;
        case Before::ErrorShown:
            f.appState.setDictationPhase(DictationPhase::error(u"No speech heard"_s));
            break;
        case Before::StartBlocked:
            f.peers.blocked = true;
            break;
        }
        const int startsBefore = f.recorder.starts;
        const QString sourceBefore = f.pipeline->sessionActivationSource();

        w->pressHotkey();
        const bool ignored = steps.first() == u"hotkey_press_ignored_active_phase"_s;
        QCOMPARE(f.recorder.starts, startsBefore + (ignored || before == Before::StartBlocked ? 0 : 1));
        QCOMPARE(f.pipeline->sessionActivationSource(), ignored ? sourceBefore : u"hotkey"_s);
        f.ai.clock.advance(1000);
        w->releaseHotkey();
        w->settle();

        QStringList logged;
        for (const QString &step : f.events.steps()) {
            if (step.startsWith(u"hotkey_press"_s) || step.startsWith(u"hotkey_release"_s))
                logged << step;
        }
        QCOMPARE(logged, steps);
        QCOMPARE(f.phase().kind(), afterRelease);
        if (before == Before::StartBlocked)
            QCOMPARE(f.withStep(u"hotkey_press_routed"_s).first().payload.value(u"pipeline_started"_s), QVariant(false));
    }

    // A press the pipeline refuses says why, in the message a user reads and in the payload: signed
    // out, a required permission (which one, in what state) or the update the version gate asks for.
    void refusedPressSaysWhy_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariantMap>("details");
        QTest::newRow("signed out") << u"signed_out"_s << QVariantMap{{u"reason"_s, u"signed_out"_s}};
        QTest::newRow("microphone denied")
            << u"microphone"_s
            << QVariantMap{{u"reason"_s, u"missing_permission"_s}, {u"permission"_s, u"microphone"_s},
                           {u"status"_s, u"denied"_s}};
        QTest::newRow("update required") << u"update"_s << QVariantMap{{u"reason"_s, u"update_required"_s}};
    }
    void refusedPressSaysWhy()
    {
        QFETCH(QString, refusal);
        QFETCH(QVariantMap, details);
        PipelineFixture &f = w->f;
        if (refusal == u"signed_out"_s)
            f.peers.signedIn = false;
        else if (refusal == u"microphone"_s)
            f.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        else
            f.peers.blocked = true;

        w->pressHotkey();
        w->releaseHotkey();
        const auto refused = f.withStep(u"hotkey_press_start_refused"_s);
        QCOMPARE(refused.size(), 1);
        const QString reason = details.value(u"reason"_s).toString();
        QCOMPARE(refused.first().message, u"Hotkey press ignored: pipeline refused start ("_s + reason + u')');
        QVariantMap expected = details;
        expected.insert(u"step"_s, u"hotkey_press_start_refused"_s);
        expected.insert(u"phase"_s, u"idle"_s);
        QCOMPARE(refused.first().payload, expected);
    }

    // The gesture's four steps drive one session with the pointer's source: a silent start, shown
    // at the commit, then processed on release; or thrown away when abandoned before the commit.
    void pointerGesture_data()
    {
        QTest::addColumn<qint64>("holdMs");
        QTest::addColumn<QPoint>("dragTo");
        QTest::addColumn<bool>("delivered");

        QTest::newRow("held past the commit") << qint64(1000) << QPoint() << true;
        QTest::newRow("dragged far after the commit") << qint64(1000) << QPoint(900, 700) << true;
        QTest::newRow("released before the commit") << qint64(400) << QPoint() << false;
        QTest::newRow("dragged before the commit") << qint64(400) << QPoint(310, 200) << false;
    }
    void pointerGesture()
    {
        QFETCH(qint64, holdMs);
        QFETCH(QPoint, dragTo);
        QFETCH(bool, delivered);
        PipelineFixture &f = w->f;

        w->doublePress();
        w->hold(PointerActivationService::preCaptureDelayMs);
        QVERIFY(f.phase().is(DictationPhase::Kind::listening));
        QCOMPARE(f.pipeline->sessionActivationSource(), u"pointer_double_press_hold"_s);
        QVERIFY(f.appState.dictationPanelSuppressed());
        QVERIFY(w->coordinator->pointerOwnsSession());

        w->hold(holdMs - PointerActivationService::preCaptureDelayMs);
        QCOMPARE(w->coordinator->pointerCommitted(), delivered);
        QCOMPARE(f.appState.dictationPanelSuppressed(), !delivered);
        if (!dragTo.isNull())
            w->drag(dragTo);
        w->letGo();
        QVERIFY(!w->coordinator->pointerOwnsSession());
        QCOMPARE(f.recorder.starts, 1);
        if (delivered) {
            QCOMPARE(f.phase(), DictationPhase::processing());
            QVERIFY(w->deliverOne());
            QCOMPARE(f.delivery.delivered.first().dictation.activationSource, u"pointer_double_press_hold"_s);
        } else {
            QCOMPARE(f.phase(), DictationPhase::idle());
            QCOMPARE(f.recorder.cancels, 1);
            f.ai.clock.advance(VoicePipeline::manualHandoffMs + VoicePipeline::processingWatchdogMs);
            QVERIFY(f.delivery.delivered.isEmpty());
        }
    }

    // Let go before the pre-capture, the gesture never starts a session: its cancel finds the
    // coordinator free.
    void quickDoublePressStartsNothing()
    {
        w->doublePress();
        w->hold(100);
        w->letGo();
        w->hold(1000);
        QCOMPARE(w->f.recorder.starts, 0);
        QCOMPARE(w->f.recorder.cancels, 0);
        QCOMPARE(w->f.phase(), DictationPhase::idle());
    }

    // A pointer start the pipeline refuses leaves the coordinator free: the commit and the release
    // that follow touch nothing.
    void refusedPointerStartIsIgnored()
    {
        PipelineFixture &f = w->f;
        f.peers.blocked = true;
        w->doublePress();
        w->hold(1000);
        w->letGo();
        QCOMPARE(f.recorder.starts, 0);
        QVERIFY(!w->coordinator->pointerOwnsSession());
        QVERIFY(!w->coordinator->pointerCommitted());
        QCOMPARE(f.recorder.cancels, 0);
        QCOMPARE(f.phase(), DictationPhase::idle());
    }

    // The hotkey is registered again, once, with the preset in force, whenever the preset or the
    // input-monitoring status changes and after every wake.
    void registersAgain_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("presetID");
        QTest::newRow("preset changed") << u"preset"_s << u"f6"_s;
        QTest::newRow("input monitoring revoked") << u"permission"_s << u"option-space"_s;
        QTest::newRow("woke from sleep") << u"wake"_s << u"option-space"_s;
    }
    void registersAgain()
    {
        QFETCH(QString, cause);
        QFETCH(QString, presetID);
        PipelineFixture &f = w->f;
        QCOMPARE(w->registrations(), 1);
        // The status in force at start, published again, is no change.
        f.permissions->forceRefresh();
        w->settle();
        QCOMPARE(w->registrations(), 1);

        if (cause == u"preset"_s) {
            w->preference->set(presetNamed(presetID));
        } else if (cause == u"permission"_s) {
            w->setInputMonitoring(false);
        } else {
            w->power.sleep();
            w->power.wake();
        }
        w->settle();
        QCOMPARE(w->registrations(), 2);
        const HotkeyPreset expected = presetNamed(presetID);
        QCOMPARE(w->hotkey->keyCode(), expected.keyCode);
        QCOMPARE(w->hotkey->modifiers(), expected.modifiersRaw);
        w->settle();
        QCOMPARE(w->registrations(), 2);
    }

    // A grant that finds the hotkey already hearing the keys (the launch registered it before the
    // desktop's answers came in) registers nothing, even with the press of the first dictation on
    // its way; a hotkey that could not hear them is registered again.
    void aGrantRegistersOnlyAHotkeyThatCannotHear()
    {
        PipelineFixture &f = w->f;
        w->setInputMonitoring(false);
        w->settle();
        QCOMPARE(w->registrations(), 2);
        QVERIFY(w->hotkey->hasGlobalMonitor());

        w->setInputMonitoring(true);
        w->input.press(altKey);
        w->input.press(spaceKey);
        w->settle();
        QCOMPARE(w->registrations(), 2);
        QVERIFY(f.phase().is(DictationPhase::Kind::listening));
        w->releaseHotkey();
        QCOMPARE(w->registrations(), 2);

        // Revoked while the desktop's input could not be observed: the grant registers again.
        w->input.available = false;
        w->setInputMonitoring(false);
        w->settle();
        QCOMPARE(w->registrations(), 3);
        QVERIFY(!w->hotkey->hasGlobalMonitor());
        w->input.available = true;
        w->setInputMonitoring(true);
        w->settle();
        QCOMPARE(w->registrations(), 4);
        QVERIFY(w->hotkey->hasGlobalMonitor());
    }

    // The input-monitoring status changing while the hotkey is held leaves that dictation running:
    // the hotkey is registered again once it is released, and only then: the next press and
    // release register nothing.
    void aPermissionChangeMidHoldWaitsForTheRelease()
    {
        PipelineFixture &f = w->f;
        w->pressHotkey();
        QVERIFY(f.phase().is(DictationPhase::Kind::listening));
        w->setInputMonitoring(false);
        w->settle();
        QVERIFY(f.phase().is(DictationPhase::Kind::listening));
        QCOMPARE(w->registrations(), 1);

        w->releaseHotkey();
        QCOMPARE(w->registrations(), 2);
        w->settle();
        QCOMPARE(w->registrations(), 2);

        w->pressHotkey();
        w->releaseHotkey();
        QCOMPARE(w->registrations(), 2);
    }

    // The same when the status changes just before a press the coordinator has not had its turn
    // for yet: the hotkey is already down, and registering again then would cut the dictation it
    // is starting to a fraction of a second.
    void aPermissionChangeQueuedBeforeAPressWaitsForTheRelease()
    {
        PipelineFixture &f = w->f;
        w->setInputMonitoring(false);
        w->input.press(altKey);
        w->input.press(spaceKey);
        w->settle();
        QVERIFY(f.phase().is(DictationPhase::Kind::listening));
        QCOMPARE(w->registrations(), 1);

        w->releaseHotkey();
        QCOMPARE(w->registrations(), 2);
    }

    // Changing the preset while the hotkey is held ends that session instead of leaving it to
    // listen until its length cap; the new hotkey then works on its own.
    void presetChangeMidHoldEndsTheSession()
    {
        PipelineFixture &f = w->f;
        w->pressHotkey();
        QVERIFY(f.phase().is(DictationPhase::Kind::listening));
        f.ai.clock.advance(1000);

        w->preference->set(presetNamed(u"control-space"_s));
        w->settle();
        QCOMPARE(f.phase(), DictationPhase::processing());
        QVERIFY(w->deliverOne());
        // The old keys going up later find no hold.
        w->releaseHotkey();
        QCOMPARE(f.withStep(u"hotkey_release_routed"_s).size(), 1);

        f.ai.clock.advance(VoicePipeline::resultFadeMs);
        w->input.press(controlKey);
        w->input.press(spaceKey);
        w->settle();
        QVERIFY(f.phase().is(DictationPhase::Kind::listening));
        QCOMPARE(f.withStep(u"hotkey_press_routed"_s).size(), 2);
    }

    // Stopping cancels a pointer session and lets go of both triggers; starting again later
    // subscribes once, however often it is called.
    void stopAndStartAgain()
    {
        PipelineFixture &f = w->f;
        w->doublePress();
        w->hold(300);
        QVERIFY(w->coordinator->pointerOwnsSession());
        QVERIFY(w->input.isObserving());

        w->coordinator->stop();
        QCOMPARE(f.phase(), DictationPhase::idle());
        QCOMPARE(f.recorder.cancels, 1);
        QVERIFY(!w->coordinator->pointerOwnsSession() && !w->coordinator->pointerCommitted());
        QVERIFY(!w->input.isObserving());
        QVERIFY(!w->hotkey->isRegistered());
        w->letGo();
        w->pressHotkey();
        w->releaseHotkey();
        QCOMPARE(f.recorder.starts, 1);

        w->coordinator->start();
        w->coordinator->start();
        QCOMPARE(w->input.starts - w->input.stops, 2); // the hotkey and the pointer, once each
        w->pressHotkey();
        QCOMPARE(f.recorder.starts, 2);
        QCOMPARE(f.withStep(u"hotkey_press_routed"_s).size(), 1);
    }
};

QTEST_GUILESS_MAIN(DictationCoordinatorTest)
#include "tst_dictation_coordinator.moc"

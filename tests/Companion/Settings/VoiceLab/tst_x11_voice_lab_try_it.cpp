// The Voice Lab's test dictation on the run's X server: the pane in a window, a real pipeline
// against the loopback backend, real delivery over the display's clipboard and keys, and a target
// window of its own in front as the session's host. The row's test shows what was heard and
// polished, pastes nothing into the target and leaves the polished text on the clipboard; a hotkey
// session right after does paste into the same window, and does not show in the row.
#include "../SettingsWindow.h"
#include "support/BuildTree.h"

#include "Companion/Settings/SettingsPaneSettings.h"
#include "DesignSystem/NolvarFonts.h"
#include "Health/GlobalListenMode.h"
#include "Models/AppContextService.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Roads/Context/DictionaryAutoLearnService.h"
#include "Voice/Roads/Delivery/DictationDeliveryService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "support/KeyboardDictationMode.h"
#include "support/PipelineFixture.h"
#include "support/ScriptedUiEnvironment.h"
#include "support/X11DeliveryStack.h"

#include <QScopeGuard>
#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/CompanionSettings.h"

using namespace Qt::StringLiterals;
using Kind = DictationPhase::Kind;

// One session is started by clicking the row's button and the next by calling the pipeline
// directly, and both end in the same delivery service, so what differs in the target comes from
// how each session was started. Two sets of objects meet here: the inherited display stack
// supplies the real workspace, paste service and clipboard, while the pipeline fixture supplies
// the recorder, transcripts, phase and a clock moved by hand. The service slots join them to the
// window, so they are filled before it loads. The second session relies on the first having
// returned to idle.
class TestX11VoiceLabTryIt : public QObject, X11DeliveryStack
{
    Q_OBJECT

    static QString targetProgram() { return BuildTree::path(NOLVAR_DELIVERY_TARGET_APP); }

private Q_SLOTS:
    // Skipping here skips the whole class, so without a display the test is reported as skipped,
    // not failed. The display has to be open before the test body runs, because that dereferences
    // the inherited workspace, settings and paste service.
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(openDisplay(History::kept));
        NolvarFonts::registerBundled();
    }

    void tryItStaysInTheLabWhileTheHotkeyPastes()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        // The delivery chain runs on the system clock, unlike the pipeline's sessions, which are
        // moved on through the fixture's clock. Advancing that clock does not hurry the real
        // paste, hence the real-time waits on the clipboard and the target.
        HostActivation activation(*m_workspace, Clock::system());
        PostActionResolver postActions(*m_settings, PerAppPostActionSource::unconfigured());
        TextDeliveryRoad road(activation, *m_paste, postActions, Clock::system());
        AppContextService appContext(store.container(), Clock::system());
        DictionaryAutoLearnService autoLearn(store.container(), Clock::system());
        DictationRecordWriter records(store.container(), Clock::system(), m_eventLog, m_faults);
        RecordingAnalyticsSink analytics;
        DictationDeliveryService delivery(DictationDeliveryService::Peers{road, *m_paste, activation, postActions,
                                                                          *m_workspace, appContext, autoLearn, records,
                                                                          analytics, [] { return true; }},
                                          *m_settings, Clock::system(), m_eventLog, m_faults);
        PipelineFixture f;
        // The fixture is declared after the delivery service it is given, so it is destroyed
        // first.
        QVERIFY(f.start(nullptr, &delivery));

        Target target(u"nolvar-voice-lab-target"_s, targetProgram());
        const QString host = openTarget(target);
        QCOMPARE(host, u"nolvar-voice-lab-target"_s);
        // The session's host is the target window.
        f.workspace.addApplication({host, u"Target"_s, target.pid(), m_workspace->frontmostApplication()->window});
        // The fixture has its own workspace, separate from the display's. It is given the real
        // target's pid and window and told that the target is in front, so both name the same
        // host.
        f.workspace.bringToFront(host);

        UITrace trace(f.events);
        ScriptedUiEnvironment environment;
        KeyboardDictationMode modes;
        f.settings.set(SettingsPaneSettings::selectedPane, u"voiceLab"_s);
        GlobalListenMode::setCurrent(f.settings, AlwaysListenMode::Keyboard);
        ServiceSlot<SettingsStore>::set(&f.settings);
        ServiceSlot<UITrace>::set(&trace);
        ServiceSlot<UiEnvironment>::set(&environment);
        ServiceSlot<AppState>::set(&f.appState);
        ServiceSlot<VoicePipeline>::set(f.pipeline.get());
        ServiceSlot<PermissionWatcherService>::set(f.permissions.get());
        ServiceSlot<PasteService>::set(m_paste.get());
        ServiceSlot<DictationModeController>::set(&modes);
        // Declared after the objects in the slots and before the window, so on any exit, a failed
        // check included, the window goes first, then the slots are emptied, then the objects die.
        const auto unset = qScopeGuard([] {
            ServiceSlot<SettingsStore>::set(nullptr);
            ServiceSlot<UITrace>::set(nullptr);
            ServiceSlot<UiEnvironment>::set(nullptr);
            ServiceSlot<AppState>::set(nullptr);
            ServiceSlot<VoicePipeline>::set(nullptr);
            ServiceSlot<PermissionWatcherService>::set(nullptr);
            ServiceSlot<PasteService>::set(nullptr);
            ServiceSlot<DictationModeController>::set(nullptr);
        });

        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"tryItButton"_s));
        QCOMPARE(window.text(u"tryItState"_s), u"READY"_s);

        f.answerTranscripts(u"lab words only"_s);
        window.click(u"tryItButton"_s);
        QTRY_VERIFY(f.recorder.isRecording());
        QCOMPARE(f.pipeline->sessionActivationSource(), u"voicelab_test_keyboard"_s);
        QTRY_COMPARE(window.text(u"tryItState"_s), u"LISTENING"_s);
        f.ai.clock.advance(1000);
        // The same button ends the session it started. The fixture's clock then has to be moved
        // past the manual handoff before a result can be expected.
        window.click(u"tryItButton"_s);
        f.ai.clock.advance(VoicePipeline::manualHandoffMs);
        QTRY_VERIFY_WITH_TIMEOUT(f.phase().is(Kind::result), 20000);
        // Kept now, because the second session replaces the phase and the row is compared with
        // this text again at the end.
        const QString polished = f.phase().polished();
        QVERIFY(!polished.isEmpty());
        QTRY_VERIFY(window.shows(u"tryItResult"_s));
        QCOMPARE(window.text(u"tryItHeard"_s), u"lab words only"_s);
        QCOMPARE(window.text(u"tryItPolished"_s), polished);
        QTRY_COMPARE(m_pasteboard->text(), std::optional(polished));
        // Absence can only be checked for a bounded time, here one second. The later wait for the
        // same kind of line shows that the target does report a paste.
        QVERIFY(!target.waitForLine(u"plain:"_s + polished, 1000));
        window.grab(u"voicelab-try-it"_s);

        // The hotkey's session goes into the same window for real, and the row keeps its own.
        f.ai.clock.advance(DictationDeliveryService::fadeDelayMs);
        QTRY_VERIFY(f.phase().is(Kind::idle));
        // A different transcript from the first, so if this session reached the row, the heard
        // text would no longer read "lab words only".
        f.answerTranscripts(u"typed by the hotkey"_s);
        VoicePipeline::StartRequest hotkey;
        hotkey.activationSource = u"hotkey"_s;
        QVERIFY(f.startSession(hotkey));
        QTRY_VERIFY(f.recorder.isRecording());
        f.ai.clock.advance(1000);
        f.pipeline->stop(VoicePipeline::StopTrigger::manual);
        f.ai.clock.advance(VoicePipeline::manualHandoffMs);
        QTRY_VERIFY_WITH_TIMEOUT(f.phase().is(Kind::result), 20000);
        const QString pasted = f.phase().polished();
        // On failure the message lists the lines the target did report, joined by bars.
        QVERIFY2(target.waitForLine(u"plain:"_s + pasted, 10000), qPrintable(target.lines.join(u" | "_s)));
        QCOMPARE(window.text(u"tryItState"_s), u"DONE"_s);
        QCOMPARE(window.text(u"tryItHeard"_s), u"lab words only"_s);
        QCOMPARE(window.text(u"tryItPolished"_s), polished);
    }
};

QTEST_MAIN(TestX11VoiceLabTryIt)
#include "tst_x11_voice_lab_try_it.moc"

// The Voice Lab and the voice enrolment wizard in a window, from the real modules: the mode tabs
// switch only through the listening-mode controller and show its refusal, the live panel follows
// the stored mode, a screen reader hears the echo switch as it is drawn, and the wizard opened
// from the Voice pane walks from its welcome to a built voiceprint over scripted recorder and
// voiceprint services.
#include "../SettingsWindow.h"
#include "../SettingsWorld.h"

#include "Companion/Settings/SettingsPaneSettings.h"
#include "DesignSystem/NolvarFonts.h"
#include "Health/GlobalListenMode.h"
#include "Platform/Permissions/Permission.h"
#include "Voice/Shared/RecorderSettings.h"
#include "support/ScriptedEchoCanceller.h"
#include "support/ScriptedVoiceEnrollmentServices.h"

#include <QAccessible>
#include <QScopeGuard>

#include <QDir>
#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/CompanionSettings.h"

using namespace Qt::StringLiterals;

class TestVoiceLabViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    // What a screen reader hears of the echo switch is the state it is drawn in: on or off as
    // stored, and why it is off limits where the sound server has no echo cancellation.
    void aScreenReaderHearsTheEchoSwitchAsDrawn_data()
    {
        QTest::addColumn<bool>("echoAvailable");
        QTest::addColumn<bool>("echoOn");
        QTest::newRow("off limits") << false << true;
        QTest::newRow("on") << true << true;
        QTest::newRow("off") << true << false;
    }
    void aScreenReaderHearsTheEchoSwitchAsDrawn()
    {
        QFETCH(bool, echoAvailable);
        QFETCH(bool, echoOn);
        QAccessible::setActive(true);
        SettingsWorld world;
        ScriptedEchoCanceller canceller;
        if (echoAvailable)
            canceller.source = EchoCanceller::Source{u"echo_cancelled_mic"_s, true};
        ServiceSlot<EchoCanceller>::set(&canceller);
        const auto unset = qScopeGuard([] { ServiceSlot<EchoCanceller>::set(nullptr); });
        world.settings.set(SettingsPaneSettings::selectedPane, u"voiceLab"_s);
        world.settings.set(RecorderSettings::hotkeyEchoCancellation, echoOn);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"echoCancellationRow"_s));
        QTRY_COMPARE(window.shows(u"toggleUnavailable"_s), !echoAvailable);

        QQuickItem *toggle = CompanionWorld::findItem(window.find(u"echoCancellationRow"_s), u"toggle"_s);
        QAccessibleInterface *echo = QAccessible::queryAccessibleInterface(toggle);
        QVERIFY(echo);
        QCOMPARE(echo->text(QAccessible::Name), u"Cancel echo from speakers"_s);
        QVERIFY(echo->state().checkable);
        QCOMPARE(bool(echo->state().checked), echoOn);
        if (!echoAvailable) {
            QCOMPARE(echo->text(QAccessible::Description), canceller.refusal);
            return;
        }
        QVERIFY(echo->text(QAccessible::Description).startsWith(u"Stops Nolvar hearing"_s));
        window.clickAt(toggle);
        QTRY_COMPARE(world.settings.get(RecorderSettings::hotkeyEchoCancellation), !echoOn);
        QCOMPARE(bool(echo->state().checked), !echoOn);
    }

    void tabsSwitchOnlyThroughTheController()
    {
        SettingsWorld world;
        world.settings.set(SettingsPaneSettings::selectedPane, u"voiceLab"_s);
        world.modes.refusal = u"Always-on mode REQUIRES a voiceprint."_s;
        world.probe.accessibility = false;
        world.refreshPermissions();
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"voiceLabPane"_s));
        QVERIFY(window.shows(u"keyboardPanel"_s));
        QVERIFY(window.text(u"modeBlurb"_s).startsWith(u"Hold "_s));
        QVERIFY(!window.shows(u"modeBlocker"_s));
        const auto row = [](Permission permission) {
            return u"modeBlockerPermission:%1"_s.arg(static_cast<int>(permission));
        };
        QVERIFY(!window.shows(row(Permission::Accessibility)));

        window.click(u"segment:2"_s);
        QTRY_VERIFY(window.shows(u"modeBlocker"_s));
        QCOMPARE(window.text(u"modeBlocker"_s), world.modes.refusal);
        // Under the refusal, what the keyboard mode still lacks; a permission read as granted has no row.
        QTRY_VERIFY(window.shows(row(Permission::Accessibility)));
        QVERIFY(!window.find(row(Permission::Microphone)));
        QVERIFY(!window.find(row(Permission::SpeechRecognition)));
        window.clickAt(CompanionWorld::findItem(window.find(row(Permission::Accessibility)), u"rowAction"_s));
        QTRY_COMPARE(world.probe.accessibilityPrompts + world.probe.openedSettings.size(), 1);
        QCOMPARE(world.modes.switchRequests, QList<AlwaysListenMode>{AlwaysListenMode::AlwaysOn});
        QCOMPARE(window.find(u"modePicker"_s)->property("selection").toString(), u"keyboard"_s);
        QVERIFY(window.shows(u"keyboardPanel"_s));
        window.grab(u"voicelab-refused"_s);

        world.modes.refusal.clear();
        window.click(u"segment:1"_s);
        QTRY_VERIFY(window.shows(u"wakeWordPanel"_s));
        QVERIFY(!window.shows(u"modeBlocker"_s));
        QCOMPARE(world.settings.string(GlobalListenMode::setting.name()), u"wake_word"_s);
        // Without a voice profile any voice can wake it, and the panel says so.
        QVERIFY(window.find(u"wakeState"_s));
        // Each count is said in its plural form.
        QCOMPARE(window.text(u"wakeCounters"_s), u"0 matches · 0 partial transcripts · 0 audio buffers"_s);
        QVERIFY(window.shows(u"eventRibbon"_s));
        QVERIFY(window.shows(u"placeholder:Listening"_s));
        window.grab(u"voicelab-wake"_s);
    }

    // The tuning shows the values in force without writing them, a chosen device can be unpinned,
    // and the verification limits open behind their disclosure and reset only after confirmation.
    void tuningShowsTheValuesInForceAndResetsBehindAConfirmation()
    {
        SettingsWorld world;
        world.settings.set(SettingsPaneSettings::selectedPane, u"voiceLab"_s);
        GlobalListenMode::setCurrent(world.settings, AlwaysListenMode::AlwaysOn);
        world.settings.setValue(u"nolvar.tuning.hnrLow.auto"_s, 4.5);
        const QStringList before = world.settings.keys();
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"alwaysOnTuning"_s));
        QVERIFY(window.shows(u"tryItRow"_s));
        QVERIFY(window.shows(u"wakeRecognition"_s));
        QVERIFY(!window.shows(u"keyboardTuning"_s));
        QCOMPARE(window.text(u"sliderValue:nolvar.vad.appleThreshold"_s), u"0.30"_s);
        QCOMPARE(window.text(u"sliderValue:nolvar.voicedFloorDb"_s), u"-42 dB"_s);
        QCOMPARE(window.text(u"sliderValue:nolvar.voice.recognizerStallTimeoutSec"_s), u"12 s"_s);
        QCOMPARE(window.text(u"sliderValue:nolvar.speakerThreshold"_s), u"0.74"_s);
        QCOMPARE(window.text(u"micSourceDevice"_s), u"System default"_s);
        QVERIFY(!window.shows(u"micSourceUnpin"_s));
        QVERIFY(!window.find(u"advancedContent"_s));
        window.grab(u"voicelab-always-on-tuning"_s);

        window.click(u"disclosure:Advanced"_s);
        QTRY_VERIFY(window.shows(u"advancedContent"_s));
        QCOMPARE(window.text(u"sliderValue:nolvar.tuning.hnrLow"_s), u"4.5 dB"_s);
        QCOMPARE(world.settings.keys(), before);

        world.settings.setValue(u"nolvar.tuning.hnrLow"_s, 2.0);
        QTRY_COMPARE(window.text(u"sliderValue:nolvar.tuning.hnrLow"_s), u"2.0 dB"_s);
        window.click(u"resetAdvanced"_s);
        QTRY_VERIFY(window.shows(u"resetAdvancedCancel"_s));
        window.click(u"resetAdvancedCancel"_s);
        QTRY_VERIFY(!window.shows(u"resetAdvancedCancel"_s));
        QCOMPARE(world.settings.real(u"nolvar.tuning.hnrLow"_s), 2.0);
        window.click(u"resetAdvanced"_s);
        QTRY_VERIFY(window.shows(u"resetAdvancedConfirm"_s));
        window.click(u"resetAdvancedConfirm"_s);
        QTRY_VERIFY(!world.settings.contains(u"nolvar.tuning.hnrLow"_s));
        QTRY_COMPARE(window.text(u"sliderValue:nolvar.tuning.hnrLow"_s), u"4.5 dB"_s);

        // A device chosen in the picker carries no pin; Unpin still hands capture back to the default.
        world.devices.select(u"alsa_input.usb-Blue_Yeti"_s, true);
        QTRY_COMPARE(window.text(u"micSourceDevice"_s), u"Yeti USB Microphone"_s);
        window.click(u"micSourceUnpin"_s);
        QTRY_VERIFY(!window.shows(u"micSourceUnpin"_s));
        QCOMPARE(window.text(u"micSourceDevice"_s), u"System default"_s);
    }

    void wizardBuildsAVoiceprintFromTheVoicePane()
    {
        SettingsWorld world;
        QTemporaryDir recordings;
        ScriptedVoiceEnrollmentServices services(recordings.path());
        ServiceSlot<VoiceEnrollmentServices>::set(&services);
        world.settings.set(SettingsPaneSettings::selectedPane, u"voice"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"voicePane"_s));

        window.click(u"profileRow"_s);
        QTRY_VERIFY(window.shows(u"enrollmentFlow"_s));
        window.click(u"enrollment:start"_s);
        QTRY_VERIFY(window.shows(u"enrollmentLanguages"_s));
        window.click(u"language:en"_s);
        QTRY_VERIFY(window.find(u"enrollment:continue"_s)->isEnabled());
        window.click(u"enrollment:continue"_s);
        for (int line = 1; line <= 5; ++line) {
            QTRY_COMPARE(window.text(u"samplingCounter"_s), u"%1 / 5"_s.arg(line));
            window.click(u"enrollment:record"_s);
            QTRY_VERIFY(window.shows(u"enrollment:stop"_s));
            window.click(u"enrollment:stop"_s);
        }
        QTRY_COMPARE(window.text(u"reviewTitle"_s), u"Voiceprint built"_s);
        QCOMPARE(services.enrolments.size(), 1);
        window.grab(u"enrolment-review"_s);

        // Closing the sheet ends the wizard and leaves no recording behind.
        QTest::keyClick(&window.view, Qt::Key_Escape);
        QTRY_VERIFY(!window.find(u"enrollmentFlow"_s));
        QCOMPARE(QDir(recordings.path()).entryList(QDir::Files), QStringList());
        ServiceSlot<VoiceEnrollmentServices>::set(nullptr);
    }
};

QTEST_MAIN(TestVoiceLabViews)
#include "tst_voice_lab_views.moc"

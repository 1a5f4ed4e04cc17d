// The Voice Lab and the voice enrolment wizard in a window, from the real modules: the mode tabs
// switch only through the listening-mode controller and show its refusal, the live panel follows
// the stored mode, and the wizard opened from the Voice pane walks from its welcome to a built
// voiceprint over scripted recorder and voiceprint services.
#include "SettingsWindow.h"
#include "SettingsWorld.h"

#include "Companion/Settings/SettingsPaneSettings.h"
#include "DesignSystem/NolvarFonts.h"
#include "Health/GlobalListenMode.h"
#include "support/ScriptedVoiceEnrollmentServices.h"

#include <QDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Nolvar_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_Companion_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_Companion_SettingsPlugin)

using namespace Qt::StringLiterals;

class TestVoiceLabViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void tabsSwitchOnlyThroughTheController()
    {
        SettingsWorld world;
        world.settings.set(SettingsPaneSettings::selectedPane, u"voiceLab"_s);
        world.modes.refusal = u"Always-on mode REQUIRES a voiceprint."_s;
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"voiceLabPane"_s));
        QVERIFY(window.shows(u"keyboardPanel"_s));
        QVERIFY(window.text(u"modeBlurb"_s).startsWith(u"Hold "_s));
        QVERIFY(!window.shows(u"modeBlocker"_s));

        window.click(u"segment:2"_s);
        QTRY_VERIFY(window.shows(u"modeBlocker"_s));
        QCOMPARE(window.text(u"modeBlocker"_s), world.modes.refusal);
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
        QVERIFY(window.shows(u"eventRibbon"_s));
        QVERIFY(window.shows(u"placeholder:Listening"_s));
        window.grab(u"voicelab-wake"_s);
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

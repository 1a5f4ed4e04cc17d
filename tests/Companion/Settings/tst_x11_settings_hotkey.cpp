// The hotkey chosen in the settings sheet is the key that starts a dictation: the sheet in a window
// on the run's X server, the global hotkey watched through the server's raw input, the coordinator
// and a real dictation session over the pipeline fixture, the keys pressed with xdotool.
#include "SettingsWindow.h"

#include "Companion/Settings/SettingsServices.h"
#include "DesignSystem/NolvarFonts.h"
#include "Platform/RawInput/X11RawInputObserver.h"
#include "Platform/X11/X11Connection.h"
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Triggers/Hotkey/HotkeyService.h"
#include "Triggers/Hotkey/HotkeySettings.h"
#include "Triggers/Pointer/PointerActivationService.h"
#include "support/KeyboardDictationMode.h"
#include "support/PipelineFixture.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/Xdotool.h"

#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/CompanionSettings.h"

using namespace Qt::StringLiterals;

// Follows one choice end to end: clicks in the settings sheet store F6, the coordinator registers
// it, and a key press sent to the X server comes back through the observer and starts a recording.
// The sheet and the coordinator are joined by the fixture's settings and one preference service,
// which the sheet gets through the service slots. The order matters: the coordinator runs before
// the choice is made, and the sheet is gone before the key is pressed.
class TestX11SettingsHotkey : public QObject
{
    Q_OBJECT

    X11Connection m_connection;

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, so a run without a display does not count
        // as a failure.
        if (!m_connection.isOpen())
            QSKIP("no X display");
        NolvarFonts::registerBundled();
    }

    void chosenHotkeyStartsADictation()
    {
        PipelineFixture f;
        QVERIFY(f.start());
        X11RawInputObserver observer(m_connection);
        ScriptedSleepWakeMonitor power;
        HotkeyService hotkey(observer, power, f.events);
        HotkeyPreferenceService preference(f.settings);
        PointerActivationService pointer(observer, f.settings, f.ai.clock, f.events, f.faults);
        KeyboardDictationMode modes;
        DictationCoordinator coordinator({f.appState, hotkey, pointer, preference, *f.pipeline, *f.focused, modes,
                                          *f.permissions},
                                         f.settings, f.events, f.faults);
        // Starting registers the key preferred so far, so the wait below asks for two
        // registrations: this one and the one for F6.
        coordinator.start();
        // If F6 were already the preference, the later checks could pass without the clicks
        // changing anything.
        QVERIFY(preference.current().id != u"f6"_s);

        UITrace trace(f.events);
        ServiceSlot<SettingsStore>::set(&f.settings);
        ServiceSlot<UITrace>::set(&trace);
        ServiceSlot<HotkeyPreferenceService>::set(&preference);
        ServiceSlot<PermissionWatcherService>::set(f.permissions.get());
        ServiceSlot<DictationModeController>::set(&modes);
        // A failing QVERIFY returns early, so a guard empties the slots on every way out. Declared
        // after the services, it runs before they are destroyed.
        const auto unset = qScopeGuard([] {
            ServiceSlot<SettingsStore>::set(nullptr);
            ServiceSlot<UITrace>::set(nullptr);
            ServiceSlot<HotkeyPreferenceService>::set(nullptr);
            ServiceSlot<PermissionWatcherService>::set(nullptr);
            ServiceSlot<DictationModeController>::set(nullptr);
        });

        {
            SettingsWindow window;
            QVERIFY(window.load());
            window.click(u"hotkeyRow"_s);
            QTRY_VERIFY(window.shows(u"hotkey:f6"_s));
            window.click(u"hotkey:f6"_s);
            window.click(u"sheetDone"_s);
            QTRY_VERIFY(!window.shows(u"hotkey:f6"_s));
        }
        QCOMPARE(f.settings.get(HotkeySettings::keyCode), 97);
        // A second service built on the same settings shows that the choice was stored, not just
        // held by the live one.
        QCOMPARE(HotkeyPreferenceService(f.settings).current().id, u"f6"_s);

        // The coordinator registers the new key on its next turn.
        QTRY_VERIFY(f.withStep(u"hotkey_registered"_s).size() >= 2);
        m_connection.sync();
        // Press and release are sent separately, so the key is still held while the recording is
        // checked.
        xdotool({u"keydown"_s, u"F6"_s});
        QTRY_VERIFY(!f.withStep(u"hotkey_press_routed"_s).isEmpty());
        QTRY_VERIFY(f.recorder.isRecording());
        QCOMPARE(f.pipeline->sessionActivationSource(), u"hotkey"_s);
        xdotool({u"keyup"_s, u"F6"_s});
        QTRY_VERIFY(!f.withStep(u"hotkey_release_routed"_s).isEmpty());
        coordinator.stop();
    }
};

QTEST_MAIN(TestX11SettingsHotkey)
#include "tst_x11_settings_hotkey.moc"

// The settings screen loaded from the real modules in a window: the sidebar switching panes, the
// refusal of a mode switch shown as the controller worded it, the chips, the reset confirmation
// and the three choosers. Offscreen with the software scene graph, and under X11.
#include "SettingsWindow.h"
#include "SettingsWorld.h"

#include "Companion/Settings/SettingsPaneSettings.h"
#include "DesignSystem/NolvarFonts.h"
#include "Health/GlobalListenMode.h"
#include "Triggers/Hotkey/HotkeySettings.h"
#include "Voice/Input/Devices/AudioInputSettings.h"

#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/CompanionSettings.h"

using namespace Qt::StringLiterals;

// Every test builds its own SettingsWorld first and its SettingsWindow second, so no choice leaks
// from one test to the next and the window is destroyed before the world declared ahead of it.
// Items are looked up by object name and clicked, then both sides are checked: the stored value
// and what the screen shows. QTRY macros keep the event loop running until a change on screen
// arrives, while most stored values are compared right after the click.
class TestSettingsViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so the fonts are registered before any window
    // loads.
    void initTestCase() { NolvarFonts::registerBundled(); }

    // A stored hidden pane shows Activation until a row is clicked; each row shows its pane.
    void sidebarSwitchesPanes()
    {
        SettingsWorld world;
        // The stored pane has to be in place before load(), because the check that follows is
        // about what the window opens with.
        world.settings.set(SettingsPaneSettings::selectedPane, u"interface"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QVERIFY(window.shows(u"activationPane"_s));
        QVERIFY(world.traceMessages().filter(u"SettingsRootView"_s).size() >= 1);
        window.grab(u"activation"_s);

        window.click(u"settingsRow:voice"_s);
        QTRY_VERIFY(window.shows(u"voicePane"_s));
        // The lookup itself must come back null here, so a previous pane that can still be found
        // fails the test.
        QVERIFY(!window.find(u"activationPane"_s));
        QCOMPARE(world.settings.get(SettingsPaneSettings::selectedPane), u"voice"_s);
        window.grab(u"voice"_s);

        window.click(u"settingsRow:account"_s);
        QTRY_VERIFY(window.shows(u"pane:account"_s));
        QCOMPARE(window.text(u"paneTitle"_s), u"Account"_s);
    }

    // The scripted modes refuse while their refusal text is set and accept once it is cleared, so
    // one window goes through both outcomes.
    void modeRefusalIsShownAsWorded()
    {
        SettingsWorld world;
        world.modes.refusal = u"Microphone permission is required before switching dictation modes."_s;
        SettingsWindow window;
        QVERIFY(window.load());
        QVERIFY(!window.shows(u"modeRefusal"_s));
        window.click(u"mode:always_on"_s);
        QTRY_VERIFY(window.shows(u"modeRefusal"_s));
        QCOMPARE(window.text(u"modeRefusalText"_s), world.modes.refusal);
        // A refused click must leave the selection where it was, on the keyboard mode, and must
        // not open the group that belongs to the wake word.
        QVERIFY(window.find(u"mode:keyboard"_s)->property("isOn").toBool());
        QVERIFY(!window.shows(u"wakeWordsGroup"_s));

        world.modes.refusal.clear();
        window.click(u"mode:wake_word"_s);
        // The old refusal has to disappear with the next accepted choice; the stored mode is read
        // only after that.
        QTRY_VERIFY(!window.shows(u"modeRefusal"_s));
        QCOMPARE(world.settings.string(GlobalListenMode::setting.name()), u"wake_word"_s);
        QTRY_VERIFY(window.shows(u"wakeWordsGroup"_s));
    }

    void accessibilityAlarmAndDoublePress()
    {
        SettingsWorld world;
        world.probe.accessibility = false;
        // The probe is changed and the permissions refreshed before the window exists, so the
        // alarm is due from the first frame.
        world.refreshPermissions();
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"accessibilityAlarm"_s));
        window.click(u"accessibilityButton"_s);
        // Either result passes: the system prompt was requested, or the alarm has already gone.
        QTRY_VERIFY(world.probe.accessibilityPrompts > 0 || !window.shows(u"accessibilityAlarm"_s));

        // A row that switches in place shows a switch, not a value with a chevron that promises a sheet.
        QQuickItem *doublePress = window.find(u"doublePressRow"_s);
        QQuickItem *toggle = CompanionWorld::findItem(doublePress, u"rowSwitch"_s);
        QVERIFY(toggle && toggle->isVisible());
        QVERIFY(!CompanionWorld::findItem(doublePress, u"rowChevron"_s)->isVisible());
        QVERIFY(toggle->property("checked").toBool());
        window.click(u"doublePressRow"_s);
        // The fallback passed is the opposite of the value expected. A key that was never written
        // would read as true and fail, so this proves that false was stored. The check for true
        // further down passes false for the same reason.
        QCOMPARE(world.settings.boolean(u"nolvar.pointerActivation.doublePressHold.enabled"_s, true), false);
        QTRY_VERIFY(!toggle->property("checked").toBool());
        // A click on the switch itself is the row's.
        const QPointF onSwitch = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
        // The click goes through the view at the centre of the switch, in scene coordinates. If
        // the switch and the row both acted on it, the setting would flip twice and end at false
        // again.
        QTest::mouseClick(&window.view, Qt::LeftButton, {}, onSwitch.toPoint());
        QTRY_VERIFY(world.settings.boolean(u"nolvar.pointerActivation.doublePressHold.enabled"_s, false));
        QTRY_VERIFY(toggle->property("checked").toBool());
    }

    void hotkeySheetChoosesAndMarks()
    {
        SettingsWorld world;
        SettingsWindow window;
        QVERIFY(window.load());
        window.click(u"hotkeyRow"_s);
        QTRY_VERIFY(window.shows(u"hotkey:f5"_s));
        window.grab(u"hotkey-sheet"_s);
        QVERIFY(!window.find(u"hotkey:globe"_s)->isEnabled());
        window.click(u"hotkey:f5"_s);
        // The choice is stored by the click on the row, before the sheet is closed with Done.
        QCOMPARE(world.settings.get(HotkeySettings::keyCode), 96);
        QTRY_VERIFY(CompanionWorld::findItem(window.find(u"hotkey:f5"_s), u"checkmark"_s)->isVisible());
        window.click(u"sheetDone"_s);
        QTRY_VERIFY(!window.shows(u"hotkey:f5"_s));
        QCOMPARE(CompanionWorld::findItem(window.find(u"hotkeyRow"_s), u"rowTrailing"_s)->property("text"),
                 QVariant(u"F5"_s));
    }

    // Chips store their value; the reset asks first and then removes the tuning keys.
    void chipsAndReset()
    {
        SettingsWorld world;
        world.settings.set(SettingsPaneSettings::selectedPane, u"voice"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QVERIFY(window.shows(u"voicePane"_s));
        QQuickItem *maxRow = window.find(u"chips:maxDictation"_s);
        QVERIFY(maxRow);
        // Nothing is stored for this row yet, so chip 3 is the default; clicking chip 1 then
        // stores 120.
        QVERIFY(CompanionWorld::findItem(maxRow, u"chip:3"_s)->property("selected").toBool());
        window.clickAt(CompanionWorld::findItem(maxRow, u"chip:1"_s));
        QCOMPARE(world.settings.integer(u"nolvar.voice.maxDictationSec"_s), 120);
        // QTRY evaluates the whole expression on each attempt, so the row is found afresh and the
        // check does not depend on the earlier pointer.
        QTRY_VERIFY(CompanionWorld::findItem(window.find(u"chips:maxDictation"_s), u"chip:1"_s)->property("selected").toBool());

        // A separator stands between two rows only: the switch row alone has none.
        const auto separators = [&window] {
            int count = 0;
            // The list serves as a stack for a walk through all visual descendants of the group.
            // isVisible() also takes hidden parents into account, so a separator inside a hidden
            // row is not counted.
            QList<QQuickItem *> pending{window.find(u"acousticGroup"_s)};
            while (!pending.isEmpty()) {
                QQuickItem *item = pending.takeLast();
                count += item->objectName() == u"rowSeparator"_s && item->isVisible() ? 1 : 0;
                pending += item->childItems();
            }
            return count;
        };
        QTRY_COMPARE(separators(), 1);
        window.click(u"acousticSwitch"_s);
        // Switching the model off removes the threshold row, which takes the separator count from
        // 1 to 0.
        QTRY_VERIFY(!window.find(u"chips:acousticThreshold"_s));
        QTRY_COMPARE(separators(), 0);
        QCOMPARE(world.settings.boolean(u"nolvar.acousticV2.enabled"_s, true), false);

        window.click(u"resetRow"_s);
        QTRY_VERIFY(window.shows(u"resetConfirmButton"_s));
        window.click(u"resetCancel"_s);
        QTRY_VERIFY(!window.shows(u"resetConfirmButton"_s));
        QCOMPARE(world.settings.integer(u"nolvar.voice.maxDictationSec"_s), 120);
        window.click(u"resetRow"_s);
        QTRY_VERIFY(window.shows(u"resetConfirmButton"_s));
        window.click(u"resetConfirmButton"_s);
        // The key must be absent, not merely rewritten with its default. The acoustic switch,
        // stored as false above, has to survive the reset.
        QTRY_VERIFY(!world.settings.contains(u"nolvar.voice.maxDictationSec"_s));
        QVERIFY(world.settings.contains(u"nolvar.acousticV2.enabled"_s));
    }

    // The system default first; the choice kept; a device that arrived unannounced shows when the
    // sheet opens again.
    void microphoneSheetListsAndKeeps()
    {
        SettingsWorld world;
        world.settings.set(SettingsPaneSettings::selectedPane, u"voice"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        window.click(u"microphoneRow"_s);
        QTRY_VERIFY(window.shows(u"microphone:2"_s));
        window.grab(u"microphone-sheet"_s);
        QCOMPARE(window.find(u"microphone:0"_s)->property("title").toString(), u"System default"_s);
        QVERIFY(window.find(u"microphone:0"_s)->property("selected").toBool());
        window.click(u"microphone:2"_s);
        QCOMPARE(world.settings.get(AudioInputSettings::selectedUID), u"alsa_input.usb-Blue_Yeti"_s);
        window.click(u"sheetDone"_s);
        QTRY_VERIFY(!window.shows(u"microphone:2"_s));
        QCOMPARE(CompanionWorld::findItem(window.find(u"microphoneRow"_s), u"rowTrailing"_s)->property("text"),
                 QVariant(world.devices.currentDisplayName()));

        world.hardware.addDevice(SettingsWorld::input(u"alsa_input.usb-Rode"_s, u"Rode NT-USB"_s, AudioTransport::usb));
        window.click(u"microphoneRow"_s);
        QTRY_VERIFY(window.shows(u"microphone:3"_s));
        // The new device takes row 2 and pushes the chosen one to row 3, so the selection must
        // follow the device's UID and not its row number.
        QCOMPARE(window.find(u"microphone:2"_s)->property("title").toString(), u"Rode NT-USB"_s);
        QVERIFY(window.find(u"microphone:3"_s)->property("selected").toBool());
    }

    void languagesSheetSearchesAndToggles()
    {
        SettingsWorld world;
        world.languages.set({u"en"_s});
        world.settings.set(SettingsPaneSettings::selectedPane, u"voice"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        window.click(u"languagesRow"_s);
        QTRY_VERIFY(window.shows(u"active:en"_s));
        QCOMPARE(window.text(u"activeCaption"_s), u"ACTIVE (PRIMARY)"_s);
        window.grab(u"languages-sheet"_s);
        // Key events sent to the window reach the item with active focus, so the search field
        // needs it before the typing starts.
        window.find(u"languageSearch"_s)->forceActiveFocus();
        for (const QChar letter : u"deutsch"_s)
            QTest::keyClick(&window.view, letter.toLatin1());
        QTRY_VERIFY(window.shows(u"available:de"_s));
        QVERIFY(!window.find(u"available:fr"_s));
        window.clickAt(CompanionWorld::findItem(window.find(u"available:de"_s), u"toggle"_s));
        QCOMPARE(world.languages.languages(), (QStringList{u"en"_s, u"de"_s}));
        QTRY_VERIFY(window.shows(u"active:de"_s));
        window.clickAt(CompanionWorld::findItem(window.find(u"active:de"_s), u"pin"_s));
        // Switching a language on appends it, giving en, de; the pin moves it to the front, giving
        // de, en, and the first entry carries the primary badge.
        QCOMPARE(world.languages.languages(), (QStringList{u"de"_s, u"en"_s}));
        QTRY_VERIFY(CompanionWorld::findItem(window.find(u"active:de"_s), u"primaryBadge"_s)->isVisible());
    }
};

QTEST_MAIN(TestSettingsViews)
#include "tst_settings_views.moc"

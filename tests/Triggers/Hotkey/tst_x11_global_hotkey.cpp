// The global hotkey on a real X server, driven by xdotool: exactly one press and one release per
// hold of each preset this desktop can watch, while the window in front still gets the keys.
#include "Triggers/Hotkey/HotkeyService.h"
#include "Platform/RawInput/X11RawInputObserver.h"
#include "Platform/X11/X11Connection.h"
#include "support/DeliveryTarget.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/Xdotool.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
// How xdotool holds each preset, and the key the window should see.
struct Chord {
    QString keys;
    QString windowKey;
    // The window manager keeps some combinations for itself (openbox: Alt+Space opens the window
    // menu, which then holds the keyboard): those never reach the window, with or without the
    // hotkey, and the hotkey must see them all the same.
    bool windowManagerKeepsIt = false;
};

const QHash<QString, Chord> chords{
    {u"option-space"_s, {u"alt+space"_s, u"Space"_s, true}},
    {u"control-space"_s, {u"ctrl+space"_s, u"Space"_s}},
    {u"command-shift-space"_s, {u"ctrl+shift+space"_s, u"Space"_s}},
    {u"option-shift-space"_s, {u"alt+shift+space"_s, u"Space"_s}},
    {u"f5"_s, {u"F5"_s, u"F5"_s}},
    {u"f6"_s, {u"F6"_s, u"F6"_s}},
};
}

class TestX11GlobalHotkey : public QObject
{
    Q_OBJECT

    X11Connection m_connection;

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_connection.isOpen())
            QSKIP("no X display");
    }

    void eachPresetFiresOncePerHold_data()
    {
        QTest::addColumn<HotkeyPreset>("preset");
        for (const HotkeyPreset &preset : HotkeyPreferenceService::presets()) {
            if (preset.isAvailable())
                QTest::addRow("%s", qPrintable(preset.id)) << preset;
        }
    }
    void eachPresetFiresOncePerHold()
    {
        QFETCH(HotkeyPreset, preset);
        QVERIFY2(chords.contains(preset.id), qPrintable(preset.id));
        const Chord chord = chords.value(preset.id);
        Target target(u"hotkey-target"_s, QCoreApplication::applicationDirPath() + u"/hotkey_target_app"_s);
        QVERIFY(target.waitForLine(u"ready"_s));

        X11RawInputObserver observer(m_connection);
        ScriptedSleepWakeMonitor power;
        RecordingEventLog log;
        HotkeyService hotkey(observer, power, log);
        QSignalSpy pressed(&hotkey, &HotkeyService::pressed);
        QSignalSpy released(&hotkey, &HotkeyService::released);
        hotkey.registerHotkey(preset.keyCode, preset.modifiersRaw);
        QVERIFY(hotkey.hasGlobalMonitor());

        // Held past the auto-repeat delay.
        xdotool({u"keydown"_s, chord.keys});
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 0);
        QTest::qWait(800);
        xdotool({u"keyup"_s, chord.keys});
        QTRY_COMPARE(released.count(), 1);
        m_connection.sync();
        QCOMPARE(pressed.count(), 1);

        if (!chord.windowManagerKeepsIt) {
            QVERIFY(target.waitForLine(u"press:"_s + chord.windowKey));
            QVERIFY(target.waitForLine(u"release:"_s + chord.windowKey));
        }

        // A second hold is a second session.
        xdotool({u"keydown"_s, chord.keys, u"keyup"_s, chord.keys});
        QTRY_COMPARE(released.count(), 2);
        QCOMPARE(pressed.count(), 2);
        hotkey.unregister();
        if (chord.windowManagerKeepsIt)
            xdotool({u"key"_s, u"Escape"_s});
    }
};

QTEST_MAIN(TestX11GlobalHotkey)
#include "tst_x11_global_hotkey.moc"

// The global hotkey on scripted raw input: one press and one release per hold whatever the keys do
// meanwhile, registrations that start and stop the observer, a hold released before its hotkey
// goes, and a new registration after every wake.
#include "Triggers/Hotkey/HotkeyService.h"
#include "Platform/Keys/KeyTable.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedRawInput.h"
#include "support/ScriptedSleepWakeMonitor.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Names a script may use, with their X11 keysym values. A name that is not listed looks up as 0,
// which play() reports as a failure, so a new script key needs an entry here first.
const QHash<QString, quint32> keysyms{
    {u"space"_s, 0x20},     {u"a"_s, 0x61},         {u"F5"_s, 0xffc2},      {u"F6"_s, 0xffc3},
    {u"Shift_L"_s, 0xffe1}, {u"Shift_R"_s, 0xffe2}, {u"Control_L"_s, 0xffe3}, {u"Control_R"_s, 0xffe4},
    {u"Alt_L"_s, 0xffe9},   {u"Alt_R"_s, 0xffea},   {u"Super_L"_s, 0xffeb},
};

// A service wired to scripted input, power and log. The connections capture this object's address,
// so a World must stay where it was built and not be copied or moved.
struct World {
    ScriptedRawInput input;
    ScriptedSleepWakeMonitor power;
    RecordingEventLog log;
    // Declared after the three objects it is given: members are built in declaration order and
    // destroyed in reverse, so the service finds them alive for its whole life.
    HotkeyService hotkey{input, power, log};
    // "press" and "release" in the order the service sent them.
    QStringList heard;

    World()
    {
        QObject::connect(&hotkey, &HotkeyService::pressed, [this] { heard.append(u"press"_s); });
        QObject::connect(&hotkey, &HotkeyService::released, [this] { heard.append(u"release"_s); });
    }

    // "+Alt_L +space -space": presses (+) and releases (-) by keysym name, in order.
    void play(const QString &script)
    {
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            const quint32 keysym = keysyms.value(step.mid(1));
            // QVERIFY2 returns from play() alone. The calling test is marked as failed but still
            // runs its remaining lines.
            QVERIFY2(keysym != 0, qPrintable(step));
            if (step.startsWith(u'+'))
                input.press(keysym);
            else
                input.release(keysym);
        }
    }

    // "press:<source>" for each transition event, in order.
    [[nodiscard]] QStringList transitions() const
    {
        // Registrations are logged under the same event kind as transitions, so the payload's
        // "step" value has to tell them apart.
        QStringList found;
        for (const auto &entry : log.entries(EventKind::perfStep)) {
            if (entry.payload.value(u"step"_s) == u"hotkey_transition"_s)
                found.append(entry.payload.value(u"transition"_s).toString() + u':'
                             + entry.payload.value(u"source"_s).toString());
        }
        return found;
    }

    // Payloads of the registration events, oldest first. The index is the order of registration,
    // counting those the service repeats by itself after a wake.
    [[nodiscard]] QList<QVariantMap> registrations() const
    {
        QList<QVariantMap> found;
        for (const auto &entry : log.entries(EventKind::perfStep)) {
            if (entry.payload.value(u"step"_s) == u"hotkey_registered"_s)
                found.append(entry.payload);
        }
        return found;
    }
};

// Typed as quint64 because Qt Test checks every value in a row against the type of its column. The
// 49u and quint64(0) in the rows are spelled out for the same reason.
constexpr quint64 alt = KeyFlag::option;
constexpr quint64 shift = KeyFlag::shift;
}

class TestHotkeyService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a hotkey, the keys played and the transitions expected in the log. Going by
    // the scripts that fire, key code 49 answers to Space, 96 to F5 and 97 to F6, while 0 together
    // with modifiers means a hotkey made of modifiers alone.
    void holdsGiveOnePressAndOneRelease_data()
    {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint64>("modifiers");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");
        const QStringList comboHold{u"press:nsevent_key_combo"_s, u"release:nsevent_key_up"_s};
        const QStringList none;

        QTest::addRow("Alt+Space with auto-repeat")
            << 49u << alt << u"+Alt_L +space +space +space -space -Alt_L"_s << comboHold;
        // Shift is held but not asked for, and the right Alt key counts as Alt just as the left
        // one does.
        QTest::addRow("extra modifiers do not matter")
            << 49u << alt << u"+Shift_L +Alt_R +space -space -Alt_R -Shift_L"_s << comboHold;
        QTest::addRow("a missing modifier does")
            << 49u << (alt | shift) << u"+Alt_L +space -space -Alt_L"_s << none;
        QTest::addRow("Space alone") << 49u << alt << u"+space -space"_s << none;
        // The second +space arrives with Alt down, but Space never went up in between, so it is a
        // repeat. The modifiers must already be held when the key first goes down.
        QTest::addRow("modifier after the key")
            << 49u << alt << u"+space +Alt_L +space -space -Alt_L"_s << none;
        // Releasing Alt sends the release. The +space after it is a repeat of a key still down and
        // starts no new hold, and the final -space has nothing left to end.
        QTest::addRow("letting go of Alt first ends the hold")
            << 49u << alt << u"+Alt_L +space -Alt_L +space -space"_s
            << QStringList{u"press:nsevent_key_combo"_s, u"release:nsevent_modifier_release"_s};
        // After -Shift_L the right Shift key still satisfies the modifier, so the hold lasts until
        // -space. That is why the expected source is the key going up and not a modifier release.
        QTest::addRow("one of two Shift keys still holds Shift")
            << 49u << (alt | shift) << u"+Alt_L +Shift_L +Shift_R +space -Shift_L -space -Shift_R -Alt_L"_s << comboHold;
        QTest::addRow("Command is held by Control")
            << 49u << (KeyFlag::command | shift) << u"+Control_R +Shift_L +space -space -Shift_L -Control_R"_s
            << comboHold;
        // With no modifiers asked for, Control may be down at the press and go up during the hold
        // without ending it.
        QTest::addRow("F5 ignores modifiers coming and going")
            << 96u << quint64(0) << u"+Control_L +F5 -Control_L +F5 -F5"_s << comboHold;
        QTest::addRow("another key is not the hotkey") << 97u << quint64(0) << u"+F5 -F5 +a -a"_s << none;
        QTest::addRow("two holds") << 97u << quint64(0) << u"+F6 -F6 +F6 -F6"_s << comboHold + comboHold;
        // The repeated Alt and the Space struck in between add no transitions. Both modifiers go
        // up at the end, yet one release is sent, not two.
        QTest::addRow("modifiers alone")
            << 0u << (KeyFlag::control | alt) << u"+Control_L +Alt_L +Alt_L +space -space -Control_L -Alt_L"_s
            << QStringList{u"press:modifier_only"_s, u"release:modifier_only"_s};
        QTest::addRow("modifiers alone, one of them missing")
            << 0u << (KeyFlag::control | alt) << u"+Control_L +Super_L -Super_L -Control_L"_s << none;
        // Nothing on this desktop holds the Fn key: that hotkey never fires.
        QTest::addRow("Globe") << 0u << KeyFlag::function << u"+Control_L +Alt_L -Alt_L -Control_L"_s << none;
    }
    void holdsGiveOnePressAndOneRelease()
    {
        QFETCH(quint32, keyCode);
        QFETCH(quint64, modifiers);
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        World world;
        world.hotkey.registerHotkey(keyCode, modifiers);
        world.play(script);
        QCOMPARE(world.transitions(), expected);
        QStringList plain;
        for (const QString &transition : expected)
            plain.append(transition.section(u':', 0, 0));
        // The same expected list checks the signals as well as the log. Cutting at the colon turns
        // "release:nsevent_key_up" into "release", the word that heard collects.
        QCOMPARE(world.heard, plain);
        QVERIFY(!world.hotkey.isHolding());
    }

    void registrationStartsAndStopsTheObserver()
    {
        World world;
        world.hotkey.registerHotkey(49, alt);
        QCOMPARE(world.input.starts, 1);
        QVERIFY(world.input.isObserving());
        QVERIFY(world.hotkey.hasGlobalMonitor());

        // Registering over an existing hotkey stops the running observation and starts another, so
        // two starts and one stop leave a single one open.
        world.hotkey.registerHotkey(96, 0);
        QCOMPARE(world.input.starts, 2);
        QCOMPARE(world.input.stops, 1);
        // The replaced hotkey must be dead: its full combination is played and nothing may be
        // heard.
        world.play(u"+Alt_L +space -space -Alt_L"_s);
        QVERIFY(world.heard.isEmpty());

        world.hotkey.unregister();
        QVERIFY(!world.input.isObserving());
        world.play(u"+F5 -F5"_s);
        QVERIFY(world.heard.isEmpty());

        const auto registrations = world.registrations();
        // Unregistering writes no registration event, so the count stays at the two calls above.
        QCOMPARE(registrations.size(), 2);
        QCOMPARE(registrations.at(0).value(u"mode"_s), u"key_combo"_s);
        QCOMPARE(registrations.at(0).value(u"key_code"_s).toLongLong(), 49);
        QCOMPARE(registrations.at(0).value(u"modifiers_raw"_s).toLongLong(), qint64(alt));
        QCOMPARE(registrations.at(0).value(u"has_global_monitor"_s), true);
        QCOMPARE(registrations.at(1).value(u"key_code"_s).toLongLong(), 96);
    }

    // No row ends up with a global monitor, but the reasons differ. In the first three the keys
    // themselves cannot be observed; in the last they could be, but raw input is unavailable. The
    // keys_observable value in the log keeps the two apart.
    void hotkeysThatCannotBeWatchedSaySo_data()
    {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint64>("modifiers");
        QTest::addColumn<bool>("rawInput");
        QTest::addColumn<bool>("observable");
        QTest::addColumn<QString>("mode");
        QTest::addRow("Globe") << 0u << KeyFlag::function << true << false << u"modifier_only"_s;
        QTest::addRow("Fn+Space") << 49u << KeyFlag::function << true << false << u"key_combo"_s;
        // Key code 0 counts as modifiers alone only when there are modifiers. With none it is
        // logged as a key combination.
        QTest::addRow("key outside the table") << 0u << quint64(0) << true << false << u"key_combo"_s;
        QTest::addRow("no raw input on this display") << 49u << alt << false << true << u"key_combo"_s;
    }
    void hotkeysThatCannotBeWatchedSaySo()
    {
        QFETCH(quint32, keyCode);
        QFETCH(quint64, modifiers);
        QFETCH(bool, rawInput);
        QFETCH(bool, observable);
        QFETCH(QString, mode);
        World world;
        world.input.available = rawInput;
        world.hotkey.registerHotkey(keyCode, modifiers);
        // The hotkey counts as registered even though nothing watches it, so callers must ask
        // hasGlobalMonitor() to learn whether it can fire.
        QVERIFY(world.hotkey.isRegistered());
        QVERIFY(!world.hotkey.hasGlobalMonitor());
        QVERIFY(!world.input.isObserving());
        // value(0) gives an empty map when nothing was logged, so a lost event fails the
        // comparisons below instead of reading past the end of the list.
        const QVariantMap registration = world.registrations().value(0);
        QCOMPARE(registration.value(u"mode"_s), mode);
        QCOMPARE(registration.value(u"has_global_monitor"_s), false);
        QCOMPARE(registration.value(u"keys_observable"_s), observable);
        // Leaving does not stop an observer that was never started.
        world.hotkey.unregister();
        QCOMPARE(world.input.stops, 0);
    }

    // A session started by the hotkey must end with it: otherwise it listens until its length cap.
    void holdIsReleasedBeforeTheHotkeyGoes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("unregistered") << u"unregister"_s;
        QTest::addRow("preset changed") << u"register"_s;
        // The keys may have gone up while the machine slept: the new registration cannot know.
        QTest::addRow("woke from sleep") << u"wake"_s;
    }
    void holdIsReleasedBeforeTheHotkeyGoes()
    {
        QFETCH(QString, how);
        World world;
        world.hotkey.registerHotkey(49, alt);
        // Both keys are left down on purpose, so the hold is still open when the hotkey is taken
        // away.
        world.play(u"+Alt_L +space"_s);
        QCOMPARE(world.heard, QStringList{u"press"_s});

        if (how == u"register"_s) {
            world.hotkey.registerHotkey(49, alt | shift);
        } else if (how == u"wake"_s) {
            world.power.sleep();
            world.power.wake();
        } else {
            world.hotkey.unregister();
        }
        // The extra parentheses keep the comma inside the braces from being read by the
        // preprocessor as a further macro argument.
        QCOMPARE(world.heard, (QStringList{u"press"_s, u"release"_s}));
        // All three ways log the same source, so a new registration and a wake also end the hold
        // as an unregistration does.
        QCOMPARE(world.transitions().last(), u"release:unregister"_s);
        QVERIFY(!world.hotkey.isHolding());

        // The keys let go later find no hold.
        world.play(u"-space -Alt_L"_s);
        QCOMPARE(world.heard.size(), 2);
    }

    void wakeRegistersAgainOnce()
    {
        World world;
        world.power.wake(); // unregistered: nothing to do
        QCOMPARE(world.input.starts, 0);
        QVERIFY(world.registrations().isEmpty());

        world.hotkey.registerHotkey(49, KeyFlag::command | shift);
        world.power.sleep();
        // Screens waking without the machine waking must not register again: starts stays at 1
        // until wake() follows.
        world.power.wakeScreens();
        QCOMPARE(world.input.starts, 1);
        world.power.wake();
        QCOMPARE(world.input.starts, 2);
        QCOMPARE(world.input.stops, 1);
        QVERIFY(world.input.isObserving());
        const auto registrations = world.registrations();
        QCOMPARE(registrations.size(), 2);
        // The registration made after the wake carries the same modifiers as the one the caller
        // asked for.
        QCOMPARE(registrations.last().value(u"modifiers_raw"_s).toLongLong(), qint64(KeyFlag::command | shift));

        // Unregistering also forgets what to restore, so a later wake leaves starts at 2.
        world.hotkey.unregister();
        world.power.wake();
        QCOMPARE(world.input.starts, 2);
    }

    void heldKeysAreKeptOnlyWhileSomeoneWatches()
    {
        World world;
        // Another trigger shares the observer: keys stay known across a new registration.
        QVERIFY(world.input.start());
        // Alt goes down while an unrelated hotkey is registered. The next registration must still
        // know it is held, because Space alone then completes Alt+Space.
        world.hotkey.registerHotkey(96, 0);
        world.play(u"+Alt_L"_s);
        world.hotkey.registerHotkey(49, alt);
        world.play(u"+space -space"_s);
        QCOMPARE(world.heard, (QStringList{u"press"_s, u"release"_s}));

        // Once nobody watches, a release may go unseen: a key remembered as down from before
        // must not complete the hotkey.
        world.play(u"-Alt_L +Alt_L"_s);
        // Both users have to leave before observation ends: the service through unregister(), the
        // other trigger through its own stop().
        world.hotkey.unregister();
        world.input.stop();
        QVERIFY(!world.input.isObserving());
        world.hotkey.registerHotkey(49, alt);
        // Alt was last seen going down and its release was never played, yet Space must not fire.
        // The two entries heard earlier remain the total.
        world.play(u"+space -space"_s);
        QCOMPARE(world.heard.size(), 2);
    }

    void transitionsNameTheApplicationInFront()
    {
        World world;
        world.hotkey.setFrontmostReader([] { return u"org.gnome.TextEditor"_s; });
        world.hotkey.registerHotkey(97, 0);
        world.play(u"+F6 -F6"_s);
        const auto events = world.log.entries(EventKind::perfStep);
        // Index 0 is the registration, 1 the press and 2 the release. The checks below rely on
        // that order.
        QCOMPARE(events.size(), 3);
        QCOMPARE(events.at(1).message, u"Hotkey press accepted"_s);
        QCOMPARE(events.at(1).host, u"org.gnome.TextEditor"_s);
        QCOMPARE(events.at(2).message, u"Hotkey release accepted"_s);
        QCOMPARE(events.at(2).payload.value(u"key_code"_s).toLongLong(), 97);
        QCOMPARE(events.at(2).payload.value(u"has_global_monitor"_s), true);
        // The reader was set before registering, yet the registration carries no application. Only
        // the press and the release name one.
        QCOMPARE(events.at(0).host, QString());
    }
};

// Runs on a QCoreApplication. Keys and power events are scripted, so no display is needed.
QTEST_GUILESS_MAIN(TestHotkeyService)
#include "tst_hotkey_service.moc"

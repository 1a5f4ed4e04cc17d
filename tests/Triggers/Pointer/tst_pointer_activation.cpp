/*
 * Plays scripted mouse steps against the double-press-and-hold gesture and compares the events it
 * sends, by name and in order. PointerWorld joins the service to a scripted input, a settings
 * store in a temporary directory and a clock that play() moves forward, so no test waits in real
 * time. A gesture runs from pre-capture to commit to release, and can be cancelled on the way.
 * Other tests cover the setting that turns it on, the observation it shares with other users, and
 * the delays it must not leave behind.
 */
#include "Triggers/Pointer/PointerActivationService.h"
#include "Triggers/Pointer/PointerActivationSettings.h"

#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedRawInput.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// One gesture service over scripted raw input, recording the events it sends by name.
struct PointerWorld {
    PointerWorld()
        : settings(dir.filePath(u"nolvar.conf"_s))
        , service(input, settings, clock, events, faults)
    {
        QObject::connect(&service, &PointerActivationService::preCaptureBegan, [this] { sent << u"preCapture"_s; });
        QObject::connect(&service, &PointerActivationService::committed, [this] { sent << u"committed"_s; });
        QObject::connect(&service, &PointerActivationService::released, [this] { sent << u"released"_s; });
        QObject::connect(&service, &PointerActivationService::cancelled, [this] { sent << u"cancelled"_s; });
    }

    // Plays a script of space-separated steps: "p" / "r" press and release the left button where
    // the pointer is, "p3" / "r3" the same for button 3, "m8,0" moves the pointer to (8, 0),
    // "w300" lets 300 ms pass.
    void play(const QString &script)
    {
        // QFAIL below leaves play() alone, so after an unknown step the calling test still goes on
        // to its own checks.
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            const QChar verb = step.front();
            const QString rest = step.mid(1);
            if (verb == u'p') {
                input.pressButton(rest.isEmpty() ? 1 : rest.toInt(), pointer);
            } else if (verb == u'r') {
                input.releaseButton(rest.isEmpty() ? 1 : rest.toInt(), pointer);
            } else if (verb == u'm') {
                // The position is kept, so later presses and releases happen where the pointer was
                // last moved.
                const QStringList xy = rest.split(u',');
                pointer = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
                input.move(pointer);
            } else if (verb == u'w') {
                clock.advance(rest.toLongLong());
            } else {
                QFAIL(qPrintable(u"unknown step "_s + step));
            }
        }
    }

    // Needs a running service to have a visible effect. Tests that want the setting in place
    // before start() write it to the store directly, with no turn of the event loop.
    void setEnabled(bool enabled)
    {
        settings.set(PointerActivationSettings::doublePressHoldEnabled, enabled);
        QCoreApplication::processEvents(); // the setting is followed on the next turn
    }

    // The order of these members matters: the directory must exist before the store takes a path
    // inside it, and the service comes after the five objects it is given, so it is also destroyed
    // before them.
    QTemporaryDir dir;
    SettingsStore settings;
    ManualClock clock;
    RecordingEventLog events;
    RecordingFaultReporter faults;
    ScriptedRawInput input;
    PointerActivationService service;
    // The m steps are absolute positions, so distances in the scripts count from here: m108,100 is
    // a move of 8 px.
    QPoint pointer{100, 100};
    QStringList sent;
};
}

class PointerActivationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gesture_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");

        const QStringList whole{u"preCapture"_s, u"committed"_s, u"released"_s};
        QTest::newRow("single click") << u"p w50 r w1000"_s << QStringList{};
        // A second press let go before pre-capture began still sends cancelled, with no preCapture
        // ahead of it.
        QTest::newRow("double click released at once") << u"p w50 r w50 p w50 r w1000"_s << QStringList{u"cancelled"_s};
        QTest::newRow("second press held 300 ms") << u"p r w100 p w300 r w1000"_s
                                                  << QStringList{u"preCapture"_s, u"cancelled"_s};
        QTest::newRow("second press held a second") << u"p r w100 p w1000 r"_s << whole;
        // At 699 ms pre-capture has begun but the commit has not, so letting go cancels. The rows
        // that wait 800 ms are past the commit.
        QTest::newRow("released a moment before the commit") << u"p r p w699 r"_s << QStringList{u"preCapture"_s, u"cancelled"_s};
        // Exactly 8 px is still within the tolerance.
        QTest::newRow("moved 8 px while waiting") << u"p r p m108,100 w1000 r"_s << whole;
        // The tolerance is a distance in any direction, not a sum or a largest step per axis.
        QTest::newRow("moved 7 px diagonally") << u"p r p m105,105 w1000 r"_s << whole;
        // 6 px on each axis is about 8.49 px in a straight line. A check per axis would let it
        // through; the distance does not.
        QTest::newRow("moved 8.5 px before pre-capture") << u"p r p m106,106 w1000 r"_s << QStringList{u"cancelled"_s};
        QTest::newRow("moved 8.5 px while pre-capturing")
            << u"p r p w300 m94,94 w1000 r"_s << QStringList{u"preCapture"_s, u"cancelled"_s};
        // Once committed, the distance no longer matters: this move is 500 px across and 300 px
        // down, and the release still counts.
        QTest::newRow("dragged far after the commit") << u"p r p w800 m600,400 w200 r"_s << whole;
        // The second press, let go after 50 ms, cancels its own gesture but still serves as the
        // first press of the next pair, so the third press can be held to a commit.
        QTest::newRow("triple click, third held")
            << u"p r w50 p w50 r w50 p w1000 r"_s
            << QStringList{u"cancelled"_s, u"preCapture"_s, u"committed"_s, u"released"_s};
        QTest::newRow("presses too far apart in time") << u"p r w450 p w1000 r"_s << QStringList{};
        // The presses are 6 px apart, which is already too far for a pair, although a move of 8 px
        // is accepted once the second press is held. The two limits are separate.
        QTest::newRow("presses too far apart on screen") << u"p r m106,100 p w1000 r"_s << QStringList{};
        QTest::newRow("another button between the presses") << u"p r p3 r3 p w1000 r"_s << QStringList{};
        QTest::newRow("double press of another button") << u"p3 r3 p3 w1000 r3"_s << QStringList{};
        // Neither the press nor the release of button 3 disturbs the hold, which ends with the
        // left button.
        QTest::newRow("another button released during the hold") << u"p r p w300 p3 r3 w700 r"_s << whole;
        QTest::newRow("a later press during the hold") << u"p r p w300 p w700 r"_s << whole;
    }

    void gesture()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        PointerWorld world;
        world.service.start();
        world.play(script);
        QCOMPARE(world.sent, expected);
        // Whatever the outcome, each script must end with no gesture under way and no delay still
        // waiting on the clock.
        QVERIFY(!world.service.hasCandidate());
        QCOMPARE(world.clock.pendingCount(), 0);
    }

    // The setting is read at every use: on while absent, and switching it follows it at once.
    void followsTheSetting()
    {
        PointerWorld world;
        QVERIFY(!world.settings.isSet(PointerActivationSettings::doublePressHoldEnabled));
        world.service.start();
        QVERIFY(world.input.isObserving());

        world.play(u"p r p w800"_s);
        world.setEnabled(false);
        // Switching off after the commit ends the hold with cancelled in place of released, so the
        // receiver is not left waiting.
        QCOMPARE(world.sent, (QStringList{u"preCapture"_s, u"committed"_s, u"cancelled"_s}));
        QVERIFY(!world.input.isObserving());
        world.play(u"r p r p w1000 r"_s);
        QCOMPARE(world.sent.size(), 3);

        world.setEnabled(true);
        QVERIFY(world.input.isObserving());
        world.sent.clear();
        // The leading wait keeps the new press from pairing with an earlier one.
        world.play(u"w1000 p r p w1000 r"_s);
        QCOMPARE(world.sent, (QStringList{u"preCapture"_s, u"committed"_s, u"released"_s}));
    }

    void startsOffWhenSwitchedOff()
    {
        PointerWorld world;
        world.settings.set(PointerActivationSettings::doublePressHoldEnabled, false);
        world.service.start();
        QVERIFY(!world.input.isObserving());
        world.play(u"p r p w1000 r"_s);
        QVERIFY(world.sent.isEmpty());
    }

    void stopDuringGestureSendsNothing()
    {
        PointerWorld world;
        world.service.start();
        world.play(u"p r p w300"_s);
        // Unlike switching the setting off, stop() ends a gesture silently: no cancelled follows
        // the preCapture already sent.
        world.service.stop();
        QCOMPARE(world.sent, QStringList{u"preCapture"_s});
        QCOMPARE(world.clock.pendingCount(), 0);
        QVERIFY(!world.input.isObserving());

        // Stopped: neither the setting nor the pointer reaches it any more.
        world.setEnabled(false);
        world.setEnabled(true);
        QVERIFY(!world.input.isObserving());
        world.play(u"w1000 p r p w1000 r"_s);
        QCOMPARE(world.sent, QStringList{u"preCapture"_s});

        // A second start observes again, once.
        world.service.start();
        world.service.start();
        // Starts minus stops is the number of observations still open. It would be 2 if the
        // repeated start() had observed again.
        QCOMPARE(world.input.starts - world.input.stops, 1);
    }

    // The observer is shared with the hotkey: only a start of the gesture's own is ever stopped,
    // however often the setting is written or the service stopped.
    void leavesAnotherUsersObservationAlone()
    {
        PointerWorld world;
        QVERIFY(world.input.start());
        world.settings.set(PointerActivationSettings::doublePressHoldEnabled, false);
        world.service.start();
        world.setEnabled(false);
        world.service.stop();
        world.service.stop();
        // The one left open belongs to the start at the top of the test. The service was switched
        // off throughout, so neither stop() may close it.
        QCOMPARE(world.input.starts - world.input.stops, 1);

        world.setEnabled(true);
        world.service.start();
        // The first call closes the gesture's own observation. The second call and the stop()
        // after it find nothing of their own to close.
        world.setEnabled(false);
        world.setEnabled(false);
        world.service.stop();
        QCOMPARE(world.input.starts - world.input.stops, 1);
    }

    // An abandoned gesture takes its delays with it at once, not when they would have run out.
    void abandonedGestureLeavesNoTimer_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("let go early") << u"p r p w100 r"_s;
        QTest::newRow("dragged away") << u"p r p w100 m120,100"_s;
    }
    void abandonedGestureLeavesNoTimer()
    {
        QFETCH(QString, script);
        PointerWorld world;
        world.service.start();
        world.play(script);
        QCOMPARE(world.sent, QStringList{u"cancelled"_s});
        // The clock has not moved since the gesture was abandoned, so a count of 0 shows the
        // delays were withdrawn and did not simply run out.
        QCOMPARE(world.clock.pendingCount(), 0);
    }

    void unavailableInputIsLogged()
    {
        PointerWorld world;
        // Set before start(), which is when the service tries to observe.
        world.input.available = false;
        world.service.start();
        QVERIFY(!world.service.isObserving());
        QCOMPARE(world.events.steps(), QStringList{u"pointer_gesture_unavailable"_s});
    }
};

QTEST_GUILESS_MAIN(PointerActivationTest)
#include "tst_pointer_activation.moc"

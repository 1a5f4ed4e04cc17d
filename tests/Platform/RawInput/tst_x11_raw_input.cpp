// Raw desktop input on a real X server: keys by base-level keysym, buttons and moves with the
// pointer's position, and a counted start shared by two users.
#include "Platform/RawInput/X11RawInputObserver.h"
#include "Platform/X11/X11Connection.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
void xdotool(const QStringList &arguments)
{
    QCOMPARE(QProcess::execute(u"xdotool"_s, arguments), 0);
}

constexpr quint32 xkA = 0x61;
constexpr quint32 xkShiftL = 0xffe1;
}

class TestX11RawInput : public QObject
{
    Q_OBJECT

    X11Connection m_connection;

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_connection.isOpen())
            QSKIP("no X display");
    }

    void keysArriveByBaseKeysym()
    {
        X11RawInputObserver observer(m_connection);
        QVERIFY(observer.start());
        QSignalSpy pressed(&observer, &RawInputObserver::keyPressed);
        QSignalSpy released(&observer, &RawInputObserver::keyReleased);
        // Shift+A is still the key "a": the hotkey table speaks of keys, not of characters.
        xdotool({u"keydown"_s, u"shift+a"_s, u"keyup"_s, u"shift+a"_s});
        QTRY_COMPARE(released.count(), 2);
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(pressed.at(0).first().value<quint32>(), xkShiftL);
        QCOMPARE(pressed.at(1).first().value<quint32>(), xkA);
        QSet<quint32> releasedKeys{released.at(0).first().value<quint32>(), released.at(1).first().value<quint32>()};
        QCOMPARE(releasedKeys, (QSet<quint32>{xkShiftL, xkA}));
        observer.stop();
    }

    void buttonsAndMovesCarryThePointerPosition()
    {
        X11RawInputObserver observer(m_connection);
        QVERIFY(observer.start());
        QSignalSpy moved(&observer, &RawInputObserver::pointerMoved);
        QSignalSpy pressed(&observer, &RawInputObserver::buttonPressed);
        QSignalSpy released(&observer, &RawInputObserver::buttonReleased);
        // Raw events carry no position: it is read when the event is handled, so each step waits
        // for the one before.
        xdotool({u"mousemove"_s, u"100"_s, u"100"_s, u"mousemove"_s, u"200"_s, u"150"_s});
        QTRY_VERIFY(!moved.isEmpty() && moved.last().first().toPoint() == QPoint(200, 150));

        xdotool({u"mousedown"_s, u"1"_s});
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().at(0).toInt(), 1);
        QCOMPARE(pressed.first().at(1).toPoint(), QPoint(200, 150));
        xdotool({u"mousemove"_s, u"230"_s, u"160"_s});
        QTRY_COMPARE(moved.last().first().toPoint(), QPoint(230, 160));
        xdotool({u"mouseup"_s, u"1"_s});
        QTRY_COMPARE(released.count(), 1);
        QCOMPARE(released.first().at(0).toInt(), 1);
        QCOMPARE(released.first().at(1).toPoint(), QPoint(230, 160));
        observer.stop();
    }

    void observationEndsWithTheLastStop()
    {
        X11RawInputObserver observer(m_connection);
        QSignalSpy pressed(&observer, &RawInputObserver::keyPressed);
        QVERIFY(observer.start());
        QVERIFY(observer.start());
        observer.stop();
        QVERIFY(observer.isObserving());
        xdotool({u"key"_s, u"a"_s});
        QTRY_COMPARE(pressed.count(), 1);

        observer.stop();
        QVERIFY(!observer.isObserving());
        observer.stop(); // one stop too many changes nothing
        QVERIFY(!observer.isObserving());
        xdotool({u"key"_s, u"a"_s});
        m_connection.sync();
        QTest::qWait(100);
        m_connection.sync();
        QCOMPARE(pressed.count(), 1);

        // And starts again.
        QVERIFY(observer.start());
        xdotool({u"key"_s, u"a"_s});
        QTRY_COMPARE(pressed.count(), 2);
        observer.stop();
    }
};

QTEST_GUILESS_MAIN(TestX11RawInput)
#include "tst_x11_raw_input.moc"

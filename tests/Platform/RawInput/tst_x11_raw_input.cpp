// Raw desktop input on a real X server: keys by base-level keysym, buttons and moves with the
// pointer's position, and a counted start shared by two users.
#include "Platform/RawInput/X11RawInputObserver.h"
#include "Platform/X11/X11Connection.h"
#include "support/Xdotool.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>

using namespace Qt::StringLiterals;

namespace
{
constexpr quint32 xkA = 0x61;
constexpr quint32 xkShiftL = 0xffe1;

// A window of the test's own under the pointer, left alone by the window manager: clicks land
// there, so a click the swapped mapping turns into a right click never opens the desktop's menu
// (which would then hold the keyboard for every test that runs after this one).
struct ClickPad {
    explicit ClickPad(X11Connection &connection)
        : display(connection.display())
    {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.event_mask = ButtonPressMask | ButtonReleaseMask;
        window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 600, 600, 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
        XMapRaised(display, window);
        XWarpPointer(display, 0, window, 0, 0, 0, 0, 300, 300);
        XSync(display, False);
    }
    ~ClickPad()
    {
        XDestroyWindow(display, window);
        XSync(display, False);
    }

    _XDisplay *display;
    Window window = 0;
};

// Swaps the first and third pointer buttons of the display until restored.
struct LeftHanded {
    explicit LeftHanded(X11Connection &connection)
        : connection(connection)
        , buttons(XGetPointerMapping(connection.display(), straight, 256))
    {
        if (buttons < 3)
            return;
        unsigned char swapped[256] = {};
        std::copy(straight, straight + buttons, swapped);
        std::swap(swapped[0], swapped[2]);
        applied = XSetPointerMapping(connection.display(), swapped, buttons) == MappingSuccess;
        connection.sync();
    }
    ~LeftHanded() { restore(); }
    void restore()
    {
        if (!std::exchange(applied, false))
            return;
        XSetPointerMapping(connection.display(), straight, buttons);
        connection.sync();
    }

    X11Connection &connection;
    unsigned char straight[256] = {};
    int buttons = 0;
    bool applied = false;
};
}

class TestX11RawInput : public QObject
{
    Q_OBJECT

    X11Connection m_connection;
    std::unique_ptr<ClickPad> m_pad;

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_connection.isOpen())
            QSKIP("no X display");
        m_pad = std::make_unique<ClickPad>(m_connection);
    }

    void cleanupTestCase() { m_pad.reset(); }

    void keysArriveByBaseKeysym()
    {
        X11RawInputObserver observer(m_connection);
        QVERIFY(observer.start());
        QSignalSpy pressed(&observer, &RawInputObserver::keyPressed);
        QSignalSpy released(&observer, &RawInputObserver::keyReleased);
        // Shift+A is still the key "a": the hotkey table speaks of keys, not of characters.
        xdotool({u"keydown"_s, u"shift"_s, u"keydown"_s, u"a"_s, u"keyup"_s, u"a"_s, u"keyup"_s, u"shift"_s});
        const auto keysyms = [](const QSignalSpy &spy) {
            QList<quint32> found;
            for (const auto &arguments : spy)
                found.append(arguments.first().value<quint32>());
            return found;
        };
        // xdotool lets go of Shift once more than it pressed it; the server reports every one.
        const auto releasedKeys = [&] {
            const QList<quint32> all = keysyms(released);
            return QSet<quint32>(all.cbegin(), all.cend());
        };
        QTRY_COMPARE(releasedKeys(), (QSet<quint32>{xkA, xkShiftL}));
        QCOMPARE(keysyms(pressed), (QList<quint32>{xkShiftL, xkA}));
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
        // for the one before. Absolute test-extension motion (xdotool mousemove) raises no raw
        // motion; relative motion does, as a real mouse's does.
        xdotool({u"mousemove"_s, u"190"_s, u"140"_s, u"mousemove_relative"_s, u"10"_s, u"10"_s});
        QTRY_VERIFY(!moved.isEmpty() && moved.last().first().toPoint() == QPoint(200, 150));

        xdotool({u"mousedown"_s, u"1"_s});
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().at(0).toInt(), 1);
        QCOMPARE(pressed.first().at(1).toPoint(), QPoint(200, 150));
        xdotool({u"mousemove_relative"_s, u"30"_s, u"10"_s});
        QTRY_COMPARE(moved.last().first().toPoint(), QPoint(230, 160));
        xdotool({u"mouseup"_s, u"1"_s});
        QTRY_COMPARE(released.count(), 1);
        QCOMPARE(released.first().at(0).toInt(), 1);
        QCOMPARE(released.first().at(1).toPoint(), QPoint(230, 160));
        observer.stop();
    }

    void buttonsFollowALeftHandedMapping()
    {
        X11RawInputObserver observer(m_connection);
        QVERIFY(observer.start());
        QSignalSpy pressed(&observer, &RawInputObserver::buttonPressed);
        xdotool({u"click"_s, u"1"_s});
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(pressed.last().first().toInt(), 1);

        LeftHanded leftHanded(m_connection);
        QVERIFY(leftHanded.applied);
        xdotool({u"click"_s, u"1"_s});
        QTRY_COMPARE(pressed.count(), 2);
        leftHanded.restore();
        QCOMPARE(pressed.last().first().toInt(), 3);

        xdotool({u"click"_s, u"1"_s});
        QTRY_COMPARE(pressed.count(), 3);
        QCOMPARE(pressed.last().first().toInt(), 1);
        observer.stop();
    }

    // A mapping changed while nobody observed (signed out, gesture off) holds once observing again.
    void mappingChangedWhileStoppedHolds()
    {
        X11RawInputObserver observer(m_connection);
        QSignalSpy pressed(&observer, &RawInputObserver::buttonPressed);
        QVERIFY(observer.start());
        xdotool({u"click"_s, u"1"_s});
        QTRY_COMPARE(pressed.count(), 1);
        observer.stop();

        LeftHanded leftHanded(m_connection);
        QVERIFY(leftHanded.applied);

        QVERIFY(observer.start());
        xdotool({u"click"_s, u"1"_s});
        QTRY_COMPARE(pressed.count(), 2);
        leftHanded.restore();
        QCOMPARE(pressed.last().first().toInt(), 3);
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

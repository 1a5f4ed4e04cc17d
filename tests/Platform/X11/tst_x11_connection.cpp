#include "Platform/X11/X11Connection.h"

#include <QTest>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{
// A second client of the display, standing for another application.
struct OtherClient {
    Display *display = XOpenDisplay(nullptr);
    ~OtherClient()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
};
}

class TestX11Connection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X server in this run");
    }

    // Our own round trip reads the socket dry and leaves the event in Xlib's queue, where the
    // socket notifier never sees it; a loop that never sleeps (as QTest's waits) must still get it.
    void eventsQueuedByOurOwnRequestsAreDelivered()
    {
        X11Connection connection;
        QVERIFY(connection.isOpen());
        Display *display = connection.display();
        const unsigned long marker = connection.atom("_NOLVAR_TEST_MARKER");
        int seen = 0;
        connection.addHandler([&](const XEvent &event) {
            if (event.type == PropertyNotify && event.xproperty.atom == marker)
                ++seen;
        });
        XSelectInput(display, connection.rootWindow(), PropertyChangeMask);
        XSync(display, False);

        OtherClient other;
        QVERIFY(other.display != nullptr);
        const unsigned char value = 1;
        XChangeProperty(other.display, DefaultRootWindow(other.display), marker, XA_INTEGER, 8, PropModeReplace, &value, 1);
        XSync(other.display, False);
        // The server has sent the event by now; this request of ours pulls it off the socket.
        XSync(display, False);
        QVERIFY(XEventsQueued(display, QueuedAlready) > 0);

        QTRY_COMPARE_WITH_TIMEOUT(seen, 1, 2000);
        QCOMPARE(XEventsQueued(display, QueuedAlready), 0);
    }
};

QTEST_GUILESS_MAIN(TestX11Connection)
#include "tst_x11_connection.moc"

// Letting go, on a real X server, of what synthetic input left down: a killed program's keys go
// up, and a key the user holds on a keyboard of their own stays down.
#include "Platform/Keys/XTestKeyboard.h"

#include "Platform/X11/X11Connection.h"
#include "support/HeldKeys.h"

#include <QTest>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

using namespace Qt::StringLiterals;

namespace
{
// A keyboard other than the ones for synthetic input: the server's own stands for the user's.
XDevice *usersKeyboard(Display *display)
{
    int count = 0;
    XIDeviceInfo *devices = XIQueryDevice(display, XIAllDevices, &count);
    XID found = 0;
    for (int i = 0; i < count && found == 0; ++i) {
        if (devices[i].use == XISlaveKeyboard && !QByteArray(devices[i].name).contains("XTEST"))
            found = XID(devices[i].deviceid);
    }
    XIFreeDeviceInfo(devices);
    return found != 0 ? XOpenDevice(display, found) : nullptr;
}
}

class TestX11XTestKeyboard : public QObject
{
    Q_OBJECT

    X11Connection m_connection;

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_connection.isOpen())
            QSKIP("no X display");
    }

    void cleanup() { HeldKeys::release(HeldKeys::now()); }

    void keysSyntheticInputLeftDownGoUpAndTheUsersStayDown()
    {
        Display *display = m_connection.display();
        XDevice *users = usersKeyboard(display);
        if (users == nullptr)
            QSKIP("the display has no keyboard but the synthetic one");
        const unsigned control = XKeysymToKeycode(display, XK_Control_L);
        const unsigned v = XKeysymToKeycode(display, XK_v);
        const unsigned shift = XKeysymToKeycode(display, XK_Shift_L);
        // The user holds Shift; a program killed in the middle of its paste left Control and V down.
        XTestFakeDeviceKeyEvent(display, users, shift, True, nullptr, 0, CurrentTime);
        XTestFakeKeyEvent(display, control, True, CurrentTime);
        XTestFakeKeyEvent(display, v, True, CurrentTime);
        XSync(display, False);
        QCOMPARE(HeldKeys::names(HeldKeys::now()), u"Control_L, Shift_L, v"_s);

        QCOMPARE(XTestKeyboard::releaseHeldKeys(m_connection), 2);
        const QString left = HeldKeys::names(HeldKeys::now());
        XTestFakeDeviceKeyEvent(display, users, shift, False, nullptr, 0, CurrentTime);
        XCloseDevice(display, users);
        XSync(display, False);
        QCOMPARE(left, u"Shift_L"_s);
        // Nothing left to let go of, and nothing done.
        QCOMPARE(XTestKeyboard::releaseHeldKeys(m_connection), 0);
    }
};

QTEST_MAIN(TestX11XTestKeyboard)
#include "tst_x11_xtest_keyboard.moc"

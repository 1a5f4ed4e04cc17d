#include "Platform/RawInput/X11RawInputObserver.h"

#include "Platform/RawInput/RawInputLogging.h"
#include "Platform/X11/X11Connection.h"

#include <QMetaMethod>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

X11RawInputObserver::X11RawInputObserver(X11Connection &connection, QObject *parent)
    : RawInputObserver(parent)
    , m_connection(connection)
{
}

X11RawInputObserver::~X11RawInputObserver()
{
    if (m_starts > 0)
        select(false);
    if (m_handlerId != 0)
        m_connection.removeHandler(m_handlerId);
}

bool X11RawInputObserver::extensionUsable()
{
    if (m_checked)
        return m_opcode >= 0;
    m_checked = true;
    if (!m_connection.isOpen())
        return false;
    Display *display = m_connection.display();
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    if (XQueryExtension(display, "XInputExtension", &opcode, &eventBase, &errorBase) == 0)
        return false;
    // 2.2 announces this client as one that wants raw events also while another client holds a
    // grab (older versions lose them); the server may answer with a higher version.
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 2)) {
        qCWarning(lcRawInput) << "the display offers XInput" << major << minor << "- raw input needs 2.2";
        return false;
    }
    m_opcode = opcode;
    m_handlerId = m_connection.addHandler([this](const XEvent &event) {
        if (event.type == MappingNotify) {
            // Also while nobody observes: a mapping changed then would otherwise hold the old
            // buttons and keys once observation starts again. Keysyms are read from Xlib's copy
            // of the keyboard map.
            XMappingEvent mapping = event.xmapping;
            if (mapping.request == MappingPointer)
                m_buttonMap.clear();
            else
                XRefreshKeyboardMapping(&mapping);
            return;
        }
        if (m_starts == 0 || event.type != GenericEvent || event.xcookie.extension != m_opcode)
            return;
        XGenericEventCookie cookie = event.xcookie;
        Display *display = m_connection.display();
        if (XGetEventData(display, &cookie) == 0)
            return;
        const auto *raw = static_cast<const XIRawEvent *>(cookie.data);
        const int type = cookie.evtype;
        const int detail = raw->detail;
        XFreeEventData(display, &cookie);
        handleRaw(type, detail);
    });
    return true;
}

bool X11RawInputObserver::start()
{
    if (m_starts > 0) {
        ++m_starts;
        return true;
    }
    if (!extensionUsable())
        return false;
    m_starts = 1;
    select(true);
    return true;
}

void X11RawInputObserver::stop()
{
    if (m_starts == 0)
        return;
    if (--m_starts == 0) {
        select(false);
        m_movePending = false;
    }
}

void X11RawInputObserver::select(bool observe)
{
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (observe) {
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
        XISetMask(bits, XI_RawMotion);
    }
    // Master devices only: each physical event then arrives once, whichever keyboard or mouse
    // (or the test extension's virtual devices) produced it.
    XIEventMask mask{XIAllMasterDevices, int(sizeof(bits)), bits};
    XISelectEvents(m_connection.display(), m_connection.rootWindow(), &mask, 1);
    XFlush(m_connection.display());
}

void X11RawInputObserver::handleRaw(int type, int detail)
{
    switch (type) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease: {
        // The base level: a key is the same key whatever Shift or the lock keys do to it.
        const auto keysym = quint32(XkbKeycodeToKeysym(m_connection.display(), KeyCode(detail), 0, 0));
        if (keysym == NoSymbol)
            return;
        if (type == XI_RawKeyPress)
            Q_EMIT keyPressed(keysym);
        else
            Q_EMIT keyReleased(keysym);
        return;
    }
    case XI_RawButtonPress:
    case XI_RawButtonRelease: {
        // Raw events carry no position: ask for it, and report a move still pending first so
        // listeners see the pointer arrive before the button changes.
        const QPoint position = pointerPosition();
        if (m_movePending) {
            m_movePending = false;
            Q_EMIT pointerMoved(position);
        }
        const int button = logicalButton(detail);
        if (type == XI_RawButtonPress)
            Q_EMIT buttonPressed(button, position);
        else
            Q_EMIT buttonReleased(button, position);
        return;
    }
    case XI_RawMotion:
        // One position query per pass of the event loop, not one per raw motion event, and none
        // while nobody listens.
        if (m_movePending || !isSignalConnected(QMetaMethod::fromSignal(&RawInputObserver::pointerMoved)))
            return;
        m_movePending = true;
        QMetaObject::invokeMethod(this, &X11RawInputObserver::reportPendingMove, Qt::QueuedConnection);
        return;
    default:
        return;
    }
}

int X11RawInputObserver::logicalButton(int physical)
{
    // Raw events name the physical button; a left-handed setup swaps what the user calls left.
    if (m_buttonMap.isEmpty()) {
        unsigned char map[256] = {};
        const int count = XGetPointerMapping(m_connection.display(), map, int(sizeof(map)));
        m_buttonMap = QList<unsigned char>(map, map + qMax(count, 0));
    }
    if (physical < 1 || physical > m_buttonMap.size())
        return physical;
    return m_buttonMap.at(physical - 1);
}

void X11RawInputObserver::reportPendingMove()
{
    if (!m_movePending || m_starts == 0)
        return;
    m_movePending = false;
    Q_EMIT pointerMoved(pointerPosition());
}

QPoint X11RawInputObserver::pointerPosition() const
{
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int state = 0;
    XQueryPointer(m_connection.display(), m_connection.rootWindow(), &root, &child, &rootX, &rootY, &windowX, &windowY,
                  &state);
    return {rootX, rootY};
}

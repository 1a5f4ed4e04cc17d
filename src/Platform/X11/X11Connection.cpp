#include "Platform/X11/X11Connection.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <fcntl.h>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>

namespace
{
// Windows vanish between an event and our reads of their properties: such errors are expected,
// and Xlib's default handler would end the process.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}
}

QByteArray X11Connection::applicationDisplayName()
{
    // Started with the toolkit's -display option, the application's windows are on another
    // server than $DISPLAY names: its keys, grabs and reads belong with them.
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const auto *application = gui != nullptr ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (application != nullptr && application->display() != nullptr)
        return QByteArray(DisplayString(application->display()));
    return qgetenv("DISPLAY");
}

X11Connection::X11Connection(QObject *parent)
    : QObject(parent)
{
    const QByteArray name = applicationDisplayName();
    if (name.isEmpty())
        return;
    m_display = XOpenDisplay(name.constData());
    if (m_display == nullptr)
        return;
    // A program we start must not hold the display for us past our exit: our grabs would stay
    // with the server, and the hotkey with them.
    const int fd = ConnectionNumber(m_display);
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    XSetErrorHandler(ignoreErrors);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11Connection::drain);
    // Any request of ours (a property read, XFlush, XSync) may pull events off the socket into
    // Xlib's queue, where the notifier never sees them: look at that queue on every pass of the
    // loop, whether it is about to sleep or only processes what is pending (as nested loops and
    // busy waits do, which never sleep).
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &X11Connection::drainQueued);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &X11Connection::drainQueued);
    }
}

void X11Connection::drainQueued()
{
    // Only what is already queued: no read from the socket, so a pass of the loop costs nothing.
    if (m_display != nullptr && XEventsQueued(m_display, QueuedAlready) > 0)
        drain();
}

X11Connection::~X11Connection()
{
    if (m_display != nullptr) {
        delete m_notifier;
        XCloseDisplay(m_display);
    }
}

unsigned long X11Connection::rootWindow() const
{
    return m_display != nullptr ? DefaultRootWindow(m_display) : 0;
}

unsigned long X11Connection::atom(const char *name) const
{
    return m_display != nullptr ? XInternAtom(m_display, name, False) : 0;
}

X11Connection::HandlerId X11Connection::addHandler(EventHandler handler)
{
    const HandlerId id = m_nextId++;
    m_handlers.emplace(id, std::move(handler));
    return id;
}

void X11Connection::removeHandler(HandlerId id)
{
    m_handlers.erase(id);
}

void X11Connection::sync()
{
    if (m_display == nullptr)
        return;
    XSync(m_display, False);
    drain();
}

void X11Connection::drain()
{
    if (m_display == nullptr)
        return;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // A handler may remove itself (or another) while the event is delivered.
        const auto handlers = m_handlers;
        for (const auto &[id, handler] : handlers) {
            if (m_handlers.contains(id))
                handler(event);
        }
    }
}

QList<unsigned long> X11Connection::cardinals(unsigned long window, unsigned long property, unsigned long type) const
{
    QList<unsigned long> values;
    if (m_display == nullptr)
        return values;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(m_display, window, property, 0, 4096, False, type, &actualType, &format, &count, &remaining,
                           &data)
            == Success
        && data != nullptr && format == 32) {
        const auto *items = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            values.append(items[i]);
    }
    if (data != nullptr)
        XFree(data);
    return values;
}

bool X11Connection::compositorRunning() const
{
    if (m_display == nullptr)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(m_display));
    return XGetSelectionOwner(m_display, atom(name.constData())) != 0;
}

bool X11Connection::primaryButtonDown() const
{
    if (m_display == nullptr)
        return false;
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    if (XQueryPointer(m_display, rootWindow(), &root, &child, &rootX, &rootY, &x, &y, &mask) == 0)
        return false;
    return (mask & Button1Mask) != 0;
}

void X11Connection::showOnAllDesktops(unsigned long window) const
{
    if (m_display == nullptr)
        return;
    // The sticky state, and the desktop number that means all of them; window managers honour
    // one or the other. The source indication 1 is an ordinary application's.
    const auto send = [this, window](const char *type, long first, long second) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom(type);
        event.xclient.format = 32;
        event.xclient.data.l[0] = first;
        event.xclient.data.l[1] = second;
        event.xclient.data.l[3] = 1;
        XSendEvent(m_display, rootWindow(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    };
    send("_NET_WM_STATE", 1, long(atom("_NET_WM_STATE_STICKY")));
    send("_NET_WM_DESKTOP", 0xFFFFFFFFL, 1);
    XFlush(m_display);
}

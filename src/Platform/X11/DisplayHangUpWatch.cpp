#include "Platform/X11/DisplayHangUpWatch.h"

#include "Platform/X11/X11Connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QThread>

#include <glib.h>

#include <utility>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>

namespace
{
// Ahead of every source of the toolkit's (all at the default priority): in a pass of the loop
// that finds both ready, GLib dispatches only the sources of the highest priority.
constexpr int watchPriority = G_PRIORITY_HIGH;
constexpr gushort hangUp = G_IO_HUP | G_IO_ERR;

DisplayHangUpWatch *g_watch = nullptr;
}

struct DisplayHangUpWatch::Source {
    GSource base;
    DisplayHangUpWatch *watch;
    GPollFD fds[2];
    int count;
};

namespace
{
gboolean prepare(GSource *, gint *timeout)
{
    *timeout = -1;
    return FALSE;
}

// The last chance, for a pass of the loop that polled just before the server went and dispatches
// the toolkit's source just after its reader found out: exit() tears down the calling thread's
// thread-locals before anything else, the most recent first. Made once the application's own are
// in use, this one goes first, with them all still whole.
struct ExitWatch {
    ~ExitWatch()
    {
        if (g_watch != nullptr)
            g_watch->fireFromExit();
    }
};
}

DisplayHangUpWatch::DisplayHangUpWatch(X11Connection &connection, std::function<void()> handler)
    : m_handler(std::move(handler))
{
    g_watch = this;
    thread_local ExitWatch exitWatch;
    Q_UNUSED(exitWatch)
    // Xlib ends the process once the handler returns, whichever display it was: what runs first
    // runs here.
    m_previousIoErrorHandler = XSetIOErrorHandler(&DisplayHangUpWatch::onIoError);

    QList<int> fds;
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const auto *toolkit = gui != nullptr ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (toolkit != nullptr && toolkit->display() != nullptr)
        fds.append(ConnectionNumber(toolkit->display()));
    if (connection.isOpen())
        fds.append(ConnectionNumber(connection.display()));
    // Only under the GLib loop, which the main thread runs on the default context.
    if (fds.isEmpty() || !QCoreApplication::instance()->eventDispatcher()->inherits("QEventDispatcherGlib"))
        return;

    static GSourceFuncs funcs = {
        prepare,
        [](GSource *base) -> gboolean {
            const auto *source = reinterpret_cast<Source *>(base);
            for (int i = 0; i < source->count; ++i) {
                if ((source->fds[i].revents & hangUp) != 0)
                    return TRUE;
            }
            return FALSE;
        },
        [](GSource *base, GSourceFunc, gpointer) -> gboolean {
            reinterpret_cast<Source *>(base)->watch->fire();
            return G_SOURCE_REMOVE;
        },
        nullptr,
        nullptr,
        nullptr,
    };
    m_source = reinterpret_cast<Source *>(g_source_new(&funcs, sizeof(Source)));
    m_source->watch = this;
    m_source->count = 0;
    for (int fd : std::as_const(fds)) {
        GPollFD &poll = m_source->fds[m_source->count++];
        poll.fd = fd;
        // No readiness to read or write: the traffic on the sockets never wakes the loop here.
        poll.events = hangUp;
        poll.revents = 0;
        g_source_add_poll(&m_source->base, &poll);
    }
    g_source_set_priority(&m_source->base, watchPriority);
    g_source_attach(&m_source->base, g_main_context_default());
}

DisplayHangUpWatch::~DisplayHangUpWatch()
{
    if (m_source != nullptr) {
        g_source_destroy(&m_source->base);
        g_source_unref(&m_source->base);
    }
    XSetIOErrorHandler(m_previousIoErrorHandler);
    if (g_watch == this)
        g_watch = nullptr;
}

void DisplayHangUpWatch::fireFromExit()
{
    // Only the main thread's own exit: the handler's objects are the main thread's.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() == application->thread())
        fire();
}

void DisplayHangUpWatch::fire()
{
    if (m_fired || !m_handler)
        return;
    m_fired = true;
    m_handler();
}

int DisplayHangUpWatch::onIoError(Display *display)
{
    DisplayHangUpWatch *watch = g_watch;
    // Another thread's call finds the main thread still running what the handler touches.
    const QCoreApplication *application = QCoreApplication::instance();
    if (watch != nullptr && application != nullptr && QThread::currentThread() == application->thread())
        watch->fire();
    return watch != nullptr && watch->m_previousIoErrorHandler != nullptr ? watch->m_previousIoErrorHandler(display)
                                                                          : 0;
}

#include "Platform/X11/CompositorWatch.h"

#include "Platform/X11/X11Connection.h"

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

CompositorWatch::CompositorWatch(X11Connection &x11, QObject *parent)
    : QObject(parent)
    , m_x11(x11)
{
    Display *display = m_x11.display();
    if (display == nullptr)
        return;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    m_selection = m_x11.atom(name.constData());
    m_running = m_x11.compositorRunning();
    int eventBase = 0;
    int errorBase = 0;
    // Without XFixes the state seen at start is all there is to know.
    if (XFixesQueryExtension(display, &eventBase, &errorBase) == 0)
        return;
    int major = 1;
    int minor = 0;
    XFixesQueryVersion(display, &major, &minor);
    // A compositor that ends without giving the selection up (killed, crashed) shows only as
    // its window's destruction or its client's close.
    XFixesSelectSelectionInput(display, m_x11.rootWindow(), m_selection,
                               XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask
                                   | XFixesSelectionClientCloseNotifyMask);
    XFlush(display);
    const int notifyType = eventBase + XFixesSelectionNotify;
    m_handler = m_x11.addHandler([this, notifyType](const XEvent &event) {
        if (event.type != notifyType)
            return;
        const auto &notify = reinterpret_cast<const XFixesSelectionNotifyEvent &>(event);
        if (notify.selection == m_selection)
            recheck();
    });
    // A compositor may have come or gone between the first look and the subscription.
    recheck();
}

CompositorWatch::~CompositorWatch()
{
    if (m_handler != 0)
        m_x11.removeHandler(m_handler);
}

void CompositorWatch::recheck()
{
    const bool running = m_x11.compositorRunning();
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged(running);
}

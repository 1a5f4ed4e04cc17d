#include "Platform/Workspace/X11Workspace.h"

#include "Platform/Workspace/DesktopApplications.h"
#include "Platform/Workspace/WindowApplication.h"
#include "Platform/Workspace/WorkspaceLogging.h"
#include "Platform/X11/X11Connection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace Qt::StringLiterals;

namespace
{
QString utf8Property(Display *display, Window window, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // An application id is a desktop-file name: 255 bytes is far more than one needs.
    const int status = XGetWindowProperty(display, window, property, 0, 64, False, type, &actualType, &format, &items,
                                          &remaining, &data);
    QString text;
    if (status == Success && data != nullptr && actualType == type && format == 8)
        text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(items));
    if (data != nullptr)
        XFree(data);
    return text;
}

QString executableOf(qint64 pid)
{
    if (pid <= 0)
        return {};
    return QFileInfo(u"/proc/%1/exe"_s.arg(pid)).symLinkTarget();
}
}

X11Workspace::X11Workspace(X11Connection &connection, QString ownApplicationID, QObject *parent)
    : Workspace(parent)
    , m_connection(connection)
    , m_ownApplicationID(std::move(ownApplicationID))
{
    reloadDesktopEntries();
    Display *display = m_connection.display();
    if (display == nullptr)
        return;
    XSelectInput(display, m_connection.rootWindow(), PropertyChangeMask);
    XFlush(display);
    m_lastActive = activeWindow();
    const Atom activeAtom = m_connection.atom("_NET_ACTIVE_WINDOW");
    const Atom desktopAtom = m_connection.atom("_NET_CURRENT_DESKTOP");
    const Atom stackingAtom = m_connection.atom("_NET_CLIENT_LIST_STACKING");
    m_handler = m_connection.addHandler([this, activeAtom, desktopAtom, stackingAtom](const XEvent &event) {
        if (event.type != PropertyNotify || event.xproperty.window != m_connection.rootWindow())
            return;
        if (event.xproperty.atom == desktopAtom) {
            Q_EMIT currentDesktopChanged();
            return;
        }
        if (event.xproperty.atom == stackingAtom) {
            Q_EMIT windowsRestacked();
            return;
        }
        if (event.xproperty.atom != activeAtom)
            return;
        const quint64 window = activeWindow();
        if (window == 0)
            return;
        // One that takes the focus for a moment is not the user choosing a window: nobody is
        // told, and the window before it stays the one last reported in front.
        if (isPassingSurface(window))
            return;
        const RunningApplication application = describe(window);
        // The server hands a closed client's window ids to the next client: the same id in
        // another process is another application's window.
        if (window == m_lastActive && application.processID == m_lastActiveProcess)
            return;
        m_lastActive = window;
        m_lastActiveProcess = application.processID;
        qCDebug(lcWorkspace).nospace() << "application in front: window " << window << " ("
                                       << application.applicationID << ')';
        Q_EMIT applicationActivated(application);
    });
}

X11Workspace::~X11Workspace()
{
    if (m_handler != 0)
        m_connection.removeHandler(m_handler);
}

void X11Workspace::reloadDesktopEntries()
{
    m_entries = DesktopApplications::scan(DesktopApplications::folders(), QLocale().name(),
                                          DesktopApplications::Listing::everyApplication);
}

quint64 X11Workspace::activeWindow() const
{
    Display *display = m_connection.display();
    if (display == nullptr)
        return 0;
    const auto active = m_connection.cardinals(m_connection.rootWindow(), m_connection.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    // None while the window manager moves the focus from one window to the next: the input focus
    // then rests on no window the user chose (a toolkit's own, or the root).
    if (!active.isEmpty())
        return active.first();
    // Without a window manager there is no active window: the input focus stands in.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus > PointerRoot ? focus : 0;
}

RunningApplication X11Workspace::describe(quint64 window) const
{
    RunningApplication application;
    application.window = window;
    Display *display = m_connection.display();
    if (display == nullptr || window == 0)
        return application;
    const auto pids = m_connection.cardinals(window, m_connection.atom("_NET_WM_PID"), XA_CARDINAL);
    application.processID = pids.isEmpty() ? 0 : qint64(pids.first());
    if (application.processID == QCoreApplication::applicationPid()) {
        application.applicationID = m_ownApplicationID;
        application.displayName = QCoreApplication::applicationName();
        return application;
    }
    WindowClues clues;
    clues.gtkApplicationID = utf8Property(display, window, m_connection.atom("_GTK_APPLICATION_ID"),
                                          m_connection.atom("UTF8_STRING"));
    XClassHint hint{nullptr, nullptr};
    if (XGetClassHint(display, window, &hint) != 0) {
        clues.instanceName = QString::fromLocal8Bit(hint.res_name);
        clues.className = QString::fromLocal8Bit(hint.res_class);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    clues.processName = QFileInfo(executableOf(application.processID)).fileName();
    const WindowApplication::Identity identity = WindowApplication::resolve(m_entries, clues);
    application.applicationID = identity.applicationID;
    application.displayName = identity.displayName;
    return application;
}

bool X11Workspace::isPassingSurface(quint64 window) const
{
    Display *display = m_connection.display();
    if (display == nullptr || window == 0)
        return false;
    if (isOverrideRedirect(window))
        return true;
    static constexpr const char *passingTypes[] = {
        "_NET_WM_WINDOW_TYPE_NOTIFICATION", "_NET_WM_WINDOW_TYPE_DOCK",       "_NET_WM_WINDOW_TYPE_SPLASH",
        "_NET_WM_WINDOW_TYPE_TOOLTIP",      "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
        "_NET_WM_WINDOW_TYPE_COMBO",        "_NET_WM_WINDOW_TYPE_DND",
    };
    const QList<unsigned long> types = m_connection.cardinals(window, m_connection.atom("_NET_WM_WINDOW_TYPE"),
                                                              XA_ATOM);
    for (const char *type : passingTypes) {
        if (types.contains(m_connection.atom(type)))
            return true;
    }
    return false;
}

QList<quint64> X11Workspace::clientWindows() const
{
    QList<quint64> windows;
    Display *display = m_connection.display();
    if (display == nullptr)
        return windows;
    for (unsigned long window : m_connection.cardinals(m_connection.rootWindow(), m_connection.atom("_NET_CLIENT_LIST"), XA_WINDOW))
        windows.append(window);
    return windows;
}

bool X11Workspace::isOverrideRedirect(quint64 window) const
{
    Display *display = m_connection.display();
    XWindowAttributes attributes;
    return display != nullptr && window != 0 && XGetWindowAttributes(display, window, &attributes) != 0
        && attributes.override_redirect != 0;
}

quint64 X11Workspace::managedWindowBehind(quint64 window) const
{
    const QList<quint64> clients = clientWindows();
    Window owner = 0;
    if (XGetTransientForHint(m_connection.display(), window, &owner) != 0 && clients.contains(owner))
        return owner;
    // The window id of one closed since may have gone to another program.
    if (clients.contains(m_lastActive) && describe(m_lastActive).processID == m_lastActiveProcess)
        return m_lastActive;
    return 0;
}

std::optional<RunningApplication> X11Workspace::frontmostApplication()
{
    quint64 window = activeWindow();
    // A window manager may name a menu or popup it does not manage the active window; the user
    // is still in the application window it came from, and bringing that one forward must not
    // wait for the popup to become it.
    if (isOverrideRedirect(window))
        window = managedWindowBehind(window);
    if (window == 0)
        return std::nullopt;
    return describe(window);
}

std::optional<RunningApplication> X11Workspace::runningApplication(const QString &applicationID)
{
    if (applicationID.isEmpty())
        return std::nullopt;
    for (quint64 window : clientWindows()) {
        RunningApplication application = describe(window);
        if (application.applicationID == applicationID)
            return application;
    }
    return std::nullopt;
}

std::optional<RunningApplication> X11Workspace::applicationOfWindow(quint64 window)
{
    if (window == 0)
        return std::nullopt;
    const QList<quint64> clients = clientWindows();
    // Without a window manager there is no list of windows: only the focused one is known to be there.
    const bool present = clients.isEmpty() ? window == activeWindow() : clients.contains(window);
    if (!present)
        return std::nullopt;
    return describe(window);
}

QList<RunningApplication> X11Workspace::runningApplications()
{
    QList<RunningApplication> applications;
    QStringList seen;
    for (quint64 window : clientWindows()) {
        RunningApplication application = describe(window);
        const QString key = application.applicationID.isEmpty() ? QString::number(application.processID)
                                                                : application.applicationID;
        if (seen.contains(key))
            continue;
        seen.append(key);
        applications.append(application);
    }
    return applications;
}

bool X11Workspace::activate(const RunningApplication &application)
{
    Display *display = m_connection.display();
    if (display == nullptr || application.window == 0)
        return false;
    const Window window = application.window;
    XMapRaised(display, window);
    // Source 2 (a pager): window managers honour it without focus-stealing prevention.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_connection.atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, m_connection.rootWindow(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    return true;
}

std::optional<WorkspaceWindow> X11Workspace::placement(quint64 window) const
{
    Display *display = m_connection.display();
    if (display == nullptr || window == 0)
        return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return std::nullopt;
    // The client's own position, not its frame's: a reparenting window manager puts the client
    // inside a decoration whose origin says nothing about what the client covers.
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, m_connection.rootWindow(), 0, 0, &rootX, &rootY, &child);
    WorkspaceWindow result;
    result.frame = QRect(rootX, rootY, attributes.width, attributes.height);
    const unsigned long fullscreenAtom = m_connection.atom("_NET_WM_STATE_FULLSCREEN");
    result.fullscreen = m_connection.cardinals(window, m_connection.atom("_NET_WM_STATE"), XA_ATOM).contains(fullscreenAtom);
    const auto pids = m_connection.cardinals(window, m_connection.atom("_NET_WM_PID"), XA_CARDINAL);
    result.processID = pids.isEmpty() ? 0 : qint64(pids.first());
    return result;
}

std::optional<WorkspaceWindow> X11Workspace::activeWindowFrame()
{
    return placement(activeWindow());
}

QList<WorkspaceWindow> X11Workspace::stackedWindowFrames()
{
    QList<WorkspaceWindow> placements;
    if (m_connection.display() == nullptr)
        return placements;
    for (unsigned long window :
         m_connection.cardinals(m_connection.rootWindow(), m_connection.atom("_NET_CLIENT_LIST_STACKING"), XA_WINDOW)) {
        if (const auto found = placement(window))
            placements.append(*found);
    }
    return placements;
}

#include "Platform/Pasteboard/ClipboardHandOver.h"

#include "Platform/X11/X11Connection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>

namespace
{
Q_LOGGING_CATEGORY(lcHandOver, "nolvar.clipboard")

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}
}

ClipboardHandOver::ClipboardHandOver(X11Connection &connection, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_clock(clock)
{
}

ClipboardHandOver::~ClipboardHandOver()
{
    if (m_limit != 0)
        m_clock.cancel(m_limit);
    if (m_handler != 0)
        m_connection.removeHandler(m_handler);
    if (m_requestor != 0 && m_connection.isOpen())
        XDestroyWindow(m_connection.display(), m_requestor);
}

bool ClipboardHandOver::managerRuns() const
{
    return m_connection.isOpen()
        && XGetSelectionOwner(m_connection.display(), m_connection.atom("CLIPBOARD_MANAGER")) != None;
}

void ClipboardHandOver::start()
{
    if (m_running)
        return;
    m_running = true;
    // A selection in one of our fields goes with us anyway; owning it would make the toolkit ask
    // the manager again as the process ends.
    if (clipboard()->ownsSelection())
        clipboard()->clear(QClipboard::Selection);
    if (!clipboard()->ownsClipboard()) {
        m_clock.schedule(0, this, [this] { finish(Outcome::nothingHeld); });
        return;
    }
    if (!managerRuns()) {
        m_clock.schedule(0, this, [this] { finish(Outcome::noManager); });
        return;
    }
    askManager();
}

void ClipboardHandOver::askManager()
{
    Display *display = m_connection.display();
    const Atom manager = m_connection.atom("CLIPBOARD_MANAGER");
    const Atom property = m_connection.atom("NOLVAR_CLIPBOARD_HANDED_OVER");
    m_requestor = XCreateWindow(display, m_connection.rootWindow(), 0, 0, 1, 1, 0, CopyFromParent, InputOnly,
                                CopyFromParent, 0, nullptr);
    // The window the toolkit owns the clipboard with, as the server knows it now.
    const Atom clipboardAtom = m_connection.atom("CLIPBOARD");
    m_ownerWindow = XGetSelectionOwner(display, clipboardAtom);
    m_handler = m_connection.addHandler([this, manager](const XEvent &event) {
        if (event.type == SelectionNotify && event.xselection.requestor == m_requestor
            && event.xselection.selection == manager) {
            letGoOnceSaved();
            finish(Outcome::answered);
        }
    });
    // The manager fetches the contents from our clipboard's owner window, which the event loop
    // serves meanwhile; it answers here once it has them.
    XConvertSelection(display, manager, m_connection.atom("SAVE_TARGETS"), property, m_requestor, CurrentTime);
    XFlush(display);
    m_limit = m_clock.schedule(limitMs, this, [this] {
        m_limit = 0;
        qCWarning(lcHandOver) << "the clipboard manager did not save the clipboard in" << limitMs
                              << "ms: the clipboard is let go";
        clipboard()->clear(QClipboard::Clipboard);
        finish(Outcome::letGo);
    });
}

void ClipboardHandOver::letGoOnceSaved()
{
    // A manager may hold what it saved back until the owner has gone: kept, the clipboard would
    // have the toolkit hand it over a second time at exit and wait its own five seconds. The
    // server's answer comes after the manager's own taking of the clipboard, if it took it: the
    // owner is read there, not from the toolkit, which may not have heard yet.
    const Atom clipboardAtom = m_connection.atom("CLIPBOARD");
    if (m_ownerWindow != None && XGetSelectionOwner(m_connection.display(), clipboardAtom) == m_ownerWindow
        && clipboard()->ownsClipboard())
        clipboard()->clear(QClipboard::Clipboard);
}

void ClipboardHandOver::finish(Outcome outcome)
{
    if (!m_running)
        return;
    m_running = false;
    if (m_limit != 0)
        m_clock.cancel(std::exchange(m_limit, 0));
    Q_EMIT finished(outcome);
}

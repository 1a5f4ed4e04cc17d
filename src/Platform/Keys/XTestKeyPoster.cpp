#include "Platform/Keys/XTestKeyPoster.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/X11Connection.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/Xproto.h>
#include <X11/extensions/xtestproto.h>

namespace
{
// A chord holds its key and a few modifiers.
constexpr int maximumHeld = 8;
constexpr int maximumPosters = 4;

// What a fatal signal's handler may do for one poster: write ready-made requests to its socket.
struct SignalRelease {
    std::atomic<int> fd{-1};
    std::atomic<int> bytes{0};
    std::array<xXTestFakeInputReq, maximumHeld> requests{};
};
std::array<SignalRelease, maximumPosters> g_signalReleases;
std::atomic<int> g_posterCount{0};

// Every poster alive, for the process's exit.
QList<XTestKeyPoster *> &livePosters()
{
    static QList<XTestKeyPoster *> posters;
    return posters;
}

void releaseEveryPosterAtExit()
{
    for (XTestKeyPoster *poster : livePosters())
        poster->releaseHeldKeys();
}
}

XTestKeyPoster::XTestKeyPoster(X11Connection &connection)
    : m_connection(connection)
{
    // Keys travel on a connection of their own, so that nothing else of ours waits behind them
    // and they stay in order.
    m_releaseTimer.setSingleShot(true);
    m_releaseTimer.setTimerType(Qt::PreciseTimer);
    m_releaseTimer.callOnTimeout([this] { releaseHeldKeys(); });
    if (connection.display() == nullptr)
        return;
    m_display = XOpenDisplay(DisplayString(connection.display()));
    if (m_display == nullptr)
        return;
    // A program we start must not hold the display for us past our exit: its grabs and whatever
    // it holds down would stay with the server.
    const int fd = ConnectionNumber(m_display);
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_available = XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor) != 0;
    int firstEvent = 0, firstError = 0;
    if (!m_available
        || XQueryExtension(m_display, XTestExtensionName, &m_extensionOpcode, &firstEvent, &firstError) == 0)
        return;
    if (livePosters().isEmpty())
        std::atexit(releaseEveryPosterAtExit);
    livePosters().append(this);
    const int slot = g_posterCount.fetch_add(1);
    if (slot < maximumPosters) {
        m_signalSlot = slot;
        g_signalReleases[size_t(slot)].fd.store(fd);
    }
}

XTestKeyPoster::~XTestKeyPoster()
{
    releaseHeldKeys();
    livePosters().removeAll(this);
    if (m_signalSlot >= 0)
        g_signalReleases[size_t(m_signalSlot)].fd.store(-1);
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

bool XTestKeyPoster::postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs)
{
    const auto sym = KeyTable::keysym(virtualKey);
    return sym && postKeysym(*sym, flags, dwellMs);
}

bool XTestKeyPoster::postSystemKey(SystemKey key)
{
    return postKeysym(KeyTable::systemKeysym(key), 0, 0);
}

void XTestKeyPoster::prepareSignalRelease(const QList<unsigned char> &held)
{
    if (m_signalSlot < 0)
        return;
    SignalRelease &release = g_signalReleases[size_t(m_signalSlot)];
    release.bytes.store(0);
    const qsizetype count = qMin<qsizetype>(held.size(), maximumHeld);
    for (qsizetype i = 0; i < count; ++i) {
        xXTestFakeInputReq &request = release.requests[size_t(i)];
        std::memset(&request, 0, sizeof request);
        request.reqType = static_cast<CARD8>(m_extensionOpcode);
        request.xtReqType = X_XTestFakeInput;
        request.length = sz_xXTestFakeInputReq / 4;
        request.type = KeyRelease;
        request.detail = held.at(i);
        request.time = CurrentTime;
    }
    release.bytes.store(int(count * sz_xXTestFakeInputReq));
}

void XTestKeyPoster::releaseHeldKeys()
{
    m_releaseTimer.stop();
    if (m_held.isEmpty() || m_display == nullptr)
        return;
    for (unsigned char code : std::as_const(m_held))
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    m_held.clear();
    prepareSignalRelease({});
    // Waits for the server to have let go: the process may be about to end.
    XSync(m_display, False);
}

void XTestKeyPoster::releaseEveryPosterFromSignal()
{
    for (SignalRelease &release : g_signalReleases) {
        const int fd = release.fd.load();
        const int bytes = release.bytes.load();
        if (fd < 0 || bytes <= 0)
            continue;
        const auto *data = reinterpret_cast<const char *>(release.requests.data());
        for (int done = 0; done < bytes;) {
            const ssize_t written = ::write(fd, data + done, size_t(bytes - done));
            if (written <= 0)
                break;
            done += int(written);
        }
        release.bytes.store(0);
    }
}

bool XTestKeyPoster::postKeysym(quint32 sym, quint64 flags, qint64 dwellMs)
{
    // Key codes come from the shared connection, which follows keyboard mapping changes.
    Display *display = m_connection.display();
    if (!m_available || display == nullptr)
        return false;
    const KeyCode key = XKeysymToKeycode(display, sym);
    if (key == 0)
        return false;
    QList<KeyCode> modifiers;
    for (quint32 modifier : KeyTable::modifierKeysyms(flags)) {
        const KeyCode code = XKeysymToKeycode(display, modifier);
        if (code == 0)
            return false;
        modifiers.append(code);
    }
    // A key still held from the last press goes up before the next one goes down.
    releaseHeldKeys();
    // The server sends every client the keyboard's mapping changes; nothing else reads them here.
    while (XPending(m_display) > 0) {
        XEvent ignored;
        XNextEvent(m_display, &ignored);
    }
    m_held = {key};
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        m_held.append(*it);
    // Ready before the first key goes down: a fault from here on still lets go of them.
    prepareSignalRelease(m_held);
    for (KeyCode code : std::as_const(modifiers))
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, True, CurrentTime);
    XFlush(m_display);
    // We let go after the dwell ourselves rather than have the server hold the release: a
    // release the server holds is thrown away with the connection when the process ends first,
    // and the keys would stay down for whatever window comes next. The timer leaves the GUI
    // thread free, so our own clipboard can answer the paste request meanwhile.
    if (dwellMs > 0)
        m_releaseTimer.start(int(dwellMs));
    else
        releaseHeldKeys();
    return true;
}

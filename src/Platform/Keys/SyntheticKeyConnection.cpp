#include "Platform/Keys/SyntheticKeyConnection.h"

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

#include <xcb/xcb.h>
// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/X.h>
#include <X11/Xproto.h>
#include <X11/extensions/xtestproto.h>

// The server carries out a delayed request only once its delay has passed, and the requests sent
// after it only then: while it holds a key, this connection sleeps. Nothing but keys travels here,
// so nothing of ours waits behind a held key. Requests are written to the socket and answers read
// from it with no library in between, so that every wait here is bounded and a fault's handler
// can wait too: the server throws a release it still holds away with the connection, so the
// process must not end before its held keys are up.

namespace
{
// More than the process ever has open at once: one poster, and a test's own beside it.
constexpr int maximumConnections = 8;
// A chord's key and its few modifiers, each down and up.
constexpr size_t maximumEvents = 32;
// Beyond the keys' own hold, how long a settle waits for a busy server.
constexpr qint64 settleMarginNs = 500'000'000;
constexpr int recordBytes = 32;

// What the process knows of one connection, where a signal handler can reach it.
struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<int> fd{-1};
    // Monotonic time by which the server will have carried out every event sent (nanoseconds).
    std::atomic<qint64> doneByNs{0};
    // Settles waiting for their answer.
    std::atomic<int> repliesOwed{0};
    // How far the reading has come into the record the server is sending: its first byte, its
    // length field and how many of its bytes have been read.
    std::atomic<int> recordKind{0};
    std::atomic<quint32> recordLength{0};
    std::atomic<quint32> recordRead{0};
};
std::array<Slot, maximumConnections> g_slots;
std::atomic<bool> g_exitHandlerInstalled{false};

qint64 monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Whole milliseconds until `deadlineNs`, rounded up; 0 once it has passed.
int msUntil(qint64 deadlineNs)
{
    const qint64 left = deadlineNs - monotonicNs();
    return left <= 0 ? 0 : int((left + 999'999) / 1'000'000);
}

// Takes in what the server sent: events and errors, which nothing here needs, and the answers
// to our round trips. Every record is 32 bytes, a reply or generic event followed by four times
// its length field more.
void takeIn(Slot &slot, const unsigned char *data, ssize_t size)
{
    for (ssize_t i = 0; i < size; ++i) {
        const quint32 at = slot.recordRead.load(std::memory_order_relaxed);
        if (at == 0) {
            slot.recordKind.store(data[i], std::memory_order_relaxed);
            slot.recordLength.store(0, std::memory_order_relaxed);
        } else if (at >= 4 && at < 8) {
            const quint32 shift = std::endian::native == std::endian::little ? 8 * (at - 4) : 8 * (7 - at);
            slot.recordLength.fetch_or(quint32(data[i]) << shift, std::memory_order_relaxed);
        }
        const int kind = slot.recordKind.load(std::memory_order_relaxed);
        const bool lengthened = kind == X_Reply || kind == GenericEvent;
        const quint32 whole = recordBytes + (lengthened ? 4 * slot.recordLength.load(std::memory_order_relaxed) : 0);
        if (at + 1 < whole) {
            slot.recordRead.store(at + 1, std::memory_order_relaxed);
            continue;
        }
        slot.recordRead.store(0, std::memory_order_relaxed);
        if (kind == X_Reply && slot.repliesOwed.load(std::memory_order_relaxed) > 0)
            slot.repliesOwed.fetch_sub(1, std::memory_order_relaxed);
    }
}

// Reads whatever has come, without waiting. False when the server has closed the connection.
bool readWhatHasCome(Slot &slot, int fd)
{
    unsigned char buffer[512];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            takeIn(slot, buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Writes all of `data`, waiting for room until `deadlineNs` at most.
bool writeAll(int fd, const void *data, size_t size, qint64 deadlineNs)
{
    const auto *bytes = static_cast<const char *>(data);
    for (size_t done = 0; done < size;) {
        // Never SIGPIPE: a display that went away is an answer, not a reason to die.
        const ssize_t written = ::send(fd, bytes + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written > 0) {
            done += size_t(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
        pollfd room{fd, POLLOUT, 0};
        const int wait = msUntil(deadlineNs);
        if (wait == 0 || ::poll(&room, 1, wait) <= 0)
            return false;
    }
    return true;
}

// Asks the server a question and waits for its answer, which comes only after everything sent
// before it has been carried out, the held releases among them.
bool settleSlot(Slot &slot)
{
    const int fd = slot.fd.load();
    if (fd < 0)
        return true;
    const qint64 deadline = std::max(monotonicNs(), slot.doneByNs.load()) + settleMarginNs;
    xReq question{};
    question.reqType = X_GetInputFocus;
    question.length = sz_xReq / 4;
    if (!writeAll(fd, &question, sz_xReq, deadline))
        return false;
    slot.repliesOwed.fetch_add(1);
    for (;;) {
        if (!readWhatHasCome(slot, fd))
            return false;
        if (slot.repliesOwed.load() == 0)
            return true;
        pollfd answer{fd, POLLIN, 0};
        const int wait = msUntil(deadline);
        if (wait == 0 || (::poll(&answer, 1, wait) < 0 && errno != EINTR))
            return false;
    }
}

void settleAtExit()
{
    SyntheticKeyConnection::settleEveryConnection();
}
}

SyntheticKeyConnection::SyntheticKeyConnection(const char *displayName)
{
    m_connection = xcb_connect(displayName, nullptr);
    if (xcb_connection_has_error(m_connection) != 0)
        return;
    // A program we start must not hold the display for us past our exit: its grabs and whatever
    // it holds down would stay with the server.
    const int fd = xcb_get_file_descriptor(m_connection);
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    const char name[] = XTestExtensionName;
    xcb_query_extension_reply_t *extension = xcb_query_extension_reply(
        m_connection, xcb_query_extension(m_connection, sizeof name - 1, name), nullptr);
    const bool present = extension != nullptr && extension->present != 0;
    if (present)
        m_extensionOpcode = extension->major_opcode;
    std::free(extension);
    if (!present)
        return;
    for (int i = 0; i < maximumConnections; ++i) {
        bool expected = false;
        if (g_slots[size_t(i)].taken.compare_exchange_strong(expected, true)) {
            Slot &slot = g_slots[size_t(i)];
            slot.doneByNs.store(0);
            slot.repliesOwed.store(0);
            slot.recordRead.store(0);
            slot.fd.store(fd);
            m_slot = i;
            break;
        }
    }
    // From here on this side alone reads and writes the socket; the library only closes it.
    if (m_slot >= 0 && !g_exitHandlerInstalled.exchange(true))
        std::atexit(settleAtExit);
}

SyntheticKeyConnection::~SyntheticKeyConnection()
{
    if (m_slot >= 0) {
        // Closing first would throw away what the server still holds, the release of a held key.
        settle();
        Slot &slot = g_slots[size_t(m_slot)];
        slot.fd.store(-1);
        slot.taken.store(false);
    }
    xcb_disconnect(m_connection);
}

bool SyntheticKeyConnection::mayBeHolding() const
{
    return m_slot >= 0 && g_slots[size_t(m_slot)].doneByNs.load() > monotonicNs();
}

bool SyntheticKeyConnection::isOpen() const
{
    return m_slot >= 0 && g_slots[size_t(m_slot)].fd.load() >= 0;
}

bool SyntheticKeyConnection::send(std::span<const KeyEvent> events)
{
    // Never a part of them: the keys pressed would stay down without the releases after them.
    if (!isOpen() || events.size() > maximumEvents)
        return false;
    Slot &slot = g_slots[size_t(m_slot)];
    const int fd = slot.fd.load();
    // The server tells every client of keyboard mapping changes; read so they never pile up.
    if (!readWhatHasCome(slot, fd)) {
        slot.fd.store(-1);
        return false;
    }
    std::array<xXTestFakeInputReq, maximumEvents> requests{};
    const size_t count = events.size();
    qint64 heldNs = 0;
    for (size_t i = 0; i < count; ++i) {
        xXTestFakeInputReq &request = requests[i];
        request.reqType = static_cast<CARD8>(m_extensionOpcode);
        request.xtReqType = X_XTestFakeInput;
        request.length = sz_xXTestFakeInputReq / 4;
        request.type = events[i].down ? KeyPress : KeyRelease;
        request.detail = events[i].keyCode;
        request.time = events[i].delayMs;
        heldNs += qint64(events[i].delayMs) * 1'000'000;
    }
    const qint64 now = monotonicNs();
    const qint64 startNs = std::max(now, slot.doneByNs.load());
    // Noted before the write: a fault in the middle of it still waits for what went out.
    slot.doneByNs.store(startNs + heldNs);
    if (!writeAll(fd, requests.data(), count * sz_xXTestFakeInputReq, startNs + heldNs + settleMarginNs)) {
        slot.fd.store(-1);
        return false;
    }
    return true;
}

bool SyntheticKeyConnection::settle()
{
    return m_slot < 0 || settleSlot(g_slots[size_t(m_slot)]);
}

void SyntheticKeyConnection::settleEveryConnection()
{
    for (Slot &slot : g_slots)
        settleSlot(slot);
}

// The display connection synthetic keys travel on, with the server holding each release for its
// dwell: a key goes up on time however long this process is kept from running.
#pragma once

#include <QtGlobal>

#include <span>

struct xcb_connection_t;

class SyntheticKeyConnection
{
public:
    struct KeyEvent {
        unsigned char keyCode = 0;
        bool down = false;
        // How long the server waits after the event before this one until it carries this one out.
        quint32 delayMs = 0;
    };

    // Opens a connection of its own to `displayName` (as DisplayString gives it).
    explicit SyntheticKeyConnection(const char *displayName);
    // Waits until the server has carried out every event sent, then closes.
    ~SyntheticKeyConnection();

    SyntheticKeyConnection(const SyntheticKeyConnection &) = delete;
    SyntheticKeyConnection &operator=(const SyntheticKeyConnection &) = delete;

    // The display has the test extension and the connection is still good.
    [[nodiscard]] bool isOpen() const;
    // Whether the server may still be holding a key sent here.
    [[nodiscard]] bool mayBeHolding() const;
    // Queues the events (a chord: at most 32) behind everything sent before and returns at once.
    // False when they could not be written; a connection that failed once stays closed.
    bool send(std::span<const KeyEvent> events);
    // Waits until the server has carried out everything sent so far: at most as long as it still
    // holds keys, and a little more for a busy server. False when that did not come.
    bool settle();
    // The same for every connection of the process, also from a fatal signal's handler: only
    // system calls, on state made ready beforehand.
    static void settleEveryConnection();

private:
    xcb_connection_t *m_connection = nullptr;
    int m_slot = -1;
    int m_extensionOpcode = 0;
};

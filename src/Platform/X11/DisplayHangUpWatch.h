// Tells the application that its X server has gone (a logout ends it, often while the application
// is still quitting) before the toolkit or Xlib end the process for it. The toolkit's xcb plugin
// calls exit() from the event loop as soon as its event reader finds the connection broken, and
// Xlib's I/O error handler does the same inside whichever call finds it; by then the exit is
// under way and the thread-local state of the main thread is already torn down. The watch sleeps
// on the sockets' hang-up alone, never on their traffic, and is looked at by the main loop ahead
// of the toolkit's own event source, so its handler runs first, on the main thread, with the
// process whole; a call into Xlib that finds the connection broken first runs it as well, and so
// does an exit of the main thread that comes first all the same, as its very first step.
#pragma once

#include <functional>

class X11Connection;

class DisplayHangUpWatch final
{
public:
    // `handler` runs once, on the main thread. Watches the toolkit's connection and `connection`.
    DisplayHangUpWatch(X11Connection &connection, std::function<void()> handler);
    ~DisplayHangUpWatch();

    DisplayHangUpWatch(const DisplayHangUpWatch &) = delete;
    DisplayHangUpWatch &operator=(const DisplayHangUpWatch &) = delete;

    // Whether the main loop watches the sockets (it does under the desktop's usual GLib loop).
    [[nodiscard]] bool isWatching() const { return m_source != nullptr; }

    // From the main thread's exit, while the watch lives: the process is ending on a road the
    // application did not take, the toolkit's exit among them.
    void fireFromExit();

private:
    struct Source;
    void fire();
    static int onIoError(struct _XDisplay *display);

    std::function<void()> m_handler;
    Source *m_source = nullptr;
    bool m_fired = false;
    int (*m_previousIoErrorHandler)(struct _XDisplay *) = nullptr;
};

// The process's own Xlib connection to the display and its event pump, shared by every X11 facility.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>
#include <map>

struct _XDisplay;
union _XEvent;
class QSocketNotifier;

class X11Connection final : public QObject
{
    Q_OBJECT

public:
    using EventHandler = std::function<void(const _XEvent &event)>;
    using HandlerId = int;

    // Opens the display the application's windows are on ($DISPLAY unless the toolkit was told
    // another, and $DISPLAY in a process without a display of its own); isOpen() is false
    // without one (Wayland-only or headless sessions).
    explicit X11Connection(QObject *parent = nullptr);
    // That display's name; empty when there is none.
    [[nodiscard]] static QByteArray applicationDisplayName();
    ~X11Connection() override;

    [[nodiscard]] bool isOpen() const { return m_display != nullptr; }
    [[nodiscard]] _XDisplay *display() const { return m_display; }
    [[nodiscard]] unsigned long rootWindow() const;
    [[nodiscard]] unsigned long atom(const char *name) const;
    // The 32-bit items of a window property of `type` (Xlib hands them over as longs); empty when
    // the window has no such property.
    [[nodiscard]] QList<unsigned long> cardinals(unsigned long window, unsigned long property, unsigned long type) const;

    // A compositing manager owns the default screen's _NET_WM_CM_S<n> selection.
    [[nodiscard]] bool compositorRunning() const;
    // The primary pointer button is held now, wherever the pointer is (also while the window
    // manager holds the pointer for a move).
    [[nodiscard]] bool primaryButtonDown() const;
    // Asks the window manager to keep a mapped window on every desktop.
    void showOnAllDesktops(unsigned long window) const;

    // Every event read from the display goes to every handler, in registration order.
    HandlerId addHandler(EventHandler handler);
    void removeHandler(HandlerId id);

    // Round-trips to the server, then hands every queued event to the handlers: after this,
    // everything the server did before the call has been seen.
    void sync();

private:
    void drain();
    void drainQueued();

    _XDisplay *m_display = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    std::map<HandlerId, EventHandler> m_handlers;
    HandlerId m_nextId = 1;
};

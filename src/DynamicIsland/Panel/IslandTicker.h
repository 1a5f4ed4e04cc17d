// The frame clock of one of the island's moving pictures: while it runs and its item is on
// screen, it calls for a frame after as many seconds as its item says the next visible change
// needs, on the design system's clock. Unlike the display's frame animations it wakes nothing in
// between, so a line that can only move a little a second costs only that many frames. The
// island moves whether or not the application is in front, so only visibility gates it. Time is
// given in seconds since the ticker was made (from one on): only differences and sine phases of it
// matter, and a small one keeps the sines on their fast path. Held as a member of its item.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QQuickItem;
class QQuickWindow;

class IslandTicker final : public QObject
{
    Q_OBJECT

public:
    // `interval` is asked before every frame: the seconds until the next one.
    IslandTicker(QQuickItem &item, std::function<double()> interval);
    ~IslandTicker() override;

    // Off stops the frames; the last one stays on screen.
    void setEnabled(bool enabled);
    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] double now() const;
    // The item's next change may come sooner than it said: the next frame is brought forward to
    // the new interval after the last one, never put off.
    void intervalShortened();

Q_SIGNALS:
    void frame(double time);

private:
    void followWindow(QQuickWindow *window);
    void reconsider();
    [[nodiscard]] qint64 delayMs() const;
    void scheduleAt(qint64 dueMs);
    void fire();

    QQuickItem &m_item;
    Clock &m_clock;
    std::function<double()> m_interval;
    QPointer<QQuickWindow> m_window;
    bool m_enabled = true;
    bool m_running = false;
    Clock::TimerId m_timer = 0;
    qint64 m_epochMs = 0;
    qint64 m_lastFrameMs = 0;
    qint64 m_dueMs = 0;
};

/*
 * Runs a one-shot timer that is set anew after each frame, and only while the ticker is enabled
 * and both its item and the item's window are visible. Changes to any of these meet in one
 * function, which starts or stops the chain; starting emits a frame at once. Each due time is
 * counted from the last frame's time, which lets a shortened interval pull the pending frame
 * forward.
 */
#include "DynamicIsland/Panel/IslandTicker.h"

#include "DesignSystem/DesignSystemServices.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

IslandTicker::IslandTicker(QQuickItem &item, std::function<double()> interval)
    : QObject()
    , m_item(item)
    , m_clock(DesignSystemServices::clock())
    , m_interval(std::move(interval))
    , m_epochMs(m_clock.monotonicMs() - 1000)
{
    connect(&m_item, &QQuickItem::visibleChanged, this, &IslandTicker::reconsider);
    connect(&m_item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) { followWindow(window); });
    // The ticker starts enabled, so with an item already on screen this runs a first frame and
    // asks for the interval before the constructor returns.
    followWindow(m_item.window());
}

IslandTicker::~IslandTicker()
{
    m_clock.cancel(m_timer);
}

double IslandTicker::now() const
{
    return double(m_clock.monotonicMs() - m_epochMs) / 1000.0;
}

void IslandTicker::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    reconsider();
}

void IslandTicker::followWindow(QQuickWindow *window)
{
    // The window the item left must no longer start or stop the ticker.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibleChanged, this, &IslandTicker::reconsider);
    reconsider();
}

void IslandTicker::reconsider()
{
    const bool running = m_enabled && m_item.isVisible() && m_window && m_window->isVisible();
    if (running == m_running)
        return;
    m_running = running;
    m_clock.cancel(m_timer);
    m_timer = 0;
    // Back on screen the picture jumps to the present at once, as the display's clock would.
    if (running)
        fire();
}

void IslandTicker::intervalShortened()
{
    if (!m_running || m_timer == 0)
        return;
    // With the last frame at 1000 and the next due at 1500, an interval of 0.1 s moves it to 1100;
    // if that has passed, the frame comes after 1 ms.
    const qint64 dueMs = m_lastFrameMs + delayMs();
    if (dueMs >= m_dueMs)
        return;
    m_clock.cancel(m_timer);
    m_timer = 0;
    scheduleAt(dueMs);
}

qint64 IslandTicker::delayMs() const
{
    // At least 1 ms, so an interval of zero cannot schedule a frame for the very same moment.
    return std::max<qint64>(1, std::llround(m_interval() * 1000.0));
}

void IslandTicker::fire()
{
    m_timer = 0;
    // Taken before the frame is emitted, so time spent in the handlers counts towards the
    // interval.
    m_lastFrameMs = m_clock.monotonicMs();
    Q_EMIT frame(now());
    // A handler may have stopped the ticker, or stopped and restarted it, which has already set a
    // timer; a second one would double the frames.
    if (m_running && m_timer == 0)
        scheduleAt(m_lastFrameMs + delayMs());
}

void IslandTicker::scheduleAt(qint64 dueMs)
{
    m_dueMs = dueMs;
    m_timer = m_clock.schedule(std::max<qint64>(1, dueMs - m_clock.monotonicMs()), this, [this] { fire(); });
}

/*
 * Turns visibility, window and environment changes into one gate, and the gate with the interval
 * into a repeating clock timer. The signals lead to reconsider(), which works out both flags and
 * calls reschedule() when running flips. Thermal changes are passed on without touching the gate.
 */
#include "DesignSystem/FrameTicker.h"

#include "DesignSystem/DesignSystemServices.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace
{
// 1 January 2001 00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceEpochMs = 978307200000;
}

FrameTicker::FrameTicker(QQuickItem &item)
    : QObject()
    , m_item(item)
    , m_clock(DesignSystemServices::clock())
    , m_environment(DesignSystemServices::uiEnvironment())
    , m_time(secondsSinceReference(m_clock.now()))
{
    if (m_environment) {
        connect(m_environment, &UiEnvironment::appActiveChanged, this, &FrameTicker::reconsider);
        connect(m_environment, &UiEnvironment::reduceMotionChanged, this, &FrameTicker::reconsider);
        connect(m_environment, &UiEnvironment::thermalStateChanged, this, &FrameTicker::thermalStateChanged);
    }
    connect(&m_item, &QQuickItem::visibleChanged, this, &FrameTicker::reconsider);
    connect(&m_item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) { followWindow(window); });
    // The item may already be in a window, for which no windowChanged would follow.
    followWindow(m_item.window());
}

FrameTicker::~FrameTicker()
{
    m_clock.cancel(m_timer);
}

double FrameTicker::secondsSinceReference(const QDateTime &moment)
{
    // Subtracts whole milliseconds before dividing: 978307201500 gives 1.5.
    return double(moment.toMSecsSinceEpoch() - referenceEpochMs) / 1000.0;
}

bool FrameTicker::appActive() const
{
    return !m_environment || m_environment->appActive();
}

bool FrameTicker::reduceMotion() const
{
    return m_environment && m_environment->reduceMotion();
}

bool FrameTicker::underThermalPressure() const
{
    return m_environment && m_environment->underThermalPressure();
}

void FrameTicker::setInterval(double seconds)
{
    if (seconds == m_interval)
        return;
    m_interval = seconds;
    reschedule();
}

void FrameTicker::followWindow(QQuickWindow *window)
{
    // Without this, a window the item has left would go on triggering reconsider().
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibleChanged, this, &FrameTicker::reconsider);
    reconsider();
}

void FrameTicker::reconsider()
{
    const bool onScreen = m_item.isVisible() && m_window && m_window->isVisible();
    const bool running = onScreen && appActive() && !reduceMotion();
    // A signal that changes neither flag ends here, so a running timer keeps its rhythm.
    if (onScreen == m_onScreen && running == m_running)
        return;
    m_onScreen = onScreen;
    const bool restarted = running != m_running;
    m_running = running;
    if (restarted)
        reschedule();
    // Sent after the flags and the timer are settled, so listeners read the new state.
    Q_EMIT gateChanged();
}

void FrameTicker::reschedule()
{
    // Cancelling first keeps at most one timer alive; a new interval counts from now.
    m_clock.cancel(m_timer);
    m_timer = 0;
    if (!m_running || m_interval <= 0)
        return;
    // Rounds to whole milliseconds, at least 1: 1/60 s becomes 17, and 0.0002 s becomes 1 instead
    // of 0.
    const qint64 intervalMs = std::max<qint64>(1, std::llround(m_interval * 1000.0));
    m_timer = m_clock.scheduleRepeating(intervalMs, this, [this] {
        m_time = secondsSinceReference(m_clock.now());
        Q_EMIT frame(m_time);
    });
}

#include "DynamicIsland/Panel/IslandArmedLine.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace
{
// How fast the slow and the fast swing travel along the line, radians per second.
constexpr double slowPace = 3.2;
constexpr double fastPace = 4.5;

QPen shadedPen(double width)
{
    QLinearGradient shade(0, 0, width, 0);
    shade.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.55f));
    shade.setColorAt(0.5, Qt::white);
    shade.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.55f));
    return QPen(QBrush(shade), 1);
}
}

IslandArmedLine::IslandArmedLine(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_ticker(*this, [this] { return nextFrameIn(); })
{
    setAntialiasing(true);
    m_pen = shadedPen(0);
    updateReach();
    connect(&m_ticker, &IslandTicker::frame, this, &IslandArmedLine::frame);
}

double IslandArmedLine::Ease::at(double time) const
{
    if (seconds <= 0 || done(time))
        return to;
    const double progress = std::max(0.0, time - start) / seconds;
    return from + (to - from) * progress * (2 - progress);
}

void IslandArmedLine::setTargetLevel(double level)
{
    if (m_heard && level == m_ease.to)
        return;
    const double now = m_ticker.now();
    if (!m_heard) {
        m_heard = true;
        m_ease = {level, level, now, 0};
        setLevel(level);
    } else {
        const double from = m_ease.at(now);
        m_ease = {from, level, now, level > from ? riseSeconds : fallSeconds};
        m_ticker.intervalShortened();
    }
    Q_EMIT targetLevelChanged();
}

void IslandArmedLine::frame(double time)
{
    setLevel(m_ease.at(time));
    // The line's own clock comes only when a frame is due.
    m_paintedAt = -1;
    setTime(time);
}

double IslandArmedLine::nextFrameIn() const
{
    // While easing the line is paced for the louder end, so a rise shows from its first frames.
    const double loudest = m_ease.done(m_time) ? m_level : std::max(m_level, m_ease.to);
    return frameInterval(height(), loudest);
}

void IslandArmedLine::setLevel(double level)
{
    if (level == m_level)
        return;
    // Read at the next frame.
    m_level = level;
    updateReach();
    Q_EMIT levelChanged();
}

void IslandArmedLine::updateReach()
{
    const int next = reach(height(), m_level);
    if (next == m_reach)
        return;
    m_reach = next;
    Q_EMIT reachChanged();
}

void IslandArmedLine::setTime(double time)
{
    if (time == m_time)
        return;
    m_time = time;
    if (m_paintedAt < 0 || time < m_paintedAt || time - m_paintedAt >= frameInterval(height(), m_level) * 0.999) {
        m_paintedAt = time;
        update();
    }
    Q_EMIT timeChanged();
}

void IslandArmedLine::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        m_pen = shadedPen(newGeometry.width());
    if (newGeometry.height() != oldGeometry.height())
        updateReach();
    // A pill springing open must not show the last frame stretched until the next one is due.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

IslandArmedLine::Swing IslandArmedLine::swing(double height, double level)
{
    const double shown = std::isnan(level) ? 0.0 : std::max(level, 0.0);
    const double reach = (height / 2 - 2.5) * std::pow(shown, 1.3);
    return {0.35 * reach + 1, 0.85 * reach};
}

int IslandArmedLine::reach(double height, double level)
{
    // The hairline is a point wide and its antialiased edge shades half a pixel more.
    const Swing amplitude = swing(height, level);
    return int(std::ceil(amplitude.slow + amplitude.fast + 1));
}

double IslandArmedLine::frameInterval(double height, double level)
{
    // A point of the line rises and falls at most this fast (points per second); a frame is due
    // once it may have moved a third of a point, which the antialiased hairline shows as a soft
    // shift of its shading rather than a step: about 10 frames a second at silence, where it
    // swings one point. From a moderate level up the rate stays at 30, where a full swing still
    // moves under a point between frames.
    const Swing amplitude = swing(height, level);
    const double steepest = slowPace * amplitude.slow + fastPace * amplitude.fast;
    constexpr double visibleStep = 1.0 / 3;
    return std::clamp(visibleStep / steepest, 1.0 / 30, 1.0 / 10);
}

QPolygonF IslandArmedLine::line(QSizeF size, double time, double level)
{
    // Each point's place along the two swings never changes, only the swings' phase does: with
    // the sine and cosine of each place kept, a frame takes four sines instead of one per point
    // and swing, and lands the points where they were to well under a millionth of a pixel.
    struct Place {
        double sinSlow, cosSlow, sinFast, cosFast;
    };
    static const std::array<Place, pointCount> places = [] {
        std::array<Place, pointCount> table{};
        for (int i = 0; i < pointCount; ++i) {
            const double theta = 2 * std::numbers::pi * i / (pointCount - 1);
            table[i] = {std::sin(1.8 * theta), std::cos(1.8 * theta), std::sin(6 * theta), std::cos(6 * theta)};
        }
        return table;
    }();
    const Swing amplitude = swing(size.height(), level);
    const double middle = size.height() / 2;
    const double sinSlowPhase = std::sin(slowPace * time);
    const double cosSlowPhase = std::cos(slowPace * time);
    const double sinFastPhase = std::sin(fastPace * time);
    const double cosFastPhase = std::cos(fastPace * time);
    QPolygonF points;
    points.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        const Place &place = places[size_t(i)];
        points.append(QPointF(i * size.width() / (pointCount - 1),
                              middle + amplitude.slow * (place.sinSlow * cosSlowPhase + place.cosSlow * sinSlowPhase)
                                  + amplitude.fast * (place.sinFast * cosFastPhase + place.cosFast * sinFastPhase)));
    }
    return points;
}

void IslandArmedLine::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(line(size(), m_time, m_level));
}

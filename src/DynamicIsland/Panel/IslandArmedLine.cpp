#include "DynamicIsland/Panel/IslandArmedLine.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

IslandArmedLine::IslandArmedLine(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void IslandArmedLine::setLevel(double level)
{
    if (level == m_level)
        return;
    m_level = level;
    update();
    Q_EMIT levelChanged();
}

void IslandArmedLine::setTime(double time)
{
    if (time == m_time)
        return;
    m_time = time;
    update();
    Q_EMIT timeChanged();
}

IslandArmedLine::Swing IslandArmedLine::swing(double height, double level)
{
    const double shown = std::isnan(level) ? 0.0 : std::max(level, 0.0);
    const double reach = (height / 2 - 2.5) * std::pow(shown, 1.3);
    return {0.35 * reach + 1, 0.85 * reach};
}

QPolygonF IslandArmedLine::line(QSizeF size, double time, double level)
{
    const Swing amplitude = swing(size.height(), level);
    const double middle = size.height() / 2;
    QPolygonF points;
    points.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        const double theta = 2 * std::numbers::pi * i / (pointCount - 1);
        points.append(QPointF(i * size.width() / (pointCount - 1),
                              middle + amplitude.slow * std::sin(1.8 * theta + 3.2 * time)
                                  + amplitude.fast * std::sin(6 * theta + 4.5 * time)));
    }
    return points;
}

void IslandArmedLine::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.55f));
    shade.setColorAt(0.5, Qt::white);
    shade.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.55f));
    painter->setPen(QPen(QBrush(shade), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(line(size(), m_time, m_level));
}

#include "DesignSystem/RadialGlow.h"

#include <QPainter>
#include <QRadialGradient>

RadialGlow::RadialGlow(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RadialGlow::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    update();
    Q_EMIT appearanceChanged();
}

void RadialGlow::setColors(const QList<QColor> &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    update();
    Q_EMIT appearanceChanged();
}

void RadialGlow::setStops(const QList<qreal> &stops)
{
    if (stops == m_stops)
        return;
    m_stops = stops;
    update();
    Q_EMIT appearanceChanged();
}

void RadialGlow::paint(QPainter *painter)
{
    if (m_radius <= 0 || m_colors.isEmpty() || m_colors.size() != m_stops.size())
        return;
    QRadialGradient gradient(boundingRect().center(), m_radius);
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        gradient.setColorAt(std::clamp(m_stops[i], 0.0, 1.0), m_colors[i]);
    painter->fillRect(boundingRect(), gradient);
}

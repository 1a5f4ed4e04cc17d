#include "DesignSystem/RadialGlow.h"

#include <QPainter>
#include <QRadialGradient>

void RadialGlow::paint(QPainter *painter)
{
    if (m_radius <= 0 || m_colors.isEmpty() || m_colors.size() != m_stops.size())
        return;
    QRadialGradient gradient(boundingRect().center(), m_radius);
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        gradient.setColorAt(std::clamp(m_stops[i], 0.0, 1.0), m_colors[i]);
    painter->fillRect(boundingRect(), gradient);
}

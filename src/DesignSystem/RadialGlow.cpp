/*
 * Fills the item's rectangle with a gradient built anew on each paint.
 */
#include "DesignSystem/RadialGlow.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

void RadialGlow::paint(QPainter *painter)
{
    // Colours and stops are paired by index but set separately, so their lengths can differ
    // between two setter calls; nothing is drawn until they match.
    if (m_radius <= 0 || m_colors.isEmpty() || m_colors.size() != m_stops.size())
        return;
    QRadialGradient gradient(centre(), m_radius);
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        gradient.setColorAt(std::clamp(m_stops[i], 0.0, 1.0), m_colors[i]);
    if (m_cornerRadius <= 0) {
        painter->fillRect(boundingRect(), gradient);
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(boundingRect(), m_cornerRadius, m_cornerRadius);
}

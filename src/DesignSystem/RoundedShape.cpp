/*
 * Builds rounded-rectangle paths with a radius fitted to the rectangle.
 */
#include "DesignSystem/RoundedShape.h"

#include <algorithm>

qreal RoundedShape::effectiveRadius(const QRectF &rect, qreal radius)
{
    // For 100 by 40, a radius of 30 becomes 20; a negative one becomes 0.
    return std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2.0);
}

QPainterPath RoundedShape::path(const QRectF &rect, qreal radius)
{
    QPainterPath shape;
    const qreal r = effectiveRadius(rect, radius);
    shape.addRoundedRect(rect, r, r);
    return shape;
}

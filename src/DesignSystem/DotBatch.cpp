/*
 * Collects dots in a list that the bounds, the hit test and the fill each walk in full.
 */
#include "DesignSystem/DotBatch.h"

#include <QColor>
#include <QPainter>

void DotBatch::add(QPointF centre, double radius)
{
    m_dots.push_back({centre, radius});
}

QRectF DotBatch::boundingRect() const
{
    // QRectF::united ignores a null rectangle, so this start does not pull the bounds towards the
    // origin.
    QRectF bounds;
    for (const Dot &dot : m_dots)
        bounds = bounds.united(
            QRectF(dot.centre.x() - dot.radius, dot.centre.y() - dot.radius, 2 * dot.radius, 2 * dot.radius));
    return bounds;
}

bool DotBatch::contains(QPointF point) const
{
    for (const Dot &dot : m_dots) {
        const QPointF offset = point - dot.centre;
        // Squared lengths avoid a root, and the rim counts: an offset of (3, 4) gives 25, which
        // lies on a dot of radius 5.
        if (QPointF::dotProduct(offset, offset) <= dot.radius * dot.radius)
            return true;
    }
    return false;
}

void DotBatch::fill(QPainter &painter, const QColor &colour) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const Dot &dot : m_dots)
        painter.drawEllipse(dot.centre, dot.radius, dot.radius);
}

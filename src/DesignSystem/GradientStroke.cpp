#include "DesignSystem/GradientStroke.h"

#include "DesignSystem/RoundedShape.h"

#include <QPainter>

void GradientStroke::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QBrush(m_gradient.over(bounds)), m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Inset by half the line, so that the whole stroke stays inside the item.
    const qreal inset = m_lineWidth / 2;
    painter->drawPath(RoundedShape::path(bounds.adjusted(inset, inset, -inset, -inset), radius()));
}

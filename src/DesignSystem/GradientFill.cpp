/*
 * Fills a rounded path over the whole item with the gradient laid over the same bounds, without an
 * outline.
 */
#include "DesignSystem/GradientFill.h"

#include "DesignSystem/RoundedShape.h"

#include <QPainter>

void GradientFill::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_gradient.over(bounds));
    painter->drawPath(RoundedShape::path(bounds, radius()));
}

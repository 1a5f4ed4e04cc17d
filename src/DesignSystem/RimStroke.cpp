#include "DesignSystem/RimStroke.h"

#include "DesignSystem/RoundedShape.h"

#include <QPainter>

void RimStroke::paint(QPainter *painter)
{
    // The line is centred on the outline; the outer half falls outside the item and is lost, as
    // it would be under the clip of the surface it outlines.
    const QRectF bounds(0, 0, width(), height());
    QLinearGradient fade(0, 0, 0, height() * m_fadeTo);
    fade.setColorAt(0, m_color);
    QColor clear = m_color;
    clear.setAlpha(0);
    fade.setColorAt(1, clear);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QBrush(fade), m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawPath(RoundedShape::path(bounds, radius()));
}

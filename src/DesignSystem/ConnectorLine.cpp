/*
 * Draws one round-ended line between two points, with a pen chosen by the lit state.
 */
#include "DesignSystem/ConnectorLine.h"

#include "DesignSystem/Nolvar.h"

#include <QPainter>

void ConnectorLine::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (m_lit) {
        pen.setWidthF(2);
        // Normalized, since a line drawn leftwards or upwards would give a negative size.
        pen.setBrush(Nolvar::gradient().over(QRectF(m_from, m_to).normalized()));
    } else {
        QColor faint = Nolvar::text();
        faint.setAlphaF(0.06f);
        pen.setWidthF(1);
        pen.setColor(faint);
    }
    painter->setPen(pen);
    painter->drawLine(m_from, m_to);
}

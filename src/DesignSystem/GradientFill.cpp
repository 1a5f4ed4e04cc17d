#include "DesignSystem/GradientFill.h"

#include "DesignSystem/RoundedShape.h"

#include <QPainter>

GradientFill::GradientFill(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GradientFill::setGradient(const GradientToken &gradient)
{
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    update();
    Q_EMIT gradientChanged();
}

void GradientFill::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

void GradientFill::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_gradient.over(bounds));
    painter->drawPath(RoundedShape::path(bounds, m_radius));
}

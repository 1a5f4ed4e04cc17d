// The outline of a rounded rectangle drawn with a gradient token, kept inside the item: the lit
// frame of the enrolment illustrations' tiles and badges.
#pragma once

#include "DesignSystem/GradientToken.h"
#include "DesignSystem/RoundedItem.h"

class GradientStroke : public RoundedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GradientToken gradient READ gradient WRITE setGradient NOTIFY appearanceChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)

public:
    using RoundedItem::RoundedItem;

    [[nodiscard]] GradientToken gradient() const { return m_gradient; }
    void setGradient(const GradientToken &gradient) { assign(m_gradient, gradient); }
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal lineWidth) { assign(m_lineWidth, lineWidth); }

    void paint(QPainter *painter) override;

private:
    GradientToken m_gradient;
    qreal m_lineWidth = 1.5;
};

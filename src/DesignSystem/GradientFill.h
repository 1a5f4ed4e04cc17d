// A rounded rectangle filled with a gradient token; a large radius gives a full pill at any height.
#pragma once

#include "DesignSystem/GradientToken.h"
#include "DesignSystem/RoundedItem.h"

class GradientFill : public RoundedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GradientToken gradient READ gradient WRITE setGradient NOTIFY appearanceChanged)

public:
    using RoundedItem::RoundedItem;

    [[nodiscard]] GradientToken gradient() const { return m_gradient; }
    void setGradient(const GradientToken &gradient) { assign(m_gradient, gradient); }

    void paint(QPainter *painter) override;

private:
    GradientToken m_gradient;
};

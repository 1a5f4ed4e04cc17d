// A painted item in the rounded rectangle of radius `radius` (capped at half the shorter side):
// the common ground of the gradient fill and the lit rim.
#pragma once

#include "DesignSystem/AppearanceItem.h"

#include <QtQml/qqmlregistration.h>

class RoundedItem : public AppearanceItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)

public:
    using AppearanceItem::AppearanceItem;

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { assign(m_radius, radius); }

private:
    qreal m_radius = 0;
};

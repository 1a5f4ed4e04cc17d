// A rounded rectangle filled with a gradient token; the radius is capped at half the shorter side,
// so a large radius gives a full pill at any height.
#pragma once

#include "DesignSystem/GradientToken.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class GradientFill : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GradientToken gradient READ gradient WRITE setGradient NOTIFY gradientChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit GradientFill(QQuickItem *parent = nullptr);

    [[nodiscard]] GradientToken gradient() const { return m_gradient; }
    void setGradient(const GradientToken &gradient);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void gradientChanged();
    void radiusChanged();

private:
    GradientToken m_gradient;
    qreal m_radius = 0;
};

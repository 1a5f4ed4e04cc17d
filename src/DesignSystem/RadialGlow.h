// A radial gradient centred in the item out to `radius`, through `colors` at `stops` (0 to 1 of
// the radius); beyond the radius the last colour continues.
#pragma once

#include "DesignSystem/AppearanceItem.h"

#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>

class RadialGlow : public AppearanceItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY appearanceChanged)
    Q_PROPERTY(QList<qreal> stops READ stops WRITE setStops NOTIFY appearanceChanged)

public:
    using AppearanceItem::AppearanceItem;

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { assign(m_radius, radius); }
    [[nodiscard]] QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors) { assign(m_colors, colors); }
    [[nodiscard]] QList<qreal> stops() const { return m_stops; }
    void setStops(const QList<qreal> &stops) { assign(m_stops, stops); }

    void paint(QPainter *painter) override;

private:
    qreal m_radius = 0;
    QList<QColor> m_colors;
    QList<qreal> m_stops;
};

// A radial gradient centred in the item (or at `centre`) out to `radius`, through `colors` at
// `stops` (0 to 1 of the radius); beyond the radius the last colour continues. With a
// `cornerRadius` it fills the item's rectangle with rounded corners, so a glow can fill a rounded
// card without showing past its corners.
#pragma once

#include "DesignSystem/AppearanceItem.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <optional>

class RadialGlow : public AppearanceItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY appearanceChanged)
    Q_PROPERTY(QList<qreal> stops READ stops WRITE setStops NOTIFY appearanceChanged)
    Q_PROPERTY(QPointF centre READ centre WRITE setCentre RESET resetCentre NOTIFY appearanceChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY appearanceChanged)

public:
    using AppearanceItem::AppearanceItem;

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { assign(m_radius, radius); }
    [[nodiscard]] QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors) { assign(m_colors, colors); }
    [[nodiscard]] QList<qreal> stops() const { return m_stops; }
    void setStops(const QList<qreal> &stops) { assign(m_stops, stops); }
    [[nodiscard]] QPointF centre() const { return m_centre.value_or(boundingRect().center()); }
    void setCentre(QPointF centre) { assign(m_centre, std::optional(centre)); }
    void resetCentre() { assign(m_centre, std::optional<QPointF>()); }
    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius) { assign(m_cornerRadius, radius); }

    void paint(QPainter *painter) override;

private:
    qreal m_radius = 0;
    QList<QColor> m_colors;
    QList<qreal> m_stops;
    std::optional<QPointF> m_centre;
    qreal m_cornerRadius = 0;
};

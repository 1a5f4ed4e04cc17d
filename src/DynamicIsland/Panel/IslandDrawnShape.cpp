#include "DynamicIsland/Panel/IslandDrawnShape.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QQuickItem>

#include <algorithm>

namespace
{
const char *const radiusProperty = "drawnShapeRadius";

void collectUnder(QQuickItem *item, QList<IslandDrawnShape> &shapes)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QVariant radius = item->property(radiusProperty);
    if (radius.isValid() && item->width() > 0 && item->height() > 0)
        shapes.append({item->mapRectToScene(QRectF(0, 0, item->width(), item->height())), radius.toDouble()});
    for (QQuickItem *child : item->childItems())
        collectUnder(child, shapes);
}
}

namespace IslandDrawnShapes
{
QList<IslandDrawnShape> collect(QQuickItem *root)
{
    QList<IslandDrawnShape> shapes;
    if (root)
        collectUnder(root, shapes);
    return shapes;
}

QRegion region(const QList<IslandDrawnShape> &shapes)
{
    QRegion covered;
    for (const IslandDrawnShape &shape : shapes) {
        // Whole pixels outward, so an anti-aliased edge is never cut.
        const QRectF rect = QRectF(shape.rect.toAlignedRect());
        const double radius = std::clamp(shape.radius, 0.0, std::min(rect.width(), rect.height()) / 2);
        if (radius < 1) {
            covered += rect.toRect();
            continue;
        }
        QPainterPath path;
        path.addRoundedRect(rect.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 0.5, radius + 0.5);
        covered += QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
    }
    return covered;
}
}

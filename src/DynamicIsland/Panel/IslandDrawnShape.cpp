/*
 * Works in three stages: collect the items that declare a shape, read the rectangle and radius of
 * those shown, and merge these into one region. Collecting walks the whole tree, while the later
 * stages need only its list, whose guarded pointers turn null when an item is destroyed.
 */
#include "DynamicIsland/Panel/IslandDrawnShape.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QQuickItem>

#include <algorithm>

namespace
{
const char *const radiusProperty = "drawnShapeRadius";

void findUnder(QQuickItem *item, QList<QPointer<QQuickItem>> &items)
{
    // An item without the property gives an invalid value; a radius of 0 is still valid and
    // declares a square shape.
    if (item->property(radiusProperty).isValid())
        items.append(item);
    for (QQuickItem *child : item->childItems())
        findUnder(child, items);
}

bool shownUpTo(const QQuickItem *item, const QQuickItem *root)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
        if (up == root)
            return true;
    }
    // The walk ran out of parents without meeting `root`, so the item is not beneath it.
    return false;
}
}

namespace IslandDrawnShapes
{
QList<QPointer<QQuickItem>> declaringItems(QQuickItem *root)
{
    QList<QPointer<QQuickItem>> items;
    if (root)
        findUnder(root, items);
    return items;
}

QList<IslandDrawnShape> shapesOf(const QList<QPointer<QQuickItem>> &items, const QQuickItem *root)
{
    QList<IslandDrawnShape> shapes;
    for (const QPointer<QQuickItem> &item : items) {
        if (!item || item->width() <= 0 || item->height() <= 0 || !shownUpTo(item, root))
            continue;
        shapes.append({item->mapRectToScene(QRectF(0, 0, item->width(), item->height())),
                       item->property(radiusProperty).toDouble()});
    }
    return shapes;
}

QRegion region(const QList<IslandDrawnShape> &shapes)
{
    QRegion covered;
    for (const IslandDrawnShape &shape : shapes) {
        // Whole pixels outward, so an anti-aliased edge is never cut.
        const QRectF rect = QRectF(shape.rect.toAlignedRect());
        // At most half the shorter side: a radius of 40 on a 100 by 36 rectangle becomes 18, a
        // capsule.
        const double radius = std::clamp(shape.radius, 0.0, std::min(rect.width(), rect.height()) / 2);
        if (radius < 1) {
            covered += rect.toRect();
            continue;
        }
        QPainterPath path;
        // Rectangle and radius grow by the same half pixel, which keeps the corners' centres in
        // place.
        path.addRoundedRect(rect.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 0.5, radius + 0.5);
        covered += QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
    }
    return covered;
}
}

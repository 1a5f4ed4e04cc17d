// What the island draws, as the window system is told it without a compositing manager: the
// pill's capsule, each satellite's circle and caption, the answer card, the ribbon and any tooltip
// bubble, each a rounded rectangle. A view item declares itself one by holding the property
// `drawnShapeRadius` (its corner radius); the window then covers only the union of those.
#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QRegion>

struct IslandDrawnShape {
    QRectF rect;
    double radius = 0;
    friend bool operator==(const IslandDrawnShape &, const IslandDrawnShape &) = default;
};

namespace IslandDrawnShapes
{
// Every item under `root` that declares a shape, shown or not, in the tree's order.
[[nodiscard]] QList<QPointer<QQuickItem>> declaringItems(QQuickItem *root);
// The shapes of those of `items` that are shown now (each, and every item above it up to `root`,
// visible and not fully transparent), in the root's scene.
[[nodiscard]] QList<IslandDrawnShape> shapesOf(const QList<QPointer<QQuickItem>> &items, const QQuickItem *root);
// The pixels the shapes cover: a rounded rectangle's corners are left out, so the window beneath
// shows there.
[[nodiscard]] QRegion region(const QList<IslandDrawnShape> &shapes);
}

// What the island draws, as the window system is told it without a compositing manager: the
// pill's capsule, each satellite's circle and caption, the answer card, the ribbon and any tooltip
// bubble, each a rounded rectangle. A view item declares itself one by holding the property
// `drawnShapeRadius` (its corner radius); the window then covers only the union of those.
#pragma once

#include <QList>
#include <QRectF>
#include <QRegion>

class QQuickItem;

struct IslandDrawnShape {
    QRectF rect;
    double radius = 0;
    friend bool operator==(const IslandDrawnShape &, const IslandDrawnShape &) = default;
};

namespace IslandDrawnShapes
{
// The shapes of the visible items under `root` that declare one, in the root's scene.
[[nodiscard]] QList<IslandDrawnShape> collect(QQuickItem *root);
// The pixels the shapes cover: a rounded rectangle's corners are left out, so the window beneath
// shows there.
[[nodiscard]] QRegion region(const QList<IslandDrawnShape> &shapes);
}

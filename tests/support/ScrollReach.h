// Whether scrolling can bring a part of a scene into view: an item inside a scrolling area is
// reachable where it lies within the extent that area scrolls over, not merely somewhere in it.
#pragma once

#include <QQuickItem>

#include <algorithm>

namespace ScrollReach
{
// The nearest scrolling area above `item`, or null.
[[nodiscard]] inline QQuickItem *areaAbove(const QQuickItem *item)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            return up;
    }
    return nullptr;
}

// The scene rectangle `area` scrolls over: what of its content scrolling can bring into view.
[[nodiscard]] inline QRectF extentInScene(const QQuickItem *area)
{
    const auto *content = area->property("contentItem").value<QQuickItem *>();
    if (!content)
        return area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    const QRectF extent(area->property("originX").toReal(), area->property("originY").toReal(),
                        std::max(area->property("contentWidth").toReal(), area->width()),
                        std::max(area->property("contentHeight").toReal(), area->height()));
    return content->mapRectToScene(extent);
}

// Whether `rect`, in `item`'s coordinates, lies within what `area` scrolls over.
[[nodiscard]] inline bool within(const QQuickItem *area, const QQuickItem *item, const QRectF &rect)
{
    return extentInScene(area).adjusted(-1, -1, 1, 1).contains(item->mapRectToScene(rect));
}
}

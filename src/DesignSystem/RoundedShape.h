// The rounded rectangle every surface of the interface is drawn in.
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace RoundedShape
{
// The radius actually drawn: never more than half the shorter side.
[[nodiscard]] qreal effectiveRadius(const QRectF &rect, qreal radius);
[[nodiscard]] QPainterPath path(const QRectF &rect, qreal radius);
}

// The soft wide line under the live wave's strands, drawn as one image: every pixel within half
// the line's width of any strand, its edge smoothed over one device pixel. That is the union of
// round-capped, round-joined strokes the painter's stroker would give, but the stroker builds
// the round joins of six sixty-point strands into an outline and fills it, which took most of a
// listening frame; the distance to each segment costs a tenth of that.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QSizeF>

namespace WaveHalo
{
// `strands` and `width` in item units over a canvas of `size`; `scale` device pixels to the unit.
// The image is `size` times `scale`, rounded up, premultiplied.
[[nodiscard]] QImage image(const QList<QPolygonF> &strands, QSizeF size, double width, const QColor &colour,
                           double scale);
}

#include "DynamicIsland/Panel/WaveHalo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The largest coverage any part of segment `a`–`b` gives each pixel near it: 1 inside the line,
// falling to 0 over the pixel across its edge, as an antialiased fill of the stroke would.
void cover(std::vector<float> &coverage, QSize pixels, QPointF a, QPointF b, double radius)
{
    const double reach = radius + 1;
    const int left = std::max(0, int(std::floor(std::min(a.x(), b.x()) - reach)));
    const int right = std::min(pixels.width() - 1, int(std::ceil(std::max(a.x(), b.x()) + reach)));
    const int top = std::max(0, int(std::floor(std::min(a.y(), b.y()) - reach)));
    const int bottom = std::min(pixels.height() - 1, int(std::ceil(std::max(a.y(), b.y()) + reach)));
    const QPointF along = b - a;
    const double length2 = QPointF::dotProduct(along, along);
    const double outside2 = (radius + 0.5) * (radius + 0.5);
    const double inside2 = radius > 0.5 ? (radius - 0.5) * (radius - 0.5) : 0.0;
    for (int y = top; y <= bottom; ++y) {
        float *row = coverage.data() + qsizetype(y) * pixels.width();
        for (int x = left; x <= right; ++x) {
            if (row[x] >= 1)
                continue;
            const QPointF centre(x + 0.5, y + 0.5);
            const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(centre - a, along) / length2, 0.0, 1.0) : 0.0;
            const QPointF off = centre - (a + along * t);
            const double distance2 = QPointF::dotProduct(off, off);
            if (distance2 >= outside2)
                continue;
            const float covered = distance2 <= inside2
                ? 1.0f
                : float(std::clamp(radius + 0.5 - std::sqrt(distance2), 0.0, 1.0));
            row[x] = std::max(row[x], covered);
        }
    }
}
}

QImage WaveHalo::image(const QList<QPolygonF> &strands, QSizeF size, double width, const QColor &colour, double scale)
{
    const QSize pixels(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (pixels.isEmpty() || colour.alpha() == 0)
        return picture;
    const double radius = width / 2 * scale;
    std::vector<float> coverage(size_t(pixels.width()) * size_t(pixels.height()), 0.0f);
    for (const QPolygonF &strand : strands) {
        // A strand of one point is a dot, as a round cap draws it.
        if (strand.size() == 1)
            cover(coverage, pixels, strand.first() * scale, strand.first() * scale, radius);
        for (qsizetype i = 0; i + 1 < strand.size(); ++i)
            cover(coverage, pixels, strand.at(i) * scale, strand.at(i + 1) * scale, radius);
    }
    const QRgb base = colour.rgb();
    const double opacity = colour.alphaF();
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const float *row = coverage.data() + qsizetype(y) * pixels.width();
        for (int x = 0; x < pixels.width(); ++x) {
            if (row[x] > 0)
                line[x] = qPremultiply(qRgba(qRed(base), qGreen(base), qBlue(base), qRound(255 * opacity * row[x])));
        }
    }
    return picture;
}

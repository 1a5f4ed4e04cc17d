#include "DynamicIsland/Panel/WaveHalo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Far more device pixels than any screen has across, and far fewer than an int counts.
constexpr double largestSide = 1 << 20;

// The largest coverage any part of segment `a`–`b` gives each pixel near it: 1 inside the line,
// falling to 0 over the pixel across its edge, as an antialiased fill of the stroke would.
void cover(std::vector<float> &coverage, QSize pixels, QPointF a, QPointF b, double radius)
{
    // A segment with an end that is not a number has no pixel near it.
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return;
    const double reach = radius + 1;
    // Held to the image before they become pixels: a segment may run far past it.
    const auto first = [&](double low, int end) { return int(std::clamp(std::floor(low - reach), 0.0, double(end))); };
    const auto last = [&](double high, int end) {
        return int(std::clamp(std::ceil(high + reach), -1.0, double(end - 1)));
    };
    const int left = first(std::min(a.x(), b.x()), pixels.width());
    const int right = last(std::max(a.x(), b.x()), pixels.width());
    const int top = first(std::min(a.y(), b.y()), pixels.height());
    const int bottom = last(std::max(a.y(), b.y()), pixels.height());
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
    const double across = std::ceil(size.width() * scale);
    const double down = std::ceil(size.height() * scale);
    // No image holds a canvas this large (or one of no size); nothing is drawn rather than
    // wrapping a count of pixels around.
    if (!(across > 0 && down > 0 && across <= largestSide && down <= largestSide))
        return {};
    const QSize pixels{int(across), int(down)};
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    if (colour.alpha() == 0)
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

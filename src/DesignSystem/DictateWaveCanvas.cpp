/*
 * Computes the bars' geometry from the time, resolve and level alone in bars(), which paint()
 * calls with the item's current values. The bars are joined in one path under a left-to-right
 * gradient, and the baseline is drawn last, over them.
 */
#include "DesignSystem/DictateWaveCanvas.h"

#include "DesignSystem/Nolvar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace
{
constexpr int barCount = 30;
constexpr double gap = 4;
}

QList<QRectF> DictateWaveCanvas::bars(QSizeF size, double t, double resolve, float level)
{
    const double live = level <= 0 ? 0.0 : level > 1 ? 1.0 : double(level);
    // Thirty bars have 29 gaps between them: a canvas 416 wide leaves (416 - 116) / 30 = 10 for a
    // bar, and a step of 14.
    const double width = (size.width() - gap * (barCount - 1)) / barCount;
    const double step = width + gap;
    const double middle = size.height() / 2;
    const double damping = 1 - 0.7 * resolve;
    QList<QRectF> bars;
    bars.reserve(barCount);
    for (int i = 0; i < barCount; ++i) {
        const double u = double(i) / (barCount - 1);
        const double a = u * std::numbers::pi;
        // The two sines can take the sum down to -0.18, so the floor on the next line keeps a
        // trough from giving a negative height.
        double base = 0.3 + 0.3 * std::sin(3 * a + 2.2 * t) + 0.18 * std::sin(7 * a - 1.3 * t);
        base = std::max(base, 0.06) * damping;
        // The weight is 1 at the centre and about 0.24 at both ends, since exp(-1.2²) = 0.237.
        const double weight = std::exp(-std::pow((u - 0.5) * 2.4, 2));
        const double half = std::max((base + 1.1 * weight * live) * size.height() * 0.5, 2.0);
        bars << QRectF(i * step, middle - half, width, 2 * half);
    }
    return bars;
}

void DictateWaveCanvas::paint(QPainter *painter)
{
    const QSizeF canvas = size();
    const double middle = canvas.height() / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (const QRectF &bar : bars(canvas, m_time, m_resolve, m_level))
        path.addRoundedRect(bar, bar.width() / 2, bar.width() / 2);
    QLinearGradient shading(0, middle, canvas.width(), middle);
    shading.setColorAt(0, Nolvar::pink());
    shading.setColorAt(0.5, Nolvar::violet());
    shading.setColorAt(1, Nolvar::blue());
    painter->fillPath(path, shading);
    QPainterPath baseline;
    baseline.addRoundedRect(QRectF(0, middle - 0.5, canvas.width(), 1), 0.5, 0.5);
    QColor line = Nolvar::violet();
    line.setAlphaF(float(0.18 + 0.12 * m_resolve));
    painter->fillPath(baseline, line);
}

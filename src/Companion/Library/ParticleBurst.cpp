/*
 * Paints a burst of dots that depends only on the elapsed time, the item's size and the palette.
 * The setters store a value and request a repaint; paint then asks frame for the dots at that
 * moment, and frame places them from the fixed table in specs. Nothing here advances time, so the
 * owner has to drive elapsed.
 */
#include "Companion/Library/ParticleBurst.h"

#include <QPainter>

#include <cmath>
#include <numbers>

const std::array<ParticleBurst::Spec, ParticleBurst::particleCount> &ParticleBurst::specs()
{
    static const auto computed = [] {
        // Remainders scatter the dots the same way on each run. For i = 1 the angle shifts by 6 *
        // 0.05 - 0.25 = 0.05 radians, the speed is 103, the size 5.5 and the colour index 1.
        std::array<Spec, particleCount> all{};
        for (int i = 0; i < particleCount; ++i) {
            all[i] = Spec{
                2 * std::numbers::pi * i / particleCount + (((17 * i) % 11) * 0.05 - 0.25),
                90.0 + ((13 * i) % 70),
                ((3 * i) % 4) + 2.5,
                i % 3,
            };
        }
        return all;
    }();
    return computed;
}

ParticleBurst::Frame ParticleBurst::frame(double t, QSizeF size)
{
    Frame result;
    if (t < 0 || t >= duration)
        return result;
    const double p = t / duration;
    // Fast at first, then slowing. At t = 0.35, p is 0.5 and eased 0.875, so a dot of speed 100 is
    // 122.5 from the centre before the rise of 12.
    const double eased = 1 - std::pow(1 - p, 3);
    for (const Spec &spec : specs()) {
        const double distance = spec.speed * eased * 1.4;
        const double x = size.width() / 2 + std::cos(spec.angle) * distance - spec.size / 2;
        // The y axis grows downwards: the whole burst rises while it spreads.
        const double y = size.height() / 2 + std::sin(spec.angle) * distance - 24 * p - spec.size / 2;
        result.paths[size_t(spec.colorIndex)].addEllipse(QRectF(x, y, spec.size, spec.size));
    }
    result.opacity = std::pow(1 - p, 3);
    result.visible = true;
    return result;
}

ParticleBurst::ParticleBurst(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ParticleBurst::setElapsed(double elapsed)
{
    if (qFuzzyCompare(elapsed, m_elapsed))
        return;
    m_elapsed = elapsed;
    Q_EMIT elapsedChanged();
    update();
}

void ParticleBurst::setPalette(const QList<QColor> &palette)
{
    if (palette == m_palette)
        return;
    m_palette = palette;
    Q_EMIT paletteChanged();
    update();
}

void ParticleBurst::paint(QPainter *painter)
{
    const Frame current = frame(m_elapsed, size());
    if (!current.visible || m_palette.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setOpacity(current.opacity);
    for (size_t i = 0; i < current.paths.size(); ++i) {
        // Index 2 and beyond share the last colour.
        painter->setBrush(m_palette.at(qMin<qsizetype>(qsizetype(i), m_palette.size() - 1)));
        QPainterPath path = current.paths[i];
        // Dots of one colour share a path, and the default odd-even rule would leave holes where
        // they overlap.
        path.setFillRule(Qt::WindingFill);
        painter->drawPath(path);
    }
}

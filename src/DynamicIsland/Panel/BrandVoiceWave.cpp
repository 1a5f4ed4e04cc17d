/*
 * Paints one of two pictures, chosen by the bold flag: strands of a wave that swing with the voice
 * level, or a warm light drifting along the item. Time drives both. The ticker, or whoever sets
 * the time, goes through `setTime`, which steps the level smoother for the wave and asks for a
 * repaint, and `paint` then works from the stored time and smoothed value. A level is only stored,
 * so the wave does not react to it until time moves.
 */
#include "DynamicIsland/Panel/BrandVoiceWave.h"

#include "DesignSystem/Nolvar.h"
#include "DynamicIsland/Panel/WaveHalo.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double pi = std::numbers::pi;
// The ends of a strand keep a little of their swing instead of pinching to nothing.
constexpr double envelopeFloor = 0.0001;
}

BrandVoiceWave::BrandVoiceWave(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_ticker(*this, [this] { return frameInterval(); })
{
    setAntialiasing(true);
    // Off until `setTicking(true)`; before that, time moves only when set from outside.
    m_ticker.setEnabled(false);
    connect(&m_ticker, &IslandTicker::frame, this, &BrandVoiceWave::setTime);
}

void BrandVoiceWave::setTicking(bool ticking)
{
    if (ticking == m_ticker.enabled())
        return;
    m_ticker.setEnabled(ticking);
    Q_EMIT tickingChanged();
}

void BrandVoiceWave::setLevel(double level)
{
    // Read at the next frame; a new level alone draws nothing.
    if (level == m_level)
        return;
    m_level = level;
    Q_EMIT levelChanged();
}

void BrandVoiceWave::setBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    update();
    Q_EMIT boldChanged();
}

void BrandVoiceWave::setSpeed(double speed)
{
    if (speed == m_speed)
        return;
    m_speed = speed;
    update();
    Q_EMIT speedChanged();
}

void BrandVoiceWave::setTime(double time)
{
    if (time == m_time)
        return;
    m_time = time;
    if (m_bold)
        m_amp.advance(clampedLevel(m_level), time, waveHz);
    // A time set faster than the picture's rate steps the smoother every time, but draws only
    // at that rate.
    if (m_paintedAt < 0 || time < m_paintedAt || time - m_paintedAt >= frameInterval() * 0.999) {
        // Reached on the first paint, when time has run backwards, or when an interval has passed.
        // The factor 0.999 forgives rounding: with an interval of 0.04 s, 0.03996 s is enough, so
        // a frame a hair early is not skipped.
        m_paintedAt = time;
        update();
    }
    Q_EMIT timeChanged();
}

double BrandVoiceWave::clampedLevel(double raw)
{
    // NaN is caught first because `std::clamp` would pass it through, and it would then reach the
    // smoother.
    return std::isnan(raw) ? 0.0 : std::clamp(raw, 0.0, 1.0);
}

double BrandVoiceWave::amplitudeBound(double height)
{
    // Leaves 1.5 units at the top and bottom for the stroke: a height of 20 allows a swing of 8.5.
    // Very flat items still get 1.
    return std::max(height / 2 - 1.5, 1.0);
}

// Depends on its arguments alone. Strand 0 has the full swing; each further one loses a tenth and
// is shifted in phase, so strand 3 swings at 0.7.
QPolygonF BrandVoiceWave::strand(int index, QSizeF size, double time, double value)
{
    const double halfHeight = size.height() / 2;
    const double bound = amplitudeBound(size.height());
    const double scale = 1 - 0.1 * index;
    const double p1 = 1.1 * index;
    const double p2 = 1.43 * index;
    const double p3 = 0.77 * index;
    QPolygonF points;
    points.reserve(pointsPerStrand);
    for (int k = 0; k < pointsPerStrand; ++k) {
        const double u = double(k) / (pointsPerStrand - 1);
        const double theta = 2 * pi * u;
        const double a1 = 2.4 * theta + 3.6 * time;
        const double a2 = 4.2 * theta - 4.8 * time;
        const double a3 = 7 * theta + 6.2 * time;
        // The power makes the envelope rise steeply from about 0.06 at the ends to 1 in the
        // middle. The clamp keeps the sine positive, as a negative base would give NaN.
        const double envelope = std::pow(std::sin(pi * std::clamp(u, envelopeFloor, 0.9999)), 0.35);
        // The weights add up to 1, so the sum stays within -1 and 1, and with a value from 0 to 1
        // the offset cannot exceed the bound. A value of 0 gives a flat line.
        const double wave = 0.55 * std::sin(a1 + p1) + 0.30 * std::sin(a2 + p2) + 0.15 * std::sin(a3 + p3);
        // Louder voices also sharpen the peaks.
        const double offset = (std::abs(wave) * value + (1 - value)) * wave * scale * envelope * value * bound;
        // Painter coordinates grow downwards, so a positive offset is subtracted to rise.
        points.append(QPointF(k * size.width() / (pointsPerStrand - 1), halfHeight - offset));
    }
    return points;
}

// Blends from white at silence to the accent colour, which is reached in full at a value of about
// 0.71; 0.5 gives 70 percent of the way.
QColor BrandVoiceWave::strandColour(double value)
{
    const double e = std::min(1.4 * value, 1.0);
    const Nolvar::Rgb accent = Nolvar::accentRGB();
    return QColor::fromRgbF(float(1 + (accent.r - 1) * e), float(1 + (accent.g - 1) * e),
                            float(1 + (accent.b - 1) * e));
}

void BrandVoiceWave::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_bold)
        paintWave(painter);
    else
        paintGlow(painter);
}

void BrandVoiceWave::paintWave(QPainter *painter)
{
    const double value = m_amp.value();
    const QColor colour = strandColour(value);
    const auto pen = [&](double opacity, double width) {
        QColor c = colour;
        c.setAlphaF(float(opacity));
        return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    QList<QPolygonF> points;
    QList<QPainterPath> strands;
    for (int i = 0; i < strandCount; ++i) {
        points.append(strand(i, size(), m_time, value));
        QPainterPath path;
        path.addPolygon(points.constLast());
        strands.append(path);
    }
    painter->setBrush(Qt::NoBrush);
    const double e = std::min(1.4 * value, 1.0);
    if (e > 0) {
        QColor glow = colour;
        glow.setAlphaF(float(0.3 * e));
        // Drawn in device pixels, so that a scaled painter does not blur it.
        const double scale = std::max(std::abs(painter->deviceTransform().m11()), 1e-3);
        const QImage halo = WaveHalo::image(points, size(), haloWidth, glow, scale);
        // The image is measured in device pixels, so its size is divided by the scale: at scale 2,
        // 200 pixels cover 100 units.
        painter->drawImage(QRectF(QPointF(0, 0), QSizeF(halo.size()) / scale), halo);
    }
    // Painted from the back so that strand 0 ends up on top; opacity falls with the index, 0.70
    // for strand 1 and 0.62 for strand 2.
    for (int i = strandCount - 1; i >= 1; --i) {
        painter->setPen(pen(0.78 - 0.08 * i, 0.6));
        painter->drawPath(strands.at(i));
    }
    painter->setPen(pen(1.0, 0.9));
    painter->drawPath(strands.constFirst());
}

void BrandVoiceWave::paintGlow(QPainter *painter)
{
    const double w = width();
    const double h = height();
    const double phase = m_time * m_speed;
    // Swings between 0.18 and 0.82 of the width.
    const QPointF centre((0.5 + 0.32 * std::sin(0.7 * phase)) * w, h / 2);
    // Pulses between 0.16 and 0.46, at a different rate from the drift.
    const double brightness = 0.16 + 0.3 * (0.5 + 0.5 * std::sin(1.05 * phase + 1.7));
    const auto warm = [](double opacity) { return QColor::fromRgbF(1.0f, 0.9f, 0.74f, float(opacity)); };
    QRadialGradient light(centre, std::max(1.35 * h, 6.0));
    light.setColorAt(0, warm(brightness));
    light.setColorAt(0.55, warm(0.45 * brightness));
    light.setColorAt(1, warm(0));
    painter->fillRect(QRectF(0, 0, w, h), light);
}

/*
 * Computes a row of bar rectangles from time and the shape parameters, then fills them as one
 * path. The geometry depends on its arguments alone, and paint() passes in the item's current
 * state.
 */
#include "DesignSystem/MiniWave.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace
{
constexpr int miniWaveBars = 34;
constexpr double miniWaveGap = 3;
}

QList<QRectF> MiniWave::bars(QSizeF size, double time, double live, double amplitude, double speed)
{
    // There is one gap fewer than bars: at 167 wide, (167 - 99) / 34 gives bars 2 wide at a pitch
    // of 5.
    const double width = (size.width() - miniWaveGap * (miniWaveBars - 1)) / miniWaveBars;
    const double pitch = width + miniWaveGap;
    const double ts = time * speed;
    const double middle = size.height() / 2;
    QList<QRectF> bars;
    bars.reserve(miniWaveBars);
    for (int i = 0; i < miniWaveBars; ++i) {
        const double u = double(i) / (miniWaveBars - 1);
        const double a = u * std::numbers::pi;
        // The two sines drift in opposite directions; the absolute value keeps the height from
        // going negative.
        const double wave = std::abs(0.5 * std::sin(4 * a + ts) + 0.28 * std::sin(9 * a - 0.6 * ts));
        const double g = (u - 0.5) * 2.2;
        // The bump is 1 at the centre and exp(-1.21), about 0.3, at both ends.
        const double bump = std::exp(-g * g);
        // The 0.18 keeps a still row visible: at height 40 with amplitude and live at 0, half is
        // 3.6.
        const double half = std::max(1.5, ((amplitude * wave + 0.18) + live * bump) * size.height() * 0.5);
        bars << QRectF(i * pitch, middle - half, width, 2 * half);
    }
    return bars;
}

void MiniWave::paint(QPainter *painter)
{
    // Every caller gives one colour or several; none draws nothing.
    if (m_colors.isEmpty())
        return;
    const QSizeF canvas = size();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (const QRectF &bar : bars(canvas, m_time, m_live, m_amplitude, m_speed))
        path.addRoundedRect(bar, bar.width() / 2, bar.width() / 2);
    // One colour is handled apart because the stop formula below would divide by zero.
    if (m_colors.size() == 1) {
        painter->fillPath(path, m_colors.constFirst());
        return;
    }
    QLinearGradient shading(0, canvas.height() / 2, canvas.width(), canvas.height() / 2);
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        shading.setColorAt(double(i) / double(m_colors.size() - 1), m_colors[i]);
    painter->fillPath(path, shading);
}

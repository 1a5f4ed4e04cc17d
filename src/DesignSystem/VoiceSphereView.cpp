/*
 * Connects the voice's state to the picture: a changed level or listening flag resets the ticker's
 * interval and asks for a repaint, and so does each tick for the next frame. Painting then passes
 * the item's size and the ticker's time to the drawing code.
 */
#include "DesignSystem/VoiceSphereView.h"

#include <QPainter>
#include <QRadialGradient>

VoiceSphereView::VoiceSphereView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_ticker(*this)
{
    setAntialiasing(true);
    m_ticker.setInterval(frameInterval());
    connect(&m_ticker, &FrameTicker::frame, this, [this] { update(); });
}

void VoiceSphereView::setAudioLevel(float level)
{
    if (level == m_audioLevel)
        return;
    m_audioLevel = level;
    // The interval is worked out from the stored level and flag, so the field has to be assigned
    // first.
    m_ticker.setInterval(frameInterval());
    update();
    Q_EMIT voiceChanged();
}

void VoiceSphereView::setListening(bool listening)
{
    if (listening == m_listening)
        return;
    m_listening = listening;
    m_ticker.setInterval(frameInterval());
    update();
    Q_EMIT voiceChanged();
}

void VoiceSphereView::setSide(qreal side)
{
    if (side == m_side)
        return;
    m_side = side;
    setImplicitSize(side, side);
    Q_EMIT sideChanged();
}

void VoiceSphereView::draw(QPainter &canvas, QSizeF canvasSize, double t) const
{
    const VoiceSphere::Frame frame = VoiceSphere::frame(VoiceSphere::particles(), canvasSize, t, voice());
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    // The radius is negative on a canvas under 16 wide or high, while the ellipse and gradient
    // need its absolute size.
    const double haloRadius = std::abs(frame.haloRadius);
    if (haloRadius > 0) {
        QRadialGradient halo(frame.centre, haloRadius);
        halo.setColorAt(0, frame.halo[0]);
        halo.setColorAt(0.5, frame.halo[1]);
        halo.setColorAt(1, frame.halo[2]);
        canvas.setBrush(halo);
        canvas.drawEllipse(frame.centre, haloRadius, haloRadius);
    }
    // The buckets go over the halo in their given order, so brighter dots cover fainter ones.
    for (const VoiceSphere::PathBucket &bucket : frame.buckets)
        bucket.dots.fill(canvas, bucket.color);
}

void VoiceSphereView::paint(QPainter *painter)
{
    draw(*painter, size(), m_ticker.time());
}

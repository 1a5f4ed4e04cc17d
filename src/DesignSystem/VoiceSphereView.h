// The voice sphere: a slowly turning, gently rocking globe of dots on a soft accent halo that
// breathes when idle, turns faster while listening and swells and brightens with the level.
// Frames come 60 times a second while the voice is live and 12 at rest, and stop while hidden,
// in the background or while the desktop asks for less motion.
#pragma once

#include "DesignSystem/FrameTicker.h"
#include "DesignSystem/VoiceSphere.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class VoiceSphereView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float audioLevel READ audioLevel WRITE setAudioLevel NOTIFY voiceChanged)
    Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY voiceChanged)
    // The side of the square view; the item takes it as its implicit size.
    Q_PROPERTY(qreal size READ side WRITE setSide NOTIFY sideChanged)
    Q_PROPERTY(double frameInterval READ frameInterval NOTIFY voiceChanged)

public:
    explicit VoiceSphereView(QQuickItem *parent = nullptr);

    [[nodiscard]] float audioLevel() const { return m_audioLevel; }
    void setAudioLevel(float level);
    [[nodiscard]] bool listening() const { return m_listening; }
    void setListening(bool listening);
    [[nodiscard]] qreal side() const { return m_side; }
    void setSide(qreal side);
    [[nodiscard]] double frameInterval() const { return VoiceSphere::frameInterval(voice()); }
    [[nodiscard]] VoiceSphere::Voice voice() const { return VoiceSphere::voice(m_audioLevel, m_listening); }

    void paint(QPainter *painter) override;
    // One frame for the time `t` into a canvas of `canvasSize`.
    void draw(QPainter &canvas, QSizeF canvasSize, double t) const;

Q_SIGNALS:
    void voiceChanged();
    void sideChanged();

private:
    FrameTicker m_ticker;
    float m_audioLevel = 0;
    bool m_listening = false;
    qreal m_side = 0;
};

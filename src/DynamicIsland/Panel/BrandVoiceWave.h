// The island's voice wave, painted: `bold`, six interleaved strands that rise, sharpen and take the
// accent colour with the smoothed voice level; otherwise the resting pill's warm glow drifting to
// and fro at `speed`. While `ticking` and on screen a clock of its own moves `time` (seconds) 30
// times a second for the wave and 24 for the glow, and nothing wakes in between.
#pragma once

#include "DynamicIsland/Panel/IslandTicker.h"
#include "DynamicIsland/Panel/VoiceLevel.h"

#include <QColor>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class BrandVoiceWave : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // Raw voice level, nominally 0..1.
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    // The glow's pace; the wave ignores it.
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY timeChanged)
    // Off: `time` stands still and the last frame stays on screen.
    Q_PROPERTY(bool ticking READ ticking WRITE setTicking NOTIFY tickingChanged)

public:
    static constexpr double waveHz = 30;
    static constexpr double glowHz = 24;
    static constexpr int strandCount = 6;
    static constexpr int pointsPerStrand = 60;
    // The soft line all the strands share beneath them.
    static constexpr double haloWidth = 3.4;

    explicit BrandVoiceWave(QQuickItem *parent = nullptr);

    [[nodiscard]] double level() const { return m_level; }
    void setLevel(double level);
    [[nodiscard]] bool bold() const { return m_bold; }
    void setBold(bool bold);
    [[nodiscard]] double speed() const { return m_speed; }
    void setSpeed(double speed);
    [[nodiscard]] double time() const { return m_time; }
    // Steps the smoother to `time` and asks for a frame once the last one is old enough.
    void setTime(double time);
    [[nodiscard]] bool ticking() const { return m_ticker.enabled(); }
    void setTicking(bool ticking);

    [[nodiscard]] const VoiceLevel &smoother() const { return m_amp; }

    void paint(QPainter *painter) override;

    // 0..1; a level that is not a number counts as silence.
    [[nodiscard]] static double clampedLevel(double raw);
    // The largest swing of a strand from the centre line of a canvas `height` high.
    [[nodiscard]] static double amplitudeBound(double height);
    // Strand `index` for the smoothed level `value` at `time`.
    [[nodiscard]] static QPolygonF strand(int index, QSizeF size, double time, double value);
    // White at silence, the accent colour from about 0.71 up.
    [[nodiscard]] static QColor strandColour(double value);

Q_SIGNALS:
    void levelChanged();
    void boldChanged();
    void speedChanged();
    void timeChanged();
    void tickingChanged();

private:
    [[nodiscard]] double frameInterval() const { return 1.0 / (m_bold ? waveHz : glowHz); }

    void paintWave(QPainter *painter);
    void paintGlow(QPainter *painter);

    double m_level = 0;
    bool m_bold = false;
    double m_speed = 1;
    double m_time = 0;
    double m_paintedAt = -1;
    VoiceLevel m_amp;
    IslandTicker m_ticker;
};

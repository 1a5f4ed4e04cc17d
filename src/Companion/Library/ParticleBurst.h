// The short burst of coloured dots that celebrates a taught word: 28 dots fly out from the
// centre, rise a little and fade within 0.7 s. Each frame is at most three fills, one per colour.
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <array>

class ParticleBurst : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // Seconds since the burst began; the view animates it from 0 to `duration`.
    Q_PROPERTY(double elapsed READ elapsed WRITE setElapsed NOTIFY elapsedChanged)
    Q_PROPERTY(QList<QColor> palette READ palette WRITE setPalette NOTIFY paletteChanged)

public:
    static constexpr double duration = 0.7;
    static constexpr int particleCount = 28;

    struct Spec {
        double angle;
        double speed;
        double size;
        int colorIndex;
    };
    // Computed once per process.
    [[nodiscard]] static const std::array<Spec, particleCount> &specs();

    struct Frame {
        // One path per colour index (0, 1, 2).
        std::array<QPainterPath, 3> paths;
        double opacity = 0;
        bool visible = false;
    };
    // The dots at `t` seconds in a canvas of `size`; nothing outside 0 <= t < 0.7.
    [[nodiscard]] static Frame frame(double t, QSizeF size);

    explicit ParticleBurst(QQuickItem *parent = nullptr);

    [[nodiscard]] double elapsed() const { return m_elapsed; }
    void setElapsed(double elapsed);
    [[nodiscard]] QList<QColor> palette() const { return m_palette; }
    void setPalette(const QList<QColor> &palette);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void elapsedChanged();
    void paletteChanged();

private:
    double m_elapsed = duration;
    QList<QColor> m_palette;
};

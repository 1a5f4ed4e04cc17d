// The always-on pill's one thin line: it undulates gently while the microphone waits for speech
// and swells with the level, bright in the middle and fading towards both ends. `time` (seconds)
// is moved by the view's frame animation.
#pragma once

#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class IslandArmedLine : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // The level the line is drawn with, 0..1; eased by the view and read at the next frame.
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY timeChanged)

public:
    static constexpr int pointCount = 240;

    struct Swing {
        double slow = 0;
        double fast = 0;
    };

    explicit IslandArmedLine(QQuickItem *parent = nullptr);

    [[nodiscard]] double level() const { return m_level; }
    void setLevel(double level);
    [[nodiscard]] double time() const { return m_time; }
    void setTime(double time);

    void paint(QPainter *painter) override;

    // The two sine swings for a canvas `height` high: even at silence the slow one keeps a point.
    [[nodiscard]] static Swing swing(double height, double level);
    [[nodiscard]] static QPolygonF line(QSizeF size, double time, double level);
    // The seconds between two frames of the line at `level` on a canvas `height` high.
    [[nodiscard]] static double frameInterval(double height, double level);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

Q_SIGNALS:
    void levelChanged();
    void timeChanged();

private:
    double m_level = 0;
    double m_time = 0;
    double m_paintedAt = -1;
};

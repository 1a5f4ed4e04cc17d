// The always-on pill's one thin line: it undulates gently while the microphone waits for speech
// and swells with the level, bright in the middle and fading towards both ends. On screen it
// draws on a clock of its own, only as often as the line can visibly move, and eases towards
// `targetLevel`: quickly up, slowly down. It tells how far from the middle its ink can reach, so
// that its view repaints only those rows each frame: a quiet room's line touches a few of them.
#pragma once

#include "DynamicIsland/Panel/IslandTicker.h"

#include <QPen>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class IslandArmedLine : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // The level the line is drawn with, 0..1; read at the next frame.
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged)
    // The level heard: the first one is drawn at once, later ones are eased into `level`.
    Q_PROPERTY(double targetLevel READ targetLevel WRITE setTargetLevel NOTIFY targetLevelChanged)
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY timeChanged)
    // Whole pixels above and below the middle that the line drawn at `level` may ink.
    Q_PROPERTY(int reach READ reach NOTIFY reachChanged)

public:
    static constexpr int pointCount = 240;
    static constexpr double riseSeconds = 0.22;
    static constexpr double fallSeconds = 0.55;

    struct Swing {
        double slow = 0;
        double fast = 0;
    };

    explicit IslandArmedLine(QQuickItem *parent = nullptr);

    [[nodiscard]] double level() const { return m_level; }
    void setLevel(double level);
    [[nodiscard]] double time() const { return m_time; }
    void setTime(double time);
    [[nodiscard]] double targetLevel() const { return m_ease.to; }
    void setTargetLevel(double level);
    [[nodiscard]] int reach() const { return m_reach; }

    void paint(QPainter *painter) override;

    // The two sine swings for a canvas `height` high: even at silence the slow one keeps a point.
    [[nodiscard]] static Swing swing(double height, double level);
    [[nodiscard]] static QPolygonF line(QSizeF size, double time, double level);
    // The whole pixels either side of the middle of a canvas `height` high that the line at
    // `level` may ink, its antialiased edge included.
    [[nodiscard]] static int reach(double height, double level);
    // The seconds between two frames of the line at `level` on a canvas `height` high.
    [[nodiscard]] static double frameInterval(double height, double level);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

Q_SIGNALS:
    void levelChanged();
    void targetLevelChanged();
    void timeChanged();
    void reachChanged();

private:
    // An ease-out from one level to another, started at `start` (seconds).
    struct Ease {
        double from = 0;
        double to = 0;
        double start = 0;
        double seconds = 0;
        [[nodiscard]] double at(double time) const;
        [[nodiscard]] bool done(double time) const { return time >= start + seconds; }
    };

    void frame(double time);
    void updateReach();
    [[nodiscard]] double nextFrameIn() const;

    double m_level = 0;
    double m_time = 0;
    double m_paintedAt = -1;
    int m_reach = 0;
    // The gradient's colours run across the width; made again only when that changes.
    QPen m_pen;
    bool m_heard = false;
    Ease m_ease;
    IslandTicker m_ticker;
};

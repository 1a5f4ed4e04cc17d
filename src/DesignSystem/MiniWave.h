// One voice row of the only-my-voice illustration: 34 rounded bars rippling with a travelling wave
// and raised in the middle by `live`, in one colour or a horizontal gradient of several.
#pragma once

#include "DesignSystem/AppearanceItem.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class MiniWave : public AppearanceItem
{
    Q_OBJECT
    QML_ELEMENT
    // Seconds; the row's own offset already added.
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY appearanceChanged)
    // Weight of the centre bump, 0..1.
    Q_PROPERTY(double live READ live WRITE setLive NOTIFY appearanceChanged)
    Q_PROPERTY(double amplitude READ amplitude WRITE setAmplitude NOTIFY appearanceChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY appearanceChanged)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY appearanceChanged)

public:
    using AppearanceItem::AppearanceItem;

    [[nodiscard]] double time() const { return m_time; }
    void setTime(double time) { assign(m_time, time); }
    [[nodiscard]] double live() const { return m_live; }
    void setLive(double live) { assign(m_live, live); }
    [[nodiscard]] double amplitude() const { return m_amplitude; }
    void setAmplitude(double amplitude) { assign(m_amplitude, amplitude); }
    [[nodiscard]] double speed() const { return m_speed; }
    void setSpeed(double speed) { assign(m_speed, speed); }
    [[nodiscard]] QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors) { assign(m_colors, colors); }

    void paint(QPainter *painter) override;

    [[nodiscard]] static QList<QRectF> bars(QSizeF size, double time, double live, double amplitude, double speed);

private:
    double m_time = 0;
    double m_live = 0;
    double m_amplitude = 1;
    double m_speed = 1;
    QList<QColor> m_colors;
};

// The dictate-wave illustration's wave: thirty gradient bars over a thin baseline, rippling as two
// travelling sine waves, flattened by the breathing `resolve` value and raised in the middle by the
// live level.
#pragma once

#include "DesignSystem/AppearanceItem.h"

#include <QList>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class DictateWaveCanvas : public AppearanceItem
{
    Q_OBJECT
    QML_ELEMENT
    // Seconds since 1 January 2001.
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY appearanceChanged)
    // 0..1: 1 calms the ripple to 30 % and brightens the baseline.
    Q_PROPERTY(double resolve READ resolve WRITE setResolve NOTIFY appearanceChanged)
    // Nominally 0..1; beyond it counts as the nearer end.
    Q_PROPERTY(float level READ level WRITE setLevel NOTIFY appearanceChanged)

public:
    using AppearanceItem::AppearanceItem;

    [[nodiscard]] double time() const { return m_time; }
    void setTime(double time) { assign(m_time, time); }
    [[nodiscard]] double resolve() const { return m_resolve; }
    void setResolve(double resolve) { assign(m_resolve, resolve); }
    [[nodiscard]] float level() const { return m_level; }
    void setLevel(float level) { assign(m_level, level); }

    void paint(QPainter *painter) override;

    // The thirty bars for a canvas of `size`.
    [[nodiscard]] static QList<QRectF> bars(QSizeF size, double time, double resolve, float level);

private:
    double m_time = 0;
    double m_resolve = 0;
    float m_level = 0;
};

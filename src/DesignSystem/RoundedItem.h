// A painted item in the rounded rectangle of radius `radius` (capped at half the shorter side):
// the common ground of the gradient fill and the lit rim.
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class RoundedItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)

public:
    explicit RoundedItem(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { assign(m_radius, radius); }

Q_SIGNALS:
    // Any property that changes the picture.
    void appearanceChanged();

protected:
    template <typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        update();
        Q_EMIT appearanceChanged();
    }

private:
    qreal m_radius = 0;
};

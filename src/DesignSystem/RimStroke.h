// The outline of a rounded rectangle that fades from `color` at the top edge to clear at the unit
// height `fadeTo`: the lit upper rim of the pill buttons and glass cards.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class RimStroke : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(qreal fadeTo READ fadeTo WRITE setFadeTo NOTIFY changed)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)

public:
    explicit RimStroke(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] qreal fadeTo() const { return m_fadeTo; }
    void setFadeTo(qreal fadeTo);
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal lineWidth);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    template <typename T>
    void assign(T &field, const T &value);

    QColor m_color = Qt::white;
    qreal m_radius = 0;
    qreal m_fadeTo = 1;
    qreal m_lineWidth = 1;
};

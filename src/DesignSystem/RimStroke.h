// The outline of a rounded rectangle that fades from `color` at the top edge to clear at the unit
// height `fadeTo`: the lit upper rim of the pill buttons and glass cards.
#pragma once

#include "DesignSystem/RoundedItem.h"

#include <QColor>

class RimStroke : public RoundedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(qreal fadeTo READ fadeTo WRITE setFadeTo NOTIFY appearanceChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)

public:
    using RoundedItem::RoundedItem;

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color) { assign(m_color, color); }
    [[nodiscard]] qreal fadeTo() const { return m_fadeTo; }
    void setFadeTo(qreal fadeTo) { assign(m_fadeTo, fadeTo); }
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal lineWidth) { assign(m_lineWidth, lineWidth); }

    void paint(QPainter *painter) override;

private:
    QColor m_color = Qt::white;
    qreal m_fadeTo = 1;
    qreal m_lineWidth = 1;
};

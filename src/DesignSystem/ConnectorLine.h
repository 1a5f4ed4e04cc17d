// A straight line between two points of its item: the accent gradient, 2 points wide, when lit;
// a faint 1-point white line otherwise.
#pragma once

#include "DesignSystem/AppearanceItem.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

class ConnectorLine : public AppearanceItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF from READ from WRITE setFrom NOTIFY appearanceChanged)
    Q_PROPERTY(QPointF to READ to WRITE setTo NOTIFY appearanceChanged)
    Q_PROPERTY(bool lit READ lit WRITE setLit NOTIFY appearanceChanged)

public:
    using AppearanceItem::AppearanceItem;

    [[nodiscard]] QPointF from() const { return m_from; }
    void setFrom(QPointF from) { assign(m_from, from); }
    [[nodiscard]] QPointF to() const { return m_to; }
    void setTo(QPointF to) { assign(m_to, to); }
    [[nodiscard]] bool lit() const { return m_lit; }
    void setLit(bool lit) { assign(m_lit, lit); }

    void paint(QPainter *painter) override;

private:
    QPointF m_from;
    QPointF m_to;
    bool m_lit = false;
};

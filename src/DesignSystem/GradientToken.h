// A linear gradient as the tokens define it: colours at evenly spaced stops between two points
// given in unit coordinates of whatever rectangle it fills.
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

class GradientToken
{
    Q_GADGET
    QML_VALUE_TYPE(gradientToken)
    Q_PROPERTY(QPointF start MEMBER start CONSTANT)
    Q_PROPERTY(QPointF end MEMBER end CONSTANT)
    Q_PROPERTY(QList<QColor> colors MEMBER colors CONSTANT)

public:
    QPointF start;
    QPointF end;
    QList<QColor> colors;

    // The gradient laid over `rect`, ready for a painter.
    [[nodiscard]] QLinearGradient over(const QRectF &rect) const;

    friend bool operator==(const GradientToken &, const GradientToken &) = default;
};

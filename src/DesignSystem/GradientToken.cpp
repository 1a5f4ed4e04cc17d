/*
 * Maps the token's unit points into a rectangle and spreads its colours evenly between them.
 */
#include "DesignSystem/GradientToken.h"

QLinearGradient GradientToken::over(const QRectF &rect) const
{
    const auto at = [&rect](QPointF unit) {
        return QPointF(rect.left() + unit.x() * rect.width(), rect.top() + unit.y() * rect.height());
    };
    QLinearGradient gradient(at(start), at(end));
    const qsizetype count = colors.size();
    // A lone colour sits at 0, which avoids 0 / 0; three land at 0, 0.5 and 1.
    for (qsizetype i = 0; i < count; ++i)
        gradient.setColorAt(count == 1 ? 0.0 : qreal(i) / qreal(count - 1), colors.at(i));
    return gradient;
}

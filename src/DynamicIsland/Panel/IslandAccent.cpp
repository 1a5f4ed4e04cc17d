/*
 * Each gradient is built on its first call and kept until the program ends, so the returned
 * references stay valid between calls.
 */
#include "DynamicIsland/Panel/IslandAccent.h"

#include "DesignSystem/Theme.h"

const GradientToken &IslandAccent::diagonal()
{
    static const GradientToken g{QPointF(0, 0), QPointF(1, 1), {Theme::pink(), Theme::purple(), Theme::cyan()}};
    return g;
}

const GradientToken &IslandAccent::rim()
{
    static const GradientToken g{
        QPointF(0.5, 0),
        QPointF(0.5, 1),
        {QColor::fromRgbF(1, 1, 1, 0.35f), QColor(Qt::transparent), QColor::fromRgbF(0, 0, 0, 0.18f)}};
    return g;
}

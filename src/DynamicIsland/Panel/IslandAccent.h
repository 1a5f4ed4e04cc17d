// The brand accents the island paints its speak chip and thinking dots with, running from the
// top-left to the bottom-right corner, and the lit rim of the speak chip.
#pragma once

#include "DesignSystem/GradientToken.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class IslandAccent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Gold, amber, bronze, evenly spaced from the top-left to the bottom-right corner.
    Q_PROPERTY(GradientToken diagonal READ diagonal CONSTANT)
    // Light at the top, nothing in the middle, a shade at the bottom.
    Q_PROPERTY(GradientToken rim READ rim CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static const GradientToken &diagonal();
    [[nodiscard]] static const GradientToken &rim();
};

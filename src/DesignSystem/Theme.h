// The second set of token names the screens use: mostly the very `Nolvar` tokens, plus two faint
// surfaces, an amber, two tinted gradients and two springs of its own.
#pragma once

#include "DesignSystem/GradientToken.h"
#include "DesignSystem/SpringToken.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor bg READ bg CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor surface2 READ surface2 CONSTANT)
    Q_PROPERTY(QColor rule READ rule CONSTANT)
    Q_PROPERTY(QColor fg READ fg CONSTANT)
    Q_PROPERTY(QColor fg2 READ fg2 CONSTANT)
    Q_PROPERTY(QColor fg3 READ fg3 CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(QColor purple READ purple CONSTANT)
    Q_PROPERTY(QColor cyan READ cyan CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(GradientToken gradient READ gradient CONSTANT)
    Q_PROPERTY(GradientToken gradientTint READ gradientTint CONSTANT)
    Q_PROPERTY(GradientToken cardStroke READ cardStroke CONSTANT)
    Q_PROPERTY(SpringToken snappy READ snappy CONSTANT)
    Q_PROPERTY(SpringToken smooth READ smooth CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static const QColor &bg();
    [[nodiscard]] static const QColor &surface();
    [[nodiscard]] static const QColor &surface2();
    [[nodiscard]] static const QColor &rule();
    [[nodiscard]] static const QColor &fg();
    [[nodiscard]] static const QColor &fg2();
    [[nodiscard]] static const QColor &fg3();
    [[nodiscard]] static const QColor &pink();
    [[nodiscard]] static const QColor &purple();
    [[nodiscard]] static const QColor &cyan();
    [[nodiscard]] static const QColor &amber();
    [[nodiscard]] static const GradientToken &gradient();
    // Faint gold, amber, bronze from the top-left to the bottom-right corner.
    [[nodiscard]] static const GradientToken &gradientTint();
    // The same accents the other way round: bronze first.
    [[nodiscard]] static const GradientToken &cardStroke();
    [[nodiscard]] static const SpringToken &snappy();
    [[nodiscard]] static const SpringToken &smooth();

    Q_INVOKABLE [[nodiscard]] static QFont sans(double size, int weight);
    Q_INVOKABLE [[nodiscard]] static QFont mono(double size, int weight);
};

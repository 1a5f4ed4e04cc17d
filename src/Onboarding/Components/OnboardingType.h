// The onboarding's type and motion: the step title's face, the spring every step change and
// selection moves with, and the face of the onboarding's texts.
#pragma once

#include "DesignSystem/SpringToken.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class OnboardingType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont title READ title CONSTANT)
    Q_PROPERTY(SpringToken spring READ spring CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QFont title();
    [[nodiscard]] static SpringToken spring() { return {0.38, 0.88}; }
    // The design system's sans face at `size` points and `weight` (QML's Font.Weight values).
    Q_INVOKABLE [[nodiscard]] static QFont text(double size, int weight);
};

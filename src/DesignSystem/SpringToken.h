// A spring described by its response (the period of the undamped oscillation, in seconds) and its
// damping fraction, with the two figures QML's SpringAnimation takes for the same motion.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <numbers>

class SpringToken
{
    Q_GADGET
    QML_VALUE_TYPE(springToken)
    Q_PROPERTY(double response MEMBER response CONSTANT)
    Q_PROPERTY(double dampingFraction MEMBER dampingFraction CONSTANT)
    Q_PROPERTY(double spring READ spring CONSTANT)
    Q_PROPERTY(double damping READ damping CONSTANT)

public:
    double response = 0;
    double dampingFraction = 0;

    // Stiffness per unit mass: the square of the angular frequency 2π / response.
    [[nodiscard]] double spring() const { return angular() * angular(); }
    // 2ζω: the damping that gives the damping fraction ζ at that stiffness.
    [[nodiscard]] double damping() const { return 2.0 * dampingFraction * angular(); }

    friend bool operator==(const SpringToken &, const SpringToken &) = default;

private:
    [[nodiscard]] double angular() const { return response > 0 ? 2.0 * std::numbers::pi / response : 0.0; }
};

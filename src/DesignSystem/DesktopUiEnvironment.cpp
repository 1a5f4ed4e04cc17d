/*
 * Feeds outside sources into the UiEnvironment setters. Each is read once in the constructor and
 * then followed through its change signal, so the state is right before a first change arrives.
 */
#include "DesignSystem/DesktopUiEnvironment.h"

#include "Platform/Desktop/ReduceMotionSetting.h"

#include <QGuiApplication>

DesktopUiEnvironment::DesktopUiEnvironment(ReduceMotionSetting &reduceMotion, ThermalPressure *thermal, QObject *parent)
    : UiEnvironment(parent)
{
    // Inactive, hidden and suspended all count as not active.
    setAppActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setAppActive(state == Qt::ApplicationActive); });
    setReduceMotion(reduceMotion.reduceMotion());
    connect(&reduceMotion, &ReduceMotionSetting::reduceMotionChanged, this, [this](bool reduce) { setReduceMotion(reduce); });
    if (thermal == nullptr)
        return;
    setThermalState(stateOf(thermal->level()));
    connect(thermal, &ThermalPressure::levelChanged, this,
            [this](ThermalPressure::Level level) { setThermalState(stateOf(level)); });
}

UiEnvironment::ThermalState DesktopUiEnvironment::stateOf(ThermalPressure::Level level)
{
    switch (level) {
    case ThermalPressure::Level::nominal:
        return ThermalState::Nominal;
    case ThermalPressure::Level::fair:
        return ThermalState::Fair;
    case ThermalPressure::Level::serious:
        return ThermalState::Serious;
    case ThermalPressure::Level::critical:
        return ThermalState::Critical;
    }
    // Reached only by a value outside the named levels; with no default in the switch, a compiler
    // can warn when a level is added.
    return ThermalState::Nominal;
}

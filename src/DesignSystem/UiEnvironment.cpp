/*
 * Each setter stores a changed value before emitting its signal, so a handler that reads the
 * property gets the new state; an equal value emits nothing.
 */
#include "DesignSystem/UiEnvironment.h"

void UiEnvironment::setAppActive(bool active)
{
    if (active == m_appActive)
        return;
    m_appActive = active;
    Q_EMIT appActiveChanged();
}

void UiEnvironment::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    Q_EMIT reduceMotionChanged();
}

void UiEnvironment::setThermalState(ThermalState state)
{
    if (state == m_thermalState)
        return;
    m_thermalState = state;
    Q_EMIT thermalStateChanged();
}

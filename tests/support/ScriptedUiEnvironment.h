// The decorations' environment played by the test: active, motion on and nominal until told
// otherwise. QML tests reach the same switches.
#pragma once

#include "DesignSystem/UiEnvironment.h"

class ScriptedUiEnvironment final : public UiEnvironment
{
    Q_OBJECT

public:
    explicit ScriptedUiEnvironment(QObject *parent = nullptr)
        : UiEnvironment(parent)
    {
        UiEnvironment::setAppActive(true);
    }

    Q_INVOKABLE void setAppActive(bool active) { UiEnvironment::setAppActive(active); }
    Q_INVOKABLE void setReduceMotion(bool reduce) { UiEnvironment::setReduceMotion(reduce); }
    Q_INVOKABLE void setThermalState(UiEnvironment::ThermalState state) { UiEnvironment::setThermalState(state); }
};

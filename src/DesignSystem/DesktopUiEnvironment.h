// The environment of a running application: active while one of its windows has the desktop's
// focus, reduce motion as the desktop's switch says, and the thermal state as the machine's heat.
#pragma once

#include "DesignSystem/UiEnvironment.h"
#include "Platform/Power/ThermalPressure.h"

class ReduceMotionSetting;

class DesktopUiEnvironment final : public UiEnvironment
{
    Q_OBJECT

public:
    // Without `thermal` the thermal state stays nominal.
    explicit DesktopUiEnvironment(ReduceMotionSetting &reduceMotion, ThermalPressure *thermal = nullptr,
                                  QObject *parent = nullptr);

    [[nodiscard]] static ThermalState stateOf(ThermalPressure::Level level);
};

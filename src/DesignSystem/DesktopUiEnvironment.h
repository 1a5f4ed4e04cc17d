// The environment of a running application: active while one of its windows has the desktop's
// focus, reduce motion as the desktop's switch says. The machine's temperature is not read on this
// desktop: the thermal state stays nominal.
#pragma once

#include "DesignSystem/UiEnvironment.h"

class ReduceMotionSetting;

class DesktopUiEnvironment final : public UiEnvironment
{
    Q_OBJECT

public:
    explicit DesktopUiEnvironment(ReduceMotionSetting &reduceMotion, QObject *parent = nullptr);
};

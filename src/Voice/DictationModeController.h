// The listening mode of the frontmost application, as diagnostics read it.
#pragma once

#include "Health/AlwaysListenMode.h"

class DictationModeController
{
public:
    virtual ~DictationModeController() = default;

    [[nodiscard]] virtual AlwaysListenMode effectiveMode() const = 0;

protected:
    DictationModeController() = default;
    DictationModeController(const DictationModeController &) = default;
    DictationModeController &operator=(const DictationModeController &) = default;
};

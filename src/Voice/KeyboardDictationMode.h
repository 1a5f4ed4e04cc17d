// The listening mode until per-application routing exists: every application dictates by keyboard.
#pragma once

#include "Voice/DictationModeController.h"

class KeyboardDictationMode final : public DictationModeController
{
public:
    [[nodiscard]] AlwaysListenMode effectiveMode() const override { return AlwaysListenMode::Keyboard; }
};

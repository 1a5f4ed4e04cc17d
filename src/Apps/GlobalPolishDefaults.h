// Reads the user-wide polish style defaults that apply to applications without their own choice.
#pragma once

#include "Core/PolishStyleSource.h"

#include <QString>

#include <optional>

class SettingsStore;

namespace GlobalPolishDefaults
{
// Unset, empty or unrecognised: none.
[[nodiscard]] std::optional<PolishStyleSource> styleSource(const SettingsStore &settings);
// As stored, untrimmed; empty when unset.
[[nodiscard]] QString customPrompt(const SettingsStore &settings);
}

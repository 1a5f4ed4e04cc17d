// The First App step's vocabulary: the four stages of its guided panel and the listening-mode
// choice for the picked application, with what that choice stores and how it reads.
#pragma once

#include "Health/AlwaysListenMode.h"

#include <QString>

#include <optional>

// Ordered: a later stage has a higher value.
enum class FirstAppSetupStage { polish = 0, input = 1, postAction = 2, sample = 3 };

// The listening mode of the picked application: the global one, or one of its own.
enum class FirstAppModeSelection { global, alwaysOn, wakeWord, keyboard };

namespace FirstAppChoices
{
inline constexpr int stageCount = 4;

// None before the first stage.
[[nodiscard]] std::optional<FirstAppSetupStage> previous(FirstAppSetupStage stage);
// None outside 0…3.
[[nodiscard]] std::optional<FirstAppSetupStage> stageFromIndex(int index);

// The per-app override stored for a selection; empty for the global mode.
[[nodiscard]] QString overrideRaw(FirstAppModeSelection selection);
// A stored override read back: the older "continuous" is always on; anything unknown, the empty
// string included, follows the global mode. Compared exactly.
[[nodiscard]] FirstAppModeSelection selectionFromOverride(const QString &raw);
[[nodiscard]] AlwaysListenMode resolved(FirstAppModeSelection selection, AlwaysListenMode globalMode);

// The id QML names a selection by: "global", "alwaysOn", "wakeWord", "keyboard".
[[nodiscard]] QString id(FirstAppModeSelection selection);
[[nodiscard]] std::optional<FirstAppModeSelection> selectionFromId(const QString &id);
// Interface texts, in the interface language.
[[nodiscard]] QString title(FirstAppModeSelection selection, AlwaysListenMode globalMode);
[[nodiscard]] QString caption(FirstAppModeSelection selection);
// The symbol and the design-system colour token of the selection's row.
[[nodiscard]] QString systemImage(FirstAppModeSelection selection);
[[nodiscard]] QString tint(FirstAppModeSelection selection);
// Why Always On is not offered, and where the user reads what to install.
[[nodiscard]] QString alwaysOnUnavailableReason();
}

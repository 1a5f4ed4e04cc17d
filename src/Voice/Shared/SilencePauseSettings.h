// The silence pause: its setting, the choices the settings pane offers, the one conversion every
// reader uses, and the move from the setting's older name.
#pragma once

#include "Core/Setting.h"

#include <QList>
#include <QString>

#include <array>

class SettingsStore;

namespace SilencePauseSettings
{
// The recorder's silence delay, in milliseconds.
inline constexpr BoundedSetting<qint64> silenceHysteresisMs{"nolvar.silenceHysteresisMs", 2000, 200, 8000};
// The earlier name of "nolvar.silenceHysteresisMs"; moved over once at launch, then removed.
inline constexpr Setting<qint64> legacySilenceAutoStopMs{"nolvar.silenceAutoStopMs", 0};

inline constexpr std::array<int, 10> presetMilliseconds{200, 300, 500, 1000, 1500, 2000, 2500, 3000, 4000, 5000};

struct Preset {
    QString label;
    int ms = 0;
};

// One choice per entry of presetMilliseconds, labelled in the interface language ("0.2 S").
[[nodiscard]] QList<Preset> presets();
// The pause in seconds: absent or not positive gives 2.0, else held to 0.2…8.0.
[[nodiscard]] double currentSeconds(const SettingsStore &settings);
// Once at launch: carries a positive legacy value over when the new setting holds none, and always
// removes the legacy key.
void migrateLegacyKeyIfNeeded(SettingsStore &settings);
}

// How far the backend reworks a dictation: the four intensities with their stored and wire values.
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class PolishIntensity { Fast, Clean, Tidy, Rewrite };

namespace PolishIntensities
{
// In order, fastest first.
[[nodiscard]] QList<PolishIntensity> all();
// "fast", "clean", "tidy", "rewrite": what settings, records and catalogs store.
[[nodiscard]] QString rawValue(PolishIntensity intensity);
// Exactly the four raw values; anything else is none.
[[nodiscard]] std::optional<PolishIntensity> fromRawValue(const QString &raw);
// What a polish request sends: nothing for fast (there is nothing to polish) or no intensity.
[[nodiscard]] std::optional<QString> wireValue(std::optional<PolishIntensity> intensity);
[[nodiscard]] bool requiresBackend(PolishIntensity intensity);
// Interface texts, translated for the interface language.
[[nodiscard]] QString label(PolishIntensity intensity);
[[nodiscard]] QString blurb(PolishIntensity intensity);
}

// What a polish style leans on (tone, sample messages or a custom prompt) and its wire form.
#pragma once

#include "Core/PolishStyleWirePayload.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class PolishStyleSource { Tone, Samples, CustomPrompt };

namespace PolishStyleSources
{
inline constexpr qsizetype kMaxSampleMessages = 10;

[[nodiscard]] QList<PolishStyleSource> all();
// "tone", "samples", "custom_prompt".
[[nodiscard]] QString rawValue(PolishStyleSource source);
// Exactly the three raw values ("customPrompt" is not one).
[[nodiscard]] std::optional<PolishStyleSource> fromRawValue(const QString &raw);

// The style part of a polish request. A source without usable content (a blank prompt, no
// sample that is not blank) falls back to the tone: everything absent.
[[nodiscard]] PolishStyleWirePayload wirePayload(std::optional<PolishStyleSource> source,
                                                 const std::optional<QString> &customPrompt,
                                                 const std::optional<QStringList> &sampleMessages);
}

// Which speech gate judges the ambient stream: none, the sound classifier, the local Bluetooth gate
// or loudness; raw values as logs and diagnostics carry them.
#pragma once

#include <QString>

#include <optional>

enum class SpeechGateSource { off, soundClassifier, localBluetoothVoiceActivity, rmsFallback };

namespace SpeechGateSources
{
[[nodiscard]] QString rawValue(SpeechGateSource source);
// Exactly the four raw values; anything else (capitals and the empty text included) is none.
[[nodiscard]] std::optional<SpeechGateSource> fromRawValue(const QString &raw);
}
